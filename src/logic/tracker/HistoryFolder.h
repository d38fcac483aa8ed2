#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

// The folder the history files live in.
//
// The folder is held open by a descriptor from its first use, and every file in
// it is reached from that descriptor by its bare name (the *at() calls), never by
// a path rebuilt from the folder's: so the folder is still found when it is
// renamed or moved while the program runs, and a folder whose full path is longer
// than the system takes in one call (PATH_MAX) works as any other. Once the folder
// held open has been removed, it is opened again by its path, so that a folder
// made again at that path works as before.
//
// The path is kept as the bytes the system gave: a folder's name need not be
// UTF-8 on Linux, and it is only turned into text to be shown. An empty folder is
// the process's current folder.
//
// Threads: a folder and its copies share one held descriptor, which descriptor()
// opens and opens again without a lock. Use them from one thread only (the
// program's main thread); a descriptor handed out is valid until the next call of
// descriptor() on any copy.
class HistoryFolder
{
public:
    HistoryFolder();
    // A path given as text: encoded as file names are (QFile::encodeName).
    HistoryFolder(const QString &path); // NOLINT: a path is a folder
    HistoryFolder(const char *path);    // NOLINT
    // A path in the system's own bytes.
    static HistoryFolder fromBytes(const QByteArray &path);
    // The process's current folder, held open from now on: the folder itself is
    // opened (as "."), never its path; the path the system gives for it is kept
    // to be shown, and to open a folder made again there once this one is removed.
    static HistoryFolder current();

    bool isEmpty() const { return m_path.isEmpty() && !m_current; }
    void clear() { *this = HistoryFolder(); }
    // The path as given, in the system's bytes, and as text (for showing only).
    const QByteArray &path() const { return m_path; }
    QString pathText() const;

    // The folder as it is now: an O_PATH descriptor of the folder held open while
    // it is still there, else of the folder now at its path. -1 (errno set) when
    // there is none.
    int descriptor() const;
    // The folder's full path as it is now (after a rename, the new one), for
    // showing: the path as given where the system cannot tell it.
    QByteArray currentPath() const;

    bool operator==(const HistoryFolder &other) const
    {
        return m_path == other.m_path && m_current == other.m_current;
    }

private:
    struct Held;
    QByteArray m_path;
    bool m_current = false; // taken by current(): held from the start
    std::shared_ptr<Held> m_held;
};

// The path at which the system shows an open descriptor's file or folder now
// (through /proc), or had it last, for one that was removed; empty where it cannot
// tell (no /proc, a path too long).
QByteArray pathOfDescriptor(int fd);

// Whether the folder behind the descriptor has been removed (it has no links left).
bool folderRemoved(int fd);
