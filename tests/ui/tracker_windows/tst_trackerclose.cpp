// Closing a Pick 3 tracker that holds a typed, unsaved draw, by every way a
// tracker closes: "Return to Game", File > Exit, the main window's close and
// the three end signals (sent to this very process, which watches them as the
// program does). The questions are real message boxes, answered by clicking
// their buttons while they are on view; the history files are real files.

#include "TrackerFixture.h"

#include "common/OtherCopy.h"

#include "generator_windows/GeneratorWindow.h"
#include "platform/EndSignals.h"
#include "platform/HistoryWait.h"
#include "platform/MessageService.h"
#include "platform/StatusHints.h"
#include "platform/TitleBars.h"
#include "tracker/HistoryLock.h"
#include "tracker_windows/TrackerSession.h"
#include "tracker_windows/WinnerEntryDialog.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTimer>
#include <QtTest/qtestspontaneevent.h>

#include <csignal>
#include <unistd.h>

namespace {

// How the tracker is closed.
enum class Closing { ReturnToGame, Exit, MainWindowClose, Sigterm, Sighup, Sigint };
// What goes wrong with the save that the close asks for.
enum class Fault { SaveFails, ReplaceDeclined };
// The button a screen reader presses just before a wait.
enum class Press { ReturnToGame, ClearAll, Restore, AddRemove, OtherStatTracker, OtherCheckBox, SameStatTracker };

const QString Question = QStringLiteral("There have been changes made. Do you want to save them?");
const QString ChangedQuestion = QStringLiteral(
    "The history file \"Pick3.vrn\" has been changed by another program, or another copy of "
    "Varnel 96, since the Tracker last read or saved it. Saving now replaces it with the "
    "Tracker's draws, and the changes made to it are lost. Do you want to save anyway?\n\n"
    "No keeps the file as it is, and the Tracker stays open with the new draws.");
const QString SaveFailedStart =
    QStringLiteral("The history file \"Pick3.vrn\" could not be saved: the file still holds the draws it had.\n\n");
const QString StillInTracker = QStringLiteral(
    "\n\nThe new draws are still in the Tracker, which stays open: save them again once the file can be "
    "written, or copy them with the right mouse button (or Shift+F10) on the list.");

int signalOf(Closing how)
{
    switch (how) {
    case Closing::Sigterm: return SIGTERM;
    case Closing::Sighup: return SIGHUP;
    case Closing::Sigint: return SIGINT;
    default: return 0;
    }
}

bool endsTheProgram(Closing how)
{
    return how != Closing::ReturnToGame;
}

// A message box as the user saw it.
struct SeenBox {
    QMessageBox::Icon icon;
    QString title;
    QString text;
};

// Answers the real message boxes as they come up, one scripted button each,
// and keeps what each showed. `whileUp` runs when a box is first on view,
// before it is answered.
class BoxAnswerer : public QObject
{
public:
    QList<QMessageBox::StandardButton> answers;
    QList<SeenBox> seen;
    std::function<void(QMessageBox *)> whileUp;
    // Every question answered Yes; the answers are for the other boxes.
    bool yesToQuestions = false;

    BoxAnswerer()
    {
        m_poll.setInterval(5);
        connect(&m_poll, &QTimer::timeout, this, [this] { answer(); });
        m_poll.start();
    }

    // The texts of boxes that stayed up a second after they were answered (then
    // hidden, so that a failing test ends).
    QStringList stuck;

    // Every scripted answer given, and no box left on view.
    bool done() const { return answers.isEmpty() && !qobject_cast<QMessageBox *>(QApplication::activeModalWidget()); }

private:
    void answer()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        if (box == m_current) {
            if (m_answered.elapsed() > 1000) {
                stuck << box->text();
                box->hide();
            }
            return;
        }
        m_current = box;
        m_answered.start();
        seen.append({box->icon(), box->windowTitle(), box->text()});
        if (whileUp)
            whileUp(box);
        // A box the script did not expect is answered No (or OK), so that a
        // failing test ends: the boxes seen tell what went wrong.
        const QMessageBox::StandardButton choice = yesToQuestions && box->button(QMessageBox::Yes) ? QMessageBox::Yes
            : !answers.isEmpty()                                                                  ? answers.takeFirst()
            : box->button(QMessageBox::No)                              ? QMessageBox::No
                                                                        : QMessageBox::Ok;
        if (QAbstractButton *button = box->button(choice))
            QTest::mouseClick(button, Qt::LeftButton);
    }

    QTimer m_poll;
    QPointer<QMessageBox> m_current;
    QElapsedTimer m_answered;
};

// A screen reader's or voice control's "press" on a button, or on a menu item (an
// action of the menu `control`): its accessibility action, which comes as no input
// event. Returns whether the press was taken: a button taken is down at once and
// clicked 100 ms later, a menu item triggered at once. A taken press is made to
// run nothing, so that a test of presses refused ends at once where they are not.
bool pressAccessibly(QWidget *control, QAction *item = nullptr)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control);
    for (int i = 0; item && face && i < face->childCount(); ++i)
        if (face->child(i)->object() == item)
            face = face->child(i);
    if (!face || !face->actionInterface() || (item && face->object() != item))
        return true; // nothing to press: counted as taken, so that the test fails
    QObject *pressed = item ? static_cast<QObject *>(item) : control;
    const bool wasBlocked = pressed->blockSignals(true);
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    auto *button = qobject_cast<QAbstractButton *>(control);
    const bool taken = item ? item->isEnabled() : button && button->isDown();
    if (!taken)
        pressed->blockSignals(wasBlocked);
    return taken;
}

// Ends every modal window other than a message box that comes up, keeping its name:
// a dialog opened inside a wait would hold the test in its loop.
class ModalWatch : public QObject
{
public:
    QStringList came;

    ModalWatch()
    {
        m_poll.setInterval(5);
        connect(&m_poll, &QTimer::timeout, this, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || qobject_cast<QMessageBox *>(modal) || !modal->isVisible())
                return;
            came << modal->objectName();
            unloadWindow(modal);
            modal->hide();
        });
        m_poll.start();
    }

private:
    QTimer m_poll;
};

} // namespace

Q_DECLARE_METATYPE(Closing)
Q_DECLARE_METATYPE(Fault)
Q_DECLARE_METATYPE(Press)

class TestTrackerClose : public WindowTestBase
{
    Q_OBJECT

public:
    TestTrackerClose() { lifetime = Lifetime::PerTest; }

private:
    QtMessageService m_realBoxes;

    // A Pick 3 tracker over a file of one draw, with a second draw typed in
    // through its Add/Remove dialog and not saved.
    TrackerWindow *trackerWithTypedDraw()
    {
        writeHistory("Pick3.vrn", QByteArray("123\r\n"));
        TrackerWindow *t = openTracker(WinnerFamily::Pick3);
        return t && typeDraw(t) ? t : nullptr;
    }

    // Types 456 into the tracker's Add/Remove dialog, adds it and closes the
    // dialog; whether the tracker shows it then.
    static bool typeDraw(TrackerWindow *t)
    {
        const bool typed = whileModal(
            trackerFamily(WinnerFamily::Pick3).entryName, [&] { click(t->addRemoveButton()); },
            [](QWidget *w) {
                auto *dialog = qobject_cast<WinnerEntryDialog *>(w);
                QTest::keyClicks(dialog->entryBox(), QStringLiteral("456"));
                click(dialog->addButton());
                click(dialog->closeButton());
            });
        return typed && t->display()->toPlainText().contains(QStringLiteral("4-5-6"));
    }

