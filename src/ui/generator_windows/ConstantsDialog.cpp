#include "generator_windows/ConstantsDialog.h"

#include "generator_windows/ConstantsBox.h"
#include "generator_windows/GeneratorUi.h"
#include "platform/MessageService.h"
#include "platform/Placement.h"
#include "platform/Services.h"
#include "platform/StatusHints.h"
#include "state/ProgramState.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

struct BoxSpec {
    const char *name;
    const char *mask;
    QRect place; // twips
};

struct DialogSpec {
    const char *prefix; // "Pick3": buttons are cmd<prefix>ConstantOK / ...Cancel
    QSize size;
    std::vector<ConstantsDialogBase::Label> labels;
    std::vector<BoxSpec> boxes;
    int okLeft, cancelLeft, buttonTop;
};

constexpr const char *Include0 = "Include a \"0\" in front of single digits";

DialogSpec dialogSpec(Game game)
{
    switch (game) {
    case Game::Pick3:
        return {"Pick3", {3195, 1575},
                {{"Panel3D3", "Place the number(s) in the order you want ", {60, 60, 3075, 195}},
                 {"Panel3D1", "  1           2           3", {840, 780, 1455, 195}}},
                {{"mskPick3Constant0", "0", {840, 360, 255, 375}},
                 {"mskPick3Constant1", "0", {1440, 360, 255, 375}},
                 {"mskPick3Constant2", "0", {2040, 360, 255, 375}}},
                120, 1980, 1080};
    case Game::Pick4:
        return {"Pick4", {3135, 1650},
                {{"Panel3D3", "Place the number(s) in the order you want", {60, 60, 3015, 195}},
                 {"Panel3D1", "  1       2       3       4", {840, 780, 1515, 195}}},
                {{"mskPick4Constant0", "0", {840, 360, 255, 375}},
                 {"mskPick4Constant1", "0", {1260, 360, 255, 375}},
                 {"mskPick4Constant2", "0", {1680, 360, 255, 375}},
                 {"mskPick4Constant3", "0", {2100, 360, 255, 375}}},
                180, 1860, 1140};
    case Game::Pick5:
        return {"Pick5", {2715, 1635},
                {{"Panel3D1", Include0, {60, 780, 2595, 255}}},
                {{"mskPick5Constant", "00-00-00-00-00", {660, 180, 1455, 375}}},
                60, 1560, 1140};
    case Game::Pick6:
        return {"Pick6", {2715, 1530},
                {{"Panel3D1", Include0, {60, 660, 2595, 255}}},
                {{"mskPick6Constant", "00-00-00-00-00-00", {540, 180, 1695, 375}}},
                180, 1440, 1020};
    case Game::Power:
        return {"Power", {2835, 1845},
                {{"Panel3D2", "  1st Five Numbers        PowerBall", {300, 60, 2535, 195}},
                 {"Panel3D1", Include0, {60, 900, 2715, 255}}},
                {{"mskPowerConstant", "00-00-00-00-00", {300, 360, 1455, 375}},
                 {"mskPowerBallConstant", "00", {2160, 360, 375, 375}}},
                60, 1680, 1320};
    case Game::Keno:
        return {"Keno", {2895, 1530},
                {{"Panel3D1", Include0, {60, 660, 2775, 255}}},
                {{"mskKenoConstant", "00-00-00-00-00-00-00-00-00-00", {60, 180, 2775, 375}}},
                60, 1740, 1020};
    }
    return {};
}

} // namespace

// ---- shared by every constants dialog ------------------------------------------

ConstantsDialogBase::ConstantsDialogBase(const QString &name, QWidget *parent)
    : ButtonsOnlyDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint)
{
    setObjectName(name);
    setModal(true);
}

