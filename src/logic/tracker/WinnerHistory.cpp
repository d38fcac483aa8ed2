#include "tracker/WinnerHistory.h"

#include "tracker/WinnerGames.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <functional>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <ctime>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// The history files are the one thing the user cannot get back: years of draws typed
// in by hand. The file is handled with the system's own calls so that every step can
// be checked: what is at the path before it is opened, every write, the sync to disk,
// the rename, and the sync of the folder afterwards.

namespace {

constexpr int StoredSlots = HistoryFileEntryLimit; // slots 0..74; slot 75 stays empty

QString systemText(int error)
{
    return qt_error_string(error);
}

// ---- The folder lock ------------------------------------------------------------

// Two copies of the program may use one history folder. A save holds an exclusive
// advisory lock (flock) on the folder itself from the look at the file (the compare
// with what was last read) to the rename and the folder's sync, and a load holds it
// shared: so the compare and the rename are one step for the other copy, and a load
// never sees the moment between. The folder is locked rather than a lock file beside
// the history file: nothing is left in the folder, and the folder is what the rename
// changes. A save holds it for milliseconds; a wait is bounded, and a load or save
// that does not get it in time fails and says so.

std::chrono::milliseconds lockPatience = DefaultHistoryLockPatience;
std::function<void(bool)> lockWaitHook;

QString lockedTooLongReason()
{
    return QStringLiteral("It is in use by another program (a second copy of Varnel 96, "
                          "perhaps), which has kept the history folder locked for too "
                          "long. Try again in a moment.");
}

bool sameTimes(const struct stat &a, const struct stat &b)
{
    return a.st_ino == b.st_ino && a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec
        && a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

// Tells the hook that a wait for the lock began, and that it ended, once each.
class WaitNotice
{
public:
    void begin()
    {
        if (!m_waiting && lockWaitHook) {
            m_waiting = true;
            lockWaitHook(true);
        }
    }
    ~WaitNotice()
    {
        if (m_waiting && lockWaitHook)
            lockWaitHook(false);
    }

private:
    bool m_waiting = false;
};

// The lock on one folder (or, where the folder cannot be opened for reading, on the
// history file itself), released when it goes.
class FolderLock
{
public:
    FolderLock() = default;
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;
    ~FolderLock() { release(); }

    void release()
    {
        if (m_fd >= 0)
            ::close(m_fd); // releases the lock
        m_fd = -1;
    }

    // Whether a lock is held, whether on the file rather than the folder, and on
    // what (its device and inode).
    bool held() const { return m_fd >= 0; }
    bool onFile() const { return m_onFile; }
    bool isOn(const struct stat &st) const
    {
        struct stat mine {};
        return m_fd >= 0 && ::fstat(m_fd, &mine) == 0 && mine.st_dev == st.st_dev && mine.st_ino == st.st_ino;
    }

    // Takes the lock (LOCK_SH or LOCK_EX) on `folder`. Where the folder may be
    // entered and written but not read (and so not opened to be locked), the lock is
    // taken on the history file `file` in it instead, created empty when missing
    // (as a load would): the caller checks, with isOn(), that the file it then uses
    // is the one locked.
    // It waits while another holds the lock, as long as the other's saves go on
    // (each one changes the folder or the file): only a holder that changes nothing
    // for the whole patience makes it give up, and it then returns the reason.
    // A folder that cannot be opened at all is not locked: the load or save that
    // follows reports what is wrong with it. A file system without flock (ENOLCK,
    // EOPNOTSUPP, ENOSYS; EBADF for a folder on NFS) is not locked either: the
    // program works there as it did without the lock, the compare with what was last
    // read still catching all but a change made in the same few milliseconds by a
    // second copy, rather than refusing every save on that file system.
    std::optional<QString> take(const QByteArray &folder, const QByteArray &file, int operation)
    {
        release();
        m_onFile = false;
        m_fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_NOCTTY | O_CLOEXEC);
        if (m_fd < 0 && errno == EACCES) {
            m_onFile = true;
            m_fd = ::open(file.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
            if (m_fd < 0 && errno == ENOENT)
                m_fd = ::open(file.constData(), O_RDONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666);
            struct stat st {};
            if (m_fd >= 0 && (::fstat(m_fd, &st) != 0 || !S_ISREG(st.st_mode)))
                release(); // not a file: the look that follows reports it
        }
        if (m_fd < 0)
            return std::nullopt;
        using Clock = std::chrono::steady_clock;
        Clock::time_point deadline = Clock::now() + lockPatience;
        std::chrono::microseconds pause(100);
        WaitNotice notice;
        struct stat before {};
        bool looked = false;
        for (;;) {
            if (::flock(m_fd, operation | LOCK_NB) == 0)
                return std::nullopt;
            if (errno == EINTR)
                continue;
            if (errno != EWOULDBLOCK) { // no advisory locks on this file system
                release();
                return std::nullopt;
            }
            notice.begin();
            // The lock moves on while the folder (or the file) changes: another
            // copy's save has come to its end, and another may follow.
            struct stat now {};
            if (::stat(m_onFile ? file.constData() : folder.constData(), &now) == 0) {
                if (looked && !sameTimes(before, now))
                    deadline = Clock::now() + lockPatience;
                before = now;
                looked = true;
            }
            const Clock::time_point t = Clock::now();
            if (t >= deadline) {
                release();
                return lockedTooLongReason();
            }
            const auto wait = std::min<std::chrono::microseconds>(
                pause, std::chrono::duration_cast<std::chrono::microseconds>(deadline - t) + std::chrono::microseconds(1));
            timespec ts{time_t(wait.count() / 1000000), long(wait.count() % 1000000) * 1000};
            ::nanosleep(&ts, nullptr);
            pause = std::min<std::chrono::microseconds>(pause * 2, std::chrono::milliseconds(2));
        }
    }

private:
    int m_fd = -1;
    bool m_onFile = false;
};

// ---- What lies at the path ------------------------------------------------------

// A history file as found on the disk: missing, a readable regular file of a sane
// size (its bytes read), or the reason why it is neither.
struct FoundFile {
    enum Kind { Missing, Read, Refused } kind = Missing;
    QByteArray realPath;  // Read: the path of the file itself, links resolved
    struct stat status{}; // Read: the file's type, mode, owner and size
    QByteArray bytes;     // Read: its whole content
    QString reason;       // Refused: why it cannot be used
};

FoundFile refused(const QString &reason)
{
    FoundFile found;
    found.kind = FoundFile::Refused;
    found.reason = reason;
    return found;
}

QString notAFileReason(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("It is a folder, not a file.");
    if (S_ISFIFO(mode))
        return QStringLiteral("It is a named pipe, not a file.");
    if (S_ISSOCK(mode))
        return QStringLiteral("It is a socket, not a file.");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("It is a device, not a file.");
    return QStringLiteral("It is not an ordinary file.");
}

QString tooLargeReason(qint64 size)
{
    return QStringLiteral("It is too large for a history file (%1 bytes; a history file "
                          "holds at most %2 bytes).")
        .arg(size)
        .arg(HistoryFileSizeLimit);
}

// Looks at the path without following it into anything that could block: a link is
// resolved first, the type and size are checked before the file is opened, and it is
// opened without blocking and checked again. A link to nothing is refused (never
// created behind the link).
FoundFile findHistoryFile(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(native.constData(), &st) != 0) {
        if (errno == ENOENT)
            return FoundFile{};
        return refused(QStringLiteral("It cannot be looked at: %1.").arg(systemText(errno)));
    }

    QByteArray real = native;
    if (S_ISLNK(st.st_mode)) {
        char resolved[PATH_MAX];
        if (!::realpath(native.constData(), resolved)) {
            const int error = errno;
            if (error == ENOENT) {
                const QString target = QFile::symLinkTarget(path);
                return refused(QStringLiteral("It is a link to \"%1\", which does not exist.")
                                   .arg(target.isEmpty() ? QStringLiteral("?") : target));
            }
            return refused(QStringLiteral("It is a link that cannot be followed: %1.")
                               .arg(systemText(error)));
        }
        real = resolved;
        if (::lstat(real.constData(), &st) != 0)
            return refused(QStringLiteral("It cannot be looked at: %1.").arg(systemText(errno)));
    }
    if (!S_ISREG(st.st_mode))
        return refused(notAFileReason(st.st_mode));
    if (st.st_size > HistoryFileSizeLimit)
        return refused(tooLargeReason(st.st_size));

    const int fd = ::open(real.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return refused(QStringLiteral("It cannot be read: %1.").arg(systemText(errno)));
    FoundFile found;
    found.kind = FoundFile::Read;
    found.realPath = real;
    // Whatever was swapped in since the look above is caught here.
    if (::fstat(fd, &found.status) != 0) {
        const int error = errno;
        ::close(fd);
        return refused(QStringLiteral("It cannot be looked at: %1.").arg(systemText(error)));
    }
    if (!S_ISREG(found.status.st_mode)) {
        ::close(fd);
        return refused(notAFileReason(found.status.st_mode));
    }
    // Read one byte past the limit to see a file that grew in the meantime.
    found.bytes.resize(qsizetype(qMin<qint64>(found.status.st_size, HistoryFileSizeLimit) + 1));
    qsizetype got = 0;
    for (;;) {
        if (got == found.bytes.size()) {
            if (got > HistoryFileSizeLimit) {
                ::close(fd);
                return refused(tooLargeReason(got));
            }
            found.bytes.resize(qMin<qsizetype>(got * 2 + 64, HistoryFileSizeLimit + 1));
        }
        const ssize_t n = ::read(fd, found.bytes.data() + got, size_t(found.bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            return refused(QStringLiteral("It cannot be read: %1.").arg(systemText(error)));
        }
        if (n == 0)
            break;
        got += n;
    }
    ::close(fd);
    found.bytes.truncate(got);
    // The list holds 75 entries: a file with more would lose the rest at the next save.
    WinnerList scratch;
    if (ReadWinnerItems(found.bytes, scratch))
        return refused(QStringLiteral("It holds more than %1 entries, and the Tracker keeps "
                                      "at most %1: the entries after the %1th would be lost.")
                           .arg(HistoryFileEntryLimit));
    return found;
}

// ---- Writing ------------------------------------------------------------------

bool writeAll(int fd, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        data += n;
        left -= n;
    }
    return true;
}

constexpr char CopyInfix[] = ".saving-";
constexpr int CopyNameLetters = 6;

// A fresh name for the copy beside the file: "Pick3.vrn.saving-k3x9qa".
QByteArray copyName(const QByteArray &finalPath)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray name = finalPath + CopyInfix;
    for (int i = 0; i < CopyNameLetters; ++i)
        name += letters[QRandomGenerator::system()->bounded(int(sizeof letters - 1))];
    return name;
}

// The named copy beside the file, created new (never an existing file or a link), so
// it is always the save's own file.
int createNamedCopy(const QByteArray &finalPath, mode_t mode, QByteArray &copyPath)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray name = copyName(finalPath);
        const int fd = ::open(name.constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) {
            copyPath = name;
            return fd;
        }
    }
    errno = EEXIST;
    return -1;
}

