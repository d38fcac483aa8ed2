#include "tracker/HistoryReplace.h"

#include "tracker/Descriptor.h"
#include "tracker/HistoryFind.h"

#include <QRandomGenerator>

#include <cerrno>
#include <ctime>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

// Every step is the system's own call on the folder's descriptor, so that each can
// be checked: every write, the sync to disk, the rename, and the folder's sync.

namespace {

constexpr char CopyInfix[] = ".saving-";
constexpr int CopyNameLetters = 6;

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

// A fresh name for the copy beside the file: "Pick3.vrn.saving-k3x9qa".
QByteArray copyName(const QByteArray &name)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray copy = name + CopyInfix;
    for (int i = 0; i < CopyNameLetters; ++i)
        copy += letters[QRandomGenerator::system()->bounded(int(sizeof letters - 1))];
    return copy;
}

// Whether `entry` is the name of a copy of the file `name`.
bool isCopyOf(const QByteArray &entry, const QByteArray &name)
{
    const QByteArray prefix = name + CopyInfix;
    if (!entry.startsWith(prefix) || entry.size() != prefix.size() + CopyNameLetters)
        return false;
    for (qsizetype i = prefix.size(); i < entry.size(); ++i)
        if (!((entry[i] >= 'a' && entry[i] <= 'z') || (entry[i] >= '0' && entry[i] <= '9')))
            return false;
    return true;
}

// The named copy beside the file, created new (never an existing file or a link), so
// it is always the save's own file.
Descriptor createNamedCopy(int folder, const QByteArray &name, mode_t mode, QByteArray &copy)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        copy = copyName(name);
        Descriptor fd(::openat(folder, copy.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, mode));
        if (fd.isOpen() || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return Descriptor();
}

// Gives the complete copy without a name its name beside the file. Root may link the
// descriptor itself; anyone else only through /proc, the one name such a file has.
bool nameUnnamedCopy(int fd, int folder, const QByteArray &name, QByteArray &copy)
{
    const QByteArray procPath = "/proc/self/fd/" + QByteArray::number(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        copy = copyName(name);
        if (::linkat(fd, "", folder, copy.constData(), AT_EMPTY_PATH) == 0
            || ::linkat(AT_FDCWD, procPath.constData(), folder, copy.constData(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        if (errno != EEXIST)
            return false;
    }
    errno = EEXIST;
    return false;
}

// Removes the copies of the file that crashed saves left beside it, once they are
// older than a minute: a younger one may belong to a save that another copy of the
// program is making right now. Only regular files named exactly like the copies are
// touched; a failure here is no failure of the save.
void removeOldCopies(int folder, const QByteArray &name)
{
    const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listed < 0)
        return; // a folder that cannot be listed keeps them
    DIR *dir = ::fdopendir(listed);
    if (!dir) {
        ::close(listed);
        return;
    }
    const time_t oldest = ::time(nullptr) - 60;
    while (const dirent *entry = ::readdir(dir)) {
        struct stat st {};
        if (isCopyOf(QByteArray(entry->d_name), name)
            && ::fstatat(listed, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)
            && st.st_mtime < oldest)
            ::unlinkat(listed, entry->d_name, 0);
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

// Syncs the folder to the disk. A folder that may be written but not read cannot be
// opened to be synced: its file system is synced as a whole instead, through the
// file. Returns 0 or the error.
int syncFolder(int folder, const QByteArray &name)
{
    Descriptor fd(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.isOpen())
        return ::fsync(fd.get()) != 0 && errno != EINVAL ? errno : 0; // EINVAL: no such sync here
    if (errno != EACCES)
        return errno;
    fd = Descriptor(::openat(folder, name.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
    if (!fd.isOpen())
        return EACCES;
    return ::syncfs(fd.get()) != 0 ? errno : 0;
}

// The complete copy, synced, under its name beside the file: without a name until
// then where the file system allows. Returns 0 or the error; the copy is gone then.
int writeCopy(int folder, const QByteArray &name, const QByteArray &bytes, const struct stat *existing,
              QByteArray &copy)
{
    // A new file gets the usual permissions (the umask applies); a replacement the old
    // file's, set before any byte is written.
    const mode_t mode = existing ? 0600 : 0666;
    Descriptor fd(::openat(folder, ".", O_TMPFILE | O_WRONLY | O_NOCTTY | O_CLOEXEC, mode));
    if (fd.isOpen()) {
        if (const int error = fillCopy(fd.get(), bytes, existing))
            return error;
        if (nameUnnamedCopy(fd.get(), folder, name, copy)) {
            if (fd.close())
                return 0;
            const int error = errno;
            ::unlinkat(folder, copy.constData(), 0);
            return error;
        }
        // No way to name it here (no /proc): a named copy as below.
    }
    fd = createNamedCopy(folder, name, mode, copy);
    if (!fd.isOpen())
        return errno;
    int error = fillCopy(fd.get(), bytes, existing);
    if (!fd.close() && !error)
        error = errno;
    if (error)
        ::unlinkat(folder, copy.constData(), 0);
    return error;
}

} // namespace

std::optional<QString> replaceFile(int folder, const QByteArray &name, const QByteArray &bytes,
                                   const struct stat *existing, bool &replaced)
{
    replaced = false;
    QByteArray copy;
    int error = writeCopy(folder, name, bytes, existing, copy);
    if (!error && ::renameat(folder, copy.constData(), folder, name.constData()) != 0) {
        error = errno;
        ::unlinkat(folder, copy.constData(), 0);
    }
    if (error)
        return QStringLiteral("It could not be written: %1. The file on the disk is unchanged.").arg(systemText(error));
    replaced = true;

    // The new file is in place; the folder's sync makes the rename survive a power cut.
    if (const int syncError = syncFolder(folder, name))
        return QStringLiteral("The new draws are in the file, but the folder could not be synced "
                              "to the disk (%1): a power cut now could still undo the save. Save "
                              "again to be sure.")
            .arg(systemText(syncError));
    removeOldCopies(folder, name);
    return std::nullopt;
}
