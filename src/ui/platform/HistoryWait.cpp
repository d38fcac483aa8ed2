#include "platform/HistoryWait.h"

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

// Nothing may start inside a wait: no other load or save, no window opened or
// closed, no list changed. One switch does it: every window of the program is
// disabled for the length of the wait, its controls and its actions (the menus'
// items), the status bar aside, which says what is waited for. Qt refuses a click,
// a key, a shortcut and an accessibility action (a screen reader's or voice
// control's "press", which arrives as an ordinary event, not as input) on a
// disabled control or action alike, so every route is closed at once, and a
// handler written tomorrow is closed too, where a check in each handler would
// have to be remembered in each. Input that comes meanwhile is not held back for
// later: it reaches disabled windows and is dropped, as a busy window drops it,
// so a Save clicked three times during a wait saves once. What a disabled window
// does not stop is closed separately: a close the window manager asks for is
// refused, and an end signal waits for the end (the main window looks at
// historyWaitUnderway()).

namespace {

// Refuses the closes the window manager asks for while a wait is under way (a
// disabled window still gets them); the program's own closes go on.
class CloseRefusal : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Close && event->spontaneous()) {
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
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        disableWindows(w);
}

void waitPause(std::chrono::milliseconds time)
{
    // Every event as it comes: paints, the window manager's pings, and input, which
    // the disabled windows drop.
    QEventLoop loop;
    QTimer::singleShot(time, &loop, &QEventLoop::quit);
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
    QGuiApplication::sync();
    w.depth = 0;
    enableWindows(w);
    delete w.refusal; // no longer filters
    w.refusal = nullptr;
    QGuiApplication::restoreOverrideCursor();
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
