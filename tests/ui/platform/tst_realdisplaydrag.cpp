// The program's top-level windows on a real X display under a real window
// manager: quick drags of the drawn title bars land the window where the mouse
// took it, however little time passes between the moves, every window the
// program opens is, for Qt, where the X server shows it from its first paint
// (what a screen reader is told of it), and clicks made while a save waits for
// another copy's lock are dropped, not done once it is over. Offscreen there is
// no window manager, no X server that places windows, and no queue of input the
// program has not yet seen.
//
// The test brings up its own display: Xvfb on a free display number and
// openbox on it, and drives the mouse with xdotool. Where any of them is not
// installed (or in a sanitizer build), every test is skipped.

#include "platform/DialogKit.h"
#include "platform/HistoryWait.h"
#include "platform/MessageService.h"
#include "platform/Placement.h"
#include "platform/Services.h"
#include "platform/TitleBars.h"
#include "platform/WindowNames.h"
#include "common/OtherCopy.h"
#include "common/WindowTestBase.h"
#include "tracker_windows/TrackerFamilies.h"
#include "tracker_windows/TrackerWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTextEdit>
#include <QThread>
#include <QtTest>

#include <functional>

#include <csignal>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Makes `process` end with this test: its child is killed as soon as the
// test ends, however it ends (a crash, SIGKILL, the suite's time limit), not
// only when the test gets to stop it.
void endsWithTheTest(QProcess &process)
{
    const pid_t test = ::getpid();
    process.setChildProcessModifier([test] {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != test) // the test ended before the line above
            ::_exit(127);
    });
}

// Xvfb with openbox on it, for the whole run; neither outlives the test.
class RealDisplay
{
public:
    QString name;    // ":N" once up
    QString missing; // why there is none

    bool start()
    {
#if defined(__SANITIZE_ADDRESS__)
        // The X11 platform plugin's and its libraries' own allocations would be
        // reported as this program's leaks.
        missing = QStringLiteral("a sanitizer build");
        return false;
#endif
        for (const char *tool : {"Xvfb", "openbox", "xdotool", "xwininfo", "xprop"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
                missing = QStringLiteral("%1 is not installed").arg(QLatin1String(tool));
                return false;
            }
        endsWithTheTest(m_server);
        endsWithTheTest(m_wm);
        // Xvfb picks a free display number itself and writes it out; it does not
        // reset when its last client leaves (one connecting meanwhile is turned away).
        m_server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                               QStringLiteral("-screen"), QStringLiteral("0"),
                                               QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                                               QStringLiteral("tcp"), QStringLiteral("-noreset")});
        QByteArray number;
        const QDeadlineTimer serverUp(20000);
        // On a busy machine the server may take a while: wait for its line until the
        // deadline, not only for one read.
        while (!number.contains('\n') && !serverUp.hasExpired() && m_server.state() != QProcess::NotRunning) {
            m_server.waitForReadyRead(200);
            number += m_server.readAllStandardOutput();
        }
        if (!number.contains('\n')) {
            missing = QStringLiteral("Xvfb did not start");
            return false;
        }
        name = QLatin1Char(':') + QString::fromLatin1(number.trimmed());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), name);
        m_wm.setProcessEnvironment(env);
        // The window manager is up once it has announced itself on the root window;
        // one that ended before that (the server not yet taking clients) starts again.
        const QDeadlineTimer wmUp(20000);
        while (!wmUp.hasExpired()) {
            if (m_wm.state() == QProcess::NotRunning)
                m_wm.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
            QProcess prop;
            prop.setProcessEnvironment(env);
            prop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
            prop.waitForFinished(5000);
            if (prop.readAllStandardOutput().contains("window id"))
                return true;
            QThread::msleep(50);
        }
        missing = QStringLiteral("openbox did not start");
        return false;
    }

    ~RealDisplay()
    {
        for (QProcess *p : {&m_wm, &m_server}) {
            if (p->state() == QProcess::NotRunning)
                continue;
            p->terminate();
            if (!p->waitForFinished(5000))
                p->kill();
            p->waitForFinished(5000);
        }
    }

private:
    QProcess m_server, m_wm;
};

QString noDisplay; // why the tests are skipped, or empty

// A dialog without a control box, as the program's.
class ProbeDialog : public ButtonsOnlyDialog
{
public:
    ProbeDialog() : ButtonsOnlyDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint) {}
};

