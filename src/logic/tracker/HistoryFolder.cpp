#include "tracker/HistoryFolder.h"

#include <QFile>

#include <cerrno>
#include <climits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The folder held open is an O_PATH descriptor: it needs no right to read the
// folder (a folder may be entered and written without being listed), it follows
// the folder wherever it is moved, and the *at() calls take it as their folder.

struct HistoryFolder::Held {
    int fd = -1;
    Held() = default;
    Held(const Held &) = delete;
    Held &operator=(const Held &) = delete;
    ~Held()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

namespace {

constexpr int FolderFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;

// Opens a folder by its path. A path longer than the system takes in one call is
// walked one name at a time.
int openFolder(const QByteArray &path)
{
    const int fd = ::open(path.constData(), FolderFlags);
    if (fd >= 0 || errno != ENAMETOOLONG)
        return fd;
    int at = ::open(path.startsWith('/') ? "/" : ".", FolderFlags);
    for (const QByteArray &name : path.split('/')) {
        if (at < 0 || name.isEmpty())
            continue;
        const int next = ::openat(at, name.constData(), FolderFlags);
        const int error = errno;
        ::close(at);
        at = next;
        errno = error;
    }
    return at;
}

} // namespace

QByteArray pathOfDescriptor(int fd)
{
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(fd);
    QByteArray path(PATH_MAX, '\0');
    const ssize_t n = ::readlink(link.constData(), path.data(), size_t(path.size()));
    if (n <= 0 || n >= path.size() || path[0] != '/')
        return {};
    path.truncate(n);
    // The system marks the path of a removed file or folder so.
    static const QByteArray RemovedMark = " (deleted)";
    if (path.endsWith(RemovedMark) && folderRemoved(fd))
        path.chop(RemovedMark.size());
    return path;
}

bool folderRemoved(int fd)
{
    struct stat st {};
    return ::fstat(fd, &st) == 0 && st.st_nlink == 0;
}

HistoryFolder::HistoryFolder()
    : m_held(std::make_shared<Held>())
{
}

HistoryFolder::HistoryFolder(const QString &path)
    : m_path(QFile::encodeName(path))
    , m_held(std::make_shared<Held>())
{
}

HistoryFolder::HistoryFolder(const char *path)
    : HistoryFolder(QString::fromUtf8(path))
{
}

HistoryFolder HistoryFolder::fromBytes(const QByteArray &path)
{
    HistoryFolder folder;
    folder.m_path = path;
    return folder;
}

HistoryFolder HistoryFolder::current()
{
    HistoryFolder folder;
    folder.m_current = true;
    folder.m_held->fd = ::open(".", FolderFlags);
    // Only to be shown, and to find a folder made again at the same place.
    QByteArray path(PATH_MAX, '\0');
    while (!::getcwd(path.data(), size_t(path.size())) && errno == ERANGE)
        path.resize(path.size() * 2);
    if (path[0] == '/')
        folder.m_path = QByteArray(path.constData());
    else if (folder.m_held->fd >= 0)
        folder.m_path = pathOfDescriptor(folder.m_held->fd); // removed before the start: where it was
    return folder;
}

QString HistoryFolder::pathText() const
{
    return QFile::decodeName(m_path);
}

int HistoryFolder::descriptor() const
{
    Held &held = *m_held;
    if (held.fd >= 0) {
        // A removed folder is given up only where a path can find its successor.
        if (!folderRemoved(held.fd) || m_path.isEmpty())
            return held.fd;
        ::close(held.fd);
        held.fd = -1;
    }
    held.fd = openFolder(m_path.isEmpty() ? QByteArrayLiteral(".") : m_path);
    return held.fd;
}

QByteArray HistoryFolder::currentPath() const
{
    const int fd = descriptor();
    const QByteArray path = fd >= 0 ? pathOfDescriptor(fd) : QByteArray();
    return path.isEmpty() ? m_path : path;
}
