/*
 * One window class serves all six fixed games, reading every control name, text and place from the
 * spec row for m_game. The constructor builds the controls, then load() shows the constants-on
 * panel and the variant caption from ProgramState. The numbers button either fills the display
 * panels with a single pick or, in multiple mode, writes a batch report into the game's selections
 * window. MultipleSelections reports its check box through multipleChanged, which opens or unloads
 * that window. The constants dialog reports back through its constantsSwitched signal. Leaving
 * through the stat or menu button unloads the selections window and this window before showing the
 * target.
 */
#include "generator_windows/GeneratorWindow.h"

#include "engine/EngineTexts.h"
#include "engine/Generators.h"
#include "generator_windows/ConstantsDialog.h"
#include "generator_windows/MultipleSelections.h"
#include "generator_windows/OddsWindows.h"
#include "generator_windows/SelectionsWindow.h"
#include "platform/Clock.h"
#include "platform/DialogKit.h"
#include "platform/MessageService.h"
#include "platform/Placement.h"
#include "platform/ProgramDraw.h"
#include "platform/Services.h"
#include "platform/StatusHints.h"
#include "platform/WindowRegistry.h"
#include "state/GameVariants.h"
#include "state/ProgramState.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>

namespace {

// Panels are QLabels that start with no text and a sunken edge unless another edge is asked for.
QLabel *makePanel(QWidget *parent, const QString &name, const QRect &twips, Kit::Font font,
                  Kit::Edge edge = Kit::Edge::Sunken)
{
    return Kit::panel(parent, name, QString(), twips, font, edge);
}

QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption, const QRect &twips)
{
    return Kit::button(parent, name, caption, twips);
}

// The frames take the window's font (bold 8.25).
QGroupBox *makeFrame(QWidget *parent, const QString &name, const QRect &twips, const QString &title = {},
                     Kit::Font font = Kit::bold(8.25))
{
    return Kit::frame(parent, name, title, twips, font);
}

} // namespace

GeneratorWindow::GeneratorWindow(Game game, QWidget *parent)
    : QWidget(parent)
    , m_game(game)
{
    // The object name is the spec's window name, the same name leaveFor passes to unloadWindow.
    setObjectName(spec().windowName);
    // Pick 5 and Pick 6 have an empty design caption, so their title stays empty until
    // setVariantCaption finds a variant.
    setWindowTitle(QString::fromLatin1(spec().designCaption));
    buildControls();
    // load() must come after buildControls, because it uses the constants-on panel built there.
    load();
}

GeneratorWindow::~GeneratorWindow() = default;

const GeneratorGameSpec &GeneratorWindow::spec() const
{
    return generatorGameSpec(m_game);
}

