#include "shell/MDIQuillaby.h"

#include "platform/AccessoryLauncher.h"
#include "platform/DialogKit.h"
#include "platform/EndSignals.h"
#include "platform/HelpViewer.h"
#include "platform/HistoryWait.h"
#include "platform/InputRefusal.h"
#include "platform/MessageService.h"
#include "platform/Placement.h"
#include "platform/ProgramEvents.h"
#include "platform/Services.h"
#include "platform/StatusHints.h"
#include "platform/WindowNames.h"
#include "platform/WindowRegistry.h"
#include "state/ProgramState.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>

namespace {

const QString MenuCaption = QStringLiteral("Varnel 96");
const QString NumberGeneratorCaption = QStringLiteral("Varnel 96 (Number Generator)");
const QString StatisticTrackerCaption = QStringLiteral("Varnel 96 (Statistic-Tracker)");

// What the load of a window does to the main window: its caption, and (the
// Main Menu) the menu items that start disabled become usable for good.
// Windows not listed leave both alone.
struct LoadRow {
    const QString *window;
    const QString *caption;
    bool enablesMenus = false;
};
const LoadRow LoadRows[] = {
    {.window = &WindowNames::OpeningChoices, .caption = &MenuCaption, .enablesMenus = true},
    {.window = &WindowNames::Pick5Menu, .caption = &MenuCaption},
    {.window = &WindowNames::Pick6Menu, .caption = &MenuCaption},
    {.window = &WindowNames::Pick3, .caption = &NumberGeneratorCaption},
    {.window = &WindowNames::Pick4, .caption = &NumberGeneratorCaption},
    {.window = &WindowNames::Pick5, .caption = &NumberGeneratorCaption},
    {.window = &WindowNames::Pick6, .caption = &NumberGeneratorCaption},
    {.window = &WindowNames::Power, .caption = &NumberGeneratorCaption},
    {.window = &WindowNames::Keno, .caption = &NumberGeneratorCaption},
    {.window = &WindowNames::Custom, .caption = &NumberGeneratorCaption},
    {.window = &WindowNames::Pick3Tracker, .caption = &StatisticTrackerCaption},
    {.window = &WindowNames::Pick4Tracker, .caption = &StatisticTrackerCaption},
    {.window = &WindowNames::Pick5Tracker, .caption = &StatisticTrackerCaption},
    {.window = &WindowNames::Pick6Tracker, .caption = &StatisticTrackerCaption},
    {.window = &WindowNames::PowerTracker, .caption = &StatisticTrackerCaption},
};

// Leaves the main window's menu shortcuts to the menu also while a text box
// has the focus: a QLineEdit or QTextEdit would otherwise take Ctrl+C, Ctrl+X,
// Ctrl+W (and Ctrl+A, Ctrl+E, ...) for itself before the menu sees them.
class MenuShortcutFilter : public QObject
{
public:
    explicit MenuShortcutFilter(MDIQuillaby *main) : QObject(main), m_main(main) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        if (widget->window() != m_main)
            return false; // dialogs keep their own keys
        auto *key = static_cast<QKeyEvent *>(event);
        const Qt::KeyboardModifiers mods = key->modifiers()
            & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
        const QKeySequence chord(QKeyCombination(mods, Qt::Key(key->key())));
        for (QAction *action : m_main->findChildren<QAction *>()) {
            if (!action->shortcut().isEmpty() && action->shortcut() == chord && action->isEnabled())
                return true; // left unaccepted: the shortcut goes to the menu
        }
        return false;
    }

private:
    MDIQuillaby *m_main;
};

} // namespace

