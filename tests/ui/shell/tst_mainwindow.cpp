// The main window: start-up, the menus, the mode and status-bar switches,
// accessories, help, About and shut-down.

#include "ShellFixture.h"
#include "common/MainWindowMenus.h"
#include "common/ScriptedDraw.h"

#include "shell/GameMenus.h"
#include "platform/EndSignals.h"
#include "platform/ProgramDraw.h"
#include "platform/WindowNames.h"

#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QTextEdit>
#include <QVBoxLayout>

#include <csignal>
#include <unistd.h>

namespace {

// Tests the main window MDIQuillaby through start-up, its menus, the Random/Lucky and status-bar
// switches, accessories, help, About, the disclaimer and shut-down. Each test builds a ProgramRun:
// ProgramRun(false) stops at the design state before load(), which some tests call themselves to
// watch the start-up order, while a plain ProgramRun gives a started program with the Main Menu
// (frmOpeningChoices) open. Outside effects are read from run.services: launched file names, shown
// messages and beeps, opened help files and the exit codes the program ended with. whileModal lets
// a test act inside a modal window while it is on view, and item looks up a main-window action by
// object name, returning null when none matches.
QAction *item(MDIQuillaby *main, const QString &name)
{
    return main->findChild<QAction *>(name);
}

// A child window with a line edit and a text box, for the keys.
class TextBoxWindow : public QWidget
{
public:
    // Starts as "12345"; the key tests check that it keeps this text.
    QLineEdit *line;
    // Starts as "some text", which is checked in the same way.
    QTextEdit *text;
    TextBoxWindow()
    {
        setWindowTitle("Text boxes");
        auto *layout = new QVBoxLayout(this);
        line = new QLineEdit("12345", this);
        text = new QTextEdit(this);
        text->setPlainText("some text");
        layout->addWidget(line);
        layout->addWidget(text);
        // A fixed size keeps the window's layout the same in every test that uses it.
        setFixedSize(200, 150);
    }
};

// A global lets the capture-less lambda passed to whileModal in aboutClosesTheOddsWindowsFirst
// record the open windows for the checks that run after it.
QStringList g_openAtAbout;

} // namespace

class TestMainWindow : public ShellFixture
{
    Q_OBJECT
private slots:
    void screenTimeDefaultsTo3000()
    {
        resetServices();
        // After resetServices, the welcome screen's time is 3000 ms.
        QCOMPARE(services().screenTimeMs, 3000);
    }

    void designStateBeforeTheMainMenu()
    {
        ProgramRun run(false);
        MDIQuillaby *m = run.main.get();
        QCOMPARE(m->windowTitle(), QString("Varnel 96"));
        // Before load, the mode, status-bar, accessory and About items are disabled, while Exit,
        // Help Contents and Disclaimer can already be used.
        for (const char *name : {"mnuConfigNormal", "mnuConfigNumber", "mnuOptionStatusEnabled",
                                 "mnuOptionStatusDisabled", "mnuOptionCalc", "mnuOptionsClock",
                                 "mnuOptionsWordPad", "mnuHelpAbout"})
            QVERIFY2(!item(m, name)->isEnabled(), name);
        for (const char *name : {"mnuFileExit", "mnuHelpContents", "mnuHelpDisclaimer"})
            QVERIFY2(item(m, name)->isEnabled(), name);
        QVERIFY(menu(m, "mnuOptionStatus")->isEnabled());
        // Enabled is checked at design time, though the item itself is still disabled.
        QVERIFY(item(m, "mnuOptionStatusEnabled")->isChecked());
        QVERIFY(ProgramState::instance().HelpFilePath.isEmpty());
    }

