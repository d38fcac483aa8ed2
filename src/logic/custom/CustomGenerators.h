#pragma once

#include "engine/Generators.h"
#include "state/ProgramState.h"

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>

#include <array>
#include <optional>

// The Custom game's generators: eight single picks (GenerateCustom) and eight
// batches (GenerateCustomMultiple), one per set-up of lower limit, repetition
// and extra number. They are one procedure each, driven by the member table.
// Every draw is draw(CustomUpperLimit); constants are used as stored, never
// tested for range, 0 or repeats.

// How a position without a constant gets its number.
enum class CustomFreeRule {
    FreshDraw,     // from 0 with repeats: a new draw every time, no test
    NonZeroRedraw, // from 1 with repeats: keep the value, drawn again while 0
    DistinctFrom0, // from 0, no repeats: position 1 keeps its value; later ones
                   // drawn again while equal to an earlier position
    DistinctFrom1, // from 1, no repeats: drawn again while 0 or equal to an earlier
                   // position; position 10 is never drawn when the top is below 10
};

struct CustomMember {
    int lowerLimit;
    bool repeatAllowed;
    bool extraNumber;
    CustomFreeRule rule;
    const char *singleName;   // GenerateCustomFrom0Repeat ...
    const char *multipleName; // GenerateCustomFrom0RepeatMultiple ...
};

extern const std::array<CustomMember, 8> CustomMembers;

// The member for a set-up (each argument 0 or 1; non-zero counts as 1).
const CustomMember &CustomMemberFor(int lowerLimit, int repeatAllowed, int extraNumber);
const CustomMember &CustomMemberFor(const ProgramState &state);

// One single pick.
struct CustomPick {
    QList<int> numbers;       // positions 1..CustomNumOfPicks, for pnlCustDisplay(1..)
    std::optional<int> extra; // members with an extra number: for pnlCustExtra
    QString sourceLine;       // for pnlCustomBased
};
// setting: the draw function (RandomPickDraw in the program), Lucky Number mode
// and the lucky number (for the source line).
CustomPick GenerateCustom(const ProgramState &state, const DrawSetting &setting);

// Widths of the selections window and of its text box, in twips.
struct CustomSelectionsWidths {
    int window;
    int box;
};
CustomSelectionsWidths CustomSelectionsWidthsFor(int upperLimit, bool extraNumber);

// A number in the report: one, two or three places by the upper limit (9;
// 10..99; 100..500), zero-filled (7 -> "7", "07", "007"; 0 -> "0", "00", "000").
QString CustomReportNumber(int number, int upperLimit);

// One batch: the report text and the widths to set before writing it.
struct CustomBatch {
    QString text;
    CustomSelectionsWidths widths;
};
// count: the batch size (hsbCustMultiple, 2..25); setting: as for the single
// pick (the mode and lucky number give the based-on lines); stamp: the clock
// read once; locale: the user's, for the short date and the time text.
CustomBatch GenerateCustomMultiple(const ProgramState &state, int count, const DrawSetting &setting,
                                   const QDateTime &stamp, const QLocale &locale = QLocale());