void GeneratorWindow::buildControls()
{
    const GeneratorGameSpec &s = spec();
    constexpr Kit::Font bold = Kit::bold(8.25);
    constexpr Kit::Font regular = Kit::regular(8.25);
    setFont(Kit::qfont(bold));
    // All sizes and places in the spec are twips, so the client size is set through the twips
    // helper, not in pixels.
    setClientSizeTwips(this, s.width, s.height);
    setHintClears(this);

    m_constantsOn = makePanel(this, QString::fromLatin1(s.constantsOnName), s.constantsOn, bold);
    // The panel stays hidden until load() or constantsSwitched finds the constants on.
    m_constantsOn->hide();

    for (int i = 0; i < s.displayCount; ++i) {
        // Names run from displayFirst: Pick 3 gets PanelDisplayPick30 to PanelDisplayPick32, and
        // Keno gets pnlKenoDisplay1 to pnlKenoDisplay10.
        const QString name = QString::fromLatin1(s.displayBase) + QString::number(s.displayFirst + i);
        m_display.append(makePanel(this, name, QRect(s.displayX[size_t(i)], s.displayY, 495, 375), bold));
    }
    if (m_game == Game::Power) {
        // The label sits above the sixth display panel, the PowerBall one; its rectangle is fixed
        // rather than taken from the spec.
        Kit::label(this, QString::fromLatin1(PowerBallLabel), QStringLiteral("PowerBall"),
                   QRect(4320, 360, 855, 240), regular, Qt::AlignCenter);
    }
    if (m_game == Game::Keno) {
        // Keno's ten order panels use the same x positions as the display panels. All but the
        // first are hidden along with their display panels, matching the spot count of 1 that the
        // bar and spots panel start with. This indexing needs m_display to hold ten panels.
        for (int i = 0; i < 10; ++i) {
            QLabel *order = makePanel(this, QString::fromLatin1(KenoOrderBase) + QString::number(i + 1),
                                      QRect(s.displayX[size_t(i)], 780, 495, 255), regular, Kit::Edge::None);
            order->setText(QString::number(i + 1));
            m_order.append(order);
            if (i > 0) {
                order->hide();
                m_display[i]->hide();
            }
        }
    }

    m_based = makePanel(this, QString::fromLatin1(s.basedName), s.based, regular);

    // The multiple frame: check box, count panel and the bar panel with the count bar.
    MultipleSelectionsLayout multiple;
    multiple.frameName = QString::fromLatin1(s.multipleFrameName);
    multiple.checkName = QString::fromLatin1(s.multipleName);
    multiple.countPanelName = QString::fromLatin1(s.countPanelName);
    multiple.barPanelName = QString::fromLatin1(s.barPanelName);
    multiple.barName = QString::fromLatin1(s.countBarName);
    multiple.frame = s.multipleFrame;
    multiple.check = s.multipleCheck;
    multiple.countPanel = s.countPanel;
    multiple.barPanel = s.barPanel;
    multiple.bar = s.countBar;
    multiple.fitCaption = true;
    // MultipleSelections builds the frame, check box, count panel and bar, and calls
    // multipleChanged whenever the check box changes.
    m_multiple = new MultipleSelections(this, multiple, [this](bool on) { multipleChanged(on); });

    // Keno's "Number of Spots" frame.
    if (m_game == Game::Keno) {
        auto *spots = makeFrame(this, QString::fromLatin1(KenoSpotsFrame), QRect(2280, 1335, 2130, 1215),
                                QStringLiteral("Number of Spots"), Kit::regular(9.75));
        setStateHint(spots, [] { return QString::fromLatin1(GeneratorTexts::SpotsFrameHint); });
        m_spotsFrame = spots;
        m_spotsPanel = makePanel(spots, QString::fromLatin1(KenoSpotsPanel), QRect(120, 660, 495, 375), bold);
        m_spotsPanel->setText(QStringLiteral("1"));
        QLabel *barPanel = makePanel(spots, QString::fromLatin1(KenoSpotsBarPanel), QRect(840, 660, 1155, 375), bold);
        // The bar runs from 1 to 10 spots, one for each display panel.
        m_spotsBar = Kit::bar(barPanel, QString::fromLatin1(KenoSpotsBar), QRect(60, 60, 1050, 240), 1, 10);
        // The spots follow the bar's value only: nothing changes while the thumb is dragged.
        m_spotsBar->setTracking(false);
        m_spotsBar->setAccessibleName(spots->title());
        // With tracking off, spotsChanged runs only when the value is set, not on every step of a
        // drag.
        connect(m_spotsBar, &QScrollBar::valueChanged, this, &GeneratorWindow::spotsChanged);
    }

    // The navigation frame.
    m_navFrame = makeFrame(this, QString::fromLatin1(s.navFrameName), s.navFrame);
    setHintClears(m_navFrame);
    m_odds = makeButton(m_navFrame, QString::fromLatin1(s.oddsButtonName),
                        m_game == Game::Keno ? KenoOddsCaption(1) : QStringLiteral("Odds"), s.oddsButton);
    setStateHint(m_odds, [] { return QString::fromLatin1(GeneratorTexts::OddsHint); });
    // Keno's row has no stat button name, so Keno gets no stat button.
    if (s.statButtonName) {
        m_stat = makeButton(m_navFrame, QString::fromLatin1(s.statButtonName), QStringLiteral("Stat-Tracker"),
                            s.statButton);
        setStateHint(m_stat, [] { return QString::fromLatin1(GeneratorTexts::StatHint); });
        // The trackers come with the Statistic-Tracker; until its window is
        // in the program the button stays out of use.
        m_stat->setEnabled(registry().hasFactory(s.trackerName));
        // The tracker name is read from the spec when the button is clicked.
        connect(m_stat, &QPushButton::clicked, this, [this] { leaveFor(spec().trackerName); });
    }
    m_menu = makeButton(m_navFrame, QString::fromLatin1(s.menuButtonName), QString::fromLatin1(s.menuCaption),
                        s.menuButton);
    // The hint text is looked up each time the hint is asked for, so it always comes from this
    // window's spec.
    setStateHint(m_menu, [this] { return QString::fromLatin1(spec().menuHint); });

    m_constants = makeButton(this, QString::fromLatin1(s.constantsButtonName), QStringLiteral("Constants"),
                             s.constantsButton);
    setStateHint(m_constants, [] { return QString::fromLatin1(GeneratorTexts::ConstantsHint); });

    m_numbers = makeButton(this, QString::fromLatin1(s.numbersName),
                           QString::fromLatin1(GeneratorTexts::SingleSelection), s.numbersButton);
    // The hint is chosen when it is shown, so it follows the current multiple mode without being
    // reset on each toggle.
    setStateHint(m_numbers, [this] {
        return QString::fromLatin1(m_multiple->isOn() ? GeneratorTexts::NumbersMultipleHint
                                                      : GeneratorTexts::NumbersSingleHint);
    });

    connect(m_numbers, &QPushButton::clicked, this, &GeneratorWindow::numbersClicked);
    connect(m_constants, &QPushButton::clicked, this, &GeneratorWindow::constantsClicked);
    connect(m_odds, &QPushButton::clicked, this, &GeneratorWindow::oddsClicked);
    connect(m_menu, &QPushButton::clicked, this, [this] { leaveFor(spec().menuTarget); });
}

