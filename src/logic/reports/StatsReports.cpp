/*
 * Builds the Compile Stats report texts for the tracked games. buildRows pairs each WinnerGame, in
 * winnerGames() order, with its family's layout, procedure name, title and caption, and
 * statsReportRows keeps that table once built. CompileStats picks the writer from the row's
 * layout: digit games tally digits by position, the Numbers layout tallies two-digit numbers in
 * two columns, and PowerBall tallies main numbers and the ball apart. Every report is written into
 * one reserved QString: writeFrame's first seven lines, then each row appended as '\n' + line, so
 * the text never ends in a line break. Only slots 0..74 of the winners passed in are read, through
 * readable.
 */
#include "reports/StatsReports.h"

#include "state/GameVariants.h"
#include "state/ProgramState.h"
#include "state/TableLookup.h"
#include "state/TextBlanks.h"
#include "tracker/WinnerGames.h"


#include <algorithm>
#include <vector>

namespace {

constexpr int ReadSlots = 75; // slots 0..74; slot 75 is never read

bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Takes the first 75 slots, or the whole span when it is shorter, so a span of 10 slots is read as
// 10.
std::span<const QString> readable(std::span<const QString> winners)
{
    return winners.first(std::min<std::size_t>(winners.size(), ReadSlots));
}

// ---- Writing into the one text of a report: no text of its own per cell ----

// QString::number(value).rightJustified(width, '0'), written in place.
void appendPadded(QString &out, qint64 value, int width)
{
    // Twenty-four characters hold the 20 digits of the largest 64-bit magnitude plus a sign; the
    // digits are written backwards from the end of the buffer.
    char digits[24];
    char *const end = digits + sizeof digits;
    char *p = end;
    // Negating in unsigned arithmetic also handles the smallest qint64, where -value would
    // overflow.
    quint64 magnitude = value < 0 ? 0 - quint64(value) : quint64(value);
    // A do loop, so that zero still writes the one digit "0".
    do {
        *--p = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0)
        *--p = '-';
    // Zeros are added in front until the written length reaches width; width 0 adds none, which
    // appendNumberLabel relies on.
    for (qsizetype length = end - p; length < width; ++length)
        out.append(QLatin1Char('0'));
    out.append(QLatin1StringView(p, end - p));
}

// "0#": at least two digits.
void appendCount(QString &out, int count) { appendPadded(out, count, 2); }

// "7's", "12's".
void appendNumberLabel(QString &out, int n)
{
    appendPadded(out, n, 0);
    out.append(QLatin1StringView("'s"));
}

void appendShare(QString &out, int count, int divisor, int integerDigits)
{
    // Tenths of a per cent, worked out on integers so that a true half (6.25 %)
    // rounds away from zero whatever binary floating point would make of it.
    qint64 tenths = 0;
    // A divisor of 0 (no entries) leaves tenths at 0, giving "00.0%" or "000.0%" instead of a
    // division by zero.
    if (divisor > 0) {
        const qint64 scaled = qint64(count) * 1000;
        tenths = scaled / divisor;
        // Rounds up when the remainder is at least half the divisor: count 7 of 30 gives scaled
        // 7000, tenths 233, remainder 10, and 20 < 30 keeps 233, written "023.3%" with three
        // integer digits; count 1 of 16 leaves remainder 8, and 16 >= 16 lifts 62 to 63, "06.3%".
        if (2 * (scaled % divisor) >= divisor)
            ++tenths;
    }
    // The whole per cent is padded to integerDigits; the tenths digit after the point is never
    // padded.
    appendPadded(out, tenths / 10, integerDigits);
    out.append(QLatin1Char('.'));
    appendPadded(out, tenths % 10, 0);
    out.append(QLatin1Char('%'));
}

// A report's text, its room reserved once for `lines` lines of up to `width` characters.
QString reportText(int lines, int width)
{
    QString text;
    // Reserving once lets the appends of a report run without reallocating while lines stay within
    // width; longer text simply grows.
    text.reserve(qsizetype(lines) * (width + 1));
    return text;
}

// Lines 1 to 7; every further line is appended by the report as '\n' + line.
// `header` writes the header's own text after its leading blank.
template <typename Header>
void writeFrame(QString &out, const QString &title, int entries, Header header,
                const QDateTime &stamp, const QLocale &locale)
{
    out.append(QLatin1StringView(" Varnel 96\n "));
    out.append(title);
    out.append(QLatin1StringView("\n "));
    out.append(ReportDateText(stamp.date(), locale));
    appendBlanks(out, 5);
    out.append(ReportTimeText(stamp.time(), locale));
    out.append(QLatin1StringView("\n Number of entries: "));
    appendPadded(out, entries, 0);
    out.append(QLatin1StringView("\n\n "));
    header();
    out.append(QLatin1Char('\n')); // line 7 is empty
}

// What a family's reports share: their layout and the program's procedure
// name ("CompilePick3Stats"; a variant's is made of its name, "CompilePick526Stats").
struct FamilyReport {
    WinnerFamily family;
    StatsReportLayout layout;
    const char *entry; // nullptr: named after the variant
};

// One entry per family; buildRows asserts that each game's family is found here.
constexpr FamilyReport FamilyReports[] = {
    {.family = WinnerFamily::Pick3, .layout = StatsReportLayout::Digits, .entry = "CompilePick3Stats"},
    {.family = WinnerFamily::Pick4, .layout = StatsReportLayout::Digits, .entry = "CompilePick4Stats"},
    {.family = WinnerFamily::Power, .layout = StatsReportLayout::PowerBall, .entry = "CompilePowerStats"},
    {.family = WinnerFamily::Pick5, .layout = StatsReportLayout::Numbers, .entry = nullptr},
    {.family = WinnerFamily::Pick6, .layout = StatsReportLayout::Numbers, .entry = nullptr},
};

QString reportEntryName(const FamilyReport &family, const WinnerGame &game)
{
    if (family.entry)
        return QString::fromLatin1(family.entry);
    QString digits = QString::fromLatin1(game.variant->name); // "5/26"
    digits.remove(QLatin1Char('/'));
    return QStringLiteral("CompilePick") + digits + QStringLiteral("Stats");
}

std::vector<StatsReportRow> buildRows()
{
    std::vector<StatsReportRow> rows;
    // One row per game in winnerGames() order, so row i belongs to winnerGames()[i];
    // statsReportRowOf depends on this when it indexes rows by the game's winnerList.
    for (const WinnerGame &game : winnerGames()) {
        // "Pick 3 Statistics", "PowerBall Statistics"; a variant by its own name,
        // "5/26 Statistics", and it captions its window "Pick 5/26 Stats".
        const QString title = (game.variant ? QString::fromLatin1(game.variant->name) : game.label)
                              + QStringLiteral(" Statistics");
        // Only variant games get a caption; for the others it stays empty and the window title is
        // left alone.
        const QString caption = game.variant ? game.label + QStringLiteral(" Stats") : QString();
        const FamilyReport *family = findRow(FamilyReports, game.family, &FamilyReport::family);
        Q_ASSERT(family);
        rows.push_back({.game = &game, .entry = reportEntryName(*family, game), .layout = family->layout,
                        .title = title, .caption = caption});
    }
    return rows;
}

QString digitReport(const StatsReportRow &row, std::span<const QString> winners,
                    const QDateTime &stamp, const QLocale &locale)
{
    static constexpr QLatin1StringView heads[] = {QLatin1StringView("1st #"), QLatin1StringView("2nd #"),
                                                  QLatin1StringView("3rd #"), QLatin1StringView("4th #")};
    // The game's picks clamped to 1..4, since DigitTally and the column heads have only four
    // positions.
    const int places = std::clamp(row.game->picks, 1, 4);
    const int entries = CountWinnerEntries(winners);
    const DigitTally tally = TallyDigits(winners, places);

    // Seven frame lines plus one row for each digit 0..9.
    QString out = reportText(7 + 10, 100);
    writeFrame(out, row.title, entries, [&] {
        out.append(QLatin1StringView("Number"));
        appendBlanks(out, 7);
        for (int k = 0; k < places; ++k) {
            if (k)
                appendBlanks(out, 5);
            out.append(heads[k]);
        }
        appendBlanks(out, 6);
        out.append(QLatin1StringView(" Total Occurrences"));
    }, stamp, locale);
    for (int d = 0; d <= 9; ++d) {
        out.append(QLatin1Char('\n'));
        appendBlanks(out, 5);
        appendNumberLabel(out, d);
        appendBlanks(out, 12);
        for (int k = 0; k < places; ++k) {
            if (k)
                appendBlanks(out, 10);
            // Counts are at least two digits wide; a larger count widens its row.
            appendCount(out, tally.position[k][d]);
        }
        appendBlanks(out, 15);
        appendCount(out, tally.total[d]);
        appendBlanks(out, 5);
        // The share is taken of entries * places, every digit drawn: 10 Pick 3 entries give 30
        // digits, so a digit seen 4 times shows "13.3%".
        appendShare(out, tally.total[d], entries * places, 2);
    }
    return out;
}

// The blanks of a two-column report (numbers 1..top, the upper half beside
// the lower one): in the header, and before each part of a row.
struct TwoColumnBlanks {
    int headAfterNumber;  // after "Number" in the header
    int headBetween;      // between the two column heads
    int afterShortLabel;  // after a left label of one digit ("7's")
    int afterLongLabel;   // after a left label of two digits ("12's")
    int beforeRight;      // between a row's left cell and the right label
    int afterRightLabel;  // after the right label
};

// Lines 1 to 7 and one row per pair of numbers; `cell(out, n)` writes the
// figures of number n. `extraLines` and `width` size the text's room.
template <typename Cell>
QString twoColumnReport(const QString &title, int entries, int top, const TwoColumnBlanks &blanks, Cell cell,
                        int extraLines, int width, const QDateTime &stamp, const QLocale &locale)
{
    // The left column holds 1..rows and the right column rows+1..top: top 45 gives 23 rows, top 26
    // gives 13 rows with 13 beside 26.
    const int rows = (top + 1) / 2;
    QString out = reportText(7 + rows + extraLines, width);
    writeFrame(out, title, entries, [&] {
        for (int column = 0; column < 2; ++column) {
            if (column)
                appendBlanks(out, blanks.headBetween);
            out.append(QLatin1StringView("Number"));
            appendBlanks(out, blanks.headAfterNumber);
            out.append(QLatin1StringView("Occurrences"));
        }
    }, stamp, locale);
    for (int r = 1; r <= rows; ++r) {
        out.append(QLatin1Char('\n'));
        appendBlanks(out, 4);
        appendNumberLabel(out, r);
        // Labels of the numbers 1..9 are one character shorter, so they take their own count of
        // blanks.
        appendBlanks(out, r <= 9 ? blanks.afterShortLabel : blanks.afterLongLabel);
        cell(out, r);
        const int m = r + rows;
        // Only the last row of an odd top has no right cell: with top 45, row 23 would pair with
        // 46.
        if (m <= top) {
            appendBlanks(out, blanks.beforeRight);
            appendNumberLabel(out, m);
            appendBlanks(out, blanks.afterRightLabel);
            cell(out, m);
        }
    }
    return out;
}

QString numberReport(int picks, int top, const QString &title, std::span<const QString> winners,
                     const QDateTime &stamp, const QLocale &locale)
{
    const int entries = CountWinnerEntries(winners);
    // count is indexed by the number itself; the fields start at character 0.
    const QList<int> count = TallyNumberFields(winners, 0, picks, top);
    auto cell = [&](QString &out, int n) {
        appendCount(out, count[n]);
        appendBlanks(out, 4);
        // The share is taken of entries, not of entries * picks as in the digit report.
        appendShare(out, count[n], entries, 3);
    };
    constexpr TwoColumnBlanks blanks{.headAfterNumber = 10, .headBetween = 15, .afterShortLabel = 15,
                                     .afterLongLabel = 13, .beforeRight = 18, .afterRightLabel = 14};
    return twoColumnReport(title, entries, top, blanks, cell, 0, 100, stamp, locale);
}

QString powerBallReport(const StatsReportRow &row, std::span<const QString> winners,
                        const QDateTime &stamp, const QLocale &locale)
{
    // Five main numbers and the PowerBall behind them, each from 1 to 45: 23 rows.
    const int top = std::max(row.game->top, 0);
    const int entries = CountWinnerEntries(winners);
    // Main numbers are the first picks two-digit fields; the ball is the single field right after
    // them, at character 2 * picks.
    const QList<int> main = TallyNumberFields(winners, 0, row.game->picks, top);
    const QList<int> ball = TallyNumberFields(winners, 2 * row.game->picks, 1, top);
    auto cell = [&](QString &out, int n) {
        appendCount(out, main[n]);
        appendBlanks(out, 2);
        out.append(QLatin1Char('('));
        appendCount(out, ball[n]);
        out.append(QLatin1Char(')'));
        appendBlanks(out, 4);
        // Both shares, main and ball, are taken of entries.
        appendShare(out, main[n], entries, 3);
        appendBlanks(out, 2);
        out.append(QLatin1Char('('));
        appendShare(out, ball[n], entries, 3);
        out.append(QLatin1Char(')'));
    };
    constexpr TwoColumnBlanks blanks{.headAfterNumber = 16, .headBetween = 18, .afterShortLabel = 9,
                                     .afterLongLabel = 7, .beforeRight = 10, .afterRightLabel = 7};
    // The two extra lines reserve room for the blank line and the footer appended below.
    QString out = twoColumnReport(row.title, entries, top, blanks, cell, 2, 120, stamp, locale);
    out.append(QLatin1StringView("\n\n"));
    appendBlanks(out, 29);
    out.append(QLatin1StringView("( ) represents PowerBall number occurrences"));
    return out;
}

} // namespace

