/*
 * Runs the program's windows for the window tests. Each test, or each test class, gets fresh fake
 * services, a new temporary history folder, reset program state and registry, and a new main
 * window, chosen by lifetime through the Qt Test initTestCase, init, cleanup and cleanupTestCase
 * slots. Helpers wait for windows to become active, run code inside a modal window while the
 * action that opened it waits in that window's loop, read and write history files in the temporary
 * folder, and open tracker windows by clicking their generator's stat button.
 */
#include "common/WindowTestBase.h"

#include "app/WindowCatalog.h"
#include "tracker_windows/TrackerFamilies.h"
#include "tracker_windows/TrackerWindow.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

WindowTestBase::~WindowTestBase() = default;

void WindowTestBase::initTestCase()
{
    // PerClass: one main window serves the whole class, and init() only resets state between
    // tests.
    if (lifetime == Lifetime::PerClass)
        start(windowSize);
}

void WindowTestBase::init()
{
    // PerTest builds and shows a new main window for every test, and cleanup() takes it down
    // again.
    if (lifetime == Lifetime::PerClass)
        fresh();
    else if (lifetime == Lifetime::PerTest)
        start(windowSize);
}

void WindowTestBase::cleanup()
{
    if (lifetime == Lifetime::PerTest)
        stop();
}

void WindowTestBase::cleanupTestCase()
{
    if (lifetime == Lifetime::PerClass)
        stop();
}

void WindowTestBase::start(QSize size)
{
    // A failing QVERIFY returns from start at once, leaving the window shown but not known to be
    // exposed.
    begin();
    main->resize(size);
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main.get()));
}

TestServices &WindowTestBase::startProgram(bool runStartUp)
{
    begin();
    // Without runStartUp the main window is built but neither loaded nor shown.
    if (runStartUp) {
        main->load();
        // The welcome screen may still hold the focus for a moment after it
        // has closed, the main window counting as active through it.
        if (!waitActive(main.get()))
            qWarning("main window not active");
    }
    return *services_;
}

void WindowTestBase::stop()
{
    // The registry goes first, and its unloaded windows are deleted before the main window. The
    // second flush deletes whatever the main window's own destruction posted. Only then do the
    // fake services go, and the folder last.
    registry().reset();
    deleteUnloaded();
    main.reset();
    deleteUnloaded();
    services_.reset();
    folder.reset();
}

// Returns to the state begin() leaves without building a new main window. It clears shown boxes,
// scripted answers and beeps, puts the clock back to FixedClock's time, drops any draw override,
// and replaces the history folder.
void WindowTestBase::fresh()
{
    registry().reset();
    deleteUnloaded();
    ProgramState::reset();
    programEvents().setLuckyNumberMode(false);
    services_->messages.clear();
    services_->clock.at = FixedClock().at;
    services().drawOverride = {};
    clearStatus();
    newHistoryFolder();
}

void WindowTestBase::begin()
{
    // The fakes are installed before the folder and the main window, so both only ever see the
    // test's services.
    services_ = std::make_unique<TestServices>();
    newHistoryFolder();
    ProgramState::reset();
    registry().reset();
    registerProgramWindows();
    main = std::make_unique<MDIQuillaby>();
}

void WindowTestBase::newHistoryFolder()
{
    // Replacing the QTemporaryDir removes the previous folder together with its files.
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    services().historyFolder = folder->path();
}

void WindowTestBase::moveOver(QWidget *w, QPoint at)
{
    // A move with no button held, sent straight to w. at is in w's coordinates, and the global
    // point is derived from it.
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

void WindowTestBase::settle()
{
    // The short wait lets posted events and timers run. Deferred deletes are not delivered by such
    // a pass, so they are sent explicitly.
    QTest::qWait(1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void WindowTestBase::deleteUnloaded()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool WindowTestBase::happens(const std::function<bool()> &fault, int withinMs)
{
    // Events keep being processed between checks; the result is true as soon as fault returns true
    // within withinMs.
    return QTest::qWaitFor(fault, withinMs);
}

bool WindowTestBase::waitActive(QWidget *window, int timeoutMs)
{
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, timeoutMs);
}

namespace {

// Ends every modal window still on view, so that the modal loop a waiting
// action runs in returns: a registry window by its unload, a dialog as
// rejected, any other window by hiding it.
void endModalWindows()
{
    // At most ten windows per call, so a window that keeps reappearing cannot hold the loop
    // forever.
    for (int round = 0; round < 10; ++round) {
        QWidget *w = QApplication::activeModalWidget();
        if (!w) {
            // A modal window that is not yet active is missed by activeModalWidget(); the last
            // visible modal top-level is taken instead.
            for (QWidget *top : QApplication::topLevelWidgets())
                if (top->isVisible() && top->isModal())
                    w = top;
        }
        if (!w)
            return;
        // A registry window is unloaded through the registry, so its own record of open windows
        // stays right.
        if (registry().isOpen(w))
            registry().unload(w);
        else if (auto *dialog = qobject_cast<QDialog *>(w))
            dialog->done(QDialog::Rejected);
        else
            w->hide();
        if (w->isVisible())
            w->hide(); // one that refused
    }
}

// Polls for the modal window, runs `inside` on it once, then `leftOpen` on it
// should it still be there. When no such window has come within `timeoutMs`,
// gives up and ends whatever modal window is up, so that `open` returns.
bool runWhileModal(const std::function<QWidget *()> &find, const std::function<void()> &open,
                   const std::function<void(QWidget *)> &inside, const std::function<void(QWidget *)> &leftOpen,
                   int timeoutMs)
{
    bool ran = false;
    bool gaveUp = false;
    const QDeadlineTimer deadline(timeoutMs);
    QTimer poll;
    poll.setInterval(5);
    // open() does not return while the modal loop runs, so the check has to run inside that loop,
    // from a timer every 5 ms.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (ran || gaveUp)
            return;
        QWidget *w = find();
        // inside runs only once the window is the active modal widget. Until the deadline passes,
        // each tick simply waits.
        if (!w || !w->isVisible() || QApplication::activeModalWidget() != w) {
            if (deadline.hasExpired()) {
                gaveUp = true;
                poll.stop();
                // Ending every modal window lets open() return even when the expected window never
                // came.
                endModalWindows();
            }
            return;
        }
        ran = true;
        poll.stop();
        // inside may close and delete the window; the guard then turns null and leftOpen is
        // skipped.
        QPointer<QWidget> guard = w;
        inside(w);
        if (guard)
            leftOpen(guard.data());
    });
    poll.start();
    open();
    // Covers an open() that returns before the window has come: polling goes on until the window
    // is handled or the deadline passes.
    static_cast<void>(QTest::qWaitFor([&] { return ran || deadline.hasExpired(); }, timeoutMs)); // the answer is `ran`
    poll.stop();
    WindowTestBase::deleteUnloaded();
    return ran;
}

} // namespace