    // Closes the tracker the given way, as the user or the desktop does.
    void close(Closing how, TrackerWindow *t)
    {
        switch (how) {
        case Closing::ReturnToGame: click(t->returnButton()); break;
        case Closing::Exit: choose("mnuFileExit"); break;
        case Closing::MainWindowClose: main->close(); break;
        default: QCOMPARE(::kill(::getpid(), signalOf(how)), 0); break;
        }
    }

    // Runs the close with the boxes answered in turn; returns the boxes seen.
    QList<SeenBox> closeAnswering(Closing how, TrackerWindow *t, QList<QMessageBox::StandardButton> answers)
    {
        BoxAnswerer boxes;
        boxes.answers = answers;
        close(how, t);
        [&] { QTRY_VERIFY(boxes.done()); }();
        return boxes.seen;
    }

    // The program as a user finds it after a close that stopped.
    void stillRunningWithTheDraw(TrackerWindow *t)
    {
        QVERIFY(TrackerWindow::find(WinnerFamily::Pick3) == t);
        QVERIFY(t->isVisible());
        QVERIFY(t->display()->toPlainText().contains(QStringLiteral("4-5-6")));
        QVERIFY(main->isVisible());
        QVERIFY(!registry().shuttingDown());
        QVERIFY(!registry().find(WindowNames::Thanks));
        QVERIFY(!registry().find(WindowNames::Pick3)); // the generator is not back either
        QCOMPARE(services_->endedWith, QList<int>{});
    }

    // The window manager's close of the main window, as its close box sends it;
    // whether it was taken.
    bool windowManagerCloses()
    {
        QCloseEvent closeBox;
        QSpontaneKeyEvent::setSpontaneous(&closeBox);
        QCoreApplication::sendEvent(main->windowHandle(), &closeBox);
        return closeBox.isAccepted();
    }

    // File > Exit's item as a screen reader reaches it: a child of the File menu.
    QAccessibleInterface *exitItem()
    {
        auto *menu = main->findChild<QMenu *>(QStringLiteral("mnuFile"));
        QAccessibleInterface *file = QAccessible::queryAccessibleInterface(menu);
        for (int i = 0; file && i < file->childCount(); ++i)
            if (QAccessibleInterface *item = file->child(i); item->object() == menuItem(main, "mnuFileExit"))
                return item;
        return nullptr;
    }

    // Whether File > Exit, pressed through its accessible interface, was
    // triggered; the program's own handler is taken off it first, so that a
    // trigger ends nothing.
    bool exitTriggered()
    {
        QAction *exit = menuItem(main, "mnuFileExit");
        QObject::disconnect(exit, &QAction::triggered, main.get(), nullptr);
        QSignalSpy triggered(exit, &QAction::triggered);
        if (QAccessibleInterface *item = exitItem())
            item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTest::qWait(50); // taken, it is triggered from the event loop
        return triggered.count() > 0;
    }

    // The trackers on view, however they were opened.
    static QList<TrackerWindow *> trackersOnView()
    {
        QList<TrackerWindow *> trackers;
        for (QWidget *w : QApplication::allWidgets())
            if (auto *tracker = qobject_cast<TrackerWindow *>(w); tracker && tracker->isVisible())
                trackers << tracker;
        return trackers;
    }

private slots:
    void initTestCase() override
    {
        // This process stands for a program started normally: the three
        // signals at their default action, then watched as main() does.
        for (int s : {SIGTERM, SIGHUP, SIGINT})
            std::signal(s, SIG_DFL);
        watchEndSignals();
        WindowTestBase::initTestCase();
    }

    void init() override
    {
        WindowTestBase::init();
        services().messages = &m_realBoxes; // the program's own message boxes
    }

    void cleanup() override
    {
        // A tracker a failed test left with its draw is closed without a box.
        services().messages = &messages();
        messages().answers = {MessageAnswer::No, MessageAnswer::No};
        WindowTestBase::cleanup();
    }

    void failedOrDeclinedSaveStopsTheClose_data()
    {
        QTest::addColumn<Closing>("how");
        QTest::addColumn<Fault>("fault");
        const std::pair<const char *, Closing> ways[] = {
            {"Return to Game", Closing::ReturnToGame}, {"Exit", Closing::Exit},
            {"main window's close", Closing::MainWindowClose}, {"SIGTERM", Closing::Sigterm},
            {"SIGHUP", Closing::Sighup}, {"SIGINT", Closing::Sigint},
        };
        for (const auto &[name, how] : ways) {
            QTest::addRow("%s, save fails", name) << how << Fault::SaveFails;
            QTest::addRow("%s, replace declined", name) << how << Fault::ReplaceDeclined;
        }
    }
    void failedOrDeclinedSaveStopsTheClose()
    {
        QFETCH(Closing, how);
        QFETCH(Fault, fault);
        TrackerWindow *t = trackerWithTypedDraw();
        QVERIFY(t);
        const QString folderPath = folder->path();
        QByteArray onDisk;
        if (fault == Fault::SaveFails) {
            // The history folder goes away: the save has nowhere to write.
            QVERIFY(QDir(folderPath).removeRecursively());
            onDisk = "<missing>";
        } else {
            // Another copy of the program adds a draw meanwhile.
            onDisk = "123\r\n999\r\n";
            writeHistory("Pick3.vrn", onDisk);
        }

        // Yes to saving; then the save fails (OK), or No to replacing the file.
        const QList<SeenBox> seen = closeAnswering(
            how, t, {QMessageBox::Yes, fault == Fault::SaveFails ? QMessageBox::Ok : QMessageBox::No});
        // The tracker, its draw and the program are still there; the file is untouched.
        stillRunningWithTheDraw(t);
        QCOMPARE(readHistory("Pick3.vrn"), onDisk);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(seen.size(), 2);
        QCOMPARE(seen[0].text, Question);
        QCOMPARE(seen[0].title, QStringLiteral("Just Checking"));
        QCOMPARE(seen[0].icon, QMessageBox::Question);
        QCOMPARE(seen[1].icon, QMessageBox::Warning);
        if (fault == Fault::SaveFails) {
            QCOMPARE(seen[1].title, QStringLiteral("Save Failed"));
            QVERIFY2(seen[1].text.startsWith(SaveFailedStart), qPrintable(seen[1].text));
            QVERIFY2(seen[1].text.endsWith(StillInTracker), qPrintable(seen[1].text));
        } else {
            QCOMPARE(seen[1].title, QStringLiteral("Just Checking"));
            QCOMPARE(seen[1].text, ChangedQuestion);
        }

        // The folder is back (or the user agrees to replace the file): the
        // same close asks again, and this time the draws reach the disk.
        if (fault == Fault::SaveFails)
            QVERIFY(QDir().mkpath(folderPath));
        QList<QMessageBox::StandardButton> answers{QMessageBox::Yes};
        if (fault == Fault::ReplaceDeclined)
            answers << QMessageBox::Yes;
        QPointer<TrackerWindow> open = t;
        QCOMPARE(closeAnswering(how, t, answers).size(), answers.size());
        QCOMPARE(readHistory("Pick3.vrn"), QByteArray("123\r\n456\r\n"));
        QTRY_VERIFY(!open);
        if (endsTheProgram(how)) {
            QVERIFY(!main->isVisible());
            QCOMPARE(registry().openWindows(), QStringList{WindowNames::Thanks});
            QTRY_COMPARE(services_->endedWith, QList<int>{0});
        } else {
            QVERIFY(registry().find(WindowNames::Pick3));
            QCOMPARE(services_->endedWith, QList<int>{});
        }
    }