std::span<const StatsReportRow> statsReportRows()
{
    // Built on the first call and kept from then on; C++ runs the initialization of a
    // function-local static once, even with concurrent callers.
    static const std::vector<StatsReportRow> rows = buildRows();
    return rows;
}

const StatsReportRow &statsReportRowOf(const WinnerGame &game)
{
    // No bounds check: game must come from winnerGames(), its winnerList matching its position in
    // the table.
    return statsReportRows()[size_t(game.winnerList)];
}

const StatsReportRow *findStatsReportRow(int winnerList)
{
    const auto rows = statsReportRows();
    // Any index outside the table, negative ones included, gives nullptr.
    return winnerList >= 0 && size_t(winnerList) < rows.size() ? &rows[size_t(winnerList)] : nullptr;
}

const StatsReportRow *findStatsReportRowByEntry(QStringView entry)
{
    return findRow(statsReportRows(), entry, &StatsReportRow::entry);
}

const StatsReportRow *findPick5StatsReportRow(int pick5Game)
{
    // A code findPick5Game does not know gives nullptr, which CompilePick5Stats turns into no
    // report.
    const WinnerGame *game = findPick5Game(pick5Game);
    return game ? &statsReportRowOf(*game) : nullptr;
}

const StatsReportRow *findPick6StatsReportRow(int pick6Game)
{
    const WinnerGame *game = findPick6Game(pick6Game);
    return game ? &statsReportRowOf(*game) : nullptr;
}