// The window as the X server has it: its top-left corner on the screen, and
// whether it is mapped (viewable).
struct ServerWindow {
    QPoint place{-100000, -100000};
    bool viewable = false;
};
ServerWindow serverWindow(const QWidget *window)
{
    QProcess info;
    info.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window->winId())});
    info.waitForFinished(5000);
    ServerWindow seen;
    for (const QByteArray &line : info.readAllStandardOutput().split('\n')) {
        const QByteArray l = line.trimmed();
        const int value = l.mid(l.indexOf(':') + 1).trimmed().toInt();
        if (l.startsWith("Absolute upper-left X:"))
            seen.place.setX(value);
        else if (l.startsWith("Absolute upper-left Y:"))
            seen.place.setY(value);
        else if (l.startsWith("Map State:"))
            seen.viewable = l.endsWith("IsViewable");
    }
    return seen;
}
QPoint serverPlace(const QWidget *window)
{
    return serverWindow(window).place;
}

// Presses the left button at `from` on the screen, moves by `by` in `steps`
// moves with no pause between them, and lets go: one xdotool run, while this
// program waits for it, so that all of the drag is queued before the program
// sees any of it (a quick hand's drag on a busy program).
void quickDrag(QPoint from, QPoint by, int steps)
{
    QStringList args{QStringLiteral("mousemove"), QStringLiteral("--"), QString::number(from.x()),
                     QString::number(from.y()), QStringLiteral("mousedown"), QStringLiteral("1")};
    for (int i = 1; i <= steps; ++i)
        args << QStringLiteral("mousemove") << QStringLiteral("--") << QString::number(from.x() + by.x() * i / steps)
             << QString::number(from.y() + by.y() * i / steps);
    args << QStringLiteral("mouseup") << QStringLiteral("1");
    QProcess::execute(QStringLiteral("xdotool"), args);
}

// Drags `window` by its drawn title bar a few times, quickly, and says where
// it landed wrong (empty when every drag landed where the mouse took it and
// stayed there). A press and release without a move moves nothing. Every
// place is the X server's: Qt's own idea of a window's place can be out of
// date.
QStringList dragAbout(QWidget *window)
{
    QStringList faults;
    DrawnTitleBar *bar = drawnTitleBar(window);
    if (!bar)
        return {QStringLiteral("no drawn title bar")};
    const QPoint grip(std::min(40, bar->width() / 3), bar->height() / 2);
    const QList<std::pair<QPoint, int>> drags{
        {{160, 120}, 12}, {{-230, -40}, 8}, {{90, -70}, 3}, {{0, 0}, 0}, {{-20, 60}, 20}, {{5, 3}, 1}};
    for (const auto &[by, steps] : drags) {
        const QPoint start = serverPlace(window);
        quickDrag(start + bar->mapTo(window, grip), by, steps);
        const QPoint want = start + by;
        // There, and staying there (no window manager goes on moving it).
        if (!QTest::qWaitFor([&] { return serverPlace(window) == want; }, 3000)
            || WindowTestBase::happens([&] { return serverPlace(window) != want; })) {
            const QPoint at = serverPlace(window);
            faults << QStringLiteral("by %1,%2 in %3 moves: from %4,%5 to %6,%7, not %8,%9")
                          .arg(by.x()).arg(by.y()).arg(steps).arg(start.x()).arg(start.y())
                          .arg(at.x()).arg(at.y()).arg(want.x()).arg(want.y());
        }
    }
    return faults;
}

// Whether `window`, shown, becomes the active window. Where the program's own
// request has not made it so within a few seconds, the window manager is asked as
// a pager asks (xdotool), which it does not weigh against the time of the last
// input: on a busy machine openbox let the program's request for the first window
// of a run go by in 4 of 10 runs beside eight busy processes, and every one after.
bool becomesActive(QWidget *window)
{
    window->activateWindow();
    for (int ask = 0; ask < 3; ++ask) {
        if (QTest::qWaitForWindowActive(window, 5000))
            return true;
        QProcess::execute(QStringLiteral("xdotool"),
                          {QStringLiteral("windowactivate"), QString::number(window->winId())});
    }
    return QTest::qWaitForWindowActive(window, 5000);
}