void GeneratorWindow::load()
{
    // Reads the game's constants state from ProgramState; the "still on" wording is used only
    // here, at load.
    if (constantsAreOn()) {
        m_constantsOn->setText(constantsStillOnText());
        m_constantsOn->show();
    } else {
        m_constantsOn->hide();
    }
    // Called after the constants panel so the caption reflects the variant current at load.
    setVariantCaption();
}

void GeneratorWindow::setVariantCaption()
{
    // Without a variant the title is left as it was: the design caption or the last variant's
    // caption.
    if (const GameVariant *variant = currentVariant(ProgramState::instance(), m_game))
        setWindowTitle(QString::fromLatin1(variant->name) + QStringLiteral(" Number Generator"));
}

bool GeneratorWindow::event(QEvent *e)
{
    // Refreshing on every activation makes a variant chosen elsewhere in ProgramState appear in
    // the title once the window is activated again.
    if (e->type() == QEvent::WindowActivate)
        setVariantCaption();
    return QWidget::event(e);
}

void GeneratorWindow::closeEvent(QCloseEvent *e)
{
    // The flag stops multipleChanged from reopening the selections window while or after this
    // window closes.
    m_unloaded = true;
    clearStatus();
    QWidget::closeEvent(e);
}

bool GeneratorWindow::constantsAreOn() const
{
    return gameFields(ProgramState::instance(), m_game).constantsOn();
}

QString GeneratorWindow::constantsOnText() const
{
    return gameText(m_game, spec().onText);
}

QString GeneratorWindow::constantsStillOnText() const
{
    return gameText(m_game, spec().stillOnText);
}

void GeneratorWindow::showConstantsOn()
{
    // Pick 5 and Pick 6 texts get the variant name in front through gameText.
    const QString text = constantsOnText();
    if (text.isEmpty())
        return; // Pick 5 / Pick 6 without a variant: nothing to name
    m_constantsOn->setText(text);
    m_constantsOn->show();
}

void GeneratorWindow::hideConstantsOn()
{
    m_constantsOn->hide();
}

void GeneratorWindow::selectionsWindowClosing()
{
    // Unchecking runs the check box's handling once; its last step (unload
    // the selections window) does nothing, as that window is already closing.
    m_multiple->turnOff();
}

// ---- numbers button -----------------------------------------------------------

void GeneratorWindow::numbersClicked()
{
    if (hasVariants(m_game) && currentVariant(ProgramState::instance(), m_game) == nullptr)
        return; // no variant chosen: the click does nothing
    // The check box decides the mode: a batch goes to the selections window, a single pick goes to
    // the display panels.
    if (m_multiple->isOn())
        runMultiple();
    else
        runSingle();
}

void GeneratorWindow::runSingle()
{
    // spotCount() is 1 for every game except Keno. An empty result leaves the panels and the
    // "based" line as they were.
    const std::optional<SinglePick> pick =
        GenerateSingle(m_game, ProgramState::instance(), spotCount(), currentDrawSetting());
    if (!pick)
        return;
    // The loop stops at the shorter of the two lists, so surplus numbers are dropped and panels
    // beyond the pick keep their old text.
    for (int i = 0; i < pick->numbers.size() && i < m_display.size(); ++i)
        m_display[i]->setText(QString::number(pick->numbers[i]));
    m_based->setText(pick->sourceLine);
}

QString GeneratorWindow::selectionsCaption() const
{
    // For a Keno batch of 5 at 4 spots this passes (5, 4); every other game ignores the second
    // argument.
    return spec().selectionsCaption(m_multiple->count(), spotCount());
}