MDIQuillaby::MDIQuillaby(QWidget *parent) : QMainWindow(parent), m_caption(MenuCaption)
{
    setObjectName(WindowNames::MainWindow);
    qApp->setQuitOnLastWindowClosed(false); // the exit screen outlives the main window

    m_mdi = new QMdiArea(this);
    m_mdi->setObjectName(QStringLiteral("mdiArea"));
    setCentralWidget(m_mdi);
    Kit::keysBetweenWindows(m_mdi);
    Kit::nameWindowsWithoutCaption();
    refuseInputBehindModalWindows();

    createMenus();
    createStatusBar();

    // The mouse over the empty background clears the line.
    setHintClears(m_mdi->viewport());

    m_shortcutFilter = new MenuShortcutFilter(this);
    qApp->installEventFilter(m_shortcutFilter);
    Kit::showFocusFromTheStart();

    registry().setMainWindow(this, m_mdi);
    connect(&registry(), &WindowRegistry::windowLoaded, this, &MDIQuillaby::windowLoaded);
    connect(&programEvents(), &ProgramEvents::luckyNumberModeChanged, this,
            &MDIQuillaby::luckyNumberModeChanged);
    connect(&programEvents(), &ProgramEvents::exitRequested, this, [this] { close(); });
    connect(&endSignals(), &EndSignals::endRequested, this, &MDIQuillaby::endSignalArrived);
    connect(&programEvents(), &ProgramEvents::historyWaitEnded, this, &MDIQuillaby::exitIfEndPending,
            Qt::QueuedConnection);
    updateMenus();
}

