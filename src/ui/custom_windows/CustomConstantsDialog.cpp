#include "custom_windows/CustomWindows.h"

#include "generator_windows/ConstantsBox.h"
#include "platform/MessageService.h"
#include "state/ProgramState.h"

#include <QLineEdit>

#include <vector>

const QString CustomConstantsDialog::NoticeTitle = QStringLiteral("Just To Let You Know...");
const QString CustomConstantsDialog::NoticeMessage = QStringLiteral(
    "If you have open spaces (boxes) to the left of any constants you've entered, then there is a "
    "possibility that the constant numbers could be repeated even though you've chosen for them not to.");

namespace {

struct BoxSpec {
    QString name;
    QString mask; // "0" per digit: a digit or nothing, never "+" or "-"
    QRect place;
};

struct DialogSpec {
    QSize size;
    std::vector<ConstantsDialogBase::Label> labels;
    std::vector<BoxSpec> boxes; // the position boxes
    BoxSpec extra;
    int okLeft, cancelLeft, buttonTop;
};

// Ten fields of `digits` digits with "-" between them.
QString fieldsMask(int digits)
{
    QStringList fields;
    for (int i = 0; i < 10; ++i)
        fields << QString(digits, QLatin1Char('0'));
    return fields.join(QLatin1Char('-'));
}

DialogSpec dialogSpec(CustomConstantsClass cls)
{
    switch (cls) {
    case CustomConstantsClass::OneDigit: {
        DialogSpec s{{3735, 2010},
                     {{"Panel3D3", "Place the number(s) in the order you want", {60, 60, 3675, 195}},
                      {"Panel3D2",
                       "  1      2      3      4      5      6      7      8      9     10",
                       {120, 720, 3555, 195}},
                      {"Panel3D1", "Extra", {1500, 1380, 735, 195}, Qt::AlignCenter}},
                     {},
                     {QStringLiteral("mskCustom1ExtraConstant"), QStringLiteral("0"), {1740, 960, 270, 375}},
                     120, 2520, 1500};
        for (int i = 0; i < 10; ++i)
            s.boxes.push_back({QStringLiteral("mskCustom1Constant%1").arg(i), QStringLiteral("0"),
                               QRect(120 + 360 * i, 300, 255, 375)});
        return s;
    }
    case CustomConstantsClass::TwoDigit:
        return {{3015, 2115},
                {{"Panel3D1", "Extra", {1140, 1020, 735, 195}, Qt::AlignCenter},
                 {"Panel3D2", "Include a \"0\" in front of single digits", {60, 1260, 2895, 255}}},
                {{QStringLiteral("mskCustom2Constant"), fieldsMask(2), {120, 180, 2775, 375}}},
                {QStringLiteral("mskCustom2ExtraConstant"), QStringLiteral("00"), {1320, 600, 375, 375}},
                120, 1800, 1620};
    case CustomConstantsClass::ThreeDigit:
        return {{4050, 2310},
                {{"Panel3D1", "Extra", {1620, 1080, 795, 195}, Qt::AlignCenter},
                 {"Panel3D2", "Include a \"0\"  or \"00\" in front of double/single digits", {60, 1440, 3915, 255}}},
                {{QStringLiteral("mskCustom3Constant"), fieldsMask(3), {100, 180, 3855, 375}}},
                {QStringLiteral("mskCustom3ExtraConstant"), QStringLiteral("000"), {1800, 660, 435, 375}},
                120, 2820, 1800};
    }
    return {};
}

} // namespace

CustomConstantsDialog::CustomConstantsDialog(CustomConstantsClass cls, QWidget *parent)
    : ConstantsDialogBase(customConstantsWindowName(cls), parent)
    , m_class(cls)
{
    build();
    load();
}

void CustomConstantsDialog::build()
{
    const DialogSpec s = dialogSpec(m_class);
    buildFrame(s.size, s.labels);
    for (const BoxSpec &b : s.boxes)
        m_boxes.append(addBox(b.name, b.mask, b.place));
    m_extra = addBox(s.extra.name, s.extra.mask, s.extra.place);
    // Tab order: the position boxes, the extra box, OK, Off/Cancel.
    addButtons(QStringLiteral("Custom%1Constant").arg(int(m_class)), s.okLeft, s.cancelLeft, s.buttonTop);
}

void CustomConstantsDialog::load()
{
    const ProgramState &state = ProgramState::instance();
    switch (m_class) {
    case CustomConstantsClass::OneDigit:
        for (int i = 0; i < m_boxes.size(); ++i)
            PlaceConstantsText(m_boxes[i], state.Custom1Constants[size_t(i)]);
        PlaceConstantsText(m_extra, state.Custom1ExtraConstant);
        break;
    case CustomConstantsClass::TwoDigit:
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
    if (result.refused) {
        refuseEmpty();
        return;
    }
    if (result.repeatNotice)
        showMessage(MessageIcon::Information, NoticeTitle, NoticeMessage);
    finish();
    emit constantsSwitched(true);
}

void CustomConstantsDialog::offCancel()
{
    ClearCustomConstantsClass(ProgramState::instance(), m_class);
    finish();
    emit constantsSwitched(false);
}