    // The tracker opened while another copy kept the folder locked: its load
    // failed and it shows no draws. A draw typed then and saved (by Save, or
    // by Yes as the tracker closes) never replaces the draws it never read,
    // and no question suggests it might: the save fails and says what to do,
    // the typed draw stays in the tracker, and the file keeps its draws.
    void loadThatFoundTheFolderLockedNeverReplacesTheFile_data()
    {
        QTest::addColumn<bool>("closing");
        QTest::newRow("Save") << false;
        QTest::newRow("Return to Game") << true;
    }
    void loadThatFoundTheFolderLockedNeverReplacesTheFile()
    {
        QFETCH(bool, closing);
        const Patience patience(std::chrono::milliseconds(200));
        const QByteArray history("111\r\n222\r\n333\r\n");
        writeHistory("Pick3.vrn", history);
        OtherCopyHoldingTheLock other(folder->path());
        QVERIFY(other.holds());

        BoxAnswerer boxes;
        // Any question is answered Yes, as a user who has just seen the other
        // copy save would: nothing may be replaced all the same.
        boxes.yesToQuestions = true;
        boxes.answers = {QMessageBox::Ok, QMessageBox::Ok};
        TrackerWindow *t = openTracker(WinnerFamily::Pick3);
        QVERIFY(t);
        QTRY_COMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen[0].title, QStringLiteral("Load Failed"));
        QVERIFY2(boxes.seen[0].text.contains(QStringLiteral("locked for too long")), qPrintable(boxes.seen[0].text));
        QVERIFY(!t->display()->toPlainText().contains(QStringLiteral("1-1-1")));
        QVERIFY(!QGuiApplication::overrideCursor()); // the wait is over, and so is its cursor
        other.letGo();

        QVERIFY(typeDraw(t));
        if (closing)
            click(t->returnButton());
        else
            click(t->saveButton());
        QTRY_VERIFY(boxes.seen.size() >= (closing ? 3 : 2));
        QTRY_VERIFY(!QApplication::activeModalWidget());

        QCOMPARE(readHistory("Pick3.vrn"), history);
        const SeenBox &failed = boxes.seen.last();
        QCOMPARE(boxes.seen.size(), closing ? 3 : 2); // no question about a changed file
        QCOMPARE(failed.title, QStringLiteral("Save Failed"));
        QCOMPARE(failed.icon, QMessageBox::Warning);
        QVERIFY2(failed.text.startsWith(SaveFailedStart + QStringLiteral("It holds draws that the Tracker has not read")),
                 qPrintable(failed.text));
        QVERIFY2(failed.text.endsWith(QStringLiteral("then add the new draws again.")), qPrintable(failed.text));
        QVERIFY(TrackerWindow::find(WinnerFamily::Pick3) == t);
        QVERIFY(t->display()->toPlainText().contains(QStringLiteral("4-5-6")));

