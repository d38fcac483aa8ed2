/*
 * Builds and runs the three Custom constants dialogs from one table. Each row gives a class's
 * window name, size, captions, position boxes, extra box and button places. The constructor builds
 * the controls from its class's row and then loads that class's stored constants into them. OK
 * reads the boxes back and hands them to the Custom constants logic, which may refuse the entry.
 * Off/Cancel clears the class. Both close the dialog and emit constantsSwitched, which frmCustom
 * links to its "constants on" panel.
 */
#include "custom_windows/CustomWindows.h"

#include "generator_windows/ConstantsBox.h"
#include "platform/MessageService.h"
#include "platform/WindowNames.h"
#include "state/ProgramState.h"
#include "state/TableLookup.h"

#include <QLineEdit>

#include <vector>

const QString CustomConstantsDialog::NoticeTitle = QStringLiteral("Just To Let You Know...");
const QString CustomConstantsDialog::NoticeMessage = QStringLiteral(
    "If you have open spaces (boxes) to the left of any constants you've entered, then there is a "
    "possibility that the constant numbers could be repeated even though you've chosen for them not to.");

namespace {

// One input box of a dialog: its object name, input mask, place and accessible name.
struct BoxSpec {
    QString name;
    QString mask; // "0" per digit: a digit or nothing, never "+" or "-"
    QRect place;
    QString label; // what a screen reader calls it: the captions that label it
};

// windowName is a reference, so each row must refer to a WindowNames string that outlives this
// table. customConstantsWindowName returns a QString built from it.
struct DialogSpec {
    CustomConstantsClass cls;
    const QString &windowName;
    QString readAs; // what a screen reader calls the dialog
    QSize size;
    std::vector<ConstantsDialogBase::Label> labels;
    std::vector<BoxSpec> boxes; // the position boxes
    BoxSpec extra;
    int okLeft, cancelLeft, buttonTop;
};

// These captions serve both as a label's text and as the accessible name of the box that label
// describes.
constexpr const char *Extra = "Extra";
constexpr const char *Include0 = "Include a \"0\" in front of single digits";
constexpr const char *Include00 = "Include a \"0\"  or \"00\" in front of double/single digits";

// Ten fields of `digits` digits with "-" between them.
QString fieldsMask(int digits)
{
    // For digits = 2 this gives "00-00-00-00-00-00-00-00-00-00": ten two-digit fields, so the
    // single box of the two-digit class holds all ten positions.
    QStringList fields;
    for (int i = 0; i < 10; ++i)
        fields << QString(digits, QLatin1Char('0'));
    return fields.join(QLatin1Char('-'));
}

// The one-digit class: a box per position, 1 to 10.
std::vector<BoxSpec> positionBoxes()
{
    std::vector<BoxSpec> boxes;
    // Box i sits at left 120 + 360·i. Box 0 is at 120 and box 9 at 3360, ending at 3615, which is
    // inside the dialog's width of 3735. Each accessible name ends with its position, 1 to 10.
    for (int i = 0; i < 10; ++i)
        boxes.push_back({QStringLiteral("mskCustom1Constant%1").arg(i), QStringLiteral("0"),
                         QRect(120 + 360 * i, 300, 255, 375),
                         QStringLiteral("Place the number(s) in the order you want %1").arg(i + 1)});
    return boxes;
}

// One row per constants class.
const std::vector<DialogSpec> &dialogSpecs()
{
    // The table is built on the first call and kept from then on. Lookups go by cls, so the order
    // of the rows does not matter.
    static const std::vector<DialogSpec> rows = {
        {.cls = CustomConstantsClass::OneDigit, .windowName = WindowNames::Custom1Constant,
         .readAs = QStringLiteral("Custom Constants (one digit)"), .size = {3735, 2010},
         .labels = {{"Panel3D3", "Place the number(s) in the order you want", {60, 60, 3675, 195}},
                    {"Panel3D2", "  1      2      3      4      5      6      7      8      9     10",
                     {120, 720, 3555, 195}},
                    {"Panel3D1", Extra, {1500, 1380, 735, 195}, Qt::AlignCenter}},
         .boxes = positionBoxes(),
         .extra = {QStringLiteral("mskCustom1ExtraConstant"), QStringLiteral("0"), {1740, 960, 270, 375},
                   QString::fromLatin1(Extra)},
         .okLeft = 120, .cancelLeft = 2520, .buttonTop = 1500},
        {.cls = CustomConstantsClass::TwoDigit, .windowName = WindowNames::Custom2Constant,
         .readAs = QStringLiteral("Custom Constants (two digits)"), .size = {3015, 2115},
         .labels = {{"Panel3D1", Extra, {1140, 1020, 735, 195}, Qt::AlignCenter},
                    {"Panel3D2", Include0, {60, 1260, 2895, 255}}},
         .boxes = {{QStringLiteral("mskCustom2Constant"), fieldsMask(2), {120, 180, 2775, 375},
                   QString::fromLatin1(Include0)}},
         .extra = {QStringLiteral("mskCustom2ExtraConstant"), QStringLiteral("00"), {1320, 600, 375, 375},
                   QString::fromLatin1(Extra)},
         .okLeft = 120, .cancelLeft = 1800, .buttonTop = 1620},
        {.cls = CustomConstantsClass::ThreeDigit, .windowName = WindowNames::Custom3Constant,
         .readAs = QStringLiteral("Custom Constants (three digits)"), .size = {4050, 2310},
         .labels = {{"Panel3D1", Extra, {1620, 1080, 795, 195}, Qt::AlignCenter},
                    {"Panel3D2", Include00, {60, 1440, 3915, 255}}},
         .boxes = {{QStringLiteral("mskCustom3Constant"), fieldsMask(3), {100, 180, 3855, 375},
                   QString::fromLatin1(Include00)}},
         .extra = {QStringLiteral("mskCustom3ExtraConstant"), QStringLiteral("000"), {1800, 660, 435, 375},
                   QString::fromLatin1(Extra)},
         .okLeft = 120, .cancelLeft = 2820, .buttonTop = 1800},
    };
    return rows;
}

const DialogSpec &dialogSpec(CustomConstantsClass cls)
{
    const DialogSpec *row = findRow(dialogSpecs(), cls, &DialogSpec::cls);
    // A class with no row asserts in debug builds. Release builds fall back to the first row, so a
    // dialog is still built.
    Q_ASSERT(row);
    return row ? *row : dialogSpecs().front();
}

} // namespace

