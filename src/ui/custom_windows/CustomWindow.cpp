/*
 * Builds the Custom generator window and runs its draws. The constructor lays out ten number
 * panels with their order labels, an extra-number frame, a multiple-selections group run by
 * MultipleSelections, a set-up summary and the navigation buttons. applySetup, driven by the
 * set-up's OK, shows as many panels as there are picks and writes the summary. The numbers button
 * draws one pick into the panels or a batch into frmCustomMultiple, depending on the multiple
 * check box. m_unloaded, set on close, stops a check-box change during the close from reopening
 * the selections window.
 */
#include "custom_windows/CustomWindows.h"

#include "generator_windows/GeneratorGames.h"
#include "generator_windows/MultipleSelections.h"
#include "platform/Clock.h"
#include "platform/DialogKit.h"
#include "platform/Placement.h"
#include "platform/ProgramDraw.h"
#include "platform/Services.h"
#include "platform/StatusHints.h"
#include "platform/WindowRegistry.h"
#include "state/ProgramState.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>

namespace {

using Kit::Edge;

// Panels start with no text, and their edge is sunken unless another is given.
QLabel *panel(QWidget *parent, const QString &name, const QRect &twips, Kit::Font font, Edge edge = Edge::Sunken)
{
    return Kit::panel(parent, name, QString(), twips, font, edge);
}

QGroupBox *frame(QWidget *parent, const char *name, const QRect &twips)
{
    return Kit::frame(parent, QString::fromLatin1(name), QString(), twips, Kit::bold(8.25));
}

QPushButton *button(QWidget *parent, const char *name, const char *caption, const QRect &twips)
{
    return Kit::button(parent, QString::fromLatin1(name), QString::fromLatin1(caption), twips);
}

// These are built once as QStrings for the two captions the numbers button switches between.
const QString SingleSelection = QString::fromLatin1(GeneratorTexts::SingleSelection);
const QString MultipleSelectionsCaption = QString::fromLatin1(GeneratorTexts::MultipleSelections);

} // namespace

