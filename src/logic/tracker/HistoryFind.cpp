#include "tracker/HistoryFind.h"

#include "tracker/HistoryFolder.h"
#include "tracker/HistoryText.h"

#include <QFile>

#include <cerrno>
#include <optional>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int FolderFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;
constexpr int MostLinks = 40; // as the system itself follows

FoundFile refused(const QString &reason)
{
    FoundFile found;
    found.kind = FoundFile::Refused;
    found.reason = reason;
    return found;
}

FoundFile cannotLook(int error)
{
    return refused(QStringLiteral("It cannot be looked at: %1.").arg(systemText(error)));
}

FoundFile cannotFollow(int error)
{
    return refused(QStringLiteral("It is a link that cannot be followed: %1.").arg(systemText(error)));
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

// What the link `name` in `folder` holds, or nothing (errno set).
std::optional<QByteArray> linkTarget(int folder, const QByteArray &name)
{
    QByteArray target(256, '\0');
    for (;;) {
        const ssize_t n = ::readlinkat(folder, name.constData(), target.data(), size_t(target.size()));
        if (n < 0)
            return std::nullopt;
        if (n < target.size())
            return target.left(n);
        target.resize(target.size() * 2);
    }
}

// A link to nothing, named as the user can find it: a full target as the link holds
// it, a relative one made full from the path its link's folder has now.
FoundFile dangling(int linkFolder, const QByteArray &target)
{
    QByteArray shown = target;
    if (!target.startsWith('/')) {
        const QByteArray folderPath = pathOfDescriptor(linkFolder);
        if (!folderPath.isEmpty())
            shown = (folderPath == "/" ? QByteArray() : folderPath) + '/' + target;
    }
    return refused(QStringLiteral("It is a link to \"%1\", which does not exist.").arg(QFile::decodeName(shown)));
}

// Reads the regular file `name` in `folder`, checking again what it is once open.
FoundFile readFile(Descriptor folder, const QByteArray &name)
{
    Descriptor file(::openat(folder.get(), name.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
    if (!file.isOpen())
        return refused(QStringLiteral("It cannot be read: %1.").arg(systemText(errno)));
    FoundFile found;
    found.kind = FoundFile::Read;
    // Whatever was swapped in since the look is caught here.
    if (::fstat(file.get(), &found.status) != 0)
        return cannotLook(errno);
    if (!S_ISREG(found.status.st_mode))
        return refused(notAFileReason(found.status.st_mode));
    // Read one byte past the limit to see a file that grew in the meantime.
    QByteArray &bytes = found.bytes;
    bytes.resize(qsizetype(qMin<qint64>(found.status.st_size, HistoryFileSizeLimit) + 1));
    qsizetype got = 0;
    for (;;) {
        if (got == bytes.size()) {
            if (got > HistoryFileSizeLimit)
                return refused(tooLargeReason(got));
            bytes.resize(qMin<qsizetype>(got * 2 + 64, HistoryFileSizeLimit + 1));
        }
        const ssize_t n = ::read(file.get(), bytes.data() + got, size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return refused(QStringLiteral("It cannot be read: %1.").arg(systemText(errno)));
        if (n == 0)
            break;
        got += n;
    }
    bytes.truncate(got);
    // The list holds 75 entries: a file with more would lose the rest at the next save.
    WinnerList scratch;
    if (ReadWinnerItems(bytes, scratch))
        return refused(QStringLiteral("It holds more than %1 entries, and the Tracker keeps "
                                      "at most %1: the entries after the %1th would be lost.")
                           .arg(HistoryFileEntryLimit));
    found.folder = std::move(folder);
    found.name = name;
    return found;
}

} // namespace

QString systemText(int error)
{
    return qt_error_string(error);
}

QString folderProblem(const QByteArray &shownPath, int error)
{
    const QString shown = QFile::decodeName(shownPath);
    if (error == EACCES || error == EPERM)
        return QStringLiteral("Its folder \"%1\" cannot be entered: %2. The folder's owner can let you in "
                              "(its x permission), or start Varnel 96 in a folder of your own.")
            .arg(shown, systemText(error));
    if (error == ENOENT || error == ENOTDIR)
        return QStringLiteral("Its folder \"%1\" does not exist. Make it again, or start Varnel 96 in a "
                              "folder that exists.")
            .arg(shown);
    return QStringLiteral("Its folder \"%1\" cannot be opened: %2.").arg(shown, systemText(error));
}

FoundFile findHistoryFile(int historyFolder, const QByteArray &fileName)
{
    Descriptor folder(::openat(historyFolder, ".", FolderFlags));
    if (!folder.isOpen())
        return cannotLook(errno);
    QByteArray name = fileName;
    struct stat st {};
    for (int links = 0;; ++links) {
        if (::fstatat(folder.get(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT || links > 0)
                return cannotLook(errno);
            FoundFile missing;
            missing.folder = std::move(folder);
            missing.name = name;
            return missing;
        }
        if (!S_ISLNK(st.st_mode))
            break;
        if (links == MostLinks)
            return cannotFollow(ELOOP);
        const std::optional<QByteArray> target = linkTarget(folder.get(), name);
        if (!target)
            return cannotFollow(errno);
        // The target's folder part is opened (its own links followed by the system),
        // its last name looked at there: a link again, or the file.
        const qsizetype slash = target->lastIndexOf('/');
        QByteArray last = target->mid(slash + 1);
        QByteArray over = slash < 0 ? QByteArrayLiteral(".") : slash == 0 ? QByteArrayLiteral("/") : target->left(slash);
        if (last.isEmpty() || last == "." || last == "..") { // it names a folder
            over = *target;
            last = ".";
        }
        Descriptor next(target->isEmpty() ? -1 : ::openat(folder.get(), over.constData(), FolderFlags));
        if (!next.isOpen()) {
            if (target->isEmpty() || errno == ENOENT || errno == ENOTDIR)
                return dangling(folder.get(), *target);
            return cannotFollow(errno);
        }
        if (::fstatat(next.get(), last.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT)
            return dangling(folder.get(), *target);
        folder = std::move(next);
        name = last;
    }
    if (!S_ISREG(st.st_mode))
        return refused(notAFileReason(st.st_mode));
    if (st.st_size > HistoryFileSizeLimit)
        return refused(tooLargeReason(st.st_size));
    return readFile(std::move(folder), name);
}
