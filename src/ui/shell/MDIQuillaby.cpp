#include "shell/MDIQuillaby.h"

#include "platform/AccessoryLauncher.h"
#include "platform/HelpViewer.h"
#include "platform/MessageService.h"
#include "platform/Placement.h"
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
#include <QPointer>
#include <QStatusBar>
#include <QTimer>

const QString MenuCaption = QStringLiteral("Varnel 96");
const QString NumberGeneratorCaption = QStringLiteral("Varnel 96 (Number Generator)");
const QString StatisticTrackerCaption = QStringLiteral("Varnel 96 (Statistic-Tracker)");

namespace {
// The one main window (nullptr when none exists: logic tests).
QPointer<MDIQuillaby> theMainWindow;
} // namespace

namespace {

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

QAction *addItem(QMenu *menu, const char *name, const QString &caption, const QKeySequence &key,
                 bool enabled)
{
    QAction *a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    a->setShortcut(key);
    a->setShortcutContext(Qt::WindowShortcut);
    a->setEnabled(enabled);
    return a;
}

QAction *addSeparator(QMenu *menu, const char *name)
{
    QAction *a = menu->addSeparator();
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

} // namespace

MDIQuillaby::MDIQuillaby(QWidget *parent) : QMainWindow(parent)
{
    theMainWindow = this;
    setObjectName(WindowNames::MainWindow);
    setWindowTitle(MenuCaption);
    qApp->setQuitOnLastWindowClosed(false); // the exit screen outlives the main window

    m_mdi = new QMdiArea(this);
    m_mdi->setObjectName(QStringLiteral("mdiArea"));
    setCentralWidget(m_mdi);

    createMenus();
    createStatusBar();

    // The mouse over the empty background clears the line.
    setHintClears(m_mdi->viewport());

    m_shortcutFilter = new MenuShortcutFilter(this);
    qApp->installEventFilter(m_shortcutFilter);

    registry().setMainWindow(this, m_mdi);
}

// Every menu and item of the main window, and what each does.
void MDIQuillaby::createMenus()
{
    QMenuBar *bar = menuBar();
    mnuFile = bar->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuFileExit = addItem(mnuFile, "mnuFileExit", QStringLiteral("E&xit"), Qt::CTRL | Qt::Key_X, true);

    mnuConfig = bar->addMenu(QStringLiteral("&Configure"));
    mnuConfig->setObjectName(QStringLiteral("mnuConfig"));
    mnuConfigNormal = addItem(mnuConfig, "mnuConfigNormal", QStringLiteral("&Random Numbers"),
                              Qt::CTRL | Qt::Key_R, false);
    mnuConfigNumber = addItem(mnuConfig, "mnuConfigNumber", QStringLiteral("&Lucky Number"),
                              Qt::CTRL | Qt::Key_L, false);
    mnuConfigNormal->setCheckable(true);
    mnuConfigNumber->setCheckable(true);

    mnuOptionStatus = bar->addMenu(QStringLiteral("&Status Bar"));
    mnuOptionStatus->setObjectName(QStringLiteral("mnuOptionStatus"));
    mnuOptionStatusEnabled = addItem(mnuOptionStatus, "mnuOptionStatusEnabled",
                                     QStringLiteral("&Enabled"), Qt::CTRL | Qt::Key_E, false);
    mnuOptionStatusDisabled = addItem(mnuOptionStatus, "mnuOptionStatusDisabled",
                                      QStringLiteral("&Disabled"), Qt::CTRL | Qt::Key_D, false);
    mnuOptionStatusEnabled->setCheckable(true);
    mnuOptionStatusDisabled->setCheckable(true);
    mnuOptionStatusEnabled->setChecked(true);

    mnuAccessories = bar->addMenu(QStringLiteral("&Accessories"));
    mnuAccessories->setObjectName(QStringLiteral("mnuAccessories"));
    mnuOptionCalc = addItem(mnuAccessories, "mnuOptionCalc", QStringLiteral("&Calculator"),
                            Qt::CTRL | Qt::Key_C, false);
    mnuOptionSep2 = addSeparator(mnuAccessories, "mnuOptionSep2");
    mnuOptionsClock = addItem(mnuAccessories, "mnuOptionsClock", QStringLiteral("C&lock"),
                              Qt::CTRL | Qt::Key_T, false);
    mnuOptionSep3 = addSeparator(mnuAccessories, "mnuOptionSep3");
    mnuOptionsWordPad = addItem(mnuAccessories, "mnuOptionsWordPad", QStringLiteral("&WordPad"),
                                Qt::CTRL | Qt::Key_W, false);

    mnuHelp = bar->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuHelpContents = addItem(mnuHelp, "mnuHelpContents", QStringLiteral("&Contents"),
                              Qt::Key_F1, true);
    mnuHelpDisclaimer = addItem(mnuHelp, "mnuHelpDisclaimer", QStringLiteral("&Disclaimer"),
                                QKeySequence(), true);
    mnuHelpSep1 = addSeparator(mnuHelp, "mnuHelpSep1");
    mnuHelpAbout = addItem(mnuHelp, "mnuHelpAbout", QStringLiteral("&About Varnel..."),
                           Qt::CTRL | Qt::Key_A, false);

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
    ::setLuckyNumberMode(false);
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
    for (QAction *a : {mnuConfigNormal, mnuConfigNumber})
        a->setEnabled(true);
    mnuOptionStatus->setEnabled(true);
    for (QAction *a : {mnuOptionStatusEnabled, mnuOptionStatusDisabled, mnuOptionCalc,
                       mnuOptionsClock, mnuOptionsWordPad, mnuHelpAbout})
        a->setEnabled(true);
}

void MDIQuillaby::showLuckyNumberMode()
{
    const bool on = ProgramState::instance().LuckyNumberMode;
    mnuConfigNumber->setChecked(on);
    mnuConfigNormal->setChecked(!on);
}

void MDIQuillaby::mnuConfigNormal_Click()
{
    ::setLuckyNumberMode(false);
    registry().unload(WindowNames::Lucky); // LuckyNumber keeps its value
}

void MDIQuillaby::mnuConfigNumber_Click()
{
    // Opening the window changes no mode: the marks go back to the mode in
    // force (Qt toggled the checkable item by itself).
    showLuckyNumberMode();
    registry().show(WindowNames::Lucky);
}

void MDIQuillaby::mnuOptionStatusEnabled_Click()
{
    mnuOptionStatusEnabled->setChecked(true);
    StatusBar->show();
    mnuOptionStatusDisabled->setChecked(false);
}

void MDIQuillaby::mnuOptionStatusDisabled_Click()
{
    mnuOptionStatusDisabled->setChecked(true);
    StatusBar->hide();
    mnuOptionStatusEnabled->setChecked(false);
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
    event->accept(); // shut-down cannot be cancelled
    if (m_unloaded)
        return;
    m_unloaded = true;
    WindowRegistry &r = registry();
    r.beginShutdown();   // from here on no window loads another
    r.unloadAll();       // every child first, each running its own unload
    services().help->closeHelp();
    // The exit screen; its timer ends the program after the screen time.
    if (QWidget *thanks = r.window(WindowNames::Thanks, WindowRegistry::Load::EvenDuringShutdown))
        thanks->show();
    else
        QTimer::singleShot(services().screenTimeMs, qApp, [] { endProgram(0); });
}

void setMainCaption(const QString &caption)
{
    if (theMainWindow)
        theMainWindow->setWindowTitle(caption);
}

void enableMainMenuItems()
{
    if (theMainWindow)
        theMainWindow->enableMenuItems();
}

void setLuckyNumberMode(bool on)
{
    ProgramState::instance().LuckyNumberMode = on;
    if (theMainWindow)
        theMainWindow->showLuckyNumberMode();
}

void unloadMainWindow()
{
    if (theMainWindow)
        theMainWindow->close();
}
