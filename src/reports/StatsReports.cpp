/*
 * Builds the fixed-width statistics reports for each winner game. A table holds one row per game
 * from winnerGames(), with its entry name, layout, title and caption. CompileStats dispatches on
 * the layout to the digit, number or PowerBall writer. Each writer starts with the seven frame
 * lines, then tallies the first 75 slots at most and counts the non-empty entries among them.
 * Counts and per-cent shares go through FormatReportCount and FormatReportShare. The table is
 * built once, on first use, and is indexed by each game's winnerList, so that value must match the
 * game's position in winnerGames().
 */
#include "reports/StatsReports.h"

#include "state/GameVariants.h"
#include "state/ProgramState.h"
#include "tracker/WinnerGames.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace {

constexpr int ReadSlots = 75; // slots 0..74; slot 75 is never read

QString blanks(int n) { return QString(n, QLatin1Char(' ')); }

bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Caps the span at ReadSlots: a longer list is read only up to slot 74, and a shorter one is taken
// whole. Every tally and the entry count go through it.
std::span<const QString> readable(std::span<const QString> winners)
{
    return winners.first(std::min<std::size_t>(winners.size(), ReadSlots));
}

// Example: 7 gives "7's".
QString numberLabel(int n) { return QString::number(n) + QStringLiteral("'s"); }

// Pick 3, Pick 4 and PowerBall have fixed names. A Pick 5 or Pick 6 game takes its variant's name
// without the slash, so "5/26" gives "CompilePick526Stats". game.variant is read without a null
// check, so those games must carry one.
QString reportEntryName(const WinnerGame &game)
{
    switch (game.family) {
    case WinnerFamily::Pick3: return QStringLiteral("CompilePick3Stats");
    case WinnerFamily::Pick4: return QStringLiteral("CompilePick4Stats");
    case WinnerFamily::Power: return QStringLiteral("CompilePowerStats");
    case WinnerFamily::Pick5:
    case WinnerFamily::Pick6: break;
    }
    QString digits = QString::fromLatin1(game.variant->name); // "5/26"
    digits.remove(QLatin1Char('/'));
    return QStringLiteral("CompilePick") + digits + QStringLiteral("Stats");
}

// Pick 3 and Pick 4 use the per-position digit table, and PowerBall its bracketed two-column
// layout. Pick 5 and Pick 6 fall through to the plain two-column number table.
StatsReportLayout reportLayout(WinnerFamily family)
{
    switch (family) {
    case WinnerFamily::Pick3:
    case WinnerFamily::Pick4: return StatsReportLayout::Digits;
    case WinnerFamily::Power: return StatsReportLayout::PowerBall;
    case WinnerFamily::Pick5:
    case WinnerFamily::Pick6: break;
    }
    return StatsReportLayout::Numbers;
}

// Rows follow the order of winnerGames() and keep each game's address, so the games must outlive
// the static table in statsReportRows().
std::vector<StatsReportRow> buildRows()
{
    std::vector<StatsReportRow> rows;
    for (const WinnerGame &game : winnerGames()) {
        // "Pick 3 Statistics", "PowerBall Statistics"; a variant by its own name,
        // "5/26 Statistics", and it captions its window "Pick 5/26 Stats".
        const QString title = (game.variant ? QString::fromLatin1(game.variant->name) : game.label)
                              + QStringLiteral(" Statistics");
        // Games without a variant get an empty caption. Only the number layout passes the caption
        // on, through CompileNumberStats.
        const QString caption = game.variant ? game.label + QStringLiteral(" Stats") : QString();
        rows.push_back({&game, reportEntryName(game), reportLayout(game.family), title, caption});
    }
    return rows;
}

// Lines 1 to 7; every further line is appended by the report.
QStringList frameLines(const QString &title, int entries, const QString &header,
                       const QDateTime &stamp, const QLocale &locale)
{
    const QString date = ReportDateText(stamp.date(), locale);
    const QString time = ReportTimeText(stamp.time(), locale);
    return {
        QStringLiteral(" Varnel 96"),
        QLatin1Char(' ') + title,
        QLatin1Char(' ') + date + blanks(5) + time,
        QStringLiteral(" Number of entries: ") + QString::number(entries),
        QString(),
        QLatin1Char(' ') + header,
        QString(),
    };
}

