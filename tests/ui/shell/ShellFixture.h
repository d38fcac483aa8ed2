#pragma once

// The base of the shell tests that start the program themselves, one whole
// run per test (ProgramRun, common/WindowTestBase.h); a small stub window for
// a test's own stand-ins, and a mouse move onto a widget.

#include "platform/Placement.h"
#include "platform/StatusHints.h"
#include "common/TestDoubles.h"
#include "common/WindowTestBase.h"
#include "platform/WindowRegistry.h"
#include "shell/MDIQuillaby.h"
#include "state/ProgramState.h"
#include "app/WindowCatalog.h"

#include <QtTest>

// A plain window standing in for one of the program's (or a test's own); it
// counts its unloads in `unloads` (by name, in order).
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

// Each test runs the program's own start-up itself (ProgramRun).
class ShellFixture : public WindowTestBase
{
public:
    ShellFixture() { lifetime = Lifetime::ByTest; }
};
