#pragma once

#include "state/ProgramState.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// The Custom constants come in three classes, each with its own fields in
// ProgramState and its own dialog:
//   one-digit   (upper limit 9):        Custom1Constants (ten one-character texts), Custom1ExtraConstant
//   two-digit   (upper limit 10..99):   Custom2Constants (ten 2-character fields),  Custom2ExtraConstant
//   three-digit (upper limit 100..500): Custom3Constants (ten 3-character fields),  Custom3ExtraConstant
// At most one class holds anything at a time.
//
// Stored texts keep field positions: a field left empty in front of a later
// one stays as blanks, and a field that holds nothing but blanks is unset
// (its position is drawn), never 0.
enum class CustomConstantsClass { OneDigit = 1, TwoDigit = 2, ThreeDigit = 3 };

// The class whose dialog serves an upper limit: 9 or less one-digit, 100 or
// more three-digit, anything between two-digit.
CustomConstantsClass CustomClassForUpperLimit(int upperLimit);

// A text or field is set when it holds a character other than a blank.
bool CustomTextIsSet(QStringView text);

// The constant of position 1..10: the one-digit field when set, else the
// two-digit field, else the three-digit field; nullopt when the position is free.
// Fields are read as every constant is (engine/Constants.h: "07", "7" and
// "007" give 7; an empty or all-blank field is unset).
std::optional<int> CustomPositionConstant(const ProgramState &state, int position);

// The extra-number constant: Custom1ExtraConstant, else Custom2ExtraConstant,
// else Custom3ExtraConstant; nullopt when none is set.
std::optional<int> CustomExtraConstant(const ProgramState &state);

// Whether the class holds anything (any of its texts set).
bool CustomClassHolds(const ProgramState &state, CustomConstantsClass cls);
// Whether any Custom constant of any class is set (the report's "Constants: On").
bool AnyCustomConstantSet(const ProgramState &state);

// Empties every Custom constant of the three classes (the Custom window's
// "Main Menu", a set-up whose upper limit no longer fits).
void ClearCustomConstants(ProgramState &state);
// Empties one class ("Off/Cancel" of that class's dialog).
void ClearCustomConstantsClass(ProgramState &state, CustomConstantsClass cls);

// What an "OK" of a constants dialog did. The texts are stored in every case
// (blanks at their ends dropped, so a box left empty stores ""), and the two
// other classes are emptied in every case, also when the OK is refused.
struct CustomConstantsOk {
    // Nothing was entered: beep, "You must enter at least one number or click
    // the Off/Cancel Button", focus into the first box, the dialog stays open.
    bool refused = false;
    // One-digit dialog only, upper limit 9 without repeats: show the
    // "Just To Let You Know..." notice before closing.
    bool repeatNotice = false;
};

CustomConstantsOk StoreCustom1Constants(ProgramState &state, const std::array<QString, 10> &boxes,
                                        const QString &extraBox);
CustomConstantsOk StoreCustom2Constants(ProgramState &state, const QString &box, const QString &extraBox);
CustomConstantsOk StoreCustom3Constants(ProgramState &state, const QString &box, const QString &extraBox);