// Writes one line per digit 0 to 9: its count in each place, then its total over all places and
// that total's share of entries × places, with two integer digits. Example: Pick 3, 10 entries,
// digit 4 seen 6 times in all gives 6000 / 30 = 200 tenths, printed "20.0%".
QString digitReport(const StatsReportRow &row, std::span<const QString> winners,
                    const QDateTime &stamp, const QLocale &locale)
{
    static const char *const heads[] = {"1st #", "2nd #", "3rd #", "4th #"};
    // Clamped to 1..4 because heads has four entries and k indexes it; a Pick 3 game yields three
    // columns.
    const int places = std::clamp(row.game->picks, 1, 4);
    const int entries = CountWinnerEntries(winners);
    const DigitTally tally = TallyDigits(winners, places);

    QString header = QStringLiteral("Number") + blanks(7);
    for (int k = 0; k < places; ++k)
        header += (k ? blanks(5) : QString()) + QLatin1String(heads[k]);
    header += blanks(6) + QStringLiteral(" Total Occurrences");

    QStringList lines = frameLines(row.title, entries, header, stamp, locale);
    for (int d = 0; d <= 9; ++d) {
        QString line = blanks(5) + numberLabel(d) + blanks(12);
        for (int k = 0; k < places; ++k)
            line += (k ? blanks(10) : QString()) + FormatReportCount(tally.position[k][d]);
        line += blanks(15) + FormatReportCount(tally.total[d]) + blanks(5)
                + FormatReportShare(tally.total[d], entries * places, 2);
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

// Lays out numbers 1 to top in two columns: row r shows r on the left and r + rows on the right,
// where rows = (top + 1) / 2. Example: top 39 gives 20 rows, and row 20 would pair with 40, which
// exceeds top, so its right half stays empty. Shares are each count over the entry count, with
// three integer digits.
QString numberReport(int picks, int top, const QString &title, std::span<const QString> winners,
                     const QDateTime &stamp, const QLocale &locale)
{
    const int entries = CountWinnerEntries(winners);
    // The list has top + 1 slots, so count[n] is indexed by the number itself and slot 0 is
    // unused.
    const QList<int> count = TallyNumberFields(winners, 0, picks, top);
    auto cell = [&](int n) {
        return FormatReportCount(count[n]) + blanks(4) + FormatReportShare(count[n], entries, 3);
    };

    const QString header = QStringLiteral("Number") + blanks(10) + QStringLiteral("Occurrences")
                           + blanks(15) + QStringLiteral("Number") + blanks(10)
                           + QStringLiteral("Occurrences");
    QStringList lines = frameLines(title, entries, header, stamp, locale);
    const int rows = (top + 1) / 2;
    for (int r = 1; r <= rows; ++r) {
        QString line = blanks(4) + numberLabel(r) + blanks(r <= 9 ? 15 : 13) + cell(r);
        const int m = r + rows;
        if (m <= top)
            line += blanks(18) + numberLabel(m) + blanks(14) + cell(m);
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

// The main numbers come from the first picks two-character fields, and the ball from the one field
// right after them. Both are tallied against the same top. Each cell shows the main count with the
// ball count in brackets, then both shares over the entry count.
QString powerBallReport(const StatsReportRow &row, std::span<const QString> winners,
                        const QDateTime &stamp, const QLocale &locale)
{
    // Five main numbers and the PowerBall behind them, each from 1 to 45: 23 rows.
    const int top = std::max(row.game->top, 0);
    const int rows = (top + 1) / 2;
    const int entries = CountWinnerEntries(winners);
    const QList<int> main = TallyNumberFields(winners, 0, row.game->picks, top);
    // The ball field starts just past the main fields: with five picks, at character 10.
    const QList<int> ball = TallyNumberFields(winners, 2 * row.game->picks, 1, top);
    auto cell = [&](int n) {
        return FormatReportCount(main[n]) + blanks(2) + QLatin1Char('(') + FormatReportCount(ball[n])
               + QLatin1Char(')') + blanks(4) + FormatReportShare(main[n], entries, 3) + blanks(2)
               + QLatin1Char('(') + FormatReportShare(ball[n], entries, 3) + QLatin1Char(')');
    };

    const QString header = QStringLiteral("Number") + blanks(16) + QStringLiteral("Occurrences")
                           + blanks(18) + QStringLiteral("Number") + blanks(16)
                           + QStringLiteral("Occurrences");
    QStringList lines = frameLines(row.title, entries, header, stamp, locale);
    for (int r = 1; r <= rows; ++r) {
        QString line = blanks(4) + numberLabel(r) + blanks(r <= 9 ? 9 : 7) + cell(r);
        const int m = r + rows;
        if (m <= top)
            line += blanks(10) + numberLabel(m) + blanks(7) + cell(m);
        lines << line;
    }
    // A blank line, then the footnote explaining the bracketed figures.
    lines << QString() << blanks(29) + QStringLiteral("( ) represents PowerBall number occurrences");
    return lines.join(QLatin1Char('\n'));
}

} // namespace

// Built on the first call only; C++ runs a function-local static initialiser exactly once, even
// across threads.
std::span<const StatsReportRow> statsReportRows()
{
    static const std::vector<StatsReportRow> rows = buildRows();
    return rows;
}

// Indexes by winnerList without a range check, so the game must come from winnerGames();
// findStatsReportRow is the checked form.
const StatsReportRow &statsReportRowOf(const WinnerGame &game)
{
    return statsReportRows()[size_t(game.winnerList)];
}

const StatsReportRow *findStatsReportRow(int winnerList)
{
    const auto rows = statsReportRows();
    // Negative or past-the-end values yield nullptr.
    return winnerList >= 0 && size_t(winnerList) < rows.size() ? &rows[size_t(winnerList)] : nullptr;
}

// Linear search on the entry name. The first match wins, and nullptr means no row has that name.
const StatsReportRow *findStatsReportRowByEntry(QStringView entry)
{
    for (const StatsReportRow &row : statsReportRows())
        if (row.entry == entry)
            return &row;
    return nullptr;
}

// nullptr when findPick5Game knows no such game; otherwise, the row at that game's winnerList.
const StatsReportRow *findPick5StatsReportRow(int pick5Game)
{
    const WinnerGame *game = findPick5Game(pick5Game);
    return game ? &statsReportRowOf(*game) : nullptr;
}

const StatsReportRow *findPick6StatsReportRow(int pick6Game)
{
    const WinnerGame *game = findPick6Game(pick6Game);
    return game ? &statsReportRowOf(*game) : nullptr;
}

// Digit and PowerBall reports get an empty caption. The number layout goes through
// CompileNumberStats, which keeps the row's caption.
StatsReport CompileStats(const StatsReportRow &row, std::span<const QString> winners,
                         const QDateTime &stamp, const QLocale &locale)
{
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
    // A negative top is clamped to 0, so the row count and the count list both start from a
    // non-negative bound.
    return {numberReport(picks, std::max(top, 0), title, winners, stamp, locale), caption};
}

// Reaches the Pick 3 row through the game's winnerList; the Pick 4 and PowerBall entries below
// work the same way.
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

// An unknown game number gives an empty optional, so callers can tell a missing game from an empty
// report.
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

// A slot counts when it is non-empty, whatever it holds. This count is the divisor of every share
// and the entries figure in the frame.
int CountWinnerEntries(std::span<const QString> winners)
{
    const auto read = readable(winners);
    return int(std::count_if(read.begin(), read.end(), [](const QString &s) { return !s.isEmpty(); }));
}

// Character k of each entry is the digit in place k. Non-digits are skipped, and a shorter entry
// adds only what it has. Example: with places 3, "4x7" adds 4 to place 0, 7 to place 2, and one
// each to total[4] and total[7].
DigitTally TallyDigits(std::span<const QString> winners, int places)
{
    DigitTally tally;
    // Clamped so k never exceeds 3, whatever the caller passes.
    places = std::clamp(places, 0, 4);
    for (const QString &entry : readable(winners)) {
        const int n = std::min<int>(places, int(entry.size()));
        for (int k = 0; k < n; ++k) {
            const QChar c = entry.at(k);
            if (!isAsciiDigit(c))
                continue;
            const int d = c.unicode() - '0';
            ++tally.position[k][d];
            ++tally.total[d];
        }
    }
    return tally;
}

// Field f is the two characters at firstChar + 2f, read as a decimal number. Numbers outside
// 1..top are dropped. A non-digit field is skipped but later fields still count, while a field
// running past the end stops that entry. Example: "0512" with firstChar 0 and two fields counts 5
// and 12.
QList<int> TallyNumberFields(std::span<const QString> winners, int firstChar, int fields, int top)
{
    // A negative top gives a single slot, and the range test below then counts nothing.
    QList<int> count(std::max(top, 0) + 1, 0);
    for (const QString &entry : readable(winners)) {
        for (int f = 0; f < fields; ++f) {
            const qsizetype at = firstChar + 2 * qsizetype(f);
            if (at < 0 || at + 2 > entry.size())
                break; // a field cut short by the end of the entry counts nowhere
            const QChar hi = entry.at(at), lo = entry.at(at + 1);
            if (!isAsciiDigit(hi) || !isAsciiDigit(lo))
                continue;
            const int n = (hi.unicode() - '0') * 10 + (lo.unicode() - '0');
            if (n >= 1 && n <= top)
                ++count[n];
        }
    }
    return count;
}

// Pads to at least two digits: 7 gives "07", and 123 stays "123".
QString FormatReportCount(int count)
{
    return QString::number(count).rightJustified(2, QLatin1Char('0'));
}

// Example: count 1, divisor 16 gives scaled 1000, and 1000 / 16 is 62 remainder 8. Since 2 × 8 >=
// 16, that rounds up to 63 tenths, printed "06.3%" with two integer digits. A divisor of zero or
// less prints zero, e.g. "00.0%".
QString FormatReportShare(int count, int divisor, int integerDigits)
{
    // Tenths of a per cent, worked out on integers so that a true half (6.25 %)
    // rounds away from zero whatever binary floating point would make of it.
    qint64 tenths = 0;
    if (divisor > 0) {
        const qint64 scaled = qint64(count) * 1000;
        tenths = scaled / divisor;
        if (2 * (scaled % divisor) >= divisor)
            ++tenths;
    }
    return QString::number(tenths / 10).rightJustified(integerDigits, QLatin1Char('0'))
           + QLatin1Char('.') + QString::number(tenths % 10) + QLatin1Char('%');
}