// Every menu and item of the main window, and what each does.
void MDIQuillaby::createMenus()
{
    QMenuBar *bar = menuBar();
    auto addMenu = [bar](const char *name, const QString &caption) {
        QMenu *menu = bar->addMenu(caption);
        menu->setObjectName(QString::fromLatin1(name));
        return menu;
    };
    mnuFile = addMenu("mnuFile", QStringLiteral("&File"));
    mnuConfig = addMenu("mnuConfig", QStringLiteral("&Configure"));
    mnuOptionStatus = addMenu("mnuOptionStatus", QStringLiteral("&Status Bar"));
    mnuAccessories = addMenu("mnuAccessories", QStringLiteral("&Accessories"));
    mnuHelp = addMenu("mnuHelp", QStringLiteral("&Help"));

    // The items in menu order; a row without a caption is a separator.
    struct Row {
        QMenu *menu;
        QAction **item;
        const char *name;
        const char *caption = nullptr;
        QKeySequence key = {};
        Use use = Use::Always;
        Mark mark = Mark::None;
    };
    const Row rows[] = {
        {.menu = mnuFile, .item = &mnuFileExit, .name = "mnuFileExit", .caption = "E&xit",
         .key = Qt::CTRL | Qt::Key_X},
        {.menu = mnuConfig, .item = &mnuConfigNormal, .name = "mnuConfigNormal",
         .caption = "&Random Numbers", .key = Qt::CTRL | Qt::Key_R, .use = Use::AfterMainMenu,
         .mark = Mark::RandomMode},
        {.menu = mnuConfig, .item = &mnuConfigNumber, .name = "mnuConfigNumber",
         .caption = "&Lucky Number", .key = Qt::CTRL | Qt::Key_L, .use = Use::AfterMainMenu,
         .mark = Mark::LuckyMode},
        {.menu = mnuOptionStatus, .item = &mnuOptionStatusEnabled, .name = "mnuOptionStatusEnabled",
         .caption = "&Enabled", .key = Qt::CTRL | Qt::Key_E, .use = Use::AfterMainMenu,
         .mark = Mark::StatusShown},
        {.menu = mnuOptionStatus, .item = &mnuOptionStatusDisabled, .name = "mnuOptionStatusDisabled",
         .caption = "&Disabled", .key = Qt::CTRL | Qt::Key_D, .use = Use::AfterMainMenu,
         .mark = Mark::StatusHidden},
        {.menu = mnuAccessories, .item = &mnuOptionCalc, .name = "mnuOptionCalc",
         .caption = "&Calculator", .key = Qt::CTRL | Qt::Key_C, .use = Use::AfterMainMenu},
        {.menu = mnuAccessories, .item = &mnuOptionSep2, .name = "mnuOptionSep2"},
        {.menu = mnuAccessories, .item = &mnuOptionsClock, .name = "mnuOptionsClock",
         .caption = "C&lock", .key = Qt::CTRL | Qt::Key_T, .use = Use::AfterMainMenu},
        {.menu = mnuAccessories, .item = &mnuOptionSep3, .name = "mnuOptionSep3"},
        {.menu = mnuAccessories, .item = &mnuOptionsWordPad, .name = "mnuOptionsWordPad",
         .caption = "&WordPad", .key = Qt::CTRL | Qt::Key_W, .use = Use::AfterMainMenu},
        {.menu = mnuHelp, .item = &mnuHelpContents, .name = "mnuHelpContents",
         .caption = "&Contents", .key = Qt::Key_F1},
        {.menu = mnuHelp, .item = &mnuHelpDisclaimer, .name = "mnuHelpDisclaimer",
         .caption = "&Disclaimer"},
        {.menu = mnuHelp, .item = &mnuHelpSep1, .name = "mnuHelpSep1"},
        {.menu = mnuHelp, .item = &mnuHelpAbout, .name = "mnuHelpAbout",
         .caption = "&About Varnel...", .key = Qt::CTRL | Qt::Key_A, .use = Use::AfterMainMenu},
    };
    for (const Row &row : rows) {
        QAction *a = row.caption ? row.menu->addAction(QString::fromLatin1(row.caption))
                                 : row.menu->addSeparator();
        a->setObjectName(QString::fromLatin1(row.name));
        *row.item = a;
        if (!row.caption)
            continue;
        a->setShortcut(row.key);
        a->setShortcutContext(Qt::WindowShortcut);
        a->setCheckable(row.mark != Mark::None);
        m_items.append({a, row.use, row.mark});
    }

    connect(mnuFileExit, &QAction::triggered, this, [this] { close(); });
    connect(mnuConfigNormal, &QAction::triggered, this, [this] { mnuConfigNormal_Click(); });
    connect(mnuConfigNumber, &QAction::triggered, this, [this] { mnuConfigNumber_Click(); });
    connect(mnuOptionStatusEnabled, &QAction::triggered, this,
            [this] { mnuOptionStatusEnabled_Click(); });
    connect(mnuOptionStatusDisabled, &QAction::triggered, this,
            [this] { mnuOptionStatusDisabled_Click(); });
    connect(mnuOptionCalc, &QAction::triggered, this,
            [this] { startAccessory(QStringLiteral("calc.exe"), calculatorMessage()); });
    connect(mnuOptionsClock, &QAction::triggered, this,
            [this] { startAccessory(QStringLiteral("clock.exe"), clockMessage()); });
    connect(mnuOptionsWordPad, &QAction::triggered, this,
            [this] { startAccessory(QStringLiteral("write.exe"), wordPadMessage()); });
    connect(mnuHelpContents, &QAction::triggered, this, [this] { mnuHelpContents_Click(); });
    connect(mnuHelpDisclaimer, &QAction::triggered, this, [this] { mnuHelpDisclaimer_Click(); });
    connect(mnuHelpAbout, &QAction::triggered, this, [this] { mnuHelpAbout_Click(); });
}

void MDIQuillaby::createStatusBar()
{
    // The status bar: one line, kept in a permanent stretched label so that
    // the empty status tips of the menus do not wipe it.
    StatusBar = statusBar();
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(false);
    StatusBar->setFixedHeight(twipsToPixels(285));
    m_statusLabel = new QLabel(StatusBar);
    m_statusLabel->setObjectName(QStringLiteral("StatusText"));
    m_statusLabel->setFont(dialogFont(8));
    StatusBar->addPermanentWidget(m_statusLabel, 1);
    attachStatusLabel(m_statusLabel);
}

