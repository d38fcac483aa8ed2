#pragma once

// A draw function that hands out a fixed list of numbers, for tests of
// anything that draws through a DrawFunction. It fails loudly: running out of
// numbers, or a scripted number outside 0..n for the top n asked, throws
// ScriptedDrawError (and prints why), so a redraw loop can never hang on it.
//
//   ScriptedDraw script{4, 0, 7};
//   DrawFunction draw = script;        // copies share one script
//   ... run the code ...
//   QCOMPARE(script.remaining(), 0);   // every scripted draw was used
//   QCOMPARE(script.tops(), (QList<int>{9, 9, 9}));

#include <QDebug>
#include <QList>

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>

struct ScriptedDrawError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class ScriptedDraw
{
public:
    ScriptedDraw(std::initializer_list<int> values) : m_state(std::make_shared<State>())
    {
        m_state->values = QList<int>(values);
    }
    explicit ScriptedDraw(const QList<int> &values) : m_state(std::make_shared<State>())
    {
        m_state->values = values;
    }

    int operator()(int n) const
    {
        State &s = *m_state;
        s.tops.append(n);
        if (s.next >= s.values.size())
            fail("scripted draws ran out after " + std::to_string(s.values.size()) + " draws (top "
                 + std::to_string(n) + ")");
        const int value = s.values.at(s.next++);
        if (value < 0 || value > n)
            fail("scripted draw " + std::to_string(value) + " lies outside 0.." + std::to_string(n));
        return value;
    }

    // Draws made so far, draws left, and the top number of every draw asked for.
    int used() const { return int(m_state->next); }
    int remaining() const { return int(m_state->values.size() - m_state->next); }
    QList<int> tops() const { return m_state->tops; }

private:
    struct State {
        QList<int> values;
        qsizetype next = 0;
        QList<int> tops;
    };

    [[noreturn]] static void fail(const std::string &why)
    {
        qCritical("ScriptedDraw: %s", why.c_str());
        throw ScriptedDrawError(why);
    }

    std::shared_ptr<State> m_state;
};
