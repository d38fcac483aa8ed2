#pragma once

// The base every window test derives from: the program started inside the
// test (fixed clock, en_US, recorded message boxes, history files in a
// temporary folder of the test's own, the program's windows in the catalogue
// and the real main window), and the helpers that drive it as a user does.
//
//   class TestX : public WindowTestBase          started once for the class,
//   {                                            fresh before every test
//       Q_OBJECT
//   public:
//       TestX() { lifetime = Lifetime::PerTest; }   started and ended per test
//   private slots:
//       void aTest();
//   };
//
// The init/cleanup slots are virtual: a test class that needs more at those
// points overrides them and calls the base first.
//
// ProgramRun is one whole program run inside one test (the program's own
// start-up, ended with the scope), for tests that start the program
// themselves (Lifetime::ByTest).

#include <QMainWindow> // complete types first: some platform headers hold QPointers to them
#include <QWidget>

#include "common/MainWindowMenus.h"
#include "common/ScriptedDraw.h"
#include "common/TestDoubles.h"
#include "platform/ProgramEvents.h"
#include "platform/StatusHints.h"
#include "platform/WindowRegistry.h"
#include "shell/MDIQuillaby.h"
#include "state/ProgramState.h"
#include "tracker/WinnerGames.h"

#include <QEvent>
#include <QHash>
#include <QObject>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

class TrackerWindow;

// Counts the paints each widget gets while it is installed as the
// application's event filter.
struct PaintCount : QObject {
    QHash<QObject *, int> paints;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints[watched];
        return false;
    }
};

class WindowTestBase : public QObject
{
    Q_OBJECT
public:
    // When the program starts and ends.
    enum class Lifetime {
        PerClass, // once for the test class, fresh (no window, initial state) before every test
        PerTest,  // anew for every test
        ByTest,   // the tests start it themselves (ProgramRun)
    };

    WindowTestBase() = default;
    ~WindowTestBase() override;

    std::unique_ptr<TestServices> services_;
    std::unique_ptr<MDIQuillaby> main;
    std::unique_ptr<QTemporaryDir> folder; // the history files of this test

    // Test services, the initial state, the program's windows in the
    // catalogue, and the main window shown at `size`.
    void start(QSize size);
    // As start(), but the main window runs the program's own start-up (full
    // screen, the welcome screen, the Main Menu); with `runStartUp` false it is
    // only built, not shown.
    TestServices &startProgram(bool runStartUp = true);
    void stop();
    // A fresh run: no window open, initial state, Random Numbers, no messages,
    // the test clock's own time and an empty history folder.
    void fresh();

    RecordingMessageService &messages() { return services_->messages; }

    // Every draw of the program comes from the script from now on.
    static ScriptedDraw script(const QList<int> &draws)
    {
        ScriptedDraw s(draws);
        services().drawOverride = s;
        return s;
    }

    template<class W = QWidget>
    static W *open(const QString &name)
    {
        return qobject_cast<W *>(registry().find(name));
    }

    static void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton); }

    // A mouse move over the widget's own area (status-bar hints).
    static void moveOver(QWidget *w, QPoint at = QPoint(2, 2));

    // Lets queued events, deferred deletes and due timers run. Only for a
    // turn of the event loop where nothing in particular is awaited (the
    // benchmarks): a test waits for a condition with QTRY_* instead.
    static void settle();

    // Deletes the windows unloaded so far now (their deferred deletes), as
    // the next turn of the event loop would; nothing else runs.
    static void deleteUnloaded();

    // Whether `fault` comes true within `withinMs`: the check that something
    // does not happen (a window that stays open after Esc, a second end of
    // the program) gives the program that long to do it, however slow the
    // machine, and ends at once when it does.
    static bool happens(const std::function<bool()> &fault, int withinMs = 200);

    // Waits until `window` is the active window itself (not only the owner
    // of the active one, as QTest::qWaitForWindowActive accepts): the window
    // its shortcuts and keys go to.
    static bool waitActive(QWidget *window, int timeoutMs = 20000);

    // Runs `open`, a user's action that opens the modal window `name` (at
    // once, or once queued events have run) and waits in its loop. As soon as
    // that window is the active modal window, runs `inside` on it. Should
    // `inside` leave the window open, it is unloaded. The wait is bounded:
    // when the window has not come within `timeoutMs`, every modal window
    // still up is ended (so that `open` returns) and `inside` never runs. A
    // test never hangs on a window that does not come: it checks the answer,
    // whether `inside` ran (QVERIFY(whileModal(...))).
    static bool whileModal(const QString &name, const std::function<void()> &open,
                           const std::function<void(QWidget *)> &inside, int timeoutMs = 30000);
    // The same for a modal window outside the catalogue (a real message box):
    // `inside` runs on the active modal window once `shown` accepts it; one
    // left open is ended as rejected.
    static bool whileModal(const std::function<bool(QWidget *)> &shown, const std::function<void()> &open,
                           const std::function<void(QWidget *)> &inside, int timeoutMs = 30000);

    // Chooses the main window's menu item `name` as a user does: it must be
    // enabled (a user cannot choose a greyed item), then it is triggered.
    // Returns whether it was enabled; the test fails when it was not.
    template<class P>
    static bool choose(const P &mainWindow, const char *name)
    {
        QAction *item = menuItem(mainWindow, name);
        const bool enabled = item->isEnabled();
        [&] { QVERIFY2(enabled, qPrintable(QStringLiteral("%1 is disabled").arg(QLatin1String(name)))); }();
        if (enabled)
            item->trigger();
        return enabled;
    }
    template<class P>
    static bool choose(const P &mainWindow, const QString &name)
    {
        return choose(mainWindow, name.toLatin1().constData());
    }
    bool choose(const char *name) { return choose(main, name); }

    // History files, in this test's folder.
    QString historyPath(const QString &fileName) const;
    // Writes the file: each line followed by CR LF, in Latin-1 as the program reads it.
    void writeHistory(const QString &fileName, const QStringList &lines) const;
    // Writes the file's exact bytes.
    void writeHistory(const QString &fileName, const QByteArray &bytes) const;
    // The file's bytes, or "<missing>".
    QByteArray readHistory(const QString &fileName) const;

    // Opens the family's tracker as a user does: its generator, then the
    // generator's "Stat-Tracker" button. `code` chooses the Pick 5 / Pick 6
    // variant (0: 5/37 and 6/49). Null if any step is not there.
    static TrackerWindow *openTracker(WinnerFamily family, int code = 0);
    // The generator's button that opens the family's tracker.
    static QString statButtonOf(WinnerFamily family);
    // The window of that name as the registry loads it; a tracker's Add/Remove
    // dialog, statistics window or Find/Highlight panel once its tracker is
    // open (only a tracker makes them). Null if it is not there.
    static QWidget *loadWindow(const QString &name);

protected:
    Lifetime lifetime = Lifetime::PerClass;
    QSize windowSize{1000, 700};

protected slots:
    virtual void initTestCase();
    virtual void init();
    virtual void cleanup();
    virtual void cleanupTestCase();

private:
    void begin();
    void newHistoryFolder();
};

// One whole program run inside one test: the program's start-up (or, with
// `runStartUp` false, only the main window built), ended when the run goes out
// of scope.
class ProgramRun : public WindowTestBase
{
public:
    TestServices &services;

    explicit ProgramRun(bool runStartUp = true) : services(startProgram(runStartUp)) {}
    ~ProgramRun() override { stop(); }
    ProgramRun(const ProgramRun &) = delete;
    ProgramRun &operator=(const ProgramRun &) = delete;
};
