#include "platform/HistoryWait.h"

#include "platform/ProgramEvents.h"
#include "platform/StatusHints.h"
#include "tracker/HistoryLock.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

namespace {

// Refuses the closes the window manager asks for while a wait is under way; the
// program's own closes go on.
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
    bool underway = false;
    QString statusBefore;
    CloseRefusal *refusal = nullptr;
};

Wait &wait()
{
    static Wait w;
    return w;
}

void waitBegan(const QString &fileName)
{
    Wait &w = wait();
    w.underway = true;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    w.statusBefore = statusText();
    setStatusText(QStringLiteral("Waiting for another program to finish with the history file \"%1\"...")
                      .arg(fileName));
    if (QCoreApplication *app = QCoreApplication::instance()) {
        w.refusal = new CloseRefusal;
        app->installEventFilter(w.refusal);
    }
}

void waitPause(std::chrono::milliseconds time)
{
    // The windows' own events only: a key or click waits in its queue for the end.
    QEventLoop loop;
    QTimer::singleShot(time, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void waitEnded()
{
    Wait &w = wait();
    delete w.refusal; // no longer filters
    w.refusal = nullptr;
    QGuiApplication::restoreOverrideCursor();
    setStatusText(w.statusBefore);
    w.underway = false;
    emit programEvents().historyWaitEnded();
}

} // namespace

bool historyWaitUnderway()
{
    return wait().underway;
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
