#pragma once

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringView>

#include <array>

#include "state/DateTimeText.h"
#include <optional>
#include <span>

// The "Compile Stats" frequency reports of the 29 tracked games and variants.
//
// One pure function builds a report from a row of the report table, the slots
// of the game's winner list and one date/time stamp (read once by the caller
// from the clock, with the user's locale). The window writes the returned text
// into its box as plain text and, for Pick 5 and Pick 6, the returned caption
// into its window title. Nothing here touches a window or ProgramState.
//
// Slots: pass the whole WinnerList (76 slots) or any span of slots; only slots
// 0 to 74 are ever read, so slot 75 never counts.

struct WinnerGame;

// How a report lays out its rows.
enum class StatsReportLayout {
    Digits,    // Pick 3, Pick 4: each digit by position, total and share
    Numbers,   // Pick 5, Pick 6: each number 1..top, count and share, two columns
    PowerBall, // main numbers and PowerBall 1..45 apart, with the footer
};

// One row of the report table. The game itself (family, variant code, winner
// list, numbers per draw, top number) is the tracker's row it points at; the
// report row holds only what is the report's own.
struct StatsReportRow {
    const WinnerGame *game;   // the tracker's row of the game (never null)
    QString entry;            // "CompilePick3Stats", "CompilePick526Stats", ...
    StatsReportLayout layout;
    QString title;            // line 2 of the report: "Pick 3 Statistics", "5/26 Statistics"
    QString caption;          // window caption the report sets ("Pick 5/26 Stats"); empty: left alone
};

// The 29 rows in the order of the tracker's games (= WinnerListIndex order):
// statsReportRows()[i].game == &winnerGames()[i].
std::span<const StatsReportRow> statsReportRows();

// Lookups; nullptr for anything unknown.
const StatsReportRow &statsReportRowOf(const WinnerGame &game);
const StatsReportRow *findStatsReportRow(int winnerList);
const StatsReportRow *findStatsReportRowByEntry(QStringView entry);
const StatsReportRow *findPick5StatsReportRow(int pick5Game);
const StatsReportRow *findPick6StatsReportRow(int pick6Game);

struct StatsReport {
    QString text;    // the whole report, lines ended by LF, no LF after the last line
    QString caption; // Pick 5 / Pick 6: the window's new caption; empty otherwise
};

// The report of one row. `stamp` is the date and time read once from the clock;
// `locale` gives the time-of-day text (the user's QLocale() in the program).
StatsReport CompileStats(const StatsReportRow &row, std::span<const QString> winners,
                         const QDateTime &stamp, const QLocale &locale);

// Thin adapters under the program's own procedure names.
StatsReport CompilePick3Stats(std::span<const QString> winners, const QDateTime &stamp, const QLocale &locale);
StatsReport CompilePick4Stats(std::span<const QString> winners, const QDateTime &stamp, const QLocale &locale);
StatsReport CompilePowerStats(std::span<const QString> winners, const QDateTime &stamp, const QLocale &locale);
// The current variant's report; nothing for a code outside 17..26 / 1..16.
std::optional<StatsReport> CompilePick5Stats(int pick5Game, std::span<const QString> winners,
                                             const QDateTime &stamp, const QLocale &locale);
std::optional<StatsReport> CompilePick6Stats(int pick6Game, std::span<const QString> winners,
                                             const QDateTime &stamp, const QLocale &locale);
// The number-frequency report of a game of `picks` two-digit numbers from 1 to `top`.
StatsReport CompileNumberStats(int picks, int top, const QString &title, const QString &caption,
                               std::span<const QString> winners, const QDateTime &stamp,
                               const QLocale &locale);

// ---- The pieces the reports are made of (also used by the tests) ----

// The slots 0..74 whose text is not empty; a gap does not end the count.
int CountWinnerEntries(std::span<const QString> winners);

// Per-digit counts of the digit games: position[k][d] for positions 0..places-1,
// total[d] their sum. Only the characters '0'..'9' at the first `places`
// characters of an entry count.
struct DigitTally {
    std::array<std::array<int, 10>, 4> position{};
    std::array<int, 10> total{};
};
DigitTally TallyDigits(std::span<const QString> winners, int places);

// Counts of the two-digit fields of slots 0..74: `fields` fields starting at the
// 0-based character `firstChar`, every field compared as text with "01".."top".
// Index n (1..top) holds the count of n; index 0 is unused.
QList<int> TallyNumberFields(std::span<const QString> winners, int firstChar, int fields, int top);

// "0#": at least two digits.
QString FormatReportCount(int count);
// count / divisor as a per cent with one decimal, rounded half away from zero,
// the whole part padded with zeros to `integerDigits` ("0#.0%" = 2, "00#.0%" = 3);
// a divisor of 0 gives zero.
QString FormatReportShare(int count, int divisor, int integerDigits);