void GeneratorWindow::runMultiple()
{
    // The selections window is open in multiple mode; should it be missing,
    // showing it brings it back rather than losing the batch.
    SelectionsWindow *selections = SelectionsWindow::open(m_game, this);
    if (!selections)
        return;
    // Keno activates the selections window before setting its caption; the other games set the
    // caption first.
    if (m_game == Game::Keno) {
        activateChild(selections);
        selections->setCaption(selectionsCaption());
    } else {
        selections->setCaption(selectionsCaption());
        activateChild(selections);
    }

    // The batch size comes from the count bar; the clock's current time is passed in with the draw
    // setting.
    const std::optional<QString> report =
        GenerateMultiple(m_game, ProgramState::instance(), m_multiple->count(), spotCount(),
                         currentDrawSetting(), services().clock->now());
    // When no report comes back, the selections window keeps its previous report.
    if (report)
        selections->setReport(*report);
}

// ---- multiple mode --------------------------------------------------------------

void GeneratorWindow::multipleChanged(bool checked)
{
    // The name is copied now because unloadWindow needs it after the button text changes.
    const QString selections = spec().selectionsName;
    if (checked) {
        // After closeEvent, checking the box changes only the button text and does not open a new
        // selections window.
        if (!m_unloaded)
            SelectionsWindow::open(m_game, this);
        m_numbers->setText(QString::fromLatin1(GeneratorTexts::MultipleSelections));
    } else {
        m_numbers->setText(QString::fromLatin1(GeneratorTexts::SingleSelection));
        // This is also the path taken when the selections window closes itself through
        // selectionsWindowClosing.
        unloadWindow(selections);
    }
}

// Connected only for Keno, whose display and order lists both hold ten panels.
void GeneratorWindow::spotsChanged(int spots)
{
    m_spotsPanel->setText(QString::number(spots));
    // For 4 spots, panels 0 to 3 stay shown and panels 4 to 9 are hidden and cleared, so no stale
    // number comes back when the count rises again; the odds caption becomes "Odds for 4 Spots".
    for (int i = 0; i < m_display.size(); ++i) {
        const bool shown = i < spots;
        m_display[i]->setVisible(shown);
        m_order[i]->setVisible(shown);
        if (!shown)
            m_display[i]->clear();
    }
    m_odds->setText(KenoOddsCaption(spots));
}

// ---- other buttons -------------------------------------------------------------

ConstantsDialog *GeneratorWindow::constantsDialog()
{
    // The cast yields null unless the registry hands back a ConstantsDialog.
    auto *dialog = qobject_cast<ConstantsDialog *>(registry().window(spec().constantsName));
    if (dialog)
        connect(dialog, &ConstantsDialogBase::constantsSwitched, this, &GeneratorWindow::constantsSwitched,
                Qt::UniqueConnection);
    return dialog;
}

void GeneratorWindow::constantsSwitched(bool on)
{
    // On shows the "are on" wording, not the "still on" wording used at load.
    if (on)
        showConstantsOn();
    else
        hideConstantsOn();
}

// When no constants dialog is available, the click does nothing.
void GeneratorWindow::constantsClicked()
{
    // Modal: waits until the dialog has closed; its OK and Off/Cancel come
    // back through constantsSwitched().
    if (constantsDialog())
        registry().showModal(spec().constantsName);
}

int GeneratorWindow::spotCount() const
{
    // Only Keno builds the spots bar, so every other game counts as 1 spot.
    return m_spotsBar ? m_spotsBar->value() : 1;
}

QCheckBox *GeneratorWindow::multipleCheck() const
{
    // Exposes the check box that MultipleSelections owns.
    return m_multiple->check;
}

QScrollBar *GeneratorWindow::countBar() const
{
    // Exposes the batch-count bar that MultipleSelections owns.
    return m_multiple->bar;
}

void GeneratorWindow::oddsClicked()
{
    // Keno's odds depend on the current spot count; the other games show a fixed odds window by
    // name.
    if (m_game == Game::Keno)
        showKenoOdds(m_spotsBar->value());
    else
        registry().show(spec().oddsName);
}

void GeneratorWindow::leaveFor(const QString &target)
{
    const GeneratorGameSpec &s = spec();
    // The selections window is unloaded first and this window second, and only then is the target
    // shown, so neither is left open behind it.
    unloadWindow(s.selectionsName);
    unloadWindow(s.windowName);
    registry().show(target);
}
