#include "platform/EndSignals.h"

#include "platform/ProgramEvents.h"
#include "platform/WindowRegistry.h"

#include <QApplication>
#include <QMainWindow>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

int g_pipe[2] = {-1, -1};

extern "C" void endSignalArrived(int signal)
{
    // Only async-signal-safe calls here: one byte into the pipe.
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &byte, 1);
    errno = saved;
}

// Reads the pipe on the user-interface thread and asks for the Exit.
class EndSignalReader : public QObject
{
public:
    explicit EndSignalReader(QObject *parent) : QObject(parent), m_notifier(g_pipe[0], QSocketNotifier::Read, this)
    {
        connect(&m_notifier, &QSocketNotifier::activated, this, [this] { readPipe(); });
        m_waitForModal.setInterval(100);
        connect(&m_waitForModal, &QTimer::timeout, this, [this] { exitWhenNoModal(); });
    }

    int count = 0;

private:
    void readPipe()
    {
        unsigned char bytes[64];
        bool any = false;
        for (;;) {
            const ssize_t n = ::read(g_pipe[0], bytes, sizeof bytes);
            if (n > 0) {
                count += int(n);
                any = true;
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            break; // empty (EAGAIN) or closed
        }
        if (any)
            exitWhenNoModal();
    }

    void exitWhenNoModal()
    {
        if (registry().shuttingDown()) {
            m_waitForModal.stop(); // the Exit under way asks its own questions
            return;
        }
        const QMainWindow *main = registry().mainWindow();
        if (QApplication::activeModalWidget() || !main || !main->isVisible()) {
            // A question is up (or the start-up's welcome screen): the Exit
            // follows once it is answered and the main window is on view.
            m_waitForModal.start();
            return;
        }
        m_waitForModal.stop();
        programEvents().requestExit();
    }

    QSocketNotifier m_notifier;
    QTimer m_waitForModal;
};

EndSignalReader *g_reader = nullptr;

} // namespace

void watchEndSignals()
{
    if (g_reader)
        return;
    if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        qWarning("End signals: no pipe (%s); they end the program at once.", strerror(errno));
        return;
    }
    g_reader = new EndSignalReader(qApp);
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
        struct sigaction before = {};
        if (::sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN)
            continue; // ignored by whoever started us: stays so
        struct sigaction action = {};
        action.sa_handler = endSignalArrived;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        if (::sigaction(signal, &action, nullptr) != 0)
            qWarning("End signals: signal %d not watched (%s).", signal, strerror(errno));
    }
}

int endSignalsRead()
{
    return g_reader ? g_reader->count : 0;
}
