#include "tracker_windows/TextFit.h"

#include <QFontMetricsF>
#include <QHash>

#include <algorithm>
#include <array>

namespace {

// Whether the face's ten digits share one width: once per face and size.
bool tabularDigits(const QFont &font)
{
    static QHash<QString, bool> known;
    const QString key = font.key();
    if (const auto it = known.constFind(key); it != known.constEnd())
        return *it;
    const QFontMetricsF metrics(font);
    const qreal zero = metrics.horizontalAdvance(QLatin1Char('0'));
    bool same = true;
    for (char digit = '1'; digit <= '9' && same; ++digit)
        same = metrics.horizontalAdvance(QLatin1Char(digit)) == zero;
    known.insert(key, same);
    return same;
}

// A line's characters in order, digits folded into '0' where they share one width.
QString characterKey(const QString &line, bool foldDigits)
{
    QString key = line;
    if (foldDigits)
        for (QChar &ch : key)
            if (ch >= u'1' && ch <= u'9')
                ch = u'0';
    std::sort(key.begin(), key.end());
    return key;
}

// Whether every character of `small` stands in `large` at least as often
// (both sorted).
bool containedIn(const QString &small, const QString &large)
{
    return small.size() <= large.size() && std::includes(large.begin(), large.end(), small.begin(), small.end());
}

} // namespace

QStringList widestCandidates(const QStringList &lines, const QFont &font)
{
    const bool fold = tabularDigits(font);
    QStringList keys;
    QStringList kept;
    for (const QString &line : lines) {
        const QString key = characterKey(line, fold);
        if (keys.contains(key))
            continue;
        keys.append(key);
        kept.append(line);
    }
    QStringList candidates;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        bool dominated = false;
        for (qsizetype j = 0; j < keys.size() && !dominated; ++j)
            dominated = j != i && keys[j].size() > keys[i].size() && containedIn(keys[i], keys[j]);
        if (!dominated)
            candidates.append(kept[i]);
    }
    return candidates;
}

QString widthKey(const QStringList &lines, const QFont &font)
{
    const bool fold = tabularDigits(font);
    QString key;
    for (const QString &line : lines) {
        key += characterKey(line, fold);
        key += u'\n';
    }
    return key;
}

int largestFitting(int lowest, int highest, const std::function<bool(int step)> &fits)
{
    // Invariant: every step below `low` fits (or is `lowest`), none above `high` does.
    int low = lowest;
    int high = highest;
    while (low < high) {
        const int middle = low + (high - low + 1) / 2;
        if (fits(middle))
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}
