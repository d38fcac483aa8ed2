#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

// The folder the history files live in.
//
// Its path is kept as the bytes the system gave: a folder's name need not be
// UTF-8 on Linux, and a name that does not survive a trip through QString must
// still reach the same folder. From its first use the folder is also held open,
// so that it is still found when it is renamed or moved while the program runs;
// once the folder held open has been removed, its path is used again, so that a
// folder made again at that path works as before. An empty folder is the
// process's current folder.
//
// Copies share the folder held open.
class HistoryFolder
{
public:
    HistoryFolder();
    // A path given as text: encoded as file names are (QFile::encodeName).
    HistoryFolder(const QString &path); // NOLINT: a path is a folder
    HistoryFolder(const char *path);    // NOLINT
    // A path in the system's own bytes.
    static HistoryFolder fromBytes(const QByteArray &path);
    // The process's current folder, by its full path as the system gives it now,
    // and held open from now on.
    static HistoryFolder current();

    bool isEmpty() const { return m_path.isEmpty(); }
    void clear() { *this = HistoryFolder(); }
    // The path as given, in the system's bytes, and as text (for showing only).
    const QByteArray &path() const { return m_path; }
    QString pathText() const;

    // How to reach the folder now: through the folder held open while it still
    // exists (a path under /proc/self/fd, which follows a rename), else by its
    // path. Opens the folder at its first use.
    QByteArray reach() const;
    // A file in the folder, reached as reach() does: valid while this folder (or a
    // copy of it) lives.
    QByteArray filePath(const QString &fileName) const;
    // The folder's full path as it is now (after a rename, the new one).
    QByteArray currentPath() const;

    bool operator==(const HistoryFolder &other) const { return m_path == other.m_path; }

private:
    struct Held;
    QByteArray m_path;
    std::shared_ptr<Held> m_held;
};