StatsReport CompileStats(const StatsReportRow &row, std::span<const QString> winners,
                         const QDateTime &stamp, const QLocale &locale)
{
    // Digits and PowerBall reports never set a caption; Numbers goes through CompileNumberStats,
    // which passes the row's caption on.
    switch (row.layout) {
    case StatsReportLayout::Digits:
        return {digitReport(row, winners, stamp, locale), QString()};
    case StatsReportLayout::PowerBall:
        return {powerBallReport(row, winners, stamp, locale), QString()};
    case StatsReportLayout::Numbers:
        break;
    }
    return CompileNumberStats(row.game->picks, row.game->top, row.title, row.caption, winners, stamp,
                              locale);
}

StatsReport CompileNumberStats(int picks, int top, const QString &title, const QString &caption,
                               std::span<const QString> winners, const QDateTime &stamp,
                               const QLocale &locale)
{
    // A negative top is taken as 0, which leaves a report with no rows.
    return {numberReport(picks, std::max(top, 0), title, winners, stamp, locale), caption};
}

StatsReport CompilePick3Stats(std::span<const QString> winners, const QDateTime &stamp, const QLocale &locale)
{
    return CompileStats(statsReportRowOf(pick3Game()), winners, stamp, locale);
}

StatsReport CompilePick4Stats(std::span<const QString> winners, const QDateTime &stamp, const QLocale &locale)
{
    return CompileStats(statsReportRowOf(pick4Game()), winners, stamp, locale);
}