frmCustom::frmCustom(QWidget *parent) : QWidget(parent)
{
    setObjectName(WindowNames::Custom);
    // Closing deletes the window together with its child controls.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Custom Number Generator"));
    constexpr Kit::Font bold = Kit::bold(8.25);
    constexpr Kit::Font regular = Kit::regular(8.25);
    setFont(sansFont(9.75, true));
    setClientSizeTwips(this, 6690, 4455);
    setHintClears(this);

    // The numbers button is first in the tab order: it has the focus at opening.
    m_cmdCustNumbers = button(this, "cmdCustNumbers", GeneratorTexts::SingleSelection,
                            QRect(2400, 3960, 1815, 435));
    // The hint is computed each time it is shown, so it matches the multiple check box at that
    // moment.
    setStateHint(m_cmdCustNumbers, [this] {
        return QString::fromLatin1(m_multiple->isOn() ? GeneratorTexts::NumbersMultipleHint
                                                      : GeneratorTexts::NumbersSingleHint);
    });

    m_pnlCustomConstantsOn = panel(this, QStringLiteral("pnlCustomConstantsOn"), QRect(1560, 60, 3495, 240), bold);
    m_pnlCustomConstantsOn->setText(QStringLiteral("Custom Constants are on"));
    m_pnlCustomConstantsOn->hide();

    // Panel i sits at left 360 + 600·i. Panel 1 is at 360 and panel 10 at 5760, ending at 6255,
    // which is inside the 6690-wide client area. All start hidden until applySetup shows them.
    for (int i = 0; i < 10; ++i) {
        const int left = 360 + 600 * i;
        QLabel *display = panel(this, QStringLiteral("pnlCustDisplay%1").arg(i + 1), QRect(left, 360, 495, 375), bold);
        display->hide();
        m_pnlCustDisplay.append(display);
        QLabel *order = panel(this, QStringLiteral("pnlNumberOrder%1").arg(i + 1), QRect(left, 780, 495, 195),
                              regular, Edge::None);
        order->setText(QString::number(i + 1));
        order->hide();
        m_pnlNumberOrder.append(order);
    }

    m_fraCustExtra = Kit::frame(this, QStringLiteral("fraCustExtra"), QStringLiteral("Extra"),
                              QRect(2940, 960, 780, 810), Kit::regular(9.75));
    m_fraCustExtra->setAlignment(Qt::AlignHCenter);
    m_fraCustExtra->hide();
    // The extra panel is a child of the frame, so hiding the frame hides it too.
    m_pnlCustExtra = panel(m_fraCustExtra, QStringLiteral("pnlCustExtra"), QRect(150, 300, 495, 375), bold);

    m_pnlCustomBased = panel(this, QStringLiteral("pnlCustomBased"), QRect(360, 1800, 5955, 240), regular, Edge::None);

    // Multiple selections: the check box, the count panel and the bar in its panel.
    MultipleSelectionsLayout multiple;
    multiple.frameName = QStringLiteral("Frame3D2");
    multiple.checkName = QStringLiteral("chkCustMultiple");
    multiple.countPanelName = QStringLiteral("pnlCustMultiple");
    multiple.barPanelName = QStringLiteral("pnlScroll");
    multiple.barName = QStringLiteral("hsbCustMultiple");
    multiple.frame = QRect(60, 2100, 2130, 1215);
    multiple.check = QRect(150, 180, 1905, 315);
    multiple.countPanel = QRect(180, 660, 495, 375);
    multiple.barPanel = QRect(840, 660, 1155, 375);
    multiple.bar = QRect(60, 60, 1050, 240);
    // MultipleSelections creates the group's controls and calls multipleChanged on each change of
    // the check box. Its controls are copied to the named members below for the accessors.
    m_multiple = new MultipleSelections(this, multiple, [this](bool on) { multipleChanged(on); });
    m_Frame3D2 = m_multiple->frame;
    m_chkCustMultiple = m_multiple->check;
    m_pnlCustMultiple = m_multiple->countPanel;
    m_pnlScroll = m_multiple->barPanel;
    m_hsbCustMultiple = m_multiple->bar;

    // The set-up summary.
    m_Frame3D4 = frame(this, "Frame3D4", QRect(2280, 2100, 2130, 1215));
    setHint(m_Frame3D4, QStringLiteral("This info reflects the current setup. Click the Reset button to make any changes."));
    const char *summaryNames[] = {"pnlCustNumRange", "pnlCustPicks", "pnlCustNumRepeat", "pnlCustExtraStatus"};
    QLabel **summary[] = {&m_pnlCustNumRange, &m_pnlCustPicks, &m_pnlCustNumRepeat, &m_pnlCustExtraStatus};
    // Four summary lines stack 240 apart from 180, each filled from CustomSummaryTexts in
    // applySetup.
    for (int i = 0; i < 4; ++i) {
        *summary[i] = panel(m_Frame3D4, QString::fromLatin1(summaryNames[i]), QRect(60, 180 + 240 * i, 1995, 240),
                            regular, Edge::None);
    }

    // Navigation.
    m_Frame3D3 = frame(this, "Frame3D3", QRect(4500, 2100, 2130, 1215));
    setHintClears(m_Frame3D3);
    m_cmdCustomReconfigure = button(m_Frame3D3, "cmdCustomReconfigure", "Reset", QRect(360, 180, 1380, 435));
    setHint(m_cmdCustomReconfigure, QStringLiteral("This will display the Custom Setup Window and you can change the configuration"));
    m_cmdCustNewGame = button(m_Frame3D3, "cmdCustNewGame", "Main Menu", QRect(360, 680, 1380, 435));
    setHint(m_cmdCustNewGame, QStringLiteral("Closes the Custom Display window and brings up the game menu"));

    m_cmdCustomConstants = button(this, "cmdCustomConstants", "Constants", QRect(2760, 3420, 1095, 435));
    setHint(m_cmdCustomConstants, QString::fromLatin1(GeneratorTexts::ConstantsHint));

    connect(m_cmdCustNumbers, &QPushButton::clicked, this, &frmCustom::numbersClicked);
    connect(m_cmdCustomConstants, &QPushButton::clicked, this, &frmCustom::constantsClicked);
    connect(m_cmdCustomReconfigure, &QPushButton::clicked, this, &frmCustom::resetClicked);
    connect(m_cmdCustNewGame, &QPushButton::clicked, this, &frmCustom::mainMenuClicked);

    // Load: centred on the main window by the registry.
    m_cmdCustNumbers->setFocus();
}

void frmCustom::applySetup(const ProgramState &state)
{
    // Only a CustomExtraNumber of exactly 1 shows the frame.
    m_fraCustExtra->setVisible(state.CustomExtraNumber == 1);
    // All ten are hidden and emptied first, so fewer picks leave no stale numbers. Going from 6
    // picks to 4, for example, hides panels 5 and 6.
    for (int i = 0; i < 10; ++i) {
        m_pnlCustDisplay[i]->hide();
        m_pnlNumberOrder[i]->hide();
        m_pnlCustDisplay[i]->clear();
    }
    m_pnlCustExtra->clear();
    // The bound of 10 caps a picks count above ten at the ten panels.
    for (int i = 0; i < state.CustomNumOfPicks && i < 10; ++i) {
        m_pnlCustDisplay[i]->show();
        m_pnlNumberOrder[i]->show();
    }
    const CustomSetupSummary summary = CustomSummaryTexts(state);
    m_pnlCustNumRange->setText(summary.numberRange);
    m_pnlCustPicks->setText(summary.picks);
    m_pnlCustNumRepeat->setText(summary.repeat);
    m_pnlCustExtraStatus->setText(summary.extraStatus);
}

