#include "tracker/HistoryLock.h"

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

// The pauses between two tries for a lock another holds: the first short, since a
// save holds the lock for milliseconds, then each twice the last, up to a few dozen
// tries a second. What the program does meanwhile (paint, answer the window manager)
// does not wait for a try: the pause handles its events as they come.
constexpr std::chrono::microseconds FirstPause{250};
constexpr std::chrono::microseconds LongestPause{40000};

// Why a load or save gave up waiting: how long the other program kept the lock,
// either without replacing the file for the patience, or over the ceiling of the
// whole load or save.
QString lockedTooLongReason(std::chrono::milliseconds waited, bool inAll)
{
    const double seconds = waited.count() / 1000.0;
    const QString time = seconds == 1 ? QStringLiteral("1 second")
                                      : QStringLiteral("%1 seconds").arg(QString::number(seconds, 'g', 3));
    return QStringLiteral("It is in use by another program (a second copy of Varnel 96, perhaps), which has "
                          "kept the history folder locked for too long: %1 %2.")
        .arg(time, inAll ? QStringLiteral("in all") : QStringLiteral("without finishing with the file"));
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

bool sameFile(int a, int b)
{
    struct stat sa {};
    struct stat sb {};
    return ::fstat(a, &sa) == 0 && ::fstat(b, &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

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

HistoryLockWait historyLockWait()
{
    return lockWait;
}

HistoryLock::HistoryLock(QString fileName)
    : m_fileName(std::move(fileName))
    , m_ceiling(Clock::now() + historyLockCeiling())
    , m_pause(FirstPause)
    , m_wait(lockWait) // one load or save is told of by one program's hooks
{
}

HistoryLock::~HistoryLock()
{
    release();
    if (m_waiting && m_wait.ended)
        m_wait.ended();
}

std::optional<QString> HistoryLock::find(const HistoryFolder &folder, const QByteArray &name, int operation,
                                         FoundFile &found)
{
    for (int attempt = 0; attempt < 20; ++attempt) {
        // A descriptor of its own: the folder's may be opened again while the wait
        // lets the program handle its events. Opening "." in it also tells whether
        // the folder may be entered at all.
        const int given = folder.descriptor();
        const Descriptor history(given < 0 ? -1 : ::openat(given, ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (!history.isOpen()) {
            const int error = errno;
            release();
            return folderProblem(folder.currentPath(), error);
        }
        found = findHistoryFile(history.get(), name);
        // A file that cannot be used is looked at again under its history folder's lock.
        if (auto busy = take(found.folder.isOpen() ? found.folder.get() : history.get(),
                             found.folder.isOpen() ? found.name : name, operation))
            return busy;
        found = findHistoryFile(history.get(), name);
        // The history folder was removed while its lock was waited for: where one has
        // been made again at its path, the load or save goes there, as it would have
        // had it begun now.
        if (folderRemoved(history.get())) {
            const int now = folder.descriptor();
            if (now < 0) {
                const int error = errno;
                release();
                return folderProblem(folder.currentPath(), error);
            }
            if (!sameFile(now, history.get()))
                continue;
        }
        if (!held() || isOn(found.folder.isOpen() ? found.folder.get() : history.get(), found.folder.isOpen() ? found.name : name))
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

std::optional<QString> HistoryLock::take(int folder, const QByteArray &name, int operation)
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

    Clock::time_point quietEnd = Clock::now() + lockPatience;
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
        if (!m_waiting) {
            m_waiting = true;
            if (m_wait.began)
                m_wait.began(m_fileName);
        }
        // Only the holder's progress on this very file (its save replaced it) gives
        // it more time, and never past the ceiling of the whole load or save.
        const FileMark now = markOf(folder, name);
        if (!(now == last))
            quietEnd = Clock::now() + lockPatience;
        last = now;
        const Clock::time_point deadline = std::min(quietEnd, m_ceiling);
        if (Clock::now() >= deadline) {
            release();
            m_timedOut = true;
            const bool ceiling = m_ceiling <= quietEnd;
            return lockedTooLongReason(ceiling ? historyLockCeiling() : lockPatience, ceiling);
        }
        pause(deadline);
    }
}

void HistoryLock::pause(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now())
        + std::chrono::microseconds(1);
    const std::chrono::microseconds time = std::min(m_pause, left);
    m_pause = std::min(m_pause * 2, LongestPause);
    if (m_wait.pause) {
        m_wait.pause(std::chrono::ceil<std::chrono::milliseconds>(time));
        return;
    }
    timespec ts{time_t(time.count() / 1000000), long(time.count() % 1000000) * 1000};
    ::nanosleep(&ts, nullptr);
}