    void startUp()
    {
        ProgramRun run;
        MDIQuillaby *m = run.main.get();
        QVERIFY(m->isMaximized());
        QCOMPARE(m->windowTitle(), QString("Varnel 96"));
        QVERIFY(menuItem(m, "mnuConfigNormal")->isChecked());
        QVERIFY(!menuItem(m, "mnuConfigNumber")->isChecked());
        QVERIFY(!ProgramState::instance().LuckyNumberMode);
        QVERIFY(menuItem(m, "mnuOptionStatusEnabled")->isChecked());
        QVERIFY(!menuItem(m, "mnuOptionStatusDisabled")->isChecked());
        QVERIFY(m->statusBar()->isVisible());
        // The status bar is 285 twips high.
        QCOMPARE(m->statusBar()->height(), twipsToPixels(285));
        // After start-up the Main Menu has enabled every action; separators are exempt.
        for (QAction *a : m->findChildren<QAction *>())
            QVERIFY2(a->isEnabled() || a->isSeparator(), qPrintable(a->objectName()));
        QVERIFY(registry().find("frmOpeningChoices"));
        QVERIFY(!registry().find("frmWelcome")); // its timer has closed it
        QCOMPARE(ProgramState::instance().HelpFilePath, QString("varnel.hlp"));
        QVERIFY(statusText().isEmpty());
        // The welcome screen's native window (a child of the main window)
        // made none of the main window's own widgets a native window.
        QVERIFY(m->internalWinId());
        for (QWidget *w : {static_cast<QWidget *>(m->menuBar()), static_cast<QWidget *>(m->statusBar()),
                           static_cast<QWidget *>(m->findChild<QMdiArea *>())})
            QVERIFY2(!w->internalWinId(), qPrintable(w->metaObject()->className()));
    }

    // The Main Menu's focused option carries its focus mark from start-up,
    // before any key: its picture differs from its picture without the focus.
    void focusShowsFromTheStart()
    {
        ProgramRun run;
        QWidget *menu = registry().find("frmOpeningChoices");
        QVERIFY(menu);
        // QTRY waits until the focus has settled on a control inside the Main Menu.
        QTRY_VERIFY(QApplication::focusWidget() && menu->isAncestorOf(QApplication::focusWidget()));
        auto *focused = qobject_cast<QRadioButton *>(QApplication::focusWidget());
        QVERIFY(focused);
        const QImage withFocus = focused->grab().toImage();
        QWidget *exit = menu->findChild<QWidget *>("cmdChoiceQuit");
        // OtherFocusReason moves the focus without a key, so the picture change below does not
        // depend on keyboard navigation.
        exit->setFocus(Qt::OtherFocusReason); // not a key
        QTRY_VERIFY(exit->hasFocus());
        // The same button grabbed without focus must differ from its picture with focus, which
        // proves the focus mark was drawn from the start.
        QVERIFY(focused->grab().toImage() != withFocus);
    }

    void whileTheWelcomeScreenIsOn()
    {
        // Start-up order: full screen and Random Numbers first, then the
        // welcome screen; the Main Menu (which enables the menu items) and the
        // help file's name only after it has closed.
        ProgramRun run(false);
        MDIQuillaby *m = run.main.get();
        // A 200 ms screen time keeps the welcome screen up when the 50 ms timer below fires.
        services().screenTimeMs = 200;
        QStringList seen;
        // Each failed check adds a reason and "checked" always comes last, so a list of just
        // "checked" means the timer fired and every check held; an empty list means it never fired
        // before load returned.
        QTimer::singleShot(50, [&] {
            if (!registry().find("frmWelcome") || !registry().find("frmWelcome")->isVisible())
                seen << "no welcome screen";
            if (!menuItem(m, "mnuConfigNormal")->isChecked() || menuItem(m, "mnuConfigNumber")->isChecked())
                seen << "not in Random Numbers mode";
            if (registry().find("frmOpeningChoices"))
                seen << "Main Menu too early";
            for (QAction *a : {menuItem(m, "mnuConfigNormal"), menuItem(m, "mnuConfigNumber"), menuItem(m, "mnuOptionStatusEnabled"),
                               menuItem(m, "mnuOptionCalc"), menuItem(m, "mnuHelpAbout")})
                if (a->isEnabled())
                    seen << a->objectName() + " enabled";
            if (!ProgramState::instance().HelpFilePath.isEmpty())
                seen << "help file named too early";
            // A full-screen main window's outer frame matches the screen's geometry.
            const QRect screen = programScreen()->geometry();
            if (m->frameGeometry() != screen)
                seen << "not full screen";
            seen << "checked";
        });
        // The checks that follow rely on load keeping the event loop running past the 50 ms timer
        // and until the welcome screen has closed.
        m->load();
        QCOMPARE(seen, QStringList{"checked"});
        QVERIFY(registry().find("frmOpeningChoices"));
        QCOMPARE(ProgramState::instance().HelpFilePath, QString("varnel.hlp"));
    }

