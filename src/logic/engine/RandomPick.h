#pragma once

#include "engine/DrawFunction.h"

#include <QtGlobal>

#include <bit>
#include <cmath>

// The program's random-number source. It starts in a fixed state, and every
// draw first folds a seed (the lucky number, or a clock reading) into the
// current state: a re-seed never resets the source, so successive draws under
// an unchanged seed keep changing and every redraw loop ends.
//
// The hot path lives here, inline: a draw is a few multiplications, and a call
// through another translation unit would cost as much again.
class RandomSource
{
public:
    RandomSource() = default;

    // Folds the seed into the state (keeps the rest of the state).
    void reseed(double seed)
    {
        if (seed == 0.0)
            seed = 0.0; // -0 and +0 seed alike
        const quint64 bits = std::bit_cast<quint64>(seed);
        // The mix of a seed depends on the seed alone: the lucky number (and a
        // coarse clock within one tick) comes back draw after draw, so its mix
        // is kept.
        if (bits != m_seedBits || !m_seedKnown) {
            m_seedBits = bits;
            m_seedMix = mix64(bits ^ 0x3C6EF372FE94F82Bull);
            m_seedKnown = true;
        }
        m_mixed = mix64(m_mixed ^ m_seedMix);
    }

    // The next fraction, 0 <= r < 1.
    double nextFraction()
    {
        // The counter is never touched by a seed: it keeps the sequence moving
        // however often the same seed comes back.
        m_counter += 0x9E3779B97F4A7C15ull;
        m_mixed = mix64(m_mixed ^ m_counter);
        return double(m_mixed >> 11) * 0x1.0p-53;
    }

    // Re-seeds, then draws a whole number from 0 to n.
    inline int pick(int n, double seed);

    // The splitmix64 finaliser: a bijective 64-bit mix.
    static quint64 mix64(quint64 z)
    {
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

private:
    quint64 m_mixed = 0x6A09E667F3BCC908ull; // fixed start state
    quint64 m_counter = 0xBB67AE8584CAA73Bull;
    quint64 m_seedBits = 0; // the last seed and its mix
    quint64 m_seedMix = 0;
    bool m_seedKnown = false;
};

// r * n rounded to the nearest whole number, an exact half to the even
// neighbour (2.5 -> 2, 3.5 -> 4); always within 0..n.
inline int RoundPick(double fraction, int n)
{
    const double product = fraction * double(n);
    // Adding and taking away 2^52 rounds in the current rounding mode, as
    // nearbyint does, without the library call it costs on plain x86-64.
    constexpr double Shift = 0x1.0p52;
    const double value = std::fabs(product) < 0x1.0p51 ? (product + Shift) - Shift
                                                       : std::nearbyint(product);
    if (value < 0.0)
        return 0;
    if (value > double(n))
        return n;
    return int(value);
}

int RandomSource::pick(int n, double seed)
{
    reseed(seed);
    return RoundPick(nextFraction(), n);
}

// The one source of the whole run.
RandomSource &programRandomSource();

// The clock that seeds draws in random mode: milliseconds since the epoch, read
// from the system's coarse clock (a few nanoseconds; it moves in steps of a few
// milliseconds, which the source's own counter makes up for).
double RandomPickClock();

// The program's one random draw, a whole number from 0 to n: re-seeds the
// program's source with the lucky number in Lucky Number mode, otherwise with
// the clock, then draws.
int RandomPick(int n, bool luckyMode, float luckyNumber);
// The same with the clock reading given (random mode only uses it).
int RandomPick(int n, bool luckyMode, float luckyNumber, double clockReading);

// RandomPick bound to a mode and lucky number, for the generators.
DrawFunction RandomPickDraw(bool luckyMode, float luckyNumber);
