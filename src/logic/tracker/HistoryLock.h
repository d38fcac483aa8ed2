#pragma once

#include "tracker/Descriptor.h"
#include "tracker/HistoryFind.h"

#include <QByteArray>
#include <QString>

#include <optional>

// Two copies of the program may use one history folder. A save holds an exclusive
// advisory lock (flock) on the folder the file is replaced in from the look at the
// file (the compare with what was last read) to the rename and the folder's sync, and
// a load holds it shared: so the compare and the rename are one step for the other
// copy, and a load never sees the moment between. The folder is locked rather than a
// lock file beside the history file: nothing is left in the folder, and the folder is
// what the rename changes. A folder that may be entered and written but not read
// cannot be opened to be locked: the history file itself is locked there.
//
// A save holds the lock for milliseconds. A wait for it ends when the holder has
// not replaced the file waited for within the patience, and at the latest at the
// ceiling (setHistoryLockPatience): nothing another program does to the folder
// makes it longer.
class HistoryLock
{
public:
    // Whether a lock is held, and whether on the file rather than its folder.
    bool held() const { return m_fd.isOpen(); }
    bool onFile() const { return m_onFile; }
    void release() { m_fd.reset(); }

    // Looks at the history file `name` in `historyFolder` under the lock (LOCK_SH or
    // LOCK_EX) of the folder it is replaced in, looking again until what was locked
    // is still that folder (a link may be pointed elsewhere meanwhile). Returns the
    // reason when the lock stays held by another. A folder that cannot be opened, or
    // a file system without flock, is looked at unlocked: the look reports what is
    // wrong, or the save goes on as it did before there were locks.
    std::optional<QString> find(int historyFolder, const QByteArray &name, int operation, FoundFile &found);

private:
    std::optional<QString> take(int folder, const QByteArray &name, int operation, const QByteArray &shownName);
    bool isOn(int folder, const QByteArray &name) const;

    Descriptor m_fd;
    bool m_onFile = false;
};