void frmCustom::setConstantsOn(bool on)
{
    m_pnlCustomConstantsOn->setVisible(on);
}

void frmCustom::closeEvent(QCloseEvent *e)
{
    // Set before the base close, so that a multiple change signalled during the close does not
    // open the selections window again.
    m_unloaded = true;
    clearStatus();
    QWidget::closeEvent(e);
}

// ---- numbers button -------------------------------------------------------------

void frmCustom::numbersClicked()
{
    if (m_multiple->isOn())
        runMultiple();
    else
        runSingle();
}

void frmCustom::runSingle()
{
    const CustomPick pick = GenerateCustom(ProgramState::instance(), currentDrawSetting());
    // Writes as many numbers as both the pick and the ten panels allow. Numbers past the shown
    // panels land on hidden ones.
    for (int i = 0; i < pick.numbers.size() && i < m_pnlCustDisplay.size(); ++i)
        m_pnlCustDisplay[i]->setText(QString::number(pick.numbers[i]));
    // Without an extra number the extra panel keeps its current text.
    if (pick.extra)
        m_pnlCustExtra->setText(QString::number(*pick.extra));
    // The line under the numbers, written after the draw.
    m_pnlCustomBased->setText(pick.sourceLine);
}

void frmCustom::runMultiple()
{
    // The selections window is open in multiple mode; should it be missing,
    // showing it brings it back rather than losing the batch.
    frmCustomMultiple *selections = frmCustomMultiple::open(this);
    // When the window cannot be opened, no batch is generated.
    if (!selections)
        return;
    const int count = m_multiple->count();
    // A count of 25, for example, gives the title "25 Selections".
    selections->setWindowTitle(QString::number(count) + QStringLiteral(" Selections"));
    activateChild(selections);

    const CustomBatch batch = GenerateCustomMultiple(ProgramState::instance(), count, currentDrawSetting(),
                                                     services().clock->now());
    // The batch's widths are applied before its text, so the window fits the batch's number range.
    selections->setWidths(batch.widths);
    selections->setReport(batch.text);
}

// ---- multiple mode ------------------------------------------------------------

void frmCustom::multipleChanged(bool checked)
{
    if (checked) {
        // After a close has started, open() is not called, so the window is not reloaded.
        if (!m_unloaded)
            frmCustomMultiple::open(this);
        m_cmdCustNumbers->setText(MultipleSelectionsCaption);
    } else {
        m_cmdCustNumbers->setText(SingleSelection);
        // Does nothing while the selections window is already closing.
        unloadWindow(WindowNames::CustomMultiple);
    }
}

void frmCustom::selectionsWindowClosing()
{
    // Unchecking runs the check box's handling once, as a click does: the bar
    // panel hides and the numbers button reads "Single Selection" again.
    m_multiple->turnOff();
}

// ---- other buttons -----------------------------------------------------------

CustomConstantsDialog *frmCustom::constantsDialog()
{
    // The upper limit picks the constants class. Qt::UniqueConnection stops repeated calls from
    // connecting the same dialog twice, which would call setConstantsOn twice for one result.
    const int upper = ProgramState::instance().CustomUpperLimit;
    auto *dialog = qobject_cast<CustomConstantsDialog *>(
        registry().window(customConstantsWindowName(CustomClassForUpperLimit(upper))));
    if (dialog)
        connect(dialog, &ConstantsDialogBase::constantsSwitched, this, &frmCustom::setConstantsOn,
                Qt::UniqueConnection);
    return dialog;
}

void frmCustom::constantsClicked()
{
    // Modal: waits until the dialog has closed; its result comes back
    // through setConstantsOn().
    if (CustomConstantsDialog *dialog = constantsDialog())
        registry().showModal(dialog->objectName());
}

void frmCustom::resetClicked()
{
    // The set-up opens with the current values; its OK rewrites this window,
    // its "Main Menu" unloads it (nothing here runs after the dialog).
    auto *setup = qobject_cast<frmCustomEnter *>(registry().window(WindowNames::CustomEnter));
    if (!setup)
        return;
    // The dialog opens showing the stored set-up rather than the defaults its Default button
    // gives.
    setup->setSetup(CustomSetupFrom(ProgramState::instance()));
    registry().showModal(WindowNames::CustomEnter);
}

void frmCustom::mainMenuClicked()
{
    // The Custom constants are cleared before the windows close.
    ClearCustomConstants(ProgramState::instance());
    // The selections window is unloaded first, while this window still exists.
    unloadWindow(WindowNames::CustomMultiple);
    unloadWindow(this);
    registry().show(WindowNames::OpeningChoices);
}