StatsReport CompilePowerStats(std::span<const QString> winners, const QDateTime &stamp, const QLocale &locale)
{
    return CompileStats(statsReportRowOf(powerGame()), winners, stamp, locale);
}

std::optional<StatsReport> CompilePick5Stats(int pick5Game, std::span<const QString> winners,
                                             const QDateTime &stamp, const QLocale &locale)
{
    if (const StatsReportRow *row = findPick5StatsReportRow(pick5Game))
        return CompileStats(*row, winners, stamp, locale);
    return std::nullopt;
}

std::optional<StatsReport> CompilePick6Stats(int pick6Game, std::span<const QString> winners,
                                             const QDateTime &stamp, const QLocale &locale)
{
    if (const StatsReportRow *row = findPick6StatsReportRow(pick6Game))
        return CompileStats(*row, winners, stamp, locale);
    return std::nullopt;
}

int CountWinnerEntries(std::span<const QString> winners)
{
    const auto read = readable(winners);
    return int(std::count_if(read.begin(), read.end(), [](const QString &s) { return !s.isEmpty(); }));
}

DigitTally TallyDigits(std::span<const QString> winners, int places)
{
    DigitTally tally;
    // Clamped to 0..4 so k never passes the four position arrays; 0 counts nothing.
    places = std::clamp(places, 0, 4);
    for (const QString &entry : readable(winners)) {
        // An entry shorter than places adds only the characters it has.
        const int n = std::min<int>(places, int(entry.size()));
        for (int k = 0; k < n; ++k) {
            const QChar c = entry.at(k);
            // A non-digit skips only its own position; later characters still count at their
            // index, so "1x3" adds 1 at position 0 and 3 at position 2.
            if (!isAsciiDigit(c))
                continue;
            const int d = c.unicode() - '0';
            ++tally.position[k][d];
            ++tally.total[d];
        }
    }
    return tally;
}