// Gives the complete copy without a name its name beside the file. Root may link the
// descriptor itself; anyone may link it through /proc.
bool nameUnnamedCopy(int fd, const QByteArray &finalPath, QByteArray &copyPath)
{
    const QByteArray procPath = "/proc/self/fd/" + QByteArray::number(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray name = copyName(finalPath);
        if (::linkat(fd, "", AT_FDCWD, name.constData(), AT_EMPTY_PATH) == 0
            || ::linkat(AT_FDCWD, procPath.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0) {
            copyPath = name;
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    errno = EEXIST;
    return false;
}

// The folder part of a path ("." for a bare name), for its sync after the rename.
QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    if (slash == 0)
        return QByteArrayLiteral("/");
    return path.left(slash);
}

QByteArray bareNameOf(const QByteArray &path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

// Removes the copies of the file at `finalPath` that crashed saves left beside it,
// once they are older than a minute: a younger one may belong to a save that another
// copy of the program is making right now. Only regular files named exactly like the
// copies are touched; a failure here is no failure of the save.
void removeOldCopies(const QByteArray &finalPath)
{
    const QByteArray folder = folderOf(finalPath);
    const QByteArray prefix = bareNameOf(finalPath) + CopyInfix;
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return;
    const time_t oldest = ::time(nullptr) - 60;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (!name.startsWith(prefix) || name.size() != prefix.size() + CopyNameLetters)
            continue;
        bool ours = true;
        for (qsizetype i = prefix.size(); i < name.size(); ++i)
            ours = ours && ((name[i] >= 'a' && name[i] <= 'z') || (name[i] >= '0' && name[i] <= '9'));
        struct stat st {};
        if (!ours || ::fstatat(::dirfd(dir), name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0
            || !S_ISREG(st.st_mode) || st.st_mtime >= oldest)
            continue;
        ::unlinkat(::dirfd(dir), name.constData(), 0);
    }
    ::closedir(dir);
}

// Writes `bytes` to the open copy `fd` with the old file's owner and permissions,
// and syncs it. Returns 0 or the error.
int fillCopy(int fd, const QByteArray &bytes, const struct stat *existing)
{
    if (existing) {
        if (existing->st_uid != ::geteuid() || existing->st_gid != ::getegid()) {
            // Keeps the owner when root saves another user's file; when that is not
            // allowed the file becomes the saver's, as any new file would.
            if (::fchown(fd, existing->st_uid, existing->st_gid) != 0) {
                // not an error
            }
        }
        if (::fchmod(fd, existing->st_mode & 07777) != 0)
            return errno;
    }
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0)
        return errno;
    return 0;
}

// Syncs the folder of the file at `finalPath` to the disk. Returns 0 or the error.
int syncFolderOf(const QByteArray &finalPath)
{
    int fd = ::open(folderOf(finalPath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        const int error = ::fsync(fd) != 0 && errno != EINVAL ? errno : 0; // EINVAL: no such sync here
        ::close(fd);
        return error;
    }
    if (errno != EACCES)
        return errno;
    fd = ::open(finalPath.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return EACCES;
    const int error = ::syncfs(fd) != 0 ? errno : 0;
    ::close(fd);
    return error;
}

// Replaces the file at `finalPath` by `bytes`. The new bytes go to a file without a
// name in the same folder (O_TMPFILE), which is synced, then named beside the file;
// where the file system has no such files, to a named copy beside it. The copy is
// then renamed over the file and the folder is synced. Every failure before the
// rename removes the copy and leaves the old file as it was; `replaced` tells whether
// the rename was made. `existing` is the old file's status, or null for a new file.
std::optional<QString> replaceFile(const QByteArray &finalPath, const QByteArray &bytes,
                                   const struct stat *existing, bool &replaced)
{
    replaced = false;
    // A new file gets the usual permissions (the umask applies); a replacement the old
    // file's, set before any byte is written.
    const mode_t mode = existing ? 0600 : 0666;
    auto failed = [](int error) {
        return QStringLiteral("It could not be written: %1. The file on the disk is "
                              "unchanged.")
            .arg(systemText(error));
    };

    QByteArray copyPath;
    int fd = ::open(folderOf(finalPath).constData(), O_TMPFILE | O_WRONLY | O_NOCTTY | O_CLOEXEC, mode);
    if (fd >= 0) {
        if (const int error = fillCopy(fd, bytes, existing)) {
            ::close(fd);
            return failed(error);
        }
        if (!nameUnnamedCopy(fd, finalPath, copyPath)) {
            // No way to name it here (no /proc): write a named copy as below.
            ::close(fd);
            fd = -1;
        } else if (::close(fd) != 0) {
            const int error = errno;
            ::unlink(copyPath.constData());
            return failed(error);
        }
    }
    if (fd < 0) {
        fd = createNamedCopy(finalPath, mode, copyPath);
        if (fd < 0)
            return QStringLiteral("It could not be written: %1.").arg(systemText(errno));
        if (const int error = fillCopy(fd, bytes, existing)) {
            ::close(fd);
            ::unlink(copyPath.constData());
            return failed(error);
        }
        if (::close(fd) != 0) {
            const int error = errno;
            ::unlink(copyPath.constData());
            return failed(error);
        }
    }
    if (::rename(copyPath.constData(), finalPath.constData()) != 0) {
        const int error = errno;
        ::unlink(copyPath.constData());
        return failed(error);
    }
    replaced = true;

    // The new file is in place; the folder's sync makes the rename survive a power
    // cut. A folder that may be written but not read cannot be opened to be synced:
    // its file system is synced as a whole instead, through the new file.
    const int error = syncFolderOf(finalPath);
    if (error != 0)
        return QStringLiteral("The new draws are in the file, but the folder could not be synced "
                              "to the disk (%1): a power cut now could still undo the save. Save "
                              "again to be sure.")
            .arg(systemText(error));
    removeOldCopies(finalPath);
    return std::nullopt;
}

} // namespace

QString historyFilePath(const HistoryFolder &folder, const WinnerGame &game)
{
    return QFile::decodeName(folder.currentPath() + '/' + QFile::encodeName(game.fileName));
}

std::optional<QDateTime> historyFileModified(const HistoryFolder &folder, const WinnerGame &game)
{
    struct stat st {};
    if (::stat(folder.filePath(game.fileName).constData(), &st) != 0)
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000);
}

bool ReadWinnerItems(QByteArrayView bytes, WinnerList &list)
{
    // An item ends at a comma or a line end (CR LF, LF or a lone CR, taken with it);
    // double quotes are dropped and a comma between them belongs to the item; a line
    // end always ends the item, also inside an unclosed quote. Inside quotes "" is one
    // quote character.
    const qsizetype size = bytes.size();
    qsizetype pos = 0;
    QByteArray item;
    auto nextItem = [&] {
        item.clear();
        bool quoted = false;
        while (pos < size) {
            const char c = bytes[pos++];
            if (c == '\r') {
                if (pos < size && bytes[pos] == '\n')
                    ++pos;
                break;
            }
            if (c == '\n')
                break;
            if (c == '"') {
                if (quoted && pos < size && bytes[pos] == '"') {
                    ++pos;
                    item.append('"');
                    continue;
                }
                quoted = !quoted;
                continue;
            }
            if (c == ',' && !quoted)
                break;
            item.append(c);
        }
    };
    for (int slot = 0; slot < StoredSlots && pos < size; ++slot) {
        nextItem();
        list[size_t(slot)] = QString::fromLatin1(item);
    }
    // Whatever follows would be lost at the next save; empty lines lose nothing.
    while (pos < size) {
        nextItem();
        if (!item.isEmpty())
            return true;
    }
    return false;
}

std::optional<QString> WinnerFileBytes(const WinnerList &list, QByteArray &bytes)
{
    bytes.clear();
    for (int slot = 0; slot < StoredSlots; ++slot) {
        const QString &entry = list[size_t(slot)];
        if (entry.isEmpty())
            continue; // a gap left by a hand-edited file loses nothing behind it
        bool needsQuotes = false;
        for (const QChar ch : entry) {
            // A line break inside an entry would split it in two when read back.
            if (ch.unicode() > 0xFF || ch == u'\r' || ch == u'\n')
                return QStringLiteral("The entry \"%1\" holds a character that the file "
                                      "cannot store.")
                    .arg(entry.size() > 40 ? entry.left(40) + QStringLiteral("...") : entry);
            if (ch == u',' || ch == u'"')
                needsQuotes = true;
        }
        // Entries are digits; anything else that reached a slot must still come back
        // as one item: an entry holding a comma or a quote is written quoted.
        if (needsQuotes) {
            bytes.reserve(bytes.size() + 2 * entry.size() + 4);
            bytes += '"';
            for (const QChar ch : entry) {
                if (ch == u'"')
                    bytes += '"';
                bytes += char(ch.unicode());
            }
            bytes += '"';
        } else {
            bytes += entry.toLatin1();
        }
        bytes += "\r\n";
        if (bytes.size() > HistoryFileSizeLimit)
            break;
    }
    if (bytes.size() > HistoryFileSizeLimit)
        return QStringLiteral("The entries are too long for a history file (more than %1 "
                              "bytes).")
            .arg(HistoryFileSizeLimit);
    return std::nullopt;
}

namespace {

// The folder in which the file found at a path is replaced: a link's target's folder,
// else the path's own.
QByteArray replacedIn(const FoundFile &found, const QByteArray &path)
{
    return folderOf(found.kind == FoundFile::Read ? found.realPath : path);
}

// Looks at the file at `path` under the lock of the folder it is replaced in (see
// FolderLock::take), looking again until the file found under the lock is still
// in that folder (a link may be pointed elsewhere meanwhile). Returns the reason
// when the lock stays held by another.
std::optional<QString> findLocked(const QByteArray &path, int operation, FolderLock &lock, FoundFile &found)
{
    found = findHistoryFile(path);
    for (int attempt = 0; attempt < 20; ++attempt) {
        const QByteArray folder = replacedIn(found, path);
        const QByteArray file = found.kind == FoundFile::Read ? found.realPath : path;
        if (auto busy = lock.take(folder, file, operation))
            return busy;
        found = findHistoryFile(path);
        if (!lock.held())
            return std::nullopt;
        struct stat now {};
        const QByteArray lockedOn = lock.onFile() ? (found.kind == FoundFile::Read ? found.realPath : path)
                                                  : replacedIn(found, path);
        if (::stat(lockedOn.constData(), &now) == 0 && lock.isOn(now))
            return std::nullopt;
    }
    return QStringLiteral("It keeps changing while it is being read.");
}

} // namespace

std::optional<HistoryFileError> LoadWinners(const WinnerGame &game, const HistoryFolder &folder,
                                            WinnerList &list, HistoryFileSeen *seen)
{
    HistoryFileSeen unused;
    if (!seen)
        seen = &unused;
    *seen = HistoryFileSeen{};
    const QByteArray path = folder.filePath(game.fileName);
    FolderLock lock;
    // Twice at most: a file that appears between the look and the creation is read.
    for (int attempt = 0; attempt < 2; ++attempt) {
        FoundFile found;
        if (auto busy = findLocked(path, LOCK_SH, lock, found))
            return HistoryFileError{game.fileName, *busy};
        if (found.kind == FoundFile::Refused)
            return HistoryFileError{game.fileName, found.reason};
        if (found.kind == FoundFile::Read) {
            ReadWinnerItems(found.bytes, list);
            *seen = HistoryFileSeen{true, found.bytes};
            return std::nullopt;
        }
        // A missing history file is created empty (never through a link: the path was
        // not even a dangling link when it was looked at, and O_EXCL refuses one now).
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666);
        if (fd >= 0) {
            if (::close(fd) != 0)
                return HistoryFileError{game.fileName,
                                        QStringLiteral("It was missing and could not be "
                                                       "created: %1.")
                                            .arg(systemText(errno))};
            *seen = HistoryFileSeen{true, QByteArray()};
            return std::nullopt;
        }
        if (errno != EEXIST)
            return HistoryFileError{
                game.fileName,
                QStringLiteral("It was missing and could not be created: %1.").arg(systemText(errno))};
        lock.release();
    }
    return HistoryFileError{game.fileName,
                            QStringLiteral("It keeps changing while it is being read.")};
}

std::optional<HistoryFileError> SaveWinners(const WinnerGame &game, const HistoryFolder &folder,
                                            const WinnerList &list, HistoryFileSeen *seen,
                                            WhenChanged whenChanged)
{
    QByteArray bytes;
    if (auto refusal = WinnerFileBytes(list, bytes))
        return HistoryFileError{game.fileName, *refusal};

    const QByteArray path = folder.filePath(game.fileName);
    // From the look at the file to the rename, no other copy saves or loads here.
    FolderLock lock;
    FoundFile found;
    if (auto busy = findLocked(path, LOCK_EX, lock, found))
        return HistoryFileError{game.fileName, *busy};
    if (found.kind == FoundFile::Refused)
        return HistoryFileError{game.fileName,
                                found.reason
                                    + QStringLiteral(" It is not replaced until it is removed or "
                                                     "repaired by hand.")};
    // Read-only means read-only, also for root, whom the system lets write anyway.
    if (found.kind == FoundFile::Read && !(found.status.st_mode & S_IWUSR))
        return HistoryFileError{game.fileName,
                                QStringLiteral("It is read-only. Allow writing to it to save "
                                               "the draws.")};
    // Draws that were never read are never replaced, whatever the caller says: the
    // caller cannot have shown them to anyone. A file that already holds the new
    // bytes, or no draw at all, loses nothing.
    if (seen && !seen->known && found.kind == FoundFile::Read && found.bytes != bytes) {
        WinnerList inFile;
        ReadWinnerItems(found.bytes, inFile);
        if (std::any_of(inFile.begin(), inFile.end(), [](const QString &entry) { return !entry.isEmpty(); })) {
            HistoryFileError error{game.fileName,
                                   QStringLiteral("It holds draws that the Tracker has not read, "
                                                  "and they are not replaced.")};
            error.unread = true;
            return error;
        }
    }
    // Someone else's draws in the file are never overwritten unasked. (A file that
    // was never read and holds no draw has nothing to lose.)
    if (seen && seen->known && whenChanged == WhenChanged::Refuse && found.kind == FoundFile::Read
        && found.bytes != bytes && found.bytes != seen->bytes)
        return HistoryFileError{game.fileName,
                                QStringLiteral("It was changed since it was last read or saved."),
                                true};
    bool replaced = false;
    const std::optional<QString> failure =
        found.kind == FoundFile::Missing ? replaceFile(path, bytes, nullptr, replaced)
                                         : replaceFile(found.realPath, bytes, &found.status, replaced);
    if (seen && replaced)
        *seen = HistoryFileSeen{true, bytes};
    if (failure) {
        HistoryFileError error{game.fileName, *failure};
        error.written = replaced;
        return error;
    }
    return std::nullopt;
}

void setHistoryLockPatience(std::chrono::milliseconds patience)
{
    lockPatience = patience;
}

void setHistoryLockWaitHook(std::function<void(bool waiting)> hook)
{
    lockWaitHook = std::move(hook);
}

void ignoreFileSizeSignal()
{
    ::signal(SIGXFSZ, SIG_IGN);
}