        // The way out the message gives: Restore Entries reads the file.
        boxes.answers = {};
        click(t->restoreButton());
        QTRY_VERIFY(t->display()->toPlainText().contains(QStringLiteral("1-1-1")));
        QVERIFY(t->display()->toPlainText().contains(QStringLiteral("3-3-3")));
    }

    // While Save waits for the lock another copy holds, the program goes on: a timer
    // runs, the status bar says what is waited for (whatever the pointer crosses),
    // the pointer is busy. Save clicked again (as a screen reader's action would)
    // and the main window's close box start nothing; an end signal is taken once the
    // wait is over. Once the other copy lets go, the one save goes through.
    void waitForTheLockKeepsTheProgramGoing_data()
    {
        QTest::addColumn<bool>("endSignal");
        QTest::newRow("clicks and a close") << false;
        QTest::newRow("clicks, a close and an end signal") << true;
    }
    void waitForTheLockKeepsTheProgramGoing()
    {
        QFETCH(bool, endSignal);
        const Patience patience(std::chrono::milliseconds(3000));
        TrackerWindow *t = trackerWithTypedDraw();
        QVERIFY(t);
        setStatusText(QStringLiteral("before"));
        BoxAnswerer boxes;
        boxes.answers = {QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok}; // none should come
        OtherCopyHoldingTheLock other(folder->path());
        QVERIFY(other.holds());

        bool ran = false;
        bool underway = false;
        bool busyPointer = false;
        bool greyed = false;
        QString status;
        t->saveButton()->setFocus();
        QTimer::singleShot(300, main.get(), [&] {
            ran = true;
            underway = historyWaitUnderway();
            // Every control and menu item greyed, but for the status bar that tells why.
            greyed = !t->saveButton()->isEnabled() && !t->display()->isEnabled() && !main->menuBar()->isEnabled()
                && !menuItem(main, "mnuFileExit")->isEnabled() && main->statusBar()->isEnabled();
            busyPointer = QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
            moveOver(t->addRemoveButton()); // its hint does not cover what is waited for
            status = statusText();
            t->saveButton()->click();
            windowManagerCloses();
            if (endSignal)
                ::kill(::getpid(), SIGTERM);
            QTest::qWait(300); // still waiting: the second save would wait too
            other.letGo();
        });
        QElapsedTimer clicked;
        clicked.start();
        click(t->saveButton());
        QVERIFY(ran);
        QVERIFY(underway);
        QVERIFY(greyed);
        QVERIFY(busyPointer);
        QCOMPARE(status, QStringLiteral("Waiting for another program to finish with the history file "
                                        "\"Pick3.vrn\"..."));
        QVERIFY(!historyWaitUnderway());
        QVERIFY(!QGuiApplication::overrideCursor());
        QVERIFY(t->saveButton()->isEnabled() && main->menuBar()->isEnabled());
        QVERIFY(menuItem(main, "mnuFileExit")->isEnabled());
        QCOMPARE(main->focusWidget(), t->saveButton()); // where it was
        QMdiSubWindow *sub = WindowRegistry::subWindowOf(t);
        QVERIFY(sub && sub->mdiArea()->activeSubWindow() == sub);
        QCOMPARE(readHistory("Pick3.vrn"), QByteArray("123\r\n456\r\n"));
        QCOMPARE(boxes.seen.size(), 0); // no failure, no second save waiting in vain
        if (endSignal) {
            QTRY_COMPARE(services_->endedWith, QList<int>{0}); // after the wait, with nothing to ask
            QCOMPARE(boxes.seen.size(), 0);
        } else {
            QCOMPARE(statusText(), QStringLiteral("before"));
            moveOver(t->addRemoveButton()); // the hints are back
            QCOMPARE(statusText(), QString::fromLatin1(TrackerTexts::AddHint));
            QTest::qWait(50);
            QVERIFY(main->isVisible());
            QVERIFY(TrackerWindow::find(WinnerFamily::Pick3) == t);
            QCOMPARE(services_->endedWith, QList<int>{});
        }
    }

    // Nothing starts inside a wait, by any route. While a Save waits for the lock
    // another copy holds, or a tracker's opening does, a screen reader's press on
    // every button that edits the list, loads, saves, closes or opens a window (the
    // tracker's, another generator's Stat-Tracker) and on File > Exit does nothing,
    // and neither does the window manager's close box. Once the other copy lets go,
    // the one load or save goes through, one tracker is open, its controls work, the
    // status bar no longer speaks of the wait, and the main window's close ends the
    // program.
    void nothingStartsInsideAWait_data()
    {
        QTest::addColumn<bool>("opening");
        QTest::newRow("a save") << false;
        QTest::newRow("a tracker's opening") << true;
    }
    void nothingStartsInsideAWait()
    {
        QFETCH(bool, opening);
        const Patience patience(std::chrono::milliseconds(5000));
        TrackerWindow *t = nullptr;
        QPointer<QWidget> generator;
        QPushButton *stat = nullptr;
        if (opening) {
            writeHistory("Pick3.vrn", QByteArray("111\r\n"));
            generator = registry().show(WindowNames::Pick3);
        } else {
            t = trackerWithTypedDraw();
            QVERIFY(t);
            generator = registry().show(WindowNames::Pick4); // its Stat-Tracker would load a file
            QVERIFY(registry().show(WindowNames::Pick3Tracker) == t);
        }
        QVERIFY(generator);
        stat = generator->findChild<QPushButton *>(statButtonOf(opening ? WinnerFamily::Pick3 : WinnerFamily::Pick4));
        QVERIFY(stat);
        // The hint of the button the user clicks is on the status bar as the wait begins.
        moveOver(opening ? static_cast<QWidget *>(stat) : t->saveButton());
        const QString hint = statusText();
        QVERIFY(!hint.isEmpty());
        BoxAnswerer boxes;
        ModalWatch dialogs;
        OtherCopyHoldingTheLock other(folder->path());
        QVERIFY(other.holds());

        const QString waiting = QStringLiteral(
            "Waiting for another program to finish with the history file \"Pick3.vrn\"...");
        QString status;
        bool tried = false;
        QStringList taken;
        QTimer::singleShot(300, main.get(), [&] {
            status = statusText();
            QList<QWidget *> controls{stat, stat, stat};
            if (t)
                controls << t->addRemoveButton() << t->clearAllButton() << t->restoreButton() << t->saveButton()
                         << t->returnButton();
            for (QWidget *control : controls)
                if (pressAccessibly(control))
                    taken << control->objectName();
            auto *file = main->findChild<QMenu *>(QStringLiteral("mnuFile"));
            if (pressAccessibly(file, menuItem(main, "mnuFileExit")))
                taken << QStringLiteral("mnuFileExit");
            windowManagerCloses();
            QTest::qWait(300); // a press's click comes 100 ms after it
            tried = true;
            other.letGo();
        });
        // Clicked from the event loop, as a user's click comes: the generator the
        // opening leaves is deleted once the loop is back, not inside the wait.
        bool clicked = false;
        QTimer::singleShot(0, main.get(), [&] {
            click(opening ? static_cast<QWidget *>(stat) : t->saveButton());
            clicked = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(clicked, 20000);
        QVERIFY(tried);
        QCOMPARE(taken, QStringList());
        QCOMPARE(status, waiting);
        QVERIFY(!historyWaitUnderway());
        QCOMPARE(dialogs.came, QStringList());
        QCOMPARE(boxes.seen.size(), 0);

        QTest::qWait(200); // nothing comes afterwards either
        QCOMPARE(dialogs.came, QStringList());
        QCOMPARE(boxes.seen.size(), 0);
        const QList<TrackerWindow *> trackers = trackersOnView();
        QCOMPARE(trackers.size(), 1);
        t = TrackerWindow::find(WinnerFamily::Pick3);
        QCOMPARE(trackers[0], t);
        QVERIFY(!TrackerWindow::find(WinnerFamily::Pick4));
        QCOMPARE(t->display()->toPlainText().contains(QStringLiteral("1-1-1")), opening);
        QCOMPARE(readHistory("Pick3.vrn"), QByteArray(opening ? "111\r\n" : "123\r\n456\r\n"));
        QVERIFY(t->saveButton()->isEnabled());
        QVERIFY(menuItem(main, "mnuFileExit")->isEnabled());
        if (opening)
            QVERIFY(statusText() != waiting); // the generator that showed the hint is gone
        else
            QCOMPARE(statusText(), hint);
        QVERIFY(!QGuiApplication::overrideCursor());

        // The window manager's close box works again: nothing is unsaved, and the
        // program ends.
        QVERIFY(windowManagerCloses());
        QTRY_COMPARE(services_->endedWith, QList<int>{0});
        QCOMPARE(boxes.seen.size(), 0);
    }

    // A press already under way as a wait begins is dropped, neither done inside
    // the wait nor after it. A screen reader's press shows the button down at once
    // and clicks it 100 ms later: here each button is so pressed and, at once, Save
    // clicked (or the same Stat-Tracker, which opens the tracker) while another copy
    // holds the lock. The one save (or opening) goes through, and nothing the press
    // would have done happens: no question, dialog or second tracker, the list and
    // the file as the save left them, and the tracker open.
    void pressUnderWayIsDropped_data()
    {
        QTest::addColumn<Press>("press");
        QTest::newRow("Return to Game") << Press::ReturnToGame;
        QTest::newRow("Clear All") << Press::ClearAll;
        QTest::newRow("Restore Entries") << Press::Restore;
        QTest::newRow("Add/Remove") << Press::AddRemove;
        QTest::newRow("another generator's Stat-Tracker") << Press::OtherStatTracker;
        QTest::newRow("another generator's check box") << Press::OtherCheckBox;
        QTest::newRow("the Stat-Tracker then clicked") << Press::SameStatTracker;
    }
    void pressUnderWayIsDropped()
    {
        QFETCH(Press, press);
        const bool opening = press == Press::SameStatTracker;
        const Patience patience(std::chrono::milliseconds(5000));
        TrackerWindow *t = nullptr;
        QPointer<QAbstractButton> pressed;
        if (opening) {
            writeHistory("Pick3.vrn", QByteArray("111\r\n"));
            QWidget *generator = registry().show(WindowNames::Pick3);
            QVERIFY(generator);
            pressed = generator->findChild<QPushButton *>(statButtonOf(WinnerFamily::Pick3));
        } else {
            t = trackerWithTypedDraw();
            QVERIFY(t);
            switch (press) {
            case Press::ReturnToGame: pressed = t->returnButton(); break;
            case Press::ClearAll: pressed = t->clearAllButton(); break;
            case Press::Restore: pressed = t->restoreButton(); break;
            case Press::AddRemove: pressed = t->addRemoveButton(); break;
            default: {
                auto *generator = qobject_cast<GeneratorWindow *>(registry().show(WindowNames::Pick4));
                QVERIFY(generator);
                if (press == Press::OtherCheckBox)
                    pressed = generator->multipleCheck(); // checked, it would open a selections window
                else
                    pressed = generator->findChild<QPushButton *>(statButtonOf(WinnerFamily::Pick4));
                QVERIFY(registry().show(WindowNames::Pick3Tracker) == t);
            }
            }
        }
        QVERIFY(pressed);
        QAbstractButton *clicked = opening ? pressed.data() : t->saveButton();
        BoxAnswerer boxes;
        ModalWatch dialogs;
        OtherCopyHoldingTheLock other(folder->path());
        QVERIFY(other.holds());

        QTimer::singleShot(300, main.get(), [&] { other.letGo(); }); // from inside the wait
        bool takenAsAPress = false;
        bool done = false;
        // Pressed and clicked from the event loop, as they come to the program.
        QTimer::singleShot(0, main.get(), [&] {
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(pressed);
            if (face && face->actionInterface())
                face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            takenAsAPress = pressed->isDown(); // down, its click to come
            click(clicked);
            done = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(done, 20000);
        QVERIFY(takenAsAPress);
        QVERIFY(!historyWaitUnderway());
        QTest::qWait(300); // the press's click would have come by now
        QCOMPARE(boxes.seen.size(), 0);
        QCOMPARE(boxes.stuck, QStringList());
        QCOMPARE(dialogs.came, QStringList());
        const QList<TrackerWindow *> trackers = trackersOnView();
        QCOMPARE(trackers.size(), 1);
        t = TrackerWindow::find(WinnerFamily::Pick3);
        QCOMPARE(trackers[0], t);
        QVERIFY(!TrackerWindow::find(WinnerFamily::Pick4));
        QCOMPARE(readHistory("Pick3.vrn"), QByteArray(opening ? "111\r\n" : "123\r\n456\r\n"));
        QVERIFY(t->display()->toPlainText().contains(QString::fromLatin1(opening ? "1-1-1" : "4-5-6")));
        QVERIFY(!t->session()->book().changed(services().clock->now().date())); // closing asks nothing
        if (pressed)
            QVERIFY(!pressed->isDown() && !pressed->isChecked());
        QVERIFY(!registry().find(WindowNames::Pick4Multiple));
    }

    // Nothing acts behind the tracker's own modal windows, by a screen reader's
    // press either: with its Add/Remove dialog or Clear All's question up, "Return
    // to Game", "Clear All" and File > Exit are pressed through their accessible
    // interfaces, and refused, with no button shown down; the window on top still
    // answers a screen reader (Add pressed the same way stores the draw). The
    // tracker is still there, lists what the modal window did, and saves it.
    void nothingActsBehindTheTrackersModalWindow_data()
    {
        QTest::addColumn<bool>("question");
        QTest::newRow("Add/Remove dialog") << false;
        QTest::newRow("Clear All's question, answered Yes") << true;
    }
    void nothingActsBehindTheTrackersModalWindow()
    {
        QFETCH(bool, question);
        writeHistory("Pick3.vrn", QByteArray("123\r\n"));
        TrackerWindow *t = openTracker(WinnerFamily::Pick3);
        QVERIFY(t);
        QPointer<TrackerWindow> tracker = t;
        QStringList taken;
        QStringList offered;
        // From the event loop inside the modal window's, as a reader's calls come.
        const auto pressBehind = [&] {
            for (QAbstractButton *button : {t->returnButton(), t->clearAllButton()}) {
                QAccessibleInterface *face = QAccessible::queryAccessibleInterface(button);
                if (!face->actionInterface()->actionNames().isEmpty())
                    offered << button->objectName();
            }
            for (QAbstractButton *button : {t->returnButton(), t->clearAllButton()})
                if (pressAccessibly(button))
                    taken << button->objectName();
            if (exitTriggered())
                taken << QStringLiteral("mnuFileExit");
            QTest::qWait(300); // a press's click comes 100 ms after it
        };
        if (question) {
            BoxAnswerer boxes;
            boxes.answers = {QMessageBox::Yes};
            boxes.whileUp = [&](QMessageBox *) { pressBehind(); };
            click(t->clearAllButton());
            QTRY_VERIFY(boxes.done());
            QCOMPARE(boxes.seen.size(), 1);
        } else {
            QVERIFY(whileModal(
                trackerFamily(WinnerFamily::Pick3).entryName, [&] { click(t->addRemoveButton()); },
                [&](QWidget *w) {
                    pressBehind();
                    auto *dialog = qobject_cast<WinnerEntryDialog *>(w);
                    QTest::keyClicks(dialog->entryBox(), QStringLiteral("456"));
                    QAccessible::queryAccessibleInterface(dialog->addButton())
                        ->actionInterface()
                        ->doAction(QAccessibleActionInterface::pressAction());
                    QTRY_VERIFY(dialog->entryBox()->text().isEmpty()); // added
                    click(dialog->closeButton());
                }));
        }
        QCOMPARE(taken, QStringList());
        QCOMPARE(offered, QStringList());
        QVERIFY(tracker);
        QCOMPARE(TrackerWindow::find(WinnerFamily::Pick3), t);
        QVERIFY(t->isVisible() && main->isVisible());
        QVERIFY(!t->returnButton()->isDown());
        const QString listing = t->display()->toPlainText();
        QCOMPARE(listing.contains(QStringLiteral("1-2-3")), false == question);
        QCOMPARE(listing.contains(QStringLiteral("4-5-6")), !question);
        click(t->saveButton());
        QCOMPARE(readHistory("Pick3.vrn"), QByteArray(question ? "" : "123\r\n456\r\n"));
        // Unblocked, the same presses act again.
        QVERIFY(!QAccessible::queryAccessibleInterface(t->returnButton())->actionInterface()->actionNames().isEmpty());
    }

    // File > Exit pressed by a screen reader: the reader's call returns before the
    // question the Exit asks comes up (it is not held until the question is
    // answered, unable to read it), and the Exit then goes on as the menu's.
    void menuPressReturnsBeforeItsQuestion()
    {
        TrackerWindow *t = trackerWithTypedDraw();
        QVERIFY(t);
        BoxAnswerer boxes;
        boxes.answers = {QMessageBox::Yes};
        QAccessibleInterface *exit = exitItem();
        QVERIFY(exit);
        exit->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(boxes.seen.size(), 0);
        QTRY_COMPARE(services_->endedWith, QList<int>{0});
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen[0].text, Question);
        QCOMPARE(readHistory("Pick3.vrn"), QByteArray("123\r\n456\r\n"));
    }

    // A press's click still to come as a modal window comes up is dropped: "Return
    // to Game" pressed by a screen reader, then "Add/Remove" clicked at once, its
    // dialog up before the press's click; that click never comes, inside the
    // dialog or after it.
    void pressJustBeforeAModalWindowNeverClicks()
    {
        writeHistory("Pick3.vrn", QByteArray("123\r\n"));
        TrackerWindow *t = openTracker(WinnerFamily::Pick3);
        QVERIFY(t);
        QPointer<TrackerWindow> tracker = t;
        BoxAnswerer boxes;
        QSignalSpy clicks(t->returnButton(), &QAbstractButton::clicked);
        bool pressed = false;
        QVERIFY(whileModal(
            trackerFamily(WinnerFamily::Pick3).entryName,
            [&] {
                QAccessible::queryAccessibleInterface(t->returnButton())
                    ->actionInterface()
                    ->doAction(QAccessibleActionInterface::pressAction());
                pressed = t->returnButton()->isDown(); // taken: its click 100 ms away
                click(t->addRemoveButton());
            },
            [&](QWidget *w) {
                QTest::qWait(300);
                auto *dialog = qobject_cast<WinnerEntryDialog *>(w);
                QTest::keyClicks(dialog->entryBox(), QStringLiteral("456"));
                click(dialog->addButton());
                click(dialog->closeButton());
            }));
        QVERIFY(pressed);
        QTest::qWait(300);
        QCOMPARE(clicks.count(), 0);
        QVERIFY(tracker);
        QCOMPARE(TrackerWindow::find(WinnerFamily::Pick3), t);
        QVERIFY(!t->returnButton()->isDown());
        QVERIFY(t->display()->toPlainText().contains(QStringLiteral("4-5-6")));
        QCOMPARE(boxes.seen.size(), 0); // no "changes made" question: no close began
        QVERIFY(!registry().find(WindowNames::Pick3));
    }

    // Whatever asks a tracker to close while a handler of its own waits in a
    // modal loop (here the program's own unload, from inside Clear All's
    // question), the tracker stays; and a window the program unloads inside a
    // modal loop (the Pick 4 generator, behind that question) is gone from view
    // at once but deleted only once the loop has returned.
    void noWindowGoesUnderItsOwnHandler()
    {
        writeHistory("Pick3.vrn", QByteArray("123\r\n"));
        QPointer<QWidget> generator = registry().show(WindowNames::Pick4);
        TrackerWindow *t = openTracker(WinnerFamily::Pick3);
        QVERIFY(t && generator);
        QPointer<TrackerWindow> tracker = t;
        bool trackerUnloaded = true;
        bool generatorKept = false;
        BoxAnswerer boxes;
        boxes.answers = {QMessageBox::Yes};
        boxes.whileUp = [&](QMessageBox *) {
            trackerUnloaded = registry().unload(t);
            unloadWindow(generator);
            deleteUnloaded();
            generatorKept = generator && !generator->isVisible() && !registry().find(WindowNames::Pick4);
        };
        click(t->clearAllButton());
        QTRY_VERIFY(boxes.done());
        QVERIFY(!trackerUnloaded);
        QVERIFY(generatorKept);
        QTRY_VERIFY(!generator);
        QVERIFY(tracker);
        QCOMPARE(TrackerWindow::find(WinnerFamily::Pick3), t);
        QVERIFY(!t->display()->toPlainText().contains(QStringLiteral("1-2-3"))); // cleared after Yes
    }

    // A tracker is never closed while its own load or save is under way: asked to
    // unload (as "Return to Game" does), to close (as its frame's close box does),
    // or as the program ends, during its Save's wait for another copy's lock, it
    // stays; the save goes through, and the tracker closes afterwards as usual.
    void trackerStaysWhileItsSaveWaits_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("unloaded") << 0;
        QTest::newRow("its frame closed") << 1;
        QTest::newRow("the program ending") << 2;
    }
    void trackerStaysWhileItsSaveWaits()
    {
        QFETCH(int, how);
        const Patience patience(std::chrono::milliseconds(5000));
        TrackerWindow *t = trackerWithTypedDraw();
        QVERIFY(t);
        click(t->saveButton()); // nothing unsaved: closing would ask nothing
        QCOMPARE(readHistory("Pick3.vrn"), QByteArray("123\r\n456\r\n"));
        BoxAnswerer boxes;
        OtherCopyHoldingTheLock other(folder->path());
        QVERIFY(other.holds());
        QPointer<TrackerWindow> tracker = t;
        bool closed = true;
        QTimer::singleShot(200, main.get(), [&] {
            switch (how) {
            case 0: closed = unloadWindow(t); break;
            case 1: closed = WindowRegistry::subWindowOf(t)->close(); break;
            default:
                registry().beginShutdown();
                closed = registry().unloadAll();
                registry().cancelShutdown();
            }
            other.letGo();
        });
        click(t->saveButton());
        QVERIFY(!closed);
        QTest::qWait(100);
        QVERIFY(tracker && tracker->isVisible());
        QVERIFY(TrackerWindow::find(WinnerFamily::Pick3) == t);
        QCOMPARE(boxes.seen.size(), 0);
        click(t->returnButton());
        QTRY_VERIFY(!tracker);
        QVERIFY(registry().find(WindowNames::Pick3));
    }

    // A tracker is never closed while its opening load waits for another copy's
    // lock, though no handler of its own runs then: asked to close meanwhile,
    // as a shut-down asks each window, it stays. Once the other copy lets go,
    // the tracker opens with the file's draws, its book keeps them (a draw
    // added is saved after them), and it closes afterwards as usual.
    void trackerStaysWhileItsOpeningLoadWaits()
    {
        const Patience patience(std::chrono::milliseconds(5000));
        writeHistory("Pick3.vrn", QByteArray("123\r\n"));
        BoxAnswerer boxes;
        OtherCopyHoldingTheLock other(folder->path());
        QVERIFY(other.holds());
        QPointer<TrackerWindow> opening;
        bool waited = false;
        bool closed = true;
        QTimer::singleShot(200, main.get(), [&] {
            waited = historyWaitUnderway();
            for (QWidget *w : QApplication::allWidgets())
                if (auto *tracker = qobject_cast<TrackerWindow *>(w))
                    opening = tracker;
            if (opening)
                closed = opening->close();
            other.letGo();
        });
        TrackerWindow *t = openTracker(WinnerFamily::Pick3);
        QVERIFY(waited);
        QVERIFY(opening);
        QVERIFY(!closed);
        QCOMPARE(t, opening.data());
        QVERIFY(t->isVisible());
        QVERIFY(TrackerWindow::find(WinnerFamily::Pick3) == t);
        QVERIFY(t->display()->toPlainText().contains(QStringLiteral("1-2-3")));
        QCOMPARE(boxes.seen.size(), 0);

        QVERIFY(typeDraw(t));
        click(t->saveButton());
        QCOMPARE(readHistory("Pick3.vrn"), QByteArray("123\r\n456\r\n"));
        click(t->returnButton());
        QTRY_VERIFY(!opening);
        QVERIFY(registry().find(WindowNames::Pick3));
        QCOMPARE(boxes.seen.size(), 0);
    }

    // The program's own closes go on inside a wait: a box that something shows
    // meanwhile (the failure of a load or save inside it, say) can be answered and
    // returns, by its buttons and by its title bar's close box; the window
    // manager's close of the main window is still refused.
    void boxShownInsideAWaitReturns_data()
    {
        QTest::addColumn<bool>("question");
        QTest::newRow("a question answered Yes") << true;
        QTest::newRow("an OK box closed by its close box") << false;
    }
    void boxShownInsideAWaitReturns()
    {
        QFETCH(bool, question);
        const Patience patience(std::chrono::milliseconds(5000));
        TrackerWindow *t = trackerWithTypedDraw();
        QVERIFY(t);
        OtherCopyHoldingTheLock other(folder->path());
        QVERIFY(other.holds());
        // A box that does not close is hidden after a second, so that a failing test ends.
        QTimer watchdog;
        watchdog.setInterval(1000);
        QStringList stuck;
        connect(&watchdog, &QTimer::timeout, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                stuck << box->text();
                box->hide();
            }
        });

        bool answered = false;
        bool returned = false;
        bool underway = false;
        bool refused = false;
        MessageAnswer answer = MessageAnswer::No;
        QTimer::singleShot(200, main.get(), [&] {
            QTimer::singleShot(0, main.get(), [&] {
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                if (!box)
                    return;
                if (question) {
                    click(box->button(QMessageBox::Yes));
                } else if (auto *bar = box->findChild<DrawnTitleBar *>()) {
                    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->closeBoxRect().center());
                }
                answered = true;
            });
            watchdog.start();
            underway = historyWaitUnderway();
            answer = question ? showMessage(MessageIcon::Question, QStringLiteral("Just Checking"),
                                            QStringLiteral("A question?"), MessageButtons::YesNo, MessageAnswer::No)
                              : showMessage(MessageIcon::Exclamation, QStringLiteral("Load Failed"),
                                            QStringLiteral("A failure."));
            returned = true;
            watchdog.stop();
            refused = !windowManagerCloses() && main->isVisible();
            other.letGo();
        });
        click(t->saveButton());
        QVERIFY(underway);
        QVERIFY(answered);
        QVERIFY(returned);
        QCOMPARE(stuck, QStringList());
        QCOMPARE(answer, question ? MessageAnswer::Yes : MessageAnswer::Ok);
        QVERIFY(refused);
        QCOMPARE(readHistory("Pick3.vrn"), QByteArray("123\r\n456\r\n"));
        QTest::qWait(50);
        QVERIFY(main->isVisible());
        QCOMPARE(services_->endedWith, QList<int>{});
    }

    // Input that reaches the program in the last moment of a wait, once its last
    // pause is over and before the windows come back, is dropped too: here a click
    // on Save queued after the last pause (the other copy has let go by then) does
    // not save a second time.
    void clickInTheLastMomentOfAWaitIsDropped()
    {
        const Patience patience(std::chrono::milliseconds(5000));
        TrackerWindow *t = trackerWithTypedDraw();
        QVERIFY(t);
        OtherCopyHoldingTheLock other(folder->path());
        QVERIFY(other.holds());
        // The program's own wait, as the Save sets it, with the click queued as the
        // pause in which the other copy lets go ends.
        const HistoryWaitScope programWait;
        const HistoryLockWait program = historyLockWait();
        QElapsedTimer waiting;
        bool queued = false;
        setHistoryLockWait({.began = program.began,
                            .pause = [&](std::chrono::milliseconds time) {
                                program.pause(time);
                                if (queued || waiting.elapsed() < 300)
                                    return;
                                other.letGo();
                                QPushButton *save = t->saveButton();
                                const QPointF at(5, 5);
                                const QPointF global = save->mapToGlobal(at);
                                for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
                                    QCoreApplication::postEvent(save, new QMouseEvent(type, at, global, Qt::LeftButton,
                                                                                      Qt::LeftButton, Qt::NoModifier));
                                queued = true;
                            },
                            .ended = program.ended});
        QSignalSpy saves(t->saveButton(), &QPushButton::clicked);
        waiting.start();
        click(t->saveButton());
        QVERIFY(queued);
        QTest::qWait(200);
        QCOMPARE(saves.size(), 1);
        QCOMPARE(readHistory("Pick3.vrn"), QByteArray("123\r\n456\r\n"));
        // Once the wait is over, a click saves again.
        click(t->saveButton());
        QCOMPARE(saves.size(), 2);
    }

    // A save that gave up waiting for another copy's lock says how long it waited,
    // that the draws are still in the Tracker and not saved, and what to do; the
    // Tracker keeps them (closing, it stays open), and once the other copy is done
    // the same way saves them.
    void saveThatWaitedTooLongKeepsTheDraws_data()
    {
        QTest::addColumn<bool>("closing");
        QTest::newRow("Save") << false;
        QTest::newRow("Return to Game") << true;
    }
    void saveThatWaitedTooLongKeepsTheDraws()
    {
        QFETCH(bool, closing);
        const Patience patience(std::chrono::milliseconds(200));
        TrackerWindow *t = trackerWithTypedDraw();
        QVERIFY(t);
        BoxAnswerer boxes;
        boxes.answers = {QMessageBox::Ok};
        if (closing)
            boxes.answers.prepend(QMessageBox::Yes);
        {
            OtherCopyHoldingTheLock other(folder->path());
            QVERIFY(other.holds());
            click(closing ? t->returnButton() : t->saveButton());
            QTRY_VERIFY(boxes.done());
        }
        const SeenBox &failed = boxes.seen.last();
        QCOMPARE(failed.title, QStringLiteral("Save Failed"));
        QCOMPARE(failed.icon, QMessageBox::Warning);
        QCOMPARE(failed.text,
                 SaveFailedStart
                     + QStringLiteral("It is in use by another program (a second copy of Varnel 96, perhaps), which "
                                      "has kept the history folder locked for too long: 0.2 seconds without "
                                      "finishing with the file.\n\nThe Tracker's draws are not saved: they are "
                                      "still in the Tracker")
                     + (closing ? QStringLiteral(", which stays open. Try again in a moment: closing it asks again.")
                                : QStringLiteral(". Click \"Save\" again in a moment."))
                     + QStringLiteral(" If it fails again, close the other copy of Varnel 96, or the program that "
                                      "is using the file, or copy the draws with the right mouse button (or "
                                      "Shift+F10) on the list."));
        stillRunningWithTheDraw(t);
        QCOMPARE(readHistory("Pick3.vrn"), QByteArray("123\r\n"));

        // The other copy is done: the same way saves the draws.
        boxes.answers = closing ? QList<QMessageBox::StandardButton>{QMessageBox::Yes} : QList<QMessageBox::StandardButton>{};
        QPointer<TrackerWindow> open = t;
        click(closing ? t->returnButton() : t->saveButton());
        QTRY_VERIFY(boxes.done());
        QCOMPARE(readHistory("Pick3.vrn"), QByteArray("123\r\n456\r\n"));
        QCOMPARE(boxes.seen.size(), closing ? 3 : 1);
        if (closing)
            QTRY_VERIFY(!open);
    }

    // A Restore Entries that finds the folder locked changes nothing: the tracker
    // keeps its draws and what it knows of the file, says so, and a Save then
    // keeps the file's draws and adds the typed one.
    void restoreThatCannotReadLeavesTheTrackerAsItWas()
    {
        const Patience patience(std::chrono::milliseconds(200));
        TrackerWindow *t = trackerWithTypedDraw();
        QVERIFY(t);
        const QString shown = t->display()->toPlainText();
        BoxAnswerer boxes;
        boxes.answers = {QMessageBox::Ok};
        {
            OtherCopyHoldingTheLock other(folder->path());
            QVERIFY(other.holds());
            click(t->restoreButton());
            QTRY_COMPARE(boxes.seen.size(), 1);
        }
        QCOMPARE(boxes.seen[0].title, QStringLiteral("Load Failed"));
        QVERIFY2(boxes.seen[0].text.startsWith(QStringLiteral(
                     "The history file \"Pick3.vrn\" could not be read again; the Tracker shows what it "
                     "showed before.\n\nIt is in use by another program")),
                 qPrintable(boxes.seen[0].text));
        QVERIFY2(boxes.seen[0].text.endsWith(QStringLiteral(
                     "\n\nTry again in a moment: \"Restore Entries\" reads the file again.")),
                 qPrintable(boxes.seen[0].text));
        QCOMPARE(t->display()->toPlainText(), shown);

        click(t->saveButton());
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(readHistory("Pick3.vrn"), QByteArray("123\r\n456\r\n"));
    }

    void stoppedShutDownLeavesEveryWindowOpen()
    {
        TrackerWindow *t = trackerWithTypedDraw();
        QVERIFY(t);
        click(t->compileButton());
        click(t->findButton());
        QVERIFY(registry().show(WindowNames::Pick4));
        const QStringList before = registry().openWindows();
        QCOMPARE(before.size(), 4);
        QVERIFY(QDir(folder->path()).removeRecursively());

        QCOMPARE(closeAnswering(Closing::Exit, t, {QMessageBox::Yes, QMessageBox::Ok}).size(), 2);
        // Nothing was unloaded: the tracker goes first, and it stayed.
        QCOMPARE(registry().openWindows(), before);
        QCOMPARE(t->compileButton()->text(), QStringLiteral("Refresh Stats"));
        stillRunningWithTheDraw(t);

        // Exit again asks again; No lets the draw go, and the program ends.
        QCOMPARE(closeAnswering(Closing::Exit, t, {QMessageBox::No}).size(), 1);
        QCOMPARE(registry().openWindows(), QStringList{WindowNames::Thanks});
        QTRY_COMPARE(services_->endedWith, QList<int>{0});
        QCOMPARE(readHistory("Pick3.vrn"), QByteArray("<missing>"));
    }

    void endSignalIsExit_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("typedDraw");
        for (const auto &[name, signal] : {std::pair{"SIGTERM", SIGTERM}, {"SIGHUP", SIGHUP}, {"SIGINT", SIGINT}}) {
            QTest::addRow("%s, typed draw", name) << signal << true;
            QTest::addRow("%s, nothing unsaved", name) << signal << false;
        }
    }
    void endSignalIsExit()
    {
        QFETCH(int, signal);
        QFETCH(bool, typedDraw);
        TrackerWindow *t = trackerWithTypedDraw();
        QVERIFY(t);
        if (!typedDraw)
            click(t->saveButton());
        const QByteArray saved("123\r\n456\r\n");
        QCOMPARE(readHistory("Pick3.vrn"), typedDraw ? QByteArray("123\r\n") : saved);

        BoxAnswerer boxes;
        boxes.answers = {QMessageBox::Yes};
        bool thanksBeforeQuestion = false;
        boxes.whileUp = [&](QMessageBox *) { thanksBeforeQuestion = registry().find(WindowNames::Thanks); };
        QCOMPARE(::kill(::getpid(), signal), 0);
        // The program's normal end: the exit screen, then the end of the run.
        QTRY_COMPARE(services_->endedWith, QList<int>{0});
        QCOMPARE(boxes.seen.size(), typedDraw ? 1 : 0);
        if (typedDraw) {
            QCOMPARE(boxes.seen[0].text, Question);
            QVERIFY(!thanksBeforeQuestion);
        }
        QCOMPARE(readHistory("Pick3.vrn"), saved);
        QVERIFY(!main->isVisible());
        QCOMPARE(registry().openWindows(), QStringList{WindowNames::Thanks});
    }

    void signalWhileTheQuestionIsUpAnswersNothing()
    {
        TrackerWindow *t = trackerWithTypedDraw();
        QVERIFY(t);
        BoxAnswerer boxes;
        boxes.answers = {QMessageBox::Yes};
        bool stillUp = false;
        boxes.whileUp = [&](QMessageBox *box) {
            // A second signal, and a third of another kind, while the question is up.
            const int before = endSignalsRead();
            ::kill(::getpid(), SIGTERM);
            ::kill(::getpid(), SIGINT);
            QTRY_COMPARE(endSignalsRead(), before + 2);
            stillUp = box->isVisible() && QApplication::activeModalWidget() == box;
        };
        QCOMPARE(::kill(::getpid(), SIGHUP), 0);
        QTRY_COMPARE(services_->endedWith, QList<int>{0});
        QVERIFY(stillUp);
        QCOMPARE(boxes.seen.size(), 1); // one shut-down, one question
        QCOMPARE(readHistory("Pick3.vrn"), QByteArray("123\r\n456\r\n"));
    }

    void signalDuringAnotherQuestionExitsAfterIt()
    {
        TrackerWindow *t = trackerWithTypedDraw();
        QVERIFY(t);
        BoxAnswerer boxes;
        // No to "Clear All", then Yes to saving as the program ends.
        boxes.answers = {QMessageBox::No, QMessageBox::Yes};
        bool exitWaited = false;
        boxes.whileUp = [&](QMessageBox *) {
            if (boxes.seen.size() != 1)
                return;
            const int before = endSignalsRead();
            ::kill(::getpid(), SIGTERM);
            QTRY_COMPARE(endSignalsRead(), before + 1);
            exitWaited = !registry().shuttingDown() && main->isVisible();
        };
        click(t->clearAllButton());
        QTRY_COMPARE(services_->endedWith, QList<int>{0});
        QVERIFY(exitWaited);
        QCOMPARE(boxes.seen.size(), 2);
        QCOMPARE(boxes.seen[0].text, QStringLiteral("This will delete all the UNSAVED entries. Do you want to continue?"));
        QCOMPARE(boxes.seen[1].text, Question);
        QCOMPARE(readHistory("Pick3.vrn"), QByteArray("123\r\n456\r\n"));
    }

    // A signal while the Add/Remove dialog is up waits for it; its close
    // brings the Exit's question at once: nothing but the queued events of
    // that close runs before it, no timer.
    void signalDuringADialogExitsWhenItCloses()
    {
        TrackerWindow *t = trackerWithTypedDraw();
        QVERIFY(t);
        BoxAnswerer boxes;
        boxes.answers = {QMessageBox::Yes};
        bool waited = false;
        QVERIFY(whileModal(
            trackerFamily(WinnerFamily::Pick3).entryName, [&] { click(t->addRemoveButton()); },
            [&](QWidget *w) {
                const int before = endSignalsRead();
                ::kill(::getpid(), SIGTERM);
                QTRY_COMPARE(endSignalsRead(), before + 1);
                waited = w->isVisible() && !registry().shuttingDown() && boxes.seen.isEmpty();
                click(qobject_cast<WinnerEntryDialog *>(w)->closeButton());
            }));
        QVERIFY(waited);
        QCoreApplication::sendPostedEvents(); // queued events only: no timer runs here
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen[0].text, Question);
        QVERIFY(registry().shuttingDown());
        QTRY_COMPARE(services_->endedWith, QList<int>{0});
        QCOMPARE(readHistory("Pick3.vrn"), QByteArray("123\r\n456\r\n"));
    }
};

QTEST_MAIN(TestTrackerClose)
#include "tst_trackerclose.moc"
