/*
 * Builds the modal constants dialog of each fixed game from a per-game table of twip geometry,
 * then loads the game's stored constants texts into its masked boxes. ConstantsDialogBase owns the
 * shared frame, the boxes, the two buttons and the closing rules. ConstantsDialog picks the table
 * and maps the boxes, in order, to ProgramState texts. On OK or Off/Cancel it writes those texts
 * and tells the game's generator window, when that window is open, to show or hide its constants
 * mark. Once finish has set the closing flag, no further OK, Off/Cancel or close request runs.
 */
#include "generator_windows/ConstantsDialog.h"

#include "generator_windows/ConstantsBox.h"
#include "generator_windows/GeneratorWindow.h"
#include "generator_windows/GeneratorUi.h"
#include "platform/MessageService.h"
#include "platform/Placement.h"
#include "platform/Services.h"
#include "platform/StatusHints.h"
#include <QMainWindow> // before the registry header, which needs the complete types
#include <QMdiArea>
#include "platform/WindowRegistry.h"
#include "shell/MDIQuillaby.h"
#include "state/ProgramState.h"

#include <QCloseEvent>
#include <QKeyEvent>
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

// Gives the size, labels, boxes and button positions, all in twips. The boxes' order is the order
// storedTexts pairs them with, so Power's first box is PowerConstants and its second is
// PowerBallConstant. A game outside the switch gets an empty spec with no boxes and a zero size.
DialogSpec dialogSpec(GeneratorGame game)
{
    switch (game) {
    case GeneratorGame::Pick3:
        return {"Pick3", {3195, 1575},
                {{"Panel3D3", "Place the number(s) in the order you want ", {60, 60, 3075, 195}},
                 {"Panel3D1", "  1           2           3", {840, 780, 1455, 195}}},
                {{"mskPick3Constant0", "0", {840, 360, 255, 375}},
                 {"mskPick3Constant1", "0", {1440, 360, 255, 375}},
                 {"mskPick3Constant2", "0", {2040, 360, 255, 375}}},
                120, 1980, 1080};
    case GeneratorGame::Pick4:
        return {"Pick4", {3135, 1650},
                {{"Panel3D3", "Place the number(s) in the order you want", {60, 60, 3015, 195}},
                 {"Panel3D1", "  1       2       3       4", {840, 780, 1515, 195}}},
                {{"mskPick4Constant0", "0", {840, 360, 255, 375}},
                 {"mskPick4Constant1", "0", {1260, 360, 255, 375}},
                 {"mskPick4Constant2", "0", {1680, 360, 255, 375}},
                 {"mskPick4Constant3", "0", {2100, 360, 255, 375}}},
                180, 1860, 1140};
    case GeneratorGame::Pick5:
        return {"Pick5", {2715, 1635},
                {{"Panel3D1", Include0, {60, 780, 2595, 255}}},
                {{"mskPick5Constant", "00-00-00-00-00", {660, 180, 1455, 375}}},
                60, 1560, 1140};
    case GeneratorGame::Pick6:
        return {"Pick6", {2715, 1530},
                {{"Panel3D1", Include0, {60, 660, 2595, 255}}},
                {{"mskPick6Constant", "00-00-00-00-00-00", {540, 180, 1695, 375}}},
                180, 1440, 1020};
    case GeneratorGame::Power:
        return {"Power", {2835, 1845},
                {{"Panel3D2", "  1st Five Numbers        PowerBall", {300, 60, 2535, 195}},
                 {"Panel3D1", Include0, {60, 900, 2715, 255}}},
                {{"mskPowerConstant", "00-00-00-00-00", {300, 360, 1455, 375}},
                 {"mskPowerBallConstant", "00", {2160, 360, 375, 375}}},
                60, 1680, 1320};
    case GeneratorGame::Keno:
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
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint)
{
    setObjectName(name);
    setModal(true);
}

void ConstantsDialogBase::buildFrame(QSize sizeTwips, const std::vector<Label> &labels)
{
    const QFont regular = sansFont(8.25);
    setFont(regular);
    setClientSizeTwips(this, sizeTwips.width(), sizeTwips.height());
    setHintClears(this);
    for (const Label &l : labels) {
        auto *label = new QLabel(QString::fromLatin1(l.text), this);
        label->setObjectName(QString::fromLatin1(l.name));
        label->setFont(regular);
        // A zero alignment keeps QLabel's default alignment.
        if (l.alignment)
            label->setAlignment(l.alignment);
        placeTwips(label, l.place);
    }
}

QLineEdit *ConstantsDialogBase::addBox(const QString &name, const QString &mask, const QRect &place)
{
    auto *box = new QLineEdit(this);
    box->setObjectName(name);
    box->setFont(sansFont(9.75));
    setDigitMask(box, mask);
    placeTwips(box, place);
    fitMaskIntoBox(box);
    // Enter runs OK, once: no button is a default button.
    connect(box, &QLineEdit::returnPressed, this, &ConstantsDialogBase::runOk);
    // m_entries sets the tab chain and which box takes the first focus, so every box must be added
    // before addButtons runs.
    m_entries.append(box);
    return box;
}

void ConstantsDialogBase::addButtons(const QString &prefix, int okLeft, int cancelLeft, int top)
{
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("cmd") + prefix + QStringLiteral("OK"));
    m_cancel = new QPushButton(QStringLiteral("Off/Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("cmd") + prefix + QStringLiteral("Cancel"));
    for (QPushButton *b : {m_ok, m_cancel}) {
        b->setFont(sansFont(8.25));
        // No button may be a default button; otherwise Enter in a box would click it as well as
        // run OK through returnPressed.
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    placeTwips(m_ok, QRect(okLeft, top, 1095, 435));
    placeTwips(m_cancel, QRect(cancelLeft, top, 1095, 435));
    setHint(m_ok, QString::fromLatin1(OkHint));
    setHint(m_cancel, QString::fromLatin1(CancelHint));
    connect(m_ok, &QPushButton::clicked, this, &ConstantsDialogBase::runOk);
    connect(m_cancel, &QPushButton::clicked, this, &ConstantsDialogBase::runOffCancel);

    // Tab order: the boxes as added, then OK, then Off/Cancel.
    QList<QWidget *> order(m_entries.cbegin(), m_entries.cend());
    order << m_ok << m_cancel;
    // Chains neighbours pairwise; with three boxes the order is box0, box1, box2, OK, Off/Cancel.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void ConstantsDialogBase::focusFirstBox()
{
    // With no boxes (an empty spec) the focus stays where it is.
    if (!m_entries.isEmpty())
        m_entries.first()->setFocus();
}

void ConstantsDialogBase::refuseEmpty()
{
    beep();
    // The dialog stays open after the message, and the focus goes back to the first box for a new
    // entry.
    showMessage(MessageIcon::None, QString(), QString::fromLatin1(EmptyMessage));
    focusFirstBox();
}

void ConstantsDialogBase::runOk()
{
    // After finish, a queued click or Enter is ignored, so OK cannot store or notify twice.
    if (!m_closing)
        ok();
}

void ConstantsDialogBase::runOffCancel()
{
    if (!m_closing)
        offCancel();
}

void ConstantsDialogBase::finish()
{
    m_closing = true;
    clearStatus();
    // Both ways out end with the Accepted result code.
    done(QDialog::Accepted);
}

void ConstantsDialogBase::keyPressEvent(QKeyEvent *e)
{
    // Esc would reject; Enter is the boxes' own (returnPressed).
    if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Swallowed here so QDialog neither rejects on Esc nor clicks a default button on Enter.
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void ConstantsDialogBase::reject()
{
    // Only the two buttons close the dialog.
}

void ConstantsDialogBase::closeEvent(QCloseEvent *e)
{
    // A close request that arrives before finish is refused.
    if (!m_closing)
        e->ignore();
    else
        QDialog::closeEvent(e);
}

// ---- the fixed games ---------------------------------------------------------------

ConstantsDialog::ConstantsDialog(GeneratorGame game, QWidget *parent)
    : ConstantsDialogBase(QString::fromLatin1(generatorGameSpec(game).constantsName), parent)
    , m_game(game)
{
    build();
    // load must follow build, because build creates the boxes that load fills.
    load();
}

void ConstantsDialog::build()
{
    const DialogSpec s = dialogSpec(m_game);
    buildFrame(s.size, s.labels);
    for (const BoxSpec &b : s.boxes)
        m_boxes.append(addBox(QString::fromLatin1(b.name), QString::fromLatin1(b.mask), b.place));
    // The prefix gets "Constant" appended, so the Pick3 buttons are named cmdPick3ConstantOK and
    // cmdPick3ConstantCancel.
    addButtons(QString::fromLatin1(s.prefix) + QStringLiteral("Constant"), s.okLeft, s.cancelLeft, s.buttonTop);
}

QList<QString *> ConstantsDialog::storedTexts() const
{
    // Returns pointers into the program's single state, in box order. Pick5 and Pick6 point to
    // whichever constants text the state reports as current and give an empty list when there is
    // none, so OK and Off/Cancel then store nothing.
    ProgramState &state = ProgramState::instance();
    switch (m_game) {
    case GeneratorGame::Pick3:
        return {&state.Pick3Constants[0], &state.Pick3Constants[1], &state.Pick3Constants[2]};
    case GeneratorGame::Pick4:
        return {&state.Pick4Constants[0], &state.Pick4Constants[1], &state.Pick4Constants[2],
                &state.Pick4Constants[3]};
    case GeneratorGame::Pick5:
        if (QString *t = state.currentPick5Constants())
            return {t};
        return {};
    case GeneratorGame::Pick6:
        if (QString *t = state.currentPick6Constants())
            return {t};
        return {};
    case GeneratorGame::Power:
        return {&state.PowerConstants, &state.PowerBallConstant};
    case GeneratorGame::Keno:
        return {&state.KenoConstants};
    }
    return {};
}

void ConstantsDialog::load()
{
    const QList<QString *> texts = storedTexts();
    // Stops at the shorter list, so a box without a stored text stays empty.
    for (int i = 0; i < texts.size() && i < m_boxes.size(); ++i)
        PlaceConstantsText(m_boxes[i], *texts[i]);
    focusFirstBox();
}

void ConstantsDialog::ok()
{
    const QList<QString *> texts = storedTexts();
    bool any = false;
    for (int i = 0; i < m_boxes.size(); ++i) {
        // Every box's text is written, empty ones included, before the empty check, so a refused
        // OK leaves the stored texts blank.
        const QString text = ConstantsTextOf(m_boxes[i]);
        if (i < texts.size())
            *texts[i] = text;
        any = any || !text.isEmpty();
    }
    if (!any) {
        refuseEmpty();
        return;
    }
    // The dialog is closed before the generator window changes its mark.
    finish();
    if (auto *generator = qobject_cast<GeneratorWindow *>(
            findWindow(QString::fromLatin1(generatorGameSpec(m_game).windowName))))
        generator->showConstantsOn();
}

void ConstantsDialog::offCancel()
{
    // Clears every stored text of the game, then closes and removes the generator's constants mark
    // if that window is open.
    for (QString *text : storedTexts())
        text->clear();
    finish();
    if (auto *generator = qobject_cast<GeneratorWindow *>(
            findWindow(QString::fromLatin1(generatorGameSpec(m_game).windowName))))
        generator->hideConstantsOn();
}
