#pragma once

#include "engine/DrawFunction.h"

#include <QtGlobal>

#include <functional>

// The program's random-number source. It starts in a fixed state, and every
// draw first folds a seed (the lucky number, or a clock reading) into the
// current state: a re-seed never resets the source, so successive draws under
// an unchanged seed keep changing and every redraw loop ends.
class RandomSource
{
public:
    RandomSource() = default;

    // Folds the seed into the state (keeps the rest of the state).
    void reseed(double seed);
    // The next fraction, 0 <= r < 1.
    double nextFraction();
    // Re-seeds, then draws a whole number from 0 to n.
    int pick(int n, double seed);

private:
    quint64 m_mixed = 0x6A09E667F3BCC908ull; // fixed start state
    quint64 m_counter = 0xBB67AE8584CAA73Bull;
};

// r * n rounded to the nearest whole number, an exact half to the even
// neighbour (2.5 -> 2, 3.5 -> 4); always within 0..n.
int RoundPick(double fraction, int n);

// The one source of the whole run.
RandomSource &programRandomSource();

// The clock that seeds draws in random mode; its reading is any number that
// changes with time. An empty function restores the system clock
// (milliseconds since the epoch).
using ClockReading = std::function<double()>;
void setRandomPickClock(ClockReading clock);

// The program's one random draw, a whole number from 0 to n: re-seeds the
// program's source with the lucky number in Lucky Number mode, otherwise with
// the clock, then draws.
int RandomPick(int n, bool luckyMode, float luckyNumber);
// The same with the clock reading given (random mode only uses it).
int RandomPick(int n, bool luckyMode, float luckyNumber, double clockReading);

// RandomPick bound to a mode and lucky number, for the generators.
DrawFunction RandomPickDraw(bool luckyMode, float luckyNumber);