    // An end signal while the welcome screen is on (the main window not yet
    // on view) answers nothing; the Exit follows once the main window shows.
    void endSignalDuringTheWelcomeScreen()
    {
        // Restores the default SIGTERM action before watchEndSignals installs the program's own
        // watcher.
        std::signal(SIGTERM, SIG_DFL); // as for a program started normally
        watchEndSignals();
        ProgramRun run(false);
        MDIQuillaby *m = run.main.get();
        services().screenTimeMs = 1000;
        bool waited = false;
        // The welcome screen closes by its timer, or once this has run.
        QVERIFY(whileModal("frmWelcome", [&] { m->load(); }, [&](QWidget *welcome) {
            // The count before the signal lets QTRY_COMPARE wait until the watcher has read this
            // one signal.
            const int before = endSignalsRead();
            ::kill(::getpid(), SIGTERM);
            QTRY_COMPARE(endSignalsRead(), before + 1);
            // Records that the signal arrived while the welcome screen was up, the main window was
            // hidden and no shut-down had started.
            waited = welcome->isVisible() && !m->isVisible() && !registry().shuttingDown();
        }));
        QVERIFY(waited);
        // After the welcome screen, the program ends once with code 0, and only the exit screen
        // frmThanks is left open.
        QTRY_COMPARE(run.services.endedWith, QList<int>{0});
        QVERIFY(!m->isVisible());
        QCOMPARE(registry().openWindows(), QStringList{"frmThanks"});
    }

    void menuBarOrder()
    {
        ProgramRun run(false);
        QStringList titles;
        for (QAction *a : run.main->menuBar()->actions())
            titles << a->text();
        QCOMPARE(titles, (QStringList{"&File", "&Configure", "&Status Bar", "&Accessories", "&Help"}));
        // Lists each menu's action names, with "(-)" marking separators so their places are
        // checked too.
        auto names = [](QMenu *menu) {
            QStringList n;
            for (QAction *a : menu->actions())
                n << a->objectName() + (a->isSeparator() ? "(-)" : "");
            return n;
        };
        QCOMPARE(names(menu(run.main, "mnuFile")), QStringList{"mnuFileExit"});
        QCOMPARE(names(menu(run.main, "mnuConfig")), (QStringList{"mnuConfigNormal", "mnuConfigNumber"}));
        QCOMPARE(names(menu(run.main, "mnuOptionStatus")),
                 (QStringList{"mnuOptionStatusEnabled", "mnuOptionStatusDisabled"}));
        QCOMPARE(names(menu(run.main, "mnuAccessories")),
                 (QStringList{"mnuOptionCalc", "mnuOptionSep2(-)", "mnuOptionsClock",
                              "mnuOptionSep3(-)", "mnuOptionsWordPad"}));
        QCOMPARE(names(menu(run.main, "mnuHelp")),
                 (QStringList{"mnuHelpContents", "mnuHelpDisclaimer", "mnuHelpSep1(-)", "mnuHelpAbout"}));
    }

