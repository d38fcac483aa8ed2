#include "tracker_windows/TextFit.h"

#include "listings/WinnersListing.h"
#include "platform/DialogKit.h"
#include "tracker/WinnerGames.h"

#include <QDate>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <QHash>

#include <algorithm>
#include <array>
#include <cmath>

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

// ---- the trackers' listings ----------------------------------------------------

QFont listingFont(qreal points)
{
    QFont font = sansFont(points);
    font.setKerning(false);
    return font;
}

QStringList fullListing(const WinnerGame &game)
{
    WinnerList full;
    for (int slot = 0; slot < 75; ++slot)
        full[size_t(slot)] = QString(game.layout->entryLength, u'0');
    return WinnersListing(game, full, QDate(2000, 12, 28)).split(u'\n');
}

bool listingFits(const QStringList &lines, qsizetype lineCount, const QFont &font, qreal across, qreal down)
{
    const QFontMetricsF metrics(font);
    if (lineCount * metrics.lineSpacing() > down)
        return false;
    for (const QString &line : lines)
        if (metrics.horizontalAdvance(line) > across)
            return false;
    return true;
}

namespace {

// The whole pixels a face of `points` is drawn at: its width and height go by
// those, so that sizes a quarter point apart can be drawn alike.
int pixelsOf(qreal points)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const int dpi = screen ? qRound(screen->logicalDotsPerInchY()) : 96;
    return qRound(points * dpi / 72.0);
}

} // namespace

int fittedListingStep(const QStringList &lines, qreal across, qreal down)
{
    using namespace ListingSizes;
    // One measurement at the largest size, in its own face: the size the
    // narrow listings take, and the one the others scale down from (by their
    // whole pixels). Each size that surely misses is passed over, and a size
    // drawn at the same pixels as one that missed.
    const QFont largest = listingFont(Largest);
    const QFontMetricsF metrics(largest);
    const QStringList candidates = widestCandidates(lines, largest);
    qreal widest = 0;
    for (const QString &line : candidates)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const qreal tallest = lines.size() * metrics.lineSpacing();
    if (widest <= across && tallest <= down)
        return Steps;
    const int measured = pixelsOf(Largest);
    int missed = measured;
    return fitDownward(
        Steps - 1, 0,
        [&](int step) {
            const int pixels = pixelsOf(points(step));
            if (pixels >= missed)
                return true;
            const qreal scale = qreal(pixels) / measured;
            // Each line's height is kept to whole pixels: up to one a line off.
            return widest * scale - (1.0 + widest * scale / 250) > across
                   || tallest * scale - lines.size() > down;
        },
        [&](int step) {
            const bool fits = listingFits(candidates, lines.size(), listingFont(points(step)), across, down);
            if (!fits)
                missed = pixelsOf(points(step));
            return fits;
        });
}

// ---- the statistics reports ------------------------------------------------------

namespace {

// The width a report may take in `metrics`' face: less a vertical bar's where
// it is taller than the box.
int reportRoom(const QFontMetrics &metrics, qsizetype lineCount, int room, int height, int scrollBarWidth)
{
    const bool verticalBar = int(lineCount) * metrics.lineSpacing() > height;
    return room - (verticalBar ? scrollBarWidth : 0);
}

int widestIn(const QFontMetrics &metrics, const QStringList &lines)
{
    int widest = 0;
    for (const QString &line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

} // namespace

bool reportFits(const QStringList &lines, qsizetype lineCount, const QFont &font, int room, int height,
                int scrollBarWidth)
{
    const QFontMetrics metrics(font);
    return widestIn(metrics, lines) <= reportRoom(metrics, lineCount, room, height, scrollBarWidth);
}

int fittedReportStretch(const QStringList &lines, qsizetype lineCount, const QFont &font, int room, int height,
                        int scrollBarWidth)
{
    // One measurement at the full width, in the face the box has already.
    QFont full = font;
    full.setStretch(100);
    const QFontMetrics metrics(full);
    const int widest = widestIn(metrics, lines);
    const int available = reportRoom(metrics, lineCount, room, height, scrollBarWidth);
    if (widest <= available)
        return 100;
    qreal exact = 0;
    const QFontMetricsF exactMetrics(full);
    for (const QString &line : lines)
        exact = std::max(exact, exactMetrics.horizontalAdvance(line));
    return fitDownward(
        99, NarrowestReportStretch,
        [&, pixels = QFontInfo(full).pixelSize()](int stretch) {
            return scaledWidthMisses(exact * stretch / 100, available, pixels);
        },
        [&](int stretch) {
            QFont tried = font;
            tried.setStretch(stretch);
            return reportFits(lines, lineCount, tried, room, height, scrollBarWidth);
        });
}
