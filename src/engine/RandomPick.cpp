/*
 * Draws picks from one program-wide generator. Each pick folds a seed into the state (the lucky
 * number in lucky mode, otherwise a clock reading), then steps a counter and mixes again to get a
 * fraction in [0, 1). RoundPick scales that fraction to 0..n.
 */
#include "engine/RandomPick.h"

#include <QDateTime>

#include <bit>
#include <cmath>
#include <cstring>

namespace {

// The splitmix64 finaliser: a bijective 64-bit mix.
quint64 mix64(quint64 z)
{
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

ClockReading &clockReading()
{
    static ClockReading clock;
    return clock;
}

double readClock()
{
    const ClockReading &clock = clockReading();
    if (clock)
        return clock();
    return double(QDateTime::currentMSecsSinceEpoch());
}

} // namespace

void RandomSource::reseed(double seed)
{
    if (seed == 0.0)
        seed = 0.0; // -0 and +0 seed alike
    quint64 bits = std::bit_cast<quint64>(seed);
    // The seed is folded into the current state rather than replacing it, so each draw also
    // depends on every earlier seed.
    m_mixed = mix64(m_mixed ^ mix64(bits ^ 0x3C6EF372FE94F82Bull));
}

double RandomSource::nextFraction()
{
    // The counter is never touched by a seed: it keeps the sequence moving
    // however often the same seed comes back.
    m_counter += 0x9E3779B97F4A7C15ull;
    m_mixed = mix64(m_mixed ^ m_counter);
    // The top 53 bits times 2^-53 give a fraction from 0 up to, but not including, 1.
    return double(m_mixed >> 11) * 0x1.0p-53;
}

int RandomSource::pick(int n, double seed)
{
    reseed(seed);
    return RoundPick(nextFraction(), n);
}

int RoundPick(double fraction, int n)
{
    // Under the default rounding mode, halves round to even. With n 2, fraction 0.25 gives 0.5,
    // which rounds to 0, while 0.3 gives 0.6, which rounds to 1.
    const double value = std::nearbyint(fraction * double(n));
    if (value < 0.0)
        return 0;
    if (value > double(n))
        return n;
    return int(value);
}

RandomSource &programRandomSource()
{
    static RandomSource source;
    return source;
}

void setRandomPickClock(ClockReading clock)
{
    clockReading() = std::move(clock);
}

int RandomPick(int n, bool luckyMode, float luckyNumber, double clockReading)
{
    const double seed = luckyMode ? double(luckyNumber) : clockReading;
    return programRandomSource().pick(n, seed);
}

int RandomPick(int n, bool luckyMode, float luckyNumber)
{
    // In lucky mode the clock is never read.
    return RandomPick(n, luckyMode, luckyNumber, luckyMode ? 0.0 : readClock());
}

DrawFunction RandomPickDraw(bool luckyMode, float luckyNumber)
{
    return [luckyMode, luckyNumber](int n) { return RandomPick(n, luckyMode, luckyNumber); };
}
