/*
 * Reads and writes the three classes of Custom constants kept in the program state. Each Store
 * function saves its dialog's box texts with trailing blanks cut and judges from the saved texts
 * whether anything was entered. It then empties the other two classes, even when it refuses.
 * Lookups for a position or the extra number try the one-digit class first, then two-digit, then
 * three-digit, and take the first that gives a value.
 */
#include "custom/CustomConstants.h"

#include "engine/Constants.h"

namespace {

// A box's text as it is stored: blanks at the end carry no field.
QString storedText(const QString &boxText)
{
    // Cuts only trailing blanks, so inner blanks keep their field positions: "3  7  " becomes "3
    // 7" and "   " becomes "".
    qsizetype end = boxText.size();
    while (end > 0 && boxText.at(end - 1) == u' ')
        --end;
    return boxText.left(end);
}

} // namespace

CustomConstantsClass CustomClassForUpperLimit(int upperLimit)
{
    // For example, 9 gives one-digit, 10 and 99 give two-digit, and 100 gives three-digit; zero
    // and negative limits also count as one-digit.
    if (upperLimit <= 9)
        return CustomConstantsClass::OneDigit;
    if (upperLimit >= 100)
        return CustomConstantsClass::ThreeDigit;
    return CustomConstantsClass::TwoDigit;
}

bool CustomTextIsSet(QStringView text)
{
    for (const QChar c : text) {
        if (c != u' ')
            return true;
    }
    return false;
}

std::optional<int> CustomPositionConstant(const ProgramState &state, int position)
{
    // Only positions 1 to 10 exist; any other position gives nullopt without reading the state.
    if (position < 1 || position > 10)
        return std::nullopt;
    // The first class with a value wins, in the same order that CustomExtraConstant uses.
    if (auto v = ConstantValue(state.Custom1Constants[size_t(position - 1)]))
        return v;
    if (auto v = ConstantField(state.Custom2Constants, position, 2))
        return v;
    return ConstantField(state.Custom3Constants, position, 3);
}

std::optional<int> CustomExtraConstant(const ProgramState &state)
{
    if (auto v = ConstantValue(state.Custom1ExtraConstant))
        return v;
    if (auto v = ConstantValue(state.Custom2ExtraConstant))
        return v;
    return ConstantValue(state.Custom3ExtraConstant);
}

bool CustomClassHolds(const ProgramState &state, CustomConstantsClass cls)
{
    switch (cls) {
    case CustomConstantsClass::OneDigit:
        // Any one of the ten one-digit texts being set is enough.
        for (const QString &t : state.Custom1Constants) {
            if (CustomTextIsSet(t))
                return true;
        }
        return CustomTextIsSet(state.Custom1ExtraConstant);
    case CustomConstantsClass::TwoDigit:
        return CustomTextIsSet(state.Custom2Constants) || CustomTextIsSet(state.Custom2ExtraConstant);
    case CustomConstantsClass::ThreeDigit:
        return CustomTextIsSet(state.Custom3Constants) || CustomTextIsSet(state.Custom3ExtraConstant);
    }
    return false;
}

bool AnyCustomConstantSet(const ProgramState &state)
{
    return CustomClassHolds(state, CustomConstantsClass::OneDigit)
           || CustomClassHolds(state, CustomConstantsClass::TwoDigit)
           || CustomClassHolds(state, CustomConstantsClass::ThreeDigit);
}

// Clearing one class leaves the other two untouched.
void ClearCustomConstantsClass(ProgramState &state, CustomConstantsClass cls)
{
    switch (cls) {
    case CustomConstantsClass::OneDigit:
        for (QString &t : state.Custom1Constants)
            t.clear();
        state.Custom1ExtraConstant.clear();
        break;
    case CustomConstantsClass::TwoDigit:
        state.Custom2Constants.clear();
        state.Custom2ExtraConstant.clear();
        break;
    case CustomConstantsClass::ThreeDigit:
        state.Custom3Constants.clear();
        state.Custom3ExtraConstant.clear();
        break;
    }
}

void ClearCustomConstants(ProgramState &state)
{
    ClearCustomConstantsClass(state, CustomConstantsClass::OneDigit);
    ClearCustomConstantsClass(state, CustomConstantsClass::TwoDigit);
    ClearCustomConstantsClass(state, CustomConstantsClass::ThreeDigit);
}

namespace {

void clearOthers(ProgramState &state, CustomConstantsClass kept)
{
    for (auto cls : {CustomConstantsClass::OneDigit, CustomConstantsClass::TwoDigit,
                     CustomConstantsClass::ThreeDigit}) {
        if (cls != kept)
            ClearCustomConstantsClass(state, cls);
    }
}

} // namespace

CustomConstantsOk StoreCustom1Constants(ProgramState &state, const std::array<QString, 10> &boxes,
                                        const QString &extraBox)
{
    for (size_t i = 0; i < boxes.size(); ++i)
        state.Custom1Constants[i] = storedText(boxes[i]);
    state.Custom1ExtraConstant = storedText(extraBox);

    CustomConstantsOk ok;
    // Judged on the texts just stored, so an all-blank entry is refused yet still overwrites the
    // old constants.
    ok.refused = !CustomClassHolds(state, CustomConstantsClass::OneDigit);
    // The notice is flagged only for an accepted OK with upper limit 9 and repeats turned off.
    ok.repeatNotice = !ok.refused && state.CustomUpperLimit == 9 && state.CustomRepeatAllowed == 0;
    // Runs even on a refusal, so a refused OK still leaves every other class empty.
    clearOthers(state, CustomConstantsClass::OneDigit);
    return ok;
}

CustomConstantsOk StoreCustom2Constants(ProgramState &state, const QString &box, const QString &extraBox)
{
    state.Custom2Constants = storedText(box);
    state.Custom2ExtraConstant = storedText(extraBox);

    CustomConstantsOk ok;
    ok.refused = !CustomClassHolds(state, CustomConstantsClass::TwoDigit);
    clearOthers(state, CustomConstantsClass::TwoDigit);
    return ok;
}

CustomConstantsOk StoreCustom3Constants(ProgramState &state, const QString &box, const QString &extraBox)
{
    state.Custom3Constants = storedText(box);
    state.Custom3ExtraConstant = storedText(extraBox);

    CustomConstantsOk ok;
    ok.refused = !CustomClassHolds(state, CustomConstantsClass::ThreeDigit);
    clearOthers(state, CustomConstantsClass::ThreeDigit);
    return ok;
}