void ConstantsDialogBase::buildFrame(QSize sizeTwips, const std::vector<Label> &labels)
{
    const QFont regular = sansFont(8.25);
    setFont(regular);
    setClientSizeTwips(this, sizeTwips.width(), sizeTwips.height());
    Kit::border(this); // no title bar: neither the window system nor a window manager draws an edge
    setHintClears(this);
    for (const Label &l : labels)
        Kit::label(this, QString::fromLatin1(l.name), QString::fromLatin1(l.text), l.place,
                   Kit::regular(8.25), l.alignment);
}

QLineEdit *ConstantsDialogBase::addBox(const QString &name, const QString &mask, const QRect &place)
{
    auto *box = new QLineEdit(this);
    box->setObjectName(name);
    box->setFont(sansFont(9.75));
    setDigitMask(box, mask);
    placeTwips(box, place);
    fitMaskIntoBox(box);
    m_entries.append(box);
    return box;
}

void ConstantsDialogBase::addButtons(const QString &prefix, int okLeft, int cancelLeft, int top)
{
    m_ok = Kit::button(this, QStringLiteral("cmd") + prefix + QStringLiteral("OK"), QStringLiteral("OK"),
                       QRect(okLeft, top, 1095, 435));
    m_cancel = Kit::button(this, QStringLiteral("cmd") + prefix + QStringLiteral("Cancel"),
                           QStringLiteral("Off/Cancel"), QRect(cancelLeft, top, 1095, 435));
    setHint(m_ok, QString::fromLatin1(OkHint));
    setHint(m_cancel, QString::fromLatin1(CancelHint));
    onClick(m_ok, [this] { ok(); });
    onClick(m_cancel, [this] { offCancel(); });
    // Enter in a box runs OK.
    setEnterButton(m_ok);

    // Tab order: the boxes as added, then OK, then Off/Cancel.
    QList<QWidget *> order(m_entries.cbegin(), m_entries.cend());
    order << m_ok << m_cancel;
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void ConstantsDialogBase::focusFirstBox()
{
    if (!m_entries.isEmpty())
        m_entries.first()->setFocus();
}

void ConstantsDialogBase::refuseEmpty()
{
    beep();
    showMessage(MessageIcon::None, QString(), QString::fromLatin1(EmptyMessage));
    focusFirstBox();
}

void ConstantsDialogBase::finish()
{
    clearStatus();
    leave();
}

// ---- the fixed games ---------------------------------------------------------------

ConstantsDialog::ConstantsDialog(Game game, QWidget *parent)
    : ConstantsDialogBase(generatorGameSpec(game).constantsName, parent)
    , m_game(game)
{
    build();
    load();
}

void ConstantsDialog::build()
{
    const DialogSpec s = dialogSpec(m_game);
    buildFrame(s.size, s.labels);
    for (const BoxSpec &b : s.boxes)
        m_boxes.append(addBox(QString::fromLatin1(b.name), QString::fromLatin1(b.mask), b.place));
    addButtons(QString::fromLatin1(s.prefix) + QStringLiteral("Constant"), s.okLeft, s.cancelLeft, s.buttonTop);
}

QList<QString *> ConstantsDialog::storedTexts() const
{
    return gameFields(ProgramState::instance(), m_game).constants;
}

void ConstantsDialog::load()
{
    const QList<QString *> texts = storedTexts();
    for (int i = 0; i < texts.size() && i < m_boxes.size(); ++i)
        PlaceConstantsText(m_boxes[i], *texts[i]);
    focusFirstBox();
}

void ConstantsDialog::ok()
{
    const QList<QString *> texts = storedTexts();
    bool any = false;
    for (int i = 0; i < m_boxes.size(); ++i) {
        const QString text = ConstantsTextOf(m_boxes[i]);
        if (i < texts.size())
            *texts[i] = text;
        any = any || !text.isEmpty();
    }
    if (!any) {
        refuseEmpty();
        return;
    }
    finish();
    emit constantsSwitched(true);
}

void ConstantsDialog::offCancel()
{
    for (QString *text : storedTexts())
        text->clear();
    finish();
    emit constantsSwitched(false);
}