    void menuItems_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<bool>("enabledAtDesign");
        QTest::addColumn<bool>("checkedAtDesign");
        // Shortcuts are compared as portable text; Disclaimer has none, so its column is empty.
        QTest::newRow("mnuFileExit") << "mnuFileExit" << "E&xit" << "Ctrl+X" << true << false;
        QTest::newRow("mnuConfigNormal") << "mnuConfigNormal" << "&Random Numbers" << "Ctrl+R" << false << false;
        QTest::newRow("mnuConfigNumber") << "mnuConfigNumber" << "&Lucky Number" << "Ctrl+L" << false << false;
        QTest::newRow("mnuOptionStatusEnabled") << "mnuOptionStatusEnabled" << "&Enabled" << "Ctrl+E" << false << true;
        QTest::newRow("mnuOptionStatusDisabled") << "mnuOptionStatusDisabled" << "&Disabled" << "Ctrl+D" << false << false;
        QTest::newRow("mnuOptionCalc") << "mnuOptionCalc" << "&Calculator" << "Ctrl+C" << false << false;
        QTest::newRow("mnuOptionsClock") << "mnuOptionsClock" << "C&lock" << "Ctrl+T" << false << false;
        QTest::newRow("mnuOptionsWordPad") << "mnuOptionsWordPad" << "&WordPad" << "Ctrl+W" << false << false;
        QTest::newRow("mnuHelpContents") << "mnuHelpContents" << "&Contents" << "F1" << true << false;
        QTest::newRow("mnuHelpDisclaimer") << "mnuHelpDisclaimer" << "&Disclaimer" << "" << true << false;
        QTest::newRow("mnuHelpAbout") << "mnuHelpAbout" << "&About Varnel..." << "Ctrl+A" << false << false;
    }
    void menuItems()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, shortcut);
        QFETCH(bool, enabledAtDesign);
        QFETCH(bool, checkedAtDesign);
        ProgramRun run(false);
        QAction *a = item(run.main.get(), name);
        QVERIFY(a);
        QCOMPARE(a->text(), caption);
        // PortableText gives the same spelling on every platform, which makes the expected strings
        // fixed.
        QCOMPARE(a->shortcut().toString(QKeySequence::PortableText), shortcut);
        QCOMPARE(a->isEnabled(), enabledAtDesign);
        QCOMPARE(a->isChecked(), checkedAtDesign);
    }

    void randomAndLuckyMarks()
    {
        ProgramRun run;
        MDIQuillaby *m = run.main.get();
        // Lucky Number opens the window and changes no mark.
        choose(m, "mnuConfigNumber");
        QVERIFY(registry().find("frmLucky"));
        QVERIFY(menuItem(m, "mnuConfigNormal")->isChecked());
        QVERIFY(!menuItem(m, "mnuConfigNumber")->isChecked());
        QWidget *lucky = registry().find("frmLucky");
        choose(m, "mnuConfigNumber"); // again: the same window
        QCOMPARE(registry().find("frmLucky"), lucky);
        // Random Numbers closes it; marks stay (also when already checked).
        choose(m, "mnuConfigNormal");
        QVERIFY(!registry().find("frmLucky"));
        QVERIFY(menuItem(m, "mnuConfigNormal")->isChecked());
        QVERIFY(!menuItem(m, "mnuConfigNumber")->isChecked());
        // In Lucky Number mode (the window's OK), Lucky Number keeps the mode.
        programEvents().setLuckyNumberMode(true);
        QVERIFY(ProgramState::instance().LuckyNumberMode);
        QVERIFY(!menuItem(m, "mnuConfigNormal")->isChecked());
        choose(m, "mnuConfigNumber");
        QVERIFY(menuItem(m, "mnuConfigNumber")->isChecked());
        QVERIFY(!menuItem(m, "mnuConfigNormal")->isChecked());
        // Random Numbers switches back; LuckyNumber keeps its value.
        ProgramState::instance().LuckyNumber = 1234;
        choose(m, "mnuConfigNormal");
        QVERIFY(!ProgramState::instance().LuckyNumberMode);
        QVERIFY(menuItem(m, "mnuConfigNormal")->isChecked());
        QVERIFY(!registry().find("frmLucky"));
        QCOMPARE(ProgramState::instance().LuckyNumber, 1234.0f);
        // While closed, Random Numbers only sets the marks.
        choose(m, "mnuConfigNormal");
        QVERIFY(menuItem(m, "mnuConfigNormal")->isChecked());
        QVERIFY(!menuItem(m, "mnuConfigNumber")->isChecked());
    }

    void programDrawFollowsTheOverride()
    {
        ProgramRun run;
        // ScriptedDraw{5, 6} returns 5 and then 6 whatever the argument, so the draw setting
        // follows the override.
        services().drawOverride = ScriptedDraw{5, 6};
        DrawFunction draw = currentDrawSetting().draw;
        QCOMPARE(draw(9), 5);
        QCOMPARE(draw(9), 6);
        // Clearing the override returns the real draw, which must stay within 0..9 for an argument
        // of 9 in all 50 draws.
        services().drawOverride = nullptr;
        DrawFunction real = currentDrawSetting().draw;
        for (int i = 0; i < 50; ++i) {
            const int v = real(9);
            QVERIFY(v >= 0 && v <= 9);
        }
    }

    void shortcutsWinOverTextBoxes_data()
    {
        QTest::addColumn<bool>("inLineEdit");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("started");
        QTest::newRow("Ctrl+C, line edit") << true << int(Qt::Key_C) << "calc.exe";
        QTest::newRow("Ctrl+C, text box") << false << int(Qt::Key_C) << "calc.exe";
        QTest::newRow("Ctrl+W, line edit") << true << int(Qt::Key_W) << "write.exe";
        QTest::newRow("Ctrl+T, text box") << false << int(Qt::Key_T) << "clock.exe";
    }
    void shortcutsWinOverTextBoxes()
    {
        QFETCH(bool, inLineEdit);
        QFETCH(int, key);
        QFETCH(QString, started);
        ProgramRun run;
        // A successful launch shows no failure message, so only the started file name is checked.
        run.services.launcher.succeed = true;
        registry().registerFactory("tstTextBoxes", {}, [] { return new TextBoxWindow; });
        auto *w = static_cast<TextBoxWindow *>(registry().show("tstTextBoxes"));
        QWidget *box = inLineEdit ? static_cast<QWidget *>(w->line) : w->text;
        box->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), box);
        // Selecting the text gives a copy or cut something to act on, so an untouched clipboard
        // proves the box never handled the key.
        if (inLineEdit)
            w->line->selectAll();
        else
            w->text->selectAll();
        // A marker the clipboard must still hold after the shortcut.
        QGuiApplication::clipboard()->setText("before");
        QTest::keyClick(box, Qt::Key(key), Qt::ControlModifier);
        // The shortcut went to the main window and started its accessory exactly once.
        QCOMPARE(run.services.launcher.started, QStringList{started});
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("before"));
        QCOMPARE(w->line->text(), QString("12345"));
        QCOMPARE(w->text->toPlainText(), QString("some text"));
        // Plain typing still reaches the box.
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClicks(box, "7");
        QVERIFY((inLineEdit ? w->line->text() : w->text->toPlainText()).endsWith("7"));
    }

    // Ctrl+F6 and Ctrl+Shift+F6 go from window to window of the workspace as
    // Ctrl+Tab and Ctrl+Shift+Tab held down do (the next and the previous in
    // the order they opened), from a text box as from any other control,
    // which keeps its text; repeated, they reach every window and come round.
    void keysBetweenWindows_data()
    {
        QTest::addColumn<bool>("inLineEdit");
        QTest::addColumn<bool>("back"); // with Shift
        QTest::newRow("Ctrl+F6, line edit") << true << false;
        QTest::newRow("Ctrl+F6, text box") << false << false;
        QTest::newRow("Ctrl+Shift+F6, line edit") << true << true;
        QTest::newRow("Ctrl+Shift+F6, text box") << false << true;
    }
    void keysBetweenWindows()
    {
        QFETCH(bool, inLineEdit);
        QFETCH(bool, back);
        ProgramRun run;
        QVERIFY(waitActive(run.main.get()));
        // Closing the Main Menu and deleting it leaves only the three test windows in the
        // workspace, which the count of 3 below confirms.
        registry().unload(WindowNames::OpeningChoices);
        deleteUnloaded();
        registry().registerFactory("tstFirst", {}, [] { return new StubWindow("tstFirst"); });
        registry().registerFactory("tstTextBoxes", {}, [] { return new TextBoxWindow; });
        registry().registerFactory("tstLast", {}, [] { return new StubWindow("tstLast"); });
        QList<QWidget *> windows;
        for (const char *name : {"tstFirst", "tstTextBoxes", "tstLast"})
            windows << registry().show(QString::fromLatin1(name));
        QMdiArea *area = run.main->mdiArea();
        QCOMPARE(area->subWindowList().size(), 3);
        auto *boxes = static_cast<TextBoxWindow *>(windows[1]);
        QWidget *box = inLineEdit ? static_cast<QWidget *>(boxes->line) : boxes->text;
        const Qt::KeyboardModifiers mods = back ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier;
        // Returns the widget inside the active sub window, or null when no sub window is active.
        const auto active = [area] { return area->activeSubWindow() ? area->activeSubWindow()->widget() : nullptr; };

        // Where Ctrl+Tab, held down, goes from the text boxes' window.
        activateChild(boxes);
        box->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), box);
        QTest::keyPress(box, Qt::Key_Control);
        // Waiting longer than the keyboard input interval makes Ctrl count as held down rather
        // than tapped.
        QTest::qWait(QApplication::keyboardInputInterval() + 100); // held, not tapped
        // Tab with Ctrl already down (a key click would press Ctrl anew).
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent tab(type, back ? Qt::Key_Backtab : Qt::Key_Tab, mods);
            QApplication::sendEvent(box, &tab);
        }
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Control);
        QWidget *byTab = active();
        // From the middle window, forward leads to tstLast, the last opened, and back leads to
        // tstFirst.
        QCOMPARE(byTab, windows[back ? 0 : 2]);

        activateChild(boxes);
        box->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), box);
        QList<QWidget *> visited;
        // Three presses from the middle window visit tstLast, tstFirst, then the text boxes going
        // forward, and tstFirst, tstLast, then the text boxes going back; the third press comes
        // round to the start.
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, mods);
            visited << active();
        }
        const QList<QWidget *> expected = back ? QList<QWidget *>{windows[0], windows[2], windows[1]}
                                               : QList<QWidget *>{windows[2], windows[0], windows[1]};
        QCOMPARE(visited, expected);
        // The first F6 step must reach the same window that Ctrl+Tab reached.
        QCOMPARE(visited.first(), byTab);
        QCOMPARE(QApplication::focusWidget(), box); // back where it was in that window
        QCOMPARE(boxes->line->text(), QString("12345"));
        QCOMPARE(boxes->text->toPlainText(), QString("some text"));
    }

    void ctrlXInATextBoxEndsTheProgramAndCutsNothing()
    {
        ProgramRun run;
        registry().registerFactory("tstTextBoxes", {}, [] { return new TextBoxWindow; });
        auto *w = static_cast<TextBoxWindow *>(registry().show("tstTextBoxes"));
        // A QPointer becomes null if the shut-down deletes the line edit, instead of being left
        // dangling.
        QPointer<QLineEdit> line = w->line;
        line->setFocus();
        line->selectAll();
        QGuiApplication::clipboard()->setText("before");
        QTest::keyClick(line, Qt::Key_X, Qt::ControlModifier);
        // Shut-down has begun as soon as the key has been handled, while the program's end comes
        // later.
        QVERIFY(registry().shuttingDown());
        QVERIFY(!run.main->isVisible());
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("before"));
        QTRY_COMPARE(run.services.endedWith, QList<int>{0});
    }

    void statusBarOnAndOff()
    {
        ProgramRun run;
        MDIQuillaby *m = run.main.get();
        choose(m, "mnuOptionStatusDisabled");
        // Choosing the item that is already checked leaves it checked.
        choose(m, "mnuOptionStatusDisabled"); // twice: still Disabled
        QVERIFY(menuItem(m, "mnuOptionStatusDisabled")->isChecked());
        QVERIFY(!menuItem(m, "mnuOptionStatusEnabled")->isChecked());
        QVERIFY(!m->statusBar()->isVisible());
        // Hints are written while the bar is hidden.
        auto *menu = registry().find<frmOpeningChoices>("frmOpeningChoices");
        QVERIFY(menu);
        // Hovering a Main Menu option writes its hint while the bar is hidden.
        hover(menu->optChoicePick4(), QPoint(5, 5));
        QCOMPARE(statusText(), QString("Another popular daily game"));
        choose(m, "mnuOptionStatusEnabled");
        choose(m, "mnuOptionStatusEnabled");
        QVERIFY(menuItem(m, "mnuOptionStatusEnabled")->isChecked());
        QVERIFY(!menuItem(m, "mnuOptionStatusDisabled")->isChecked());
        QVERIFY(m->statusBar()->isVisible());
        // The hint written while the bar was hidden is shown once the bar returns.
        QCOMPARE(m->statusLabel()->text(), QString("Another popular daily game"));
        // The empty status tips of the menus do not wipe the line.
        QStatusTipEvent tip{QString()};
        QCoreApplication::sendEvent(m, &tip);
        QCOMPARE(m->statusLabel()->text(), QString("Another popular daily game"));
        // The main window's empty background clears it.
        hover(m->mdiArea()->viewport(), QPoint(3, 3));
        QCOMPARE(statusText(), QString());
        QCOMPARE(m->statusLabel()->text(), QString());
    }

    void accessoriesThatFail_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        QTest::newRow("calculator") << "mnuOptionCalc" << "calc.exe"
            << "I can't find the Windows calculator (CALC.EXE). Make sure it's not layin' around where "
               "someone's gonna step on it and put it back in the Windows folder!";
        QTest::newRow("clock") << "mnuOptionsClock" << "clock.exe"
            << "I'd like to tell you what time it is but the clock isn't where it's suppose to be. "
               "Check the Windows folder for CLOCK.EXE. If it isn't there, buy a watch.";
        QTest::newRow("wordpad") << "mnuOptionsWordPad" << "write.exe"
            << "Well, it looks like you've been busy doin' a little disk cleaning! The Windows 95 "
               "version of WRITE.EXE isn't in the Windows folder where it should be. Can't bring up "
               "WordPad until it's put back (assuming WORDPAD.EXE hasn't been wiped out as well). "
               "You can use a different word processor if you prefer but it must be able to read "
               "and write in the RTF format (all the major ones do).";
    }
    void accessoriesThatFail()
    {
        QFETCH(QString, item);
        QFETCH(QString, file);
        QFETCH(QString, message);
        ProgramRun run;
        // A failed launch must neither open nor close any window.
        const QStringList before = registry().openWindows();
        choose(run.main, item);
        QCOMPARE(run.services.launcher.started, QStringList{file});
        QCOMPARE(run.services.messages.beeps, 1);
        QCOMPARE(run.services.messages.shown.size(), 1);
        const ShownMessage &box = run.services.messages.shown[0];
        // beepsBefore of 1 means the single beep came before the message box.
        QCOMPARE(box.beepsBefore, 1); // the beep first
        QCOMPARE(int(box.icon), int(MessageIcon::Exclamation));
        QCOMPARE(box.title, QString("Varnel 96"));
        QCOMPARE(box.text, message);
        QCOMPARE(int(box.buttons), int(MessageButtons::Ok));
        QCOMPARE(registry().openWindows(), before);
        QVERIFY(run.main->isVisible());

        // A launch that works shows nothing; every click starts another copy.
        run.services.launcher.succeed = true;
        choose(run.main, item);
        choose(run.main, item);
        QCOMPARE(run.services.launcher.started, (QStringList{file, file, file}));
        QCOMPARE(run.services.messages.shown.size(), 1);
        QCOMPARE(run.services.messages.beeps, 1);
    }

    void helpContentsOpensTheHelpFile_data()
    {
        QTest::addColumn<int>("screenTimeMs");
        QTest::newRow("after the welcome screen") << 20;
        // As on a slow machine: the welcome screen's time is over before it
        // has had its first turn; the main window still gets the keys.
        QTest::newRow("welcome screen over at once") << 0;
    }
    void helpContentsOpensTheHelpFile()
    {
        QFETCH(int, screenTimeMs);
        ProgramRun run(false);
        services().screenTimeMs = screenTimeMs;
        run.main->load();
        // The main window must be active before F1 is sent to it.
        QVERIFY(waitActive(run.main.get()));
        QTest::keyClick(run.main.get(), Qt::Key_F1);
        QTRY_COMPARE(run.services.help.opened, QStringList{"varnel.hlp"});
        // The menu item opens the same help file a second time.
        choose(run.main, "mnuHelpContents");
        QTRY_COMPARE(run.services.help.opened.size(), 2);
    }

    void aboutClosesTheOddsWindowsFirst()
    {
        ProgramRun run;
        // Clears the unload record left by earlier tests.
        StubWindow::unloads.clear();
        const QStringList odds{"frmKenoOdds", "frmPowerOdds", "frmPick3odds", "frmPick4Odds",
                               "frmPick5Odds", "frmPick6Odds"};
        for (const QString &name : odds)
            registry().registerFactory(name, {WindowKind::Child, Placement::TopEdgeCentredAcross},
                                       [name] { return new StubWindow(name); });
        // Three of the six are shown, in the order Pick 3, Keno, Pick 6.
        registry().show("frmPick3odds");
        registry().show("frmKenoOdds");
        registry().show("frmPick6Odds");
        // What is open while the about box is on view; its OK closes it.
        QVERIFY(whileModal("frmAbout", [&] { choose(run.main, "mnuHelpAbout"); }, [](QWidget *about) {
            g_openAtAbout = registry().openWindows();
            QTest::mouseClick(about->findChild<QPushButton *>("cmdAboutOK"), Qt::LeftButton);
        }));
        // The expected unload order follows the odds list above (Keno before Pick 3), not the
        // order in which the windows were shown.
        QCOMPARE(StubWindow::unloads, (QStringList{"frmKenoOdds", "frmPick3odds", "frmPick6Odds"}));
        // While About is up, only the Main Menu and About itself are open.
        QCOMPARE(g_openAtAbout, (QStringList{"frmOpeningChoices", "frmAbout"}));
        QVERIFY(!registry().find("frmAbout"));
        QVERIFY(registry().find("frmOpeningChoices"));
    }

    void disclaimerIsModal()
    {
        ProgramRun run;
        // whileModal acts only once the disclaimer is the active modal window.
        QVERIFY(whileModal("frmSplash", [&] { choose(run.main, "mnuHelpDisclaimer"); }, [](QWidget *disclaimer) {
            QTest::mouseClick(disclaimer->findChild<QPushButton *>("cmd3dOK"), Qt::LeftButton);
        }));
        QVERIFY(!registry().find("frmSplash"));
    }

    void exitPaths_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("File > Exit") << "menu";
        QTest::newRow("Ctrl+X") << "key";
        QTest::newRow("close box") << "close";
        QTest::newRow("Main Menu Exit") << "mainmenu";
        QTest::newRow("Pick 5 sub menu Exit") << "pick5";
        QTest::newRow("Pick 6 sub menu Exit") << "pick6";
    }
    void exitPaths()
    {
        QFETCH(QString, path);
        ProgramRun run;
        StubWindow::unloads.clear();
        // A 150 ms screen time keeps the exit screen short; its length is checked at the end.
        services().screenTimeMs = 150;
        // A tracker-like child that asks to save when it unloads.
        QStringList log;
        registry().registerFactory("tstTracker", {}, [] { return new StubWindow("tstTracker"); });
        registry().show("tstTracker");
        // Answers Yes to the save question the tracker asks.
        run.services.messages.answers = {MessageAnswer::Yes};
        // Logs each question; if the exit screen already exists when a question shows, that order
        // is logged as an error.
        run.services.messages.onShow = [&](const ShownMessage &m) {
            log << "question:" + m.title;
            if (registry().find("frmThanks"))
                log << "exit screen too early";
        };
        QObject::connect(registry().find("tstTracker"), &QObject::destroyed, [] {});
        // The stub asks from its unload.
        class Asking : public QObject
        {
        public:
            // Asks the save question when the tracker gets its Close event, and returns false so
            // the close goes on.
            bool eventFilter(QObject *, QEvent *e) override
            {
                if (e->type() == QEvent::Close)
                    showMessage(MessageIcon::Question, "Just Checking",
                                "There have been changes made. Do you want to save them?",
                                MessageButtons::YesNo);
                return false;
            }
        } asking;
        registry().find("tstTracker")->installEventFilter(&asking);

        QElapsedTimer sinceExit;
        sinceExit.start();
        if (path == "menu") {
            choose(run.main, "mnuFileExit");
        } else if (path == "key") {
            QTest::keyClick(run.main.get(), Qt::Key_X, Qt::ControlModifier);
        } else if (path == "close") {
            run.main->close();
        } else if (path == "mainmenu") {
            auto *menu = registry().find<frmOpeningChoices>("frmOpeningChoices");
            QTest::mouseClick(menu->cmdChoiceQuit(), Qt::LeftButton);
        } else {
            // Pick 5's sub menu opens from optChoicePick5, and Pick 6's (frmPick6Menu) from
            // optChoiceCash.
            const bool five = path == "pick5";
            auto *menu = registry().find<frmOpeningChoices>("frmOpeningChoices");
            QTest::mouseClick(five ? menu->optChoicePick5() : menu->optChoiceCash(), Qt::LeftButton);
            auto *sub = registry().find<GameSubMenu>(five ? "frmPick5Menu" : "frmPick6Menu");
            QVERIFY(sub);
            QTest::mouseClick(sub->quitButton(), Qt::LeftButton);
        }

        // Every exit path asks the tracker's question once, before the exit screen appears.
        QCOMPARE(log, QStringList{"question:Just Checking"});
        QVERIFY(registry().shuttingDown());
        QVERIFY(!run.main->isVisible());
        const QStringList open = registry().openWindows();
        QVERIFY(!open.contains("tstTracker"));
        QVERIFY(!open.contains("frmOpeningChoices"));
        QVERIFY(StubWindow::unloads.contains("tstTracker"));
        // After shut-down only the exit screen frmThanks is open, and it is visible.
        QCOMPARE(open, QStringList{"frmThanks"});
        QVERIFY(registry().find("frmThanks")->isVisible());
        // A second Exit does nothing more.
        run.main->close();
        QCOMPARE(log.size(), 1);
        // The program ends after the screen time, once.
        QTRY_COMPARE(run.services.endedWith, QList<int>{0});
        // The program ends no sooner than the 150 ms screen time after the exit began.
        QVERIFY2(sinceExit.elapsed() >= 150, qPrintable(QString::number(sinceExit.elapsed())));
        // The program must not end a second time.
        QVERIFY(!happens([&] { return run.services.endedWith.size() > 1; }));
        QCOMPARE(run.services.endedWith, QList<int>{0});
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
