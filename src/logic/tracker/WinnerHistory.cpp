#include "tracker/WinnerHistory.h"

#include "tracker/HistoryFind.h"
#include "tracker/HistoryLock.h"
#include "tracker/HistoryReplace.h"
#include "tracker/WinnerGames.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// The history files are the one thing the user cannot get back: years of draws typed
// in by hand. Every step goes through the system's own calls on the folder's
// descriptor, so that each one can be checked (see HistoryFind, HistoryLock and
// HistoryReplace).

namespace {

QByteArray nameOf(const WinnerGame &game)
{
    return QFile::encodeName(game.fileName);
}

// A load or save that could not take the lock, or find the file under it.
HistoryFileError lockFailure(const WinnerGame &game, const QString &reason, const HistoryLock &lock)
{
    HistoryFileError error{game.fileName, reason};
    error.locked = lock.timedOut();
    return error;
}

bool holdsDraws(const QByteArray &bytes)
{
    WinnerList inFile;
    ReadWinnerItems(bytes, inFile);
    return std::any_of(inFile.begin(), inFile.end(), [](const QString &entry) { return !entry.isEmpty(); });
}

} // namespace

QString historyFilePath(const HistoryFolder &folder, const WinnerGame &game)
{
    return QFile::decodeName(folder.currentPath() + '/' + nameOf(game));
}

std::optional<QDateTime> historyFileModified(const HistoryFolder &folder, const WinnerGame &game)
{
    struct stat st {};
    const int fd = folder.descriptor();
    if (fd < 0 || ::fstatat(fd, nameOf(game).constData(), &st, 0) != 0)
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000);
}

std::optional<HistoryFileError> LoadWinners(const WinnerGame &game, const HistoryFolder &folder,
                                            WinnerList &list, HistoryFileSeen *seen)
{
    HistoryFileSeen unused;
    if (!seen)
        seen = &unused;
    *seen = HistoryFileSeen{};
    HistoryLock lock(game.fileName); // shared: a load never sees another copy's save half done
    // Twice at most: a file that appears between the look and the creation is read.
    for (int attempt = 0; attempt < 2; ++attempt) {
        FoundFile found;
        if (auto busy = lock.find(folder, nameOf(game), LOCK_SH, found))
            return lockFailure(game, *busy, lock);
        if (found.kind == FoundFile::Refused)
            return HistoryFileError{game.fileName, found.reason};
        if (found.kind == FoundFile::Read) {
            ReadWinnerItems(found.bytes, list);
            *seen = HistoryFileSeen{true, found.bytes};
            return std::nullopt;
        }
        // A missing history file is created empty (never through a link: the name was
        // not even a dangling link when it was looked at, and O_EXCL refuses one now).
        const int fd = ::openat(found.folder.get(), found.name.constData(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST)
            continue; // made meanwhile: it is read
        // The start folder removed before the program started, where the system
        // could not tell its path, is named as the folder.
        if (fd < 0 && errno == ENOENT && folderRemoved(found.folder.get()))
            return HistoryFileError{game.fileName, folderProblem(folder.currentPath(), ENOENT)};
        Descriptor created(fd);
        if (!created.isOpen() || !created.close())
            return HistoryFileError{
                game.fileName, QStringLiteral("It was missing and could not be created: %1.").arg(systemText(errno))};
        *seen = HistoryFileSeen{true, QByteArray()};
        return std::nullopt;
    }
    return HistoryFileError{game.fileName, QStringLiteral("It keeps changing while it is being read.")};
}

std::optional<HistoryFileError> SaveWinners(const WinnerGame &game, const HistoryFolder &folder,
                                            const WinnerList &list, HistoryFileSeen *seen,
                                            WhenChanged whenChanged)
{
    QByteArray bytes;
    if (auto refusal = WinnerFileBytes(list, bytes))
        return HistoryFileError{game.fileName, *refusal};

    // From the look at the file to the rename, no other copy saves or loads here.
    HistoryLock lock(game.fileName);
    FoundFile found;
    if (auto busy = lock.find(folder, nameOf(game), LOCK_EX, found))
        return lockFailure(game, *busy, lock);
    if (found.kind == FoundFile::Refused)
        return HistoryFileError{game.fileName,
                                found.reason + QStringLiteral(" It is not replaced until it is removed or repaired by hand.")};
    const bool exists = found.kind == FoundFile::Read;
    // Read-only means read-only, also for root, whom the system lets write anyway.
    if (exists && !(found.status.st_mode & S_IWUSR))
        return HistoryFileError{game.fileName,
                                QStringLiteral("It is read-only. Allow writing to it to save the draws.")};
    // Draws that were never read are never replaced, whatever the caller says: the
    // caller cannot have shown them to anyone. A file that already holds the new
    // bytes, or no draw at all, loses nothing.
    if (seen && !seen->known && exists && found.bytes != bytes && holdsDraws(found.bytes)) {
        HistoryFileError error{game.fileName,
                               QStringLiteral("It holds draws that the Tracker has not read, and they are not replaced.")};
        error.unread = true;
        return error;
    }
    // Someone else's draws in the file are never overwritten unasked.
    if (seen && seen->known && whenChanged == WhenChanged::Refuse && exists && found.bytes != bytes
        && found.bytes != seen->bytes)
        return HistoryFileError{game.fileName, QStringLiteral("It was changed since it was last read or saved."), true};

    bool replaced = false;
    const std::optional<QString> failure =
        replaceFile(found.folder.get(), found.name, bytes, exists ? &found.status : nullptr, replaced);
    if (seen && replaced)
        *seen = HistoryFileSeen{true, bytes};
    if (failure) {
        HistoryFileError error{game.fileName, *failure};
        error.written = replaced;
        return error;
    }
    return std::nullopt;
}

void ignoreFileSizeSignal()
{
    ::signal(SIGXFSZ, SIG_IGN);
}