MDIQuillaby::~MDIQuillaby()
{
    qApp->removeEventFilter(m_shortcutFilter);
    attachStatusLabel(nullptr);
    if (registry().mainWindow() == this)
        registry().setMainWindow(nullptr, nullptr);
}

void MDIQuillaby::load()
{
    // 1. Full screen; it opens maximised below.
    placeWindow(this, Placement::FullScreen);
    // 2. Random Numbers mode.
    programEvents().setLuckyNumberMode(false);
    // 3. The welcome screen, modal: waits until its timer has closed it.
    registry().showModal(WindowNames::Welcome);
    // 4. The Main Menu.
    registry().show(WindowNames::OpeningChoices);
    // 5. The help file.
    ProgramState::instance().HelpFilePath = QStringLiteral("varnel.hlp");
    // The welcome screen's first expose marked its parent, this window, as
    // mapped (Qt marks every parent of an exposed window so), though it has
    // never been on screen. Left so, the window would paint before the window
    // system has shown it, and its first paint would then wait for the whole
    // picture to reach the screen: it waits for its own expose instead.
    if (!isVisible())
        setAttribute(Qt::WA_Mapped, false);
    showMaximized();
}

void MDIQuillaby::enableMenuItems()
{
    m_menusEnabled = true;
    updateMenus();
}

void MDIQuillaby::windowLoaded(const QString &name)
{
    for (const LoadRow &row : LoadRows) {
        if (*row.window != name)
            continue;
        m_caption = *row.caption;
        m_menusEnabled = m_menusEnabled || row.enablesMenus;
        updateMenus();
        return;
    }
}

void MDIQuillaby::luckyNumberModeChanged()
{
    m_modeShown = true;
    updateMenus();
}

void MDIQuillaby::updateMenus()
{
    setWindowTitle(m_caption);
    const bool lucky = ProgramState::instance().LuckyNumberMode;
    // Both marks of a pair are set every time: Qt toggles a checkable item
    // by itself before its handler runs.
    for (const Item &item : std::as_const(m_items)) {
        item.action->setEnabled(item.use == Use::Always || m_menusEnabled);
        switch (item.mark) {
        case Mark::None: break;
        case Mark::RandomMode: item.action->setChecked(m_modeShown && !lucky); break;
        case Mark::LuckyMode: item.action->setChecked(m_modeShown && lucky); break;
        case Mark::StatusShown: item.action->setChecked(m_statusShown); break;
        case Mark::StatusHidden: item.action->setChecked(!m_statusShown); break;
        }
    }
}

void MDIQuillaby::mnuConfigNormal_Click()
{
    programEvents().setLuckyNumberMode(false);
    registry().unload(WindowNames::Lucky); // LuckyNumber keeps its value
}

void MDIQuillaby::mnuConfigNumber_Click()
{
    // Opening the window changes no mode: the marks go back to the mode in
    // force (Qt toggled the checkable item by itself).
    m_modeShown = true;
    updateMenus();
    registry().show(WindowNames::Lucky);
}

void MDIQuillaby::mnuOptionStatusEnabled_Click()
{
    m_statusShown = true;
    StatusBar->show();
    updateMenus();
}

void MDIQuillaby::mnuOptionStatusDisabled_Click()
{
    m_statusShown = false;
    StatusBar->hide();
    updateMenus();
}

QString MDIQuillaby::calculatorMessage()
{
    return QStringLiteral("I can't find the Windows calculator (CALC.EXE). Make sure it's not layin' ")
        + QStringLiteral("around where someone's gonna step on it and put ")
        + QStringLiteral("it back in the Windows folder!");
}

QString MDIQuillaby::clockMessage()
{
    return QStringLiteral("I'd like to tell you what time it is but the clock isn't ")
        + QStringLiteral("where it's suppose to be. Check the Windows folder for CLOCK.EXE. ")
        + QStringLiteral("If it isn't there, buy a watch.");
}

