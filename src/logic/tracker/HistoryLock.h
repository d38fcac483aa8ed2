#pragma once

#include "tracker/Descriptor.h"
#include "tracker/HistoryFind.h"
#include "tracker/HistoryFolder.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>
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
// A save holds the lock for milliseconds. A load or save that finds it held waits:
// while the holder replaces the file waited for (each save it finishes) the wait goes
// on, but it ends once that file has not changed for the patience, and in any case at
// the ceiling, HistoryLockCeilingTimes the patience from the moment the load or save
// began. Every lock the load or save takes in turn (a link pointed elsewhere, the
// folder made again, the file created) counts against that one ceiling, and nothing
// another program does to the folder makes it later. Tests shorten the patience.
constexpr std::chrono::milliseconds DefaultHistoryLockPatience{5000};
constexpr int HistoryLockCeilingTimes = 4;
void setHistoryLockPatience(std::chrono::milliseconds patience);
std::chrono::milliseconds historyLockCeiling();

// What the program does while a load or a save waits for the lock another holds;
// nothing is called for a lock taken at once. Each part may be empty. The parts
// run only while the load or save holds no lock and has nothing half-written:
// `began` and `pause` between its tries, before it has written anything, and
// `ended` once it is over. So whatever they do (handle the program's events,
// which may read or write another history file) finds the files and folders as
// they were, and keeps no other copy of the program waiting.
struct HistoryLockWait {
    // The wait began, for the history file named (its bare name): once for a whole
    // load or save, however many locks it waits for.
    std::function<void(const QString &fileName)> began;
    // Lets up to `time` pass before the next try; a program with windows handles its
    // events meanwhile. The tries back off from a fraction of a millisecond to a few
    // tens of milliseconds. Empty: the thread sleeps.
    std::function<void(std::chrono::milliseconds time)> pause;
    // The load or save that waited is over (done, or given up).
    std::function<void()> ended;
};
void setHistoryLockWait(HistoryLockWait wait);
// What setHistoryLockWait() set last.
HistoryLockWait historyLockWait();

// One load's or save's hold on the history folder: the lock it holds now, and its
// wait, which has one ceiling from the moment it was made and is told to the program
// (HistoryLockWait) once begun and once over, when the lock is gone.
class HistoryLock
{
public:
    // `fileName`: the history file's bare name, as the wait tells it.
    explicit HistoryLock(QString fileName);
    ~HistoryLock();
    HistoryLock(const HistoryLock &) = delete;
    HistoryLock &operator=(const HistoryLock &) = delete;

    // Whether find() gave up because another kept the lock past the wait.
    bool timedOut() const { return m_timedOut; }

    // Whether a lock is held, and whether on the file rather than its folder.
    bool held() const { return m_fd.isOpen(); }
    bool onFile() const { return m_onFile; }
    void release() { m_fd.reset(); }

    // Looks at the history file `name` in `folder` under the lock (LOCK_SH or LOCK_EX)
    // of the folder it is replaced in, looking again until what was locked is still
    // that folder (a link may be pointed elsewhere meanwhile) and the history folder
    // is still the one at its path (one removed and made again while the lock was
    // waited for is left for the new one). Returns why it cannot: the history folder
    // cannot be opened or entered, the lock stays held by another, the file keeps
    // changing. A file system without flock is looked at unlocked: the look reports
    // what is wrong, or the save goes on as it did before there were locks.
    std::optional<QString> find(const HistoryFolder &folder, const QByteArray &name, int operation, FoundFile &found);

private:
    using Clock = std::chrono::steady_clock;

    std::optional<QString> take(int folder, const QByteArray &name, int operation);
    bool isOn(int folder, const QByteArray &name) const;
    void pause(Clock::time_point deadline);

    Descriptor m_fd;
    bool m_onFile = false;
    QString m_fileName;
    Clock::time_point m_ceiling;
    std::chrono::microseconds m_pause;
    HistoryLockWait m_wait;
    bool m_waiting = false;
    bool m_timedOut = false;
};
