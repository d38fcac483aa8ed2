#pragma once

#include <QLatin1StringView>
#include <QString>

#include <algorithm>

// Appends `n` blanks to `out` (nothing for n <= 0), in runs taken from one
// constant text: no text of their own, for reports and listings written into
// one text cell by cell.
inline void appendBlanks(QString &out, int n)
{
    static constexpr char Run[] = "                                ";
    constexpr int RunLength = int(sizeof Run) - 1;
    for (; n > 0; n -= RunLength)
        out.append(QLatin1StringView(Run, std::min(n, RunLength)));
}
