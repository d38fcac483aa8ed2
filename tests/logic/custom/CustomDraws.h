#pragma once

// A seeded draw function for the Custom tests (scripted draws: common/ScriptedDraw.h).
// It stops the test program loudly when it passes its budget instead of letting
// a redraw loop spin.

#include "engine/DrawFunction.h"

#include <QList>
#include <QtGlobal>

#include <memory>

// A reproducible spread of draws 0..n (xorshift), for tests of properties that
// must hold whatever is drawn.
class SeededDraw
{
public:
    explicit SeededDraw(quint64 seed, qsizetype budget = 1000000)
        : m_state(std::make_shared<State>())
    {
        m_state->x = seed * 0x9E3779B97F4A7C15ull + 1;
        m_state->budget = budget;
    }

    operator DrawFunction() const { return function(); }

    DrawFunction function() const
    {
        auto state = m_state;
        return [state](int n) {
            if (++state->used > state->budget)
                qFatal("SeededDraw: more than %lld draws, a redraw loop does not end",
                       qlonglong(state->budget));
            state->x ^= state->x << 13;
            state->x ^= state->x >> 7;
            state->x ^= state->x << 17;
            return int(state->x % quint64(n + 1));
        };
    }

private:
    struct State {
        quint64 x = 0;
        qsizetype used = 0;
        qsizetype budget = 0;
    };
    std::shared_ptr<State> m_state;
};