// The real message box titled `title`, once it is the active window.
std::function<bool(QWidget *)> activeMessageBox(const QString &title)
{
    return [title](QWidget *w) {
        return qobject_cast<QMessageBox *>(w) && w->windowTitle() == title && w->isActiveWindow();
    };
}

// Where Qt has each top-level window when it is first painted: the window's
// own corner on the screen (its geometry, and mapToGlobal), and the corner
// that one of its controls puts it at (its place on the screen, and the
// rectangle its accessibility interface gives a screen reader, less the
// control's place in the window). Installed as the application's event
// filter.
struct FirstPaints : QObject {
    struct Places {
        QPoint geometry, mapped, byControl, accessible;
    };
    QList<std::pair<QPointer<QWidget>, Places>> seen;

    // Qt's places of `window` as they are now.
    static Places placesOf(QWidget *window)
    {
        QWidget *control = window->findChild<QPushButton *>();
        if (!control)
            control = window;
        const QPoint inWindow = control->mapTo(window, QPoint(0, 0));
        QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(control);
        return {window->geometry().topLeft(), window->mapToGlobal(QPoint(0, 0)),
                control->mapToGlobal(QPoint(0, 0)) - inWindow,
                reader ? reader->rect().topLeft() - inWindow : QPoint(-100000, -100000)};
    }
    const Places *at(const QWidget *window) const
    {
        for (const auto &[w, places] : seen)
            if (w == window)
                return &places;
        return nullptr;
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            QWidget *window = static_cast<QWidget *>(watched)->window();
            if (!at(window))
                seen.append({window, placesOf(window)});
        }
        return false;
    }
};

// How `window` (up, and painted) is placed for Qt against where the X server
// shows it; empty when Qt has it there now and had it there at its first paint.
QString misplaced(QWidget *window, const FirstPaints &paints)
{
    if (!QTest::qWaitFor([&] { return paints.at(window) && serverWindow(window).viewable; }, 10000))
        return QStringLiteral("never painted and mapped");
    const QPoint server = serverPlace(window);
    const FirstPaints::Places first = *paints.at(window);
    const FirstPaints::Places now = FirstPaints::placesOf(window);
    QStringList wrong;
    const auto check = [&](const char *what, QPoint qt) {
        if (qt != server)
            wrong << QStringLiteral("%1 %2,%3").arg(QLatin1String(what)).arg(qt.x()).arg(qt.y());
    };
    check("first painted at", first.geometry);
    check("first mapped to", first.mapped);
    check("first control's at", first.byControl);
    check("first told a screen reader", first.accessible);
    check("now at", now.geometry);
    check("now control's at", now.byControl);
    check("now tells a screen reader", now.accessible);
    if (wrong.isEmpty())
        return {};
    return QStringLiteral("X server %1,%2; Qt: %3")
        .arg(server.x())
        .arg(server.y())
        .arg(wrong.join(QStringLiteral(", ")));
}

} // namespace