QString MDIQuillaby::wordPadMessage()
{
    return QStringLiteral("Well, it looks like you've been busy doin' a little disk cleaning! ")
        + QStringLiteral("The Windows 95 version of WRITE.EXE isn't in the Windows folder where it should be. ")
        + QStringLiteral("Can't bring up WordPad until it's put back (assuming WORDPAD.EXE hasn't been wiped out as well). ")
        + QStringLiteral("You can use a different word processor if you prefer but it must be able to read and write in the RTF format (all the major ones do).");
}

void MDIQuillaby::startAccessory(const QString &fileName, const QString &failureMessage)
{
    if (services().launcher->start(fileName))
        return;
    beep();
    showMessage(MessageIcon::Exclamation, QString(), failureMessage);
}

void MDIQuillaby::mnuHelpContents_Click()
{
    services().help->showContents(ProgramState::instance().HelpFilePath, this);
}

void MDIQuillaby::mnuHelpDisclaimer_Click()
{
    registry().showModal(WindowNames::Splash);
}

void MDIQuillaby::mnuHelpAbout_Click()
{
    for (const QString &odds : {WindowNames::KenoOdds, WindowNames::PowerOdds, WindowNames::Pick3Odds,
                                WindowNames::Pick4Odds, WindowNames::Pick5Odds, WindowNames::Pick6Odds})
        registry().unload(odds);
    registry().showModal(WindowNames::About);
}

void MDIQuillaby::closeEvent(QCloseEvent *event)
{
    if (m_unloaded) {
        event->accept(); // the exit screen is on: nothing more to do
        return;
    }
    WindowRegistry &r = registry();
    if (r.shuttingDown()) {
        event->ignore(); // asked again while a tracker's question is up: the shut-down under way goes on
        return;
    }
    r.beginShutdown(); // from here on no window loads another
    // Every child first, each running its own unload. A tracker whose save
    // failed or was declined keeps its draws and stays open: the shut-down
    // stops there, the program goes on as it was, and Exit asks again.
    if (!r.unloadAll()) {
        r.cancelShutdown();
        event->ignore();
        return;
    }
    event->accept();
    m_unloaded = true;
    services().help->closeHelp();
    // The exit screen; its timer ends the program after the screen time.
    if (QWidget *thanks = r.window(WindowNames::Thanks, WindowRegistry::Load::EvenDuringShutdown))
        thanks->show();
    else
        QTimer::singleShot(services().screenTimeMs, qApp, [] { endProgram(0); });
}

// ---- end signals ---------------------------------------------------------------------

void MDIQuillaby::endSignalArrived()
{
    // A signal while a shut-down is already under way (its questions are up,
    // or the exit screen is on) adds nothing to it.
    if (registry().shuttingDown())
        return;
    m_endPending = true;
    exitIfEndPending();
}

void MDIQuillaby::exitIfEndPending()
{
    if (!m_endPending)
        return;
    if (registry().shuttingDown()) {
        m_endPending = false; // the Exit under way asks its own questions
        return;
    }
    // A question or another modal window is up (at start-up, the welcome
    // screen), or a load or save waits for another copy's lock: the signal
    // answers and closes nothing. The Exit follows when the last modal window
    // closes (WindowUnblocked), the window shows, or the wait is over.
    if (QApplication::activeModalWidget() || !isVisible() || historyWaitUnderway())
        return;
    m_endPending = false;
    close(); // the File menu's Exit
}

bool MDIQuillaby::event(QEvent *event)
{
    const QEvent::Type type = event->type();
    const bool handled = QMainWindow::event(event);
    // Looked at once the event is through: the modal window that closed is
    // out of its loop, the window that showed is in place, and a question of
    // the Exit never comes up from inside another window's hide or show.
    if (m_endPending && (type == QEvent::WindowUnblocked || type == QEvent::Show))
        QMetaObject::invokeMethod(this, &MDIQuillaby::exitIfEndPending, Qt::QueuedConnection);
    return handled;
}