QList<int> TallyNumberFields(std::span<const QString> winners, int firstChar, int fields, int top)
{
    // Index 0 is kept so that count[n] needs no offset; a negative top still yields one slot.
    QList<int> count(std::max(top, 0) + 1, 0);
    for (const QString &entry : readable(winners)) {
        for (int f = 0; f < fields; ++f) {
            const qsizetype at = firstChar + 2 * qsizetype(f);
            // Every later field lies further on, so the first field past the end stops the entry.
            if (at < 0 || at + 2 > entry.size())
                break; // a field cut short by the end of the entry counts nowhere
            const QChar hi = entry.at(at), lo = entry.at(at + 1);
            // A field holding a non-digit is skipped, but the fields after it are still read.
            if (!isAsciiDigit(hi) || !isAsciiDigit(lo))
                continue;
            const int n = (hi.unicode() - '0') * 10 + (lo.unicode() - '0');
            // "00" and numbers above top are dropped: with top 26 a field "27" counts nowhere.
            if (n >= 1 && n <= top)
                ++count[n];
        }
    }
    return count;
}

QString FormatReportCount(int count)
{
    // Single-value wrappers over the in-place writers, so tests see the reports' exact formatting.
    QString text;
    appendCount(text, count);
    return text;
}

QString FormatReportShare(int count, int divisor, int integerDigits)
{
    QString text;
    appendShare(text, count, divisor, integerDigits);
    return text;
}
