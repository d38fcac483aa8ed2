#pragma once

// Starting and ending the program inside a test: the fake services, the
// window catalogue, a main window that has run its start-up, and small stub
// windows for names this build does not have yet.

#include "platform/Placement.h"
#include "platform/StatusHints.h"
#include "platform/TestDoubles.h"
#include "platform/WindowRegistry.h"
#include "shell/MDIQuillaby.h"
#include "state/ProgramState.h"
#include "shell/WindowCatalog.h"

#include <QtTest>

// A plain window standing in for one that is not built yet; it counts its
// unloads in `unloads` (by name, in order).
class StubWindow : public QWidget
{
public:
    static inline QStringList unloads;
    explicit StubWindow(const QString &name)
    {
        setObjectName(name);
        setWindowTitle(name);
        setClientSizeTwips(this, 3000, 1500);
    }

protected:
    void closeEvent(QCloseEvent *e) override
    {
        unloads << objectName();
        QWidget::closeEvent(e);
    }
};

// Moves the mouse onto `widget` at `pos`. Qt drops a move to the place the
// pointer already is (the same spot as in an earlier test), so it moves
// next to it first.
inline void hover(QWidget *widget, QPoint pos = QPoint(4, 4))
{
    QTest::mouseMove(widget, pos + QPoint(1, 1));
    QTest::mouseMove(widget, pos);
}

inline void stubIfMissing(const QString &name, WindowOptions options = {})
{
    if (!registry().hasFactory(name))
        registry().registerFactory(name, options, [name] { return new StubWindow(name); });
}

struct ProgramRun {
    TestServices services;
    MDIQuillaby *main = nullptr;

    explicit ProgramRun(bool runStartUp = true)
    {
        ProgramState::reset();
        registry().reset();
        registerProgramWindows();
        StubWindow::unloads.clear();
        main = new MDIQuillaby;
        if (runStartUp) {
            main->load();
            if (!QTest::qWaitForWindowActive(main))
                qWarning("main window not active");
        }
    }
    ~ProgramRun()
    {
        registry().reset();
        delete main;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ProgramRun(const ProgramRun &) = delete;
    ProgramRun &operator=(const ProgramRun &) = delete;

    // Lets deferred deletes and timers run.
    static void settle() { QTest::qWait(1); }
};