class TestRealDisplayDrag : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        if (!noDisplay.isEmpty())
            QSKIP(qPrintable(QStringLiteral("no real display: %1").arg(noDisplay)));
        resetServices();
    }

    // The real OK box and Yes/No question, shown over a window at the
    // screen's lower right (where the box's own corner is far from the
    // screen's): quick drags move them as far as the mouse went.
    void messageBoxFollowsAQuickDrag_data()
    {
        QTest::addColumn<bool>("question");
        QTest::newRow("OK box") << false;
        QTest::newRow("Yes/No question") << true;
    }
    void messageBoxFollowsAQuickDrag()
    {
        QFETCH(bool, question);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget over;
        over.setWindowTitle(QStringLiteral("Main"));
        over.setGeometry(QRect(screen.center(), screen.bottomRight()).adjusted(0, 0, -20, -20));
        over.show();
        QVERIFY(becomesActive(&over));
        QStringList faults;
        const QString title = QStringLiteral("Pick 3 Find (Tracker)");
        QVERIFY(WindowTestBase::whileModal(
            activeMessageBox(title),
            [&] {
                showMessage(MessageIcon::Information, title, QStringLiteral("Search Completed!"),
                            question ? MessageButtons::YesNo : MessageButtons::Ok);
            },
            [&](QWidget *box) {
                faults = dragAbout(box);
                static_cast<QMessageBox *>(box)->buttons().constFirst()->click();
            }));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    // A dialog's caption bar (Custom Setup, the disclaimer) and a tool
    // window's small title bar (the Add/Remove dialogs).
    void dialogFollowsAQuickDrag_data()
    {
        QTest::addColumn<TitleBarKind>("kind");
        QTest::newRow("caption") << TitleBarKind::Caption;
        QTest::newRow("tool window") << TitleBarKind::ToolWindow;
    }
    void dialogFollowsAQuickDrag()
    {
        QFETCH(TitleBarKind, kind);
        ProbeDialog d;
        d.setWindowTitle(QStringLiteral("Pick 3 Winner Add/Remove"));
        setClientSizeTwips(&d, 4800, 2400);
        Kit::button(&d, QStringLiteral("cmdOK"), QStringLiteral("OK"), QRect(120, 1500, 1095, 435));
        drawOwnTitleBar(&d, kind);
        d.setModal(true);
        d.move(420, 380);
        d.show();
        QVERIFY(becomesActive(&d));
        const QStringList faults = dragAbout(&d);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    // Three clicks on Save made through the X server while a save waits for the
    // lock another copy holds reach the greyed tracker and are dropped: once the
    // wait is over, the one save is the one clicked before it, and no other
    // follows (each would put a new file in the old one's place).
    void clicksDuringAWaitAreDropped()
    {
        ProgramRun run(false);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        run.main->setGeometry(screen.adjusted(60, 80, -160, -60));
        run.main->show();
        QVERIFY(becomesActive(run.main.get()));
        run.writeHistory(QStringLiteral("Pick3.vrn"), QByteArray("123\r\n"));
        TrackerWindow *tracker = WindowTestBase::openTracker(WinnerFamily::Pick3);
        QVERIFY(tracker);
        QPushButton *save = tracker->saveButton();
        const QPoint at = save->mapToGlobal(save->rect().center());
        const QByteArray path = QFile::encodeName(run.historyPath(QStringLiteral("Pick3.vrn")));
        // Which file is in place: a save puts a new one there (an inode number may
        // come again, its time of change does not).
        const auto fileNow = [&] {
            struct stat st {};
            return ::stat(path.constData(), &st) == 0 ? qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec : 0;
        };
        const Patience patience(std::chrono::milliseconds(5000));
        OtherCopyHoldingTheLock other(run.folder->path());
        QVERIFY(other.holds());

        bool clickedWhileWaiting = false;
        QTimer::singleShot(500, run.main.get(), [&] {
            QProcess::execute(QStringLiteral("xdotool"),
                              {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                               QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("3"),
                               QStringLiteral("--delay"), QStringLiteral("100"), QStringLiteral("1")});
            // Nothing is handled here: the clicks reach the program while the wait goes on.
            QThread::msleep(300);
            clickedWhileWaiting = historyWaitUnderway();
            other.letGo();
        });
        qint64 once = 0; // the file the save put in place
        QTimer::singleShot(0, run.main.get(), [&] { // clicked from the event loop, as a user's click comes
            WindowTestBase::click(save);
            once = fileNow();
        });
        QTRY_VERIFY_WITH_TIMEOUT(once != 0, 20000);
        QVERIFY(clickedWhileWaiting);
        QVERIFY(!WindowTestBase::happens([&] { return fileNow() != once; }, 1500));
        QCOMPARE(run.readHistory(QStringLiteral("Pick3.vrn")), QByteArray("123\r\n"));
        QVERIFY(save->isEnabled());
    }

    // Every kind of top-level window the program opens, each opened many
    // times as a user opens it, over the program's main window and a
    // tracker: at its first paint, and while it is up, Qt has the window (and
    // a control in it) where the X server shows it, never at the screen's
    // corner. (A window placed while it was being shown stayed at 0,0 for Qt
    // for the whole opening on a good part of the openings.)
    void openedWindowsAreWhereTheServerShowsThem_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char *kind : {"Whoops", "Yes/No question", "Copy Made", "Load Failed", "Add/Remove",
                                 "Entry Error", "Custom Setup", "disclaimer", "About"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }
    void openedWindowsAreWhereTheServerShowsThem()
    {
        QFETCH(QString, kind);
        constexpr int Openings = 20;
        constexpr int Wait = 10000; // for each window to come up
        ProgramRun run(false);
        QtMessageService realBoxes;
        services().messages = &realBoxes;
        FirstPaints paints;
        qApp->installEventFilter(&paints);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        run.main->setGeometry(screen.adjusted(60, 80, -160, -60));
        run.main->show();
        QVERIFY(becomesActive(run.main.get()));
        // The main window too, in the window manager's frame.
        const QString mainFault = misplaced(run.main.get(), paints);
        QVERIFY2(mainFault.isEmpty(), qPrintable(mainFault));
        TrackerWindow *tracker = WindowTestBase::openTracker(WinnerFamily::Pick3);
        QVERIFY(tracker);
        const QString entryName = trackerFamily(WinnerFamily::Pick3).entryName;
        if (kind == QLatin1String("Load Failed")) { // the history file became a folder: Restore cannot read it
            QFile::remove(run.historyPath(QStringLiteral("Pick3.vrn")));
            QVERIFY(QDir().mkpath(run.historyPath(QStringLiteral("Pick3.vrn"))));
        }

        QStringList faults;
        for (int opening = 1; opening <= Openings; ++opening) {
            paints.seen.clear();
            QString fault;
            const auto check = [&](QWidget *w) { fault = misplaced(w, paints); };
            bool ran = false;
            if (kind == QLatin1String("Add/Remove")) {
                ran = WindowTestBase::whileModal(entryName, [&] { WindowTestBase::click(tracker->addRemoveButton()); },
                                                 check, Wait);
            } else if (kind == QLatin1String("Entry Error")) {
                // Add with a draw a digit short, in the Add/Remove dialog.
                WindowTestBase::whileModal(entryName, [&] { WindowTestBase::click(tracker->addRemoveButton()); },
                                           [&](QWidget *dialog) {
                                               auto *add = dialog->findChild<QPushButton *>(
                                                   QStringLiteral("cmdPick3StatEntryOK"));
                                               if (auto *box = dialog->findChild<QLineEdit *>())
                                                   box->setText(QStringLiteral("12"));
                                               const auto pressAdd = [&] { WindowTestBase::click(add); };
                                               ran = add
                                                   && WindowTestBase::whileModal(activeMessageBox(kind), pressAdd,
                                                                                 check, Wait);
                                           });
            } else if (const QString name = kind == QLatin1String("Custom Setup") ? WindowNames::CustomEnter
                                          : kind == QLatin1String("disclaimer")   ? WindowNames::Splash
                                          : kind == QLatin1String("About")        ? WindowNames::About
                                                                                  : QString();
                       !name.isEmpty()) {
                // As their menu items open them.
                ran = WindowTestBase::whileModal(name, [&] { registry().showModal(name); }, check, Wait);
            } else {
                const std::function<void()> open = kind == QLatin1String("Whoops")
                    ? std::function<void()>([&] { WindowTestBase::click(tracker->compileButton()); })
                    : kind == QLatin1String("Copy Made")
                    ? std::function<void()>([&] {
                          tracker->display()->setFocus();
                          QTest::keyClick(tracker->display(), Qt::Key_F10, Qt::ShiftModifier);
                      })
                    : kind == QLatin1String("Load Failed")
                    ? std::function<void()>([&] { WindowTestBase::click(tracker->restoreButton()); })
                    : std::function<void()>([&] {
                          showMessage(MessageIcon::Question, kind,
                                      QStringLiteral("There have been changes made. Do you want to save them?"),
                                      MessageButtons::YesNo, MessageAnswer::No);
                      });
                ran = WindowTestBase::whileModal(activeMessageBox(kind), open, check, Wait);
            }
            if (!ran)
                fault = QStringLiteral("never came up");
            if (!fault.isEmpty())
                faults << QStringLiteral("opening %1: %2").arg(opening).arg(fault);
        }
        qApp->removeEventFilter(&paints);
        qInfo("%s: %d of %d openings misplaced for Qt", qPrintable(kind), int(faults.size()), Openings);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }
};

int main(int argc, char **argv)
{
    RealDisplay display;
    if (display.start()) {
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("DISPLAY", display.name.toLocal8Bit());
    } else {
        noDisplay = display.missing;
    }
    QApplication app(argc, argv);
    TestRealDisplayDrag test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_realdisplaydrag.moc"
