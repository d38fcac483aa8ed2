#pragma once

// The program started inside a window test: the test services (fixed clock,
// en_US, recorded message boxes), the program's windows in the catalogue, the
// real main window on view, and a way back to a fresh run between tests.
// A test area's own fixture builds on it with its windows and helpers.

#include <QMainWindow> // complete types first: some platform headers hold QPointers to them
#include <QWidget>

#include "platform/StatusHints.h"
#include "platform/TestDoubles.h"
#include "platform/WindowRegistry.h"
#include "shell/MDIQuillaby.h"
#include "state/ProgramState.h"
#include "shell/WindowCatalog.h"

#include <QApplication>
#include <QMouseEvent>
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
        services_ = std::make_unique<TestServices>();
        ProgramState::reset();
        registerProgramWindows();
        if (registerMore)
            registerMore();
        main = std::make_unique<MDIQuillaby>();
        main->resize(size);
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
    }

    void stop()
    {
        registry().reset();
        settle();
        main.reset();
        services_.reset();
    }

    // A fresh run: no window open, initial state, Random Numbers, no messages.
    void fresh()
    {
        registry().reset();
        settle();
        ProgramState::reset();
        setLuckyNumberMode(false);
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

    static void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};
