#include "tracker/HistoryLock.h"

#include "tracker/WinnerHistory.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <ctime>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace {

using Clock = std::chrono::steady_clock;

std::chrono::milliseconds lockPatience = DefaultHistoryLockPatience;
HistoryLockWait lockWait;

QString lockedTooLongReason()
{
    return QStringLiteral("It is in use by another program (a second copy of Varnel 96, "
                          "perhaps), which has kept the history folder locked for too "
                          "long. Try again in a moment.");
}

// Which file is at a name, and when it last changed: another copy's save that
// replaces the file changes it.
struct FileMark {
    bool there = false;
    dev_t dev = 0;
    ino_t ino = 0;
    timespec modified{};
    timespec changed{};

    bool operator==(const FileMark &o) const
    {
        return there == o.there && dev == o.dev && ino == o.ino && modified.tv_sec == o.modified.tv_sec
            && modified.tv_nsec == o.modified.tv_nsec && changed.tv_sec == o.changed.tv_sec
            && changed.tv_nsec == o.changed.tv_nsec;
    }
};

FileMark markOf(int folder, const QByteArray &name)
{
    struct stat st {};
    if (::fstatat(folder, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return {};
    return {true, st.st_dev, st.st_ino, st.st_mtim, st.st_ctim};
}

// Tells the program that a wait for the lock began and that it ended, once each,
// and passes the time between the tries.
class WaitNotice
{
public:
    explicit WaitNotice(QString fileName)
        : m_fileName(std::move(fileName))
    {
    }
    WaitNotice(const WaitNotice &) = delete;
    WaitNotice &operator=(const WaitNotice &) = delete;
    ~WaitNotice()
    {
        if (m_waiting && lockWait.ended)
            lockWait.ended();
    }
    void begin()
    {
        if (m_waiting)
            return;
        m_waiting = true;
        if (lockWait.began)
            lockWait.began(m_fileName);
    }
    void pause(std::chrono::microseconds time)
    {
        if (lockWait.pause) {
            lockWait.pause(std::chrono::ceil<std::chrono::milliseconds>(time));
            return;
        }
        timespec ts{time_t(time.count() / 1000000), long(time.count() % 1000000) * 1000};
        ::nanosleep(&ts, nullptr);
    }

private:
    QString m_fileName;
    bool m_waiting = false;
};

} // namespace

void setHistoryLockPatience(std::chrono::milliseconds patience)
{
    lockPatience = patience;
}

std::chrono::milliseconds historyLockCeiling()
{
    return lockPatience * HistoryLockCeilingTimes;
}

void setHistoryLockWait(HistoryLockWait wait)
{
    lockWait = std::move(wait);
}

std::optional<QString> HistoryLock::find(int historyFolder, const QByteArray &name, int operation, FoundFile &found)
{
    // A descriptor of its own: the one given may be replaced while the wait lets the
    // program handle its events.
    const Descriptor own(::openat(historyFolder, ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    const int history = own.isOpen() ? own.get() : historyFolder;
    found = findHistoryFile(history, name);
    for (int attempt = 0; attempt < 20; ++attempt) {
        // A file that cannot be used is looked at again under its history folder's lock.
        if (auto busy = take(found.folder.isOpen() ? found.folder.get() : history,
                             found.folder.isOpen() ? found.name : name, operation, name))
            return busy;
        found = findHistoryFile(history, name);
        if (!held() || isOn(found.folder.isOpen() ? found.folder.get() : history, found.folder.isOpen() ? found.name : name))
            return std::nullopt;
    }
    release();
    return QStringLiteral("It keeps changing while it is being read.");
}

bool HistoryLock::isOn(int folder, const QByteArray &name) const
{
    struct stat mine {};
    struct stat there {};
    if (!held() || ::fstat(m_fd.get(), &mine) != 0)
        return false;
    const int looked = m_onFile ? ::fstatat(folder, name.constData(), &there, AT_SYMLINK_NOFOLLOW) : ::fstat(folder, &there);
    return looked == 0 && mine.st_dev == there.st_dev && mine.st_ino == there.st_ino;
}

std::optional<QString> HistoryLock::take(int folder, const QByteArray &name, int operation, const QByteArray &shownName)
{
    release();
    m_onFile = false;
    m_fd = Descriptor(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_NOCTTY | O_CLOEXEC));
    if (!held() && errno == EACCES) {
        // Where the folder cannot be opened, the file itself is locked, created empty
        // when missing, as a load would: find() checks it is still the file at the name.
        m_onFile = true;
        m_fd = Descriptor(::openat(folder, name.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
        if (!held() && errno == ENOENT)
            m_fd = Descriptor(::openat(folder, name.constData(),
                                       O_RDONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666));
        struct stat st {};
        if (held() && (::fstat(m_fd.get(), &st) != 0 || !S_ISREG(st.st_mode)))
            release(); // not a file: the look that follows reports it
    }
    if (!held())
        return std::nullopt;

    const Clock::time_point ceiling = Clock::now() + historyLockCeiling();
    Clock::time_point quietEnd = Clock::now() + lockPatience;
    std::chrono::microseconds pause(100);
    WaitNotice notice(QFile::decodeName(shownName));
    FileMark last = markOf(folder, name);
    for (;;) {
        if (::flock(m_fd.get(), operation | LOCK_NB) == 0)
            return std::nullopt;
        if (errno == EINTR)
            continue;
        // No advisory locks on this file system (ENOLCK, EOPNOTSUPP, ENOSYS; EBADF
        // for a folder on NFS): it works unlocked, as it did before there were locks,
        // rather than refusing every save there.
        if (errno != EWOULDBLOCK) {
            release();
            return std::nullopt;
        }
        notice.begin();
        // Only the holder's progress on this very file (its save replaced it) gives
        // it more time, and never past the ceiling.
        const FileMark now = markOf(folder, name);
        if (!(now == last))
            quietEnd = Clock::now() + lockPatience;
        last = now;
        const Clock::time_point t = Clock::now();
        const Clock::time_point deadline = std::min(quietEnd, ceiling);
        if (t >= deadline) {
            release();
            return lockedTooLongReason();
        }
        notice.pause(std::min<std::chrono::microseconds>(
            pause, std::chrono::duration_cast<std::chrono::microseconds>(deadline - t) + std::chrono::microseconds(1)));
        pause = std::min<std::chrono::microseconds>(pause * 2, std::chrono::milliseconds(2));
    }
}
