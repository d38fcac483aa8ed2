#include "tracker/HistoryFolder.h"

#include <QFile>

#include <cerrno>
#include <climits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The folder held open is an O_PATH descriptor: it needs no right to read the
// folder (a folder may be entered and written without being listed), and the
// magic link /proc/self/fd/N reaches the folder wherever it has been moved.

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

QByteArray procPath(int fd)
{
    return QByteArrayLiteral("/proc/self/fd/") + QByteArray::number(fd);
}

// Whether the folder behind the descriptor is still linked into the file system
// (a removed folder has no links left).
bool stillThere(int fd)
{
    struct stat st {};
    return ::fstat(fd, &st) == 0 && st.st_nlink > 0;
}

} // namespace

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
    QByteArray path(PATH_MAX, '\0');
    while (!::getcwd(path.data(), size_t(path.size()))) {
        if (errno != ERANGE)
            return HistoryFolder(); // no path to fall back on: the current folder as it is
        path.resize(path.size() * 2);
    }
    HistoryFolder folder = fromBytes(QByteArray(path.constData()));
    folder.reach();
    return folder;
}

QString HistoryFolder::pathText() const
{
    return QFile::decodeName(m_path);
}

QByteArray HistoryFolder::reach() const
{
    Held &held = *m_held;
    if (held.fd >= 0) {
        if (stillThere(held.fd))
            return procPath(held.fd);
        ::close(held.fd);
        held.fd = -1;
    }
    const QByteArray path = m_path.isEmpty() ? QByteArrayLiteral(".") : m_path;
    const int fd = ::open(path.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        // Without /proc the folder is reached by its path alone.
        if (::access(procPath(fd).constData(), F_OK) == 0) {
            held.fd = fd;
            return procPath(fd);
        }
        ::close(fd);
    }
    return path;
}

QByteArray HistoryFolder::filePath(const QString &fileName) const
{
    return reach() + '/' + QFile::encodeName(fileName);
}

QByteArray HistoryFolder::currentPath() const
{
    const QByteArray reached = reach();
    if (!reached.startsWith("/proc/self/fd/"))
        return reached;
    QByteArray path(PATH_MAX, '\0');
    const ssize_t n = ::readlink(reached.constData(), path.data(), size_t(path.size()));
    return n > 0 && n < path.size() ? path.left(n) : m_path;
}