bool WindowTestBase::whileModal(const QString &name, const std::function<void()> &open,
                                const std::function<void(QWidget *)> &inside, int timeoutMs)
{
    // The window is found by registry name, and unloaded afterwards only while the registry still
    // holds that very widget under the name.
    return runWhileModal([&name] { return registry().find(name); }, open, inside,
                         [&name](QWidget *w) {
                             if (registry().find(name) == w)
                                 registry().unload(w);
                         },
                         timeoutMs);
}

bool WindowTestBase::whileModal(const std::function<bool(QWidget *)> &shown, const std::function<void()> &open,
                                const std::function<void(QWidget *)> &inside, int timeoutMs)
{
    // Only the active modal widget that shown accepts counts. A dialog still visible afterwards is
    // rejected; any other window left open is not closed here.
    return runWhileModal(
        [&shown]() -> QWidget * {
            QWidget *w = QApplication::activeModalWidget();
            return w && shown(w) ? w : nullptr;
        },
        open, inside,
        [](QWidget *w) {
            if (auto *dialog = qobject_cast<QDialog *>(w); dialog && dialog->isVisible())
                dialog->done(QDialog::Rejected);
        },
        timeoutMs);
}

QString WindowTestBase::historyPath(const QString &fileName) const
{
    return QDir(folder->path()).filePath(fileName);
}

void WindowTestBase::writeHistory(const QString &fileName, const QStringList &lines) const
{
    QByteArray bytes;
    // Every line, the last included, is written as Latin-1 and ended with CR LF: {"a", "b"} gives
    // "a\r\nb\r\n".
    for (const QString &line : lines)
        bytes += line.toLatin1() + "\r\n";
    writeHistory(fileName, bytes);
}

void WindowTestBase::writeHistory(const QString &fileName, const QByteArray &bytes) const
{
    QFile file(historyPath(fileName));
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray WindowTestBase::readHistory(const QString &fileName) const
{
    QFile file(historyPath(fileName));
    // "<missing>" stands for a file that cannot be opened, so a byte comparison fails with a
    // readable value.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QString WindowTestBase::statButtonOf(WinnerFamily family)
{
    switch (family) {
    case WinnerFamily::Pick3: return QStringLiteral("cmdPick3Analyzer");
    case WinnerFamily::Pick4: return QStringLiteral("cmdPick4Stats");
    case WinnerFamily::Power: return QStringLiteral("cmdPowerStats");
    case WinnerFamily::Pick5: return QStringLiteral("cmdPick5Stats");
    case WinnerFamily::Pick6: return QStringLiteral("cmdPick6Stats");
    // Keno falls through, so its stat button name is empty.
    case WinnerFamily::Keno: break; // Keno has no tracker
    }
    return QString();
}

TrackerWindow *WindowTestBase::openTracker(WinnerFamily family, int code)
{
    ProgramState &state = ProgramState::instance();
    // The game is set before the generator is shown. A code of 0 gives 22 for Pick 5 and 13 for
    // Pick 6.
    if (family == WinnerFamily::Pick5)
        state.Pick5Game = int16_t(code ? code : 22);
    if (family == WinnerFamily::Pick6)
        state.Pick6Game = int16_t(code ? code : 13);
    QWidget *generator = registry().show(trackerFamily(family).generatorName);
    if (!generator)
        return nullptr;
    auto *stat = generator->findChild<QPushButton *>(statButtonOf(family));
    // nullptr when the generator could not be shown, or its stat button is missing or disabled.
    if (!stat || !stat->isEnabled())
        return nullptr;
    QTest::mouseClick(stat, Qt::LeftButton);
    // The tracker may take up to 20 seconds to come; after that the result can still be nullptr.
    static_cast<void>(QTest::qWaitFor([family] { return TrackerWindow::find(family) != nullptr; }, 20000));
    return TrackerWindow::find(family);
}

QWidget *WindowTestBase::loadWindow(const QString &name)
{
    for (WinnerFamily family :
         {WinnerFamily::Pick3, WinnerFamily::Pick4, WinnerFamily::Power, WinnerFamily::Pick5, WinnerFamily::Pick6}) {
        const TrackerFamily &s = trackerFamily(family);
        // Any of a family's three tracker window names first needs that family's tracker open. One
        // is opened when none is, and a failure to open it returns nullptr.
        if ((name == s.entryName || name == s.statsName || name == s.highName) && !TrackerWindow::find(family)
            && !openTracker(family))
            return nullptr;
    }
    return registry().window(name);
}
