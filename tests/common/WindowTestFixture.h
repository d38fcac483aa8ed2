#pragma once

// The program started inside a window test: the test services (fixed clock,
// en_US, recorded message boxes), the program's windows in the catalogue, the
// real main window, and a way back to a fresh run between tests. A test area's
// own fixture builds on it with its windows and helpers.
//
//   WindowTestFixture f;  f.start(size)       the main window on view at `size`
//                         f.startProgram()    the program's own start-up
//   ProgramRun run;                           one whole run for one test: the
//                                             program's start-up, ended with
//                                             the scope
//
// Also here: the one way to act inside a modal window's loop (whileModal).

#include <QMainWindow> // complete types first: some platform headers hold QPointers to them
#include <QWidget>

#include "common/TestDoubles.h"
#include "platform/ProgramEvents.h"
#include "platform/StatusHints.h"
#include "platform/WindowRegistry.h"
#include "shell/MDIQuillaby.h"
#include "app/WindowCatalog.h"
#include "state/ProgramState.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

struct WindowTestFixture {
    std::unique_ptr<TestServices> services_;
    std::unique_ptr<MDIQuillaby> main;

    // Test services, the initial state, the program's windows (and those
    // `registerMore` adds) in the catalogue, and the main window shown at `size`.
    void start(QSize size, const std::function<void()> &registerMore = {})
    {
        begin(registerMore);
        main->resize(size);
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
    }

    // As start(), but the main window runs the program's own start-up (full
    // screen, the welcome screen, the Main Menu); with `runStartUp` false it is
    // only built, not shown.
    TestServices &startProgram(bool runStartUp = true)
    {
        begin({});
        if (runStartUp) {
            main->load();
            if (!QTest::qWaitForWindowActive(main.get()))
                qWarning("main window not active");
        }
        return *services_;
    }

    void stop()
    {
        registry().reset();
        settle();
        main.reset();
        settle();
        services_.reset();
    }

    // A fresh run: no window open, initial state, Random Numbers, no messages.
    void fresh()
    {
        registry().reset();
        settle();
        ProgramState::reset();
        programEvents().setLuckyNumberMode(false);
        services_->messages.clear();
        services().drawOverride = {};
        clearStatus();
    }

    RecordingMessageService &messages() { return services_->messages; }

    template<class W = QWidget>
    static W *open(const QString &name)
    {
        return qobject_cast<W *>(registry().find(name));
    }

    // A mouse move over the widget's own area (status-bar hints).
    static void moveOver(QWidget *w, QPoint at = QPoint(2, 2))
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    }

    // Lets queued events, deferred deletes and due timers run.
    static void settle()
    {
        QTest::qWait(1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Runs `open`, a user's action that opens the modal window `name` (at
    // once, or once queued events have run) and waits in its loop. As soon as
    // that window is the active modal window, runs `inside` on it. Should
    // `inside` leave the window open, it is unloaded, so that a test never
    // hangs. Returns whether `inside` ran (within `timeoutMs`).
    static bool whileModal(const QString &name, const std::function<void()> &open,
                           const std::function<void(QWidget *)> &inside, int timeoutMs = 5000)
    {
        bool ran = false;
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget *w = registry().find(name);
            if (ran || !w || !w->isVisible() || QApplication::activeModalWidget() != w)
                return;
            ran = true;
            poll.stop();
            QPointer<QWidget> guard = w;
            inside(w);
            if (guard && registry().find(name) == guard)
                registry().unload(guard.data());
        });
        poll.start();
        open();
        static_cast<void>(QTest::qWaitFor([&] { return ran; }, timeoutMs)); // the answer is `ran`
        poll.stop();
        settle();
        return ran;
    }

private:
    void begin(const std::function<void()> &registerMore)
    {
        services_ = std::make_unique<TestServices>();
        ProgramState::reset();
        registry().reset();
        registerProgramWindows();
        if (registerMore)
            registerMore();
        main = std::make_unique<MDIQuillaby>();
    }
};

// One whole program run inside one test: the program's start-up (or, with
// `runStartUp` false, only the main window built), ended when the run goes out
// of scope.
struct ProgramRun : WindowTestFixture {
    TestServices &services;

    explicit ProgramRun(bool runStartUp = true) : services(startProgram(runStartUp)) {}
    ~ProgramRun() { stop(); }
    ProgramRun(const ProgramRun &) = delete;
    ProgramRun &operator=(const ProgramRun &) = delete;
};
