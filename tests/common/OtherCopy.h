#pragma once

// Another copy of the program that holds the history folder's lock, for the tests
// of what a load or save does while it waits.

#include "tracker/HistoryLock.h"

#include <QFile>
#include <QString>

#include <chrono>
#include <csignal>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

// How long a load or save waits for another copy's lock, for one test.
struct Patience {
    explicit Patience(std::chrono::milliseconds patience) { setHistoryLockPatience(patience); }
    ~Patience() { setHistoryLockPatience(DefaultHistoryLockPatience); }
    Patience(const Patience &) = delete;
    Patience &operator=(const Patience &) = delete;
};

// A process that holds the folder's lock, as a second copy of the program stuck in
// a save on a slow disk does, until it is let go (or the test ends, however it ends).
class OtherCopyHoldingTheLock
{
public:
    explicit OtherCopyHoldingTheLock(const QString &folder)
    {
        int ready[2];
        if (::pipe(ready) != 0)
            return;
        const pid_t test = ::getpid();
        m_pid = ::fork();
        if (m_pid == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
            const char c = ::getppid() == test && fd >= 0 && ::flock(fd, LOCK_EX) == 0 ? 'y' : 'n';
            (void)!::write(ready[1], &c, 1);
            ::pause();
            ::_exit(0);
        }
        char c = 0;
        m_holds = m_pid > 0 && ::read(ready[0], &c, 1) == 1 && c == 'y';
        ::close(ready[0]);
        ::close(ready[1]);
    }
    ~OtherCopyHoldingTheLock() { letGo(); }
    OtherCopyHoldingTheLock(const OtherCopyHoldingTheLock &) = delete;
    OtherCopyHoldingTheLock &operator=(const OtherCopyHoldingTheLock &) = delete;
    bool holds() const { return m_holds; }
    void letGo()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        m_pid = -1;
    }

private:
    pid_t m_pid = -1;
    bool m_holds = false;
};
