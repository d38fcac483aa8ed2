/*
 * Turns SIGTERM, SIGHUP and SIGINT into a Qt signal. The handler writes one byte per signal into a
 * non-blocking pipe. A socket notifier on the read end wakes the reader on the event-loop thread.
 * The reader drains the pipe, adds the bytes to endSignals()'s count and emits endRequested once
 * per drain. watchEndSignals needs the application object, since the reader is parented to qApp.
 */
#include "platform/EndSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Both ends stay -1 until watchEndSignals makes the pipe, and no handler is installed before that.
int g_pipe[2] = {-1, -1};

extern "C" void endSignalArrived(int signal)
{
    // Only async-signal-safe calls here: one byte into the pipe.
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &byte, 1);
    // Restored so the interrupted code sees its own errno.
    errno = saved;
}

} // namespace

// Reads the pipe on the user-interface thread and reports what it found.
class EndSignalReader : public QObject
{
public:
    explicit EndSignalReader(QObject *parent) : QObject(parent), m_notifier(g_pipe[0], QSocketNotifier::Read, this)
    {
        connect(&m_notifier, &QSocketNotifier::activated, this, [this] { readPipe(); });
    }

private:
    void readPipe()
    {
        unsigned char bytes[64];
        bool any = false;
        // Drains everything: one notifier wake-up may cover several signals.
        for (;;) {
            const ssize_t n = ::read(g_pipe[0], bytes, sizeof bytes);
            if (n > 0) {
                endSignals().m_read += int(n);
                any = true;
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            break; // empty (EAGAIN) or closed
        }
        if (any)
            emit endSignals().endRequested();
    }

    QSocketNotifier m_notifier;
};

namespace {
EndSignalReader *g_reader = nullptr;
} // namespace

EndSignals &endSignals()
{
    static EndSignals *signals_ = new EndSignals; // lives for the whole run
    return *signals_;
}

void watchEndSignals()
{
    // g_reader is set only after the pipe is made, so a call after a failed pipe2 tries again.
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
        // SA_RESTART lets calls interrupted by the handler resume instead of failing with EINTR.
        action.sa_flags = SA_RESTART;
        if (::sigaction(signal, &action, nullptr) != 0)
            qWarning("End signals: signal %d not watched (%s).", signal, strerror(errno));
    }
}

int endSignalsRead()
{
    return endSignals().read();
}
