#include "platform/HistoryWait.h"

#include "platform/InputRefusal.h"
#include "platform/NestedLoops.h"
#include "platform/ProgramEvents.h"
#include "platform/StatusHints.h"
#include "tracker/HistoryLock.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QEventLoop>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QStatusBar>
#include <QTimer>

#include <algorithm>

// While a load or save of a history file waits for the lock another copy of the
// program holds on the history folder, the program goes on: its windows paint and
// answer the window manager, the pointer shows that it is busy, and the status bar
// says what is waited for (a screen reader hears it there), whatever the pointer
// crosses. A wait is told of once, however many locks the load or save waits for
// (HistoryLock.h), and the windows come back as they were, focus included. Waits
// are counted: the outermost sets all this and puts it back, once.
//
// Nothing may start inside a wait: no other load or save, no window opened or
// closed, no list changed. One switch does it: every window of the program is
// disabled for the length of the wait, its controls and its actions (the menus'
// items), the status bar aside. Qt refuses a click, a key, a shortcut and an
// accessibility action (a screen reader's or voice control's "press", which
// arrives as an ordinary event, not as input) on a disabled control or action
// alike, so every route is closed at once, and a handler written tomorrow is
// closed too, where a check in each handler would have to be remembered in each.
// Input that comes meanwhile is not held back for later: it reaches disabled
// windows and is dropped, as a busy window drops it, so a Save clicked three
// times during a wait saves once; what the window system had sent by the wait's
// end is taken in while the windows are still greyed, and dropped too.
//
// Three things the switch alone does not stop are closed beside it:
// - A press already under way as the wait begins. Qt's animated click (what a
//   screen reader's press and a button's mnemonic do) shows the button down at
//   once and clicks it from the button's own timer 100 ms later, without asking
//   whether the button is still enabled (QAbstractButton::timerEvent, Qt 6.4):
//   pressed just before a Save, "Return to Game" would be clicked inside the
//   Save's wait. Such a click is dropped as the wait begins (dropClicksUnderWay),
//   so it is done neither inside the wait nor after it.
// - A close the window manager asks for, which a disabled window still gets: it
//   is refused. The program's own closes go on: a box answered, a dialog closed,
//   a window unloaded, also inside a wait (a box that an inner load or save shows
//   must be able to return).
// - An end signal: the main window takes it once the wait is over
//   (historyWaitUnderway(), ProgramEvents::historyWaitEnded).

namespace {

// Refuses the closes the window manager asks for while a wait is under way.
// Qt 6.4 closes a top-level widget through its QWindow, the program's own
// close() and a dialog's done() included, so the QWindow's close event is
// spontaneous either way; the widget's own close event, which QWidgetWindow
// sends on, is spontaneous only when the window system asked for the close. So
// only the widgets' spontaneous closes are refused.
class CloseRefusal : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Close && event->spontaneous() && watched->isWidgetType()) {
            event->ignore();
            return true;
        }
        return false;
    }
};

struct Wait {
    int scopes = 0; // nested scopes: the outermost sets and clears the hooks
    // Waits begun and not yet ended: what the outermost sets is put back once, as
    // it ends.
    int depth = 0;
    QString statusBefore;
    CloseRefusal *refusal = nullptr;
    QList<QPointer<QWidget>> disabledWidgets;
    QList<QPointer<QAction>> disabledActions;
    QList<QPointer<QWidget>> focus; // each window's focused control
};

Wait &wait()
{
    static Wait w;
    return w;
}

void disable(QWidget *widget, Wait &w)
{
    if (!widget->isEnabled())
        return;
    widget->setEnabled(false);
    w.disabledWidgets.append(widget);
}

// Every window on view, but for the main window's status bar, and every action of
// theirs; what was disabled already stays as it was.
void disableWindows(Wait &w)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip)
            continue;
        if (window->focusWidget())
            w.focus.append(window->focusWidget());
        for (QAction *action : window->findChildren<QAction *>()) {
            if (action->isEnabled()) {
                action->setEnabled(false);
                w.disabledActions.append(action);
            }
        }
        if (qobject_cast<QMainWindow *>(window)) {
            for (QWidget *part : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                if (!part->isWindow() && !qobject_cast<QStatusBar *>(part))
                    disable(part, w);
        } else {
            disable(window, w);
        }
    }
}

void enableWindows(Wait &w)
{
    for (const QPointer<QAction> &action : std::as_const(w.disabledActions))
        if (action)
            action->setEnabled(true);
    for (const QPointer<QWidget> &widget : std::as_const(w.disabledWidgets))
        if (widget)
            widget->setEnabled(true);
    w.disabledActions.clear();
    w.disabledWidgets.clear();
    // The focus left the control it was in as that was disabled: it goes back, in
    // every window.
    for (const QPointer<QWidget> &control : std::as_const(w.focus))
        if (control && control->isEnabled() && control->isVisible())
            control->setFocus(Qt::OtherFocusReason);
    w.focus.clear();
}

void waitBegan(const QString &fileName)
{
    Wait &w = wait();
    if (w.depth++ > 0)
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    w.statusBefore = statusText();
    setStatusText(QStringLiteral("Waiting for another program to finish with the history file \"%1\"...")
                      .arg(fileName));
    if (QCoreApplication *app = QCoreApplication::instance()) {
        w.refusal = new CloseRefusal;
        app->installEventFilter(w.refusal);
    }
    if (qobject_cast<QApplication *>(QCoreApplication::instance())) {
        dropClicksUnderWay(); // while they are still enabled: greying releases them
        disableWindows(w);
    }
    holdHints(true);
}

void waitPause(std::chrono::milliseconds time)
{
    // Every event as it comes: paints, the window manager's pings, and input, which
    // the disabled windows drop.
    QEventLoop loop;
    QTimer::singleShot(time, &loop, &QEventLoop::quit);
    const NestedLoop nested;
    loop.exec();
}

void waitEnded()
{
    Wait &w = wait();
    if (w.depth != 1) {
        w.depth = std::max(w.depth - 1, 0);
        return;
    }
    // Input the window system had sent by now, and not yet handled, is taken in
    // while the windows are still greyed: dropped too, not done once they are back.
    // (sync() handles the events queued, asks the X server for what it has sent
    // since, and handles that too.)
    QGuiApplication::sync();
    w.depth = 0;
    enableWindows(w);
    delete w.refusal; // no longer filters
    w.refusal = nullptr;
    QGuiApplication::restoreOverrideCursor();
    holdHints(false);
    setStatusText(w.statusBefore);
    emit programEvents().historyWaitEnded();
}

} // namespace

bool historyWaitUnderway()
{
    return wait().depth > 0;
}

HistoryWaitScope::HistoryWaitScope()
{
    if (wait().scopes++ == 0)
        setHistoryLockWait({.began = waitBegan, .pause = waitPause, .ended = waitEnded});
}

HistoryWaitScope::~HistoryWaitScope()
{
    if (--wait().scopes == 0)
        setHistoryLockWait({});
}