QString customConstantsWindowName(CustomConstantsClass cls)
{
    return dialogSpec(cls).windowName;
}

// The base is given the window name before m_class is set, so the parameter cls is used, not the
// member. build() must run before load(), which fills the boxes that build() creates.
CustomConstantsDialog::CustomConstantsDialog(CustomConstantsClass cls, QWidget *parent)
    : ConstantsDialogBase(customConstantsWindowName(cls), parent)
    , m_class(cls)
{
    build();
    load();
}

void CustomConstantsDialog::build()
{
    const DialogSpec &s = dialogSpec(m_class);
    buildFrame(s.size, s.labels, s.readAs);
    for (const BoxSpec &b : s.boxes)
        m_boxes.append(addBox(b.name, b.mask, b.place, b.label));
    m_extra = addBox(s.extra.name, s.extra.mask, s.extra.place, s.extra.label);
    // Tab order: the position boxes, the extra box, OK, Off/Cancel.
    addButtons(QStringLiteral("Custom%1Constant").arg(int(m_class)), s.okLeft, s.cancelLeft, s.buttonTop);
}

void CustomConstantsDialog::load()
{
    const ProgramState &state = ProgramState::instance();
    switch (m_class) {
    case CustomConstantsClass::OneDigit:
        // Box i shows Custom1Constants[i]. The loop relies on the one-digit row having ten boxes,
        // which positionBoxes provides.
        for (int i = 0; i < m_boxes.size(); ++i)
            PlaceConstantsText(m_boxes[i], state.Custom1Constants[size_t(i)]);
        PlaceConstantsText(m_extra, state.Custom1ExtraConstant);
        break;
    case CustomConstantsClass::TwoDigit:
        // The two- and three-digit classes keep all ten positions in one string, shown in the
        // single masked box.
        PlaceConstantsText(m_boxes.first(), state.Custom2Constants);
        PlaceConstantsText(m_extra, state.Custom2ExtraConstant);
        break;
    case CustomConstantsClass::ThreeDigit:
        PlaceConstantsText(m_boxes.first(), state.Custom3Constants);
        PlaceConstantsText(m_extra, state.Custom3ExtraConstant);
        break;
    }
    focusFirstBox();
}

void CustomConstantsDialog::ok()
{
    ProgramState &state = ProgramState::instance();
    CustomConstantsOk result;
    switch (m_class) {
    case CustomConstantsClass::OneDigit: {
        // All ten boxes are read into a fixed array of ten; for this class m_boxes holds exactly
        // ten.
        std::array<QString, 10> texts;
        for (int i = 0; i < 10; ++i)
            texts[size_t(i)] = ConstantsTextOf(m_boxes[i]);
        result = StoreCustom1Constants(state, texts, ConstantsTextOf(m_extra));
        break;
    }
    case CustomConstantsClass::TwoDigit:
        result = StoreCustom2Constants(state, ConstantsTextOf(m_boxes.first()), ConstantsTextOf(m_extra));
        break;
    case CustomConstantsClass::ThreeDigit:
        result = StoreCustom3Constants(state, ConstantsTextOf(m_boxes.first()), ConstantsTextOf(m_extra));
        break;
    }
    // On refusal the method returns before finish() and before the signal, so the Custom window's
    // "constants on" panel is left as it was.
    if (result.refused) {
        refuseEmpty();
        return;
    }
    // The notice appears after the store has run and before the dialog closes; the user can only
    // acknowledge it.
    if (result.repeatNotice)
        showMessage(MessageIcon::Information, NoticeTitle, NoticeMessage);
    finish();
    // true tells frmCustom, through setConstantsOn, to show "Custom Constants are on".
    emit constantsSwitched(true);
}

void CustomConstantsDialog::offCancel()
{
    // Clears only this class's stored constants. It then reports the constants off, even when no
    // box held anything.
    ClearCustomConstantsClass(ProgramState::instance(), m_class);
    finish();
    emit constantsSwitched(false);
}
