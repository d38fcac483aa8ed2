#pragma once

#include "engine/DrawFunction.h"
#include "state/GameVariants.h"
#include "state/Games.h"

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>

#include <array>
#include <optional>

// How a generator draws: the draw function (RandomPickDraw(mode, lucky number)
// in the program, a script in tests) and the mode and lucky number, which
// decide the source line and the report's based-on lines.
struct DrawSetting {
    DrawFunction draw;
    bool luckyMode = false;
    float luckyNumber = 0.0f;
};

// The program's own setting for one click: the mode and the lucky number read
// once from the state, and RandomPick bound to exactly those two, so that what
// is drawn and what the source line says always go together.
DrawSetting programDrawSetting(const ProgramState &state);

// One combination for the display panels: the numbers in position order,
// never sorted (PowerBall: the five main numbers, then the PowerBall), and the
// source line that goes under them.
struct SinglePick {
    QList<int> numbers;
    QString sourceLine;
};

// Drawing a free position: keeps `number` unless it is 0 or equal to one of
// the earlier positions, else draws again from 0..top until it is neither.
int RedrawWhileTaken(int number, int top, const QList<int> &earlier, const DrawFunction &draw);
// The same, starting from a first draw.
int DrawFreePosition(int top, const QList<int> &earlier, const DrawFunction &draw);

// ---- single picks ----------------------------------------------------------
SinglePick GeneratePick3Single(const std::array<QString, 3> &pick3Constants, const DrawSetting &setting);
SinglePick GeneratePick4Single(const std::array<QString, 4> &pick4Constants, const DrawSetting &setting);
SinglePick GeneratePowerSingle(const QString &powerConstants, const QString &powerBallConstant,
                               const DrawSetting &setting);
// spots: the spots bar's value, 1 to 10.
SinglePick GenerateKenoSingle(int spots, const QString &kenoConstants, const DrawSetting &setting);
// A Pick 5 / Pick 6 variant by its code, reading only the variant's own slot;
// nothing (no draw at all) for a code outside the table.
std::optional<SinglePick> GeneratePick5Single(int pick5Game, const std::array<QString, 10> &pick5Constants,
                                              const DrawSetting &setting);
std::optional<SinglePick> GeneratePick6Single(int pick6Game, const std::array<QString, 16> &pick6Constants,
                                              const DrawSetting &setting);
// The one procedure behind both families.
SinglePick GenerateVariantSingle(const GameVariant &variant, const QString &constants,
                                 const DrawSetting &setting);

// A game's single pick with the constants ProgramState holds for it (see
// gameFields()); spots: Keno's spot count. Nothing for Pick 5 / Pick 6
// without a known variant.
std::optional<SinglePick> GenerateSingle(Game game, const ProgramState &state, int spots,
                                         const DrawSetting &setting);

// ---- multiple-selections reports -------------------------------------------
// The whole report text, lines ending in a bare line feed. stamp: the clock
// read once; count: the count bar's value (2 to 25).
QString GeneratePick3Multiple(int count, const std::array<QString, 3> &pick3Constants,
                              const DrawSetting &setting, const QDateTime &stamp,
                              const QLocale &locale = QLocale());
QString GeneratePick4Multiple(int count, const std::array<QString, 4> &pick4Constants,
                              const DrawSetting &setting, const QDateTime &stamp,
                              const QLocale &locale = QLocale());
QString GeneratePowerMultiple(int count, const QString &powerConstants, const QString &powerBallConstant,
                              const DrawSetting &setting, const QDateTime &stamp,
                              const QLocale &locale = QLocale());
QString GenerateKenoMultiple(int count, int spots, const QString &kenoConstants, const DrawSetting &setting,
                             const QDateTime &stamp, const QLocale &locale = QLocale());
std::optional<QString> GeneratePick5Multiple(int pick5Game, int count,
                                             const std::array<QString, 10> &pick5Constants,
                                             const DrawSetting &setting, const QDateTime &stamp,
                                             const QLocale &locale = QLocale());
std::optional<QString> GeneratePick6Multiple(int pick6Game, int count,
                                             const std::array<QString, 16> &pick6Constants,
                                             const DrawSetting &setting, const QDateTime &stamp,
                                             const QLocale &locale = QLocale());
QString GenerateVariantMultiple(const GameVariant &variant, int count, const QString &constants,
                                const DrawSetting &setting, const QDateTime &stamp,
                                const QLocale &locale = QLocale());
// A game's report with the constants ProgramState holds for it, as
// GenerateSingle() draws a single pick.
std::optional<QString> GenerateMultiple(Game game, const ProgramState &state, int count, int spots,
                                        const DrawSetting &setting, const QDateTime &stamp,
                                        const QLocale &locale = QLocale());

// Header lines 1 to 9 of a report, each ending in a line feed: "Varnel 96",
// date and time, "Constants: On"/"Constants: Off", the count line, an empty
// line, the game's name, an empty line and the two based-on lines.
QString SelectionsReportHeader(const QDateTime &stamp, const QLocale &locale, bool constantsOn,
                               const QString &countLine, const QString &gameName, bool luckyMode,
                               float luckyNumber);
