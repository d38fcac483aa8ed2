/*
 * Holds the program's single RandomSource and the clock that seeds it. Each RandomPick overload
 * and each RandomPickDraw closure re-seeds that same source, with the lucky number or a clock
 * reading, and then draws, so every draw advances one shared state.
 */
#include "engine/RandomPick.h"

#include <QDateTime>

#if defined(Q_OS_LINUX)
#include <time.h>
#endif

namespace {

RandomSource g_source;

} // namespace

RandomSource &programRandomSource()
{
    return g_source;
}

double RandomPickClock()
{
#if defined(Q_OS_LINUX) && defined(CLOCK_REALTIME_COARSE)
    timespec now;
    // Whole milliseconds are taken from tv_nsec before adding, which matches the integer
    // milliseconds of the Qt fallback used when the call fails.
    if (clock_gettime(CLOCK_REALTIME_COARSE, &now) == 0)
        return double(now.tv_sec) * 1000.0 + double(now.tv_nsec / 1000000);
#endif
    return double(QDateTime::currentMSecsSinceEpoch());
}

int RandomPick(int n, bool luckyMode, float luckyNumber, double clockReading)
{
    return g_source.pick(n, luckyMode ? double(luckyNumber) : clockReading);
}

int RandomPick(int n, bool luckyMode, float luckyNumber)
{
    return g_source.pick(n, luckyMode ? double(luckyNumber) : RandomPickClock());
}

DrawFunction RandomPickDraw(bool luckyMode, float luckyNumber)
{
    if (luckyMode)
        return [luckyNumber](int n) { return g_source.pick(n, double(luckyNumber)); };
    return [](int n) { return g_source.pick(n, RandomPickClock()); };
}
