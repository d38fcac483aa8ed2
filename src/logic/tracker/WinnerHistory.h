#pragma once

#include "state/ProgramState.h"
#include "tracker/HistoryFolder.h"
#include "tracker/HistoryText.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>


#include <optional>

struct WinnerGame;

// Why a history file could not be read or written.
struct HistoryFileError {
    QString fileName; // the bare name, "Pick3.vrn"
    QString reason;   // one or two sentences, ready for a message box
    // Only this: the file on the disk is not the one the save was told of (see
    // SaveWinners); nothing was written.
    bool changedOnDisk = false;
    // Only this: the file holds draws the save was told were never read (see
    // SaveWinners); nothing was written, whatever the save was told to do.
    bool unread = false;
    // The new bytes are in the file all the same: only its folder's sync to the disk
    // failed afterwards (the reason says so).
    bool written = false;
    // Another program kept the history folder locked past the wait (HistoryLock.h);
    // nothing was read or written, and trying again later may succeed.
    bool locked = false;
};

// A history file as a tracker last read or wrote it, to tell before a save whether
// someone else has changed it since. Bytes are compared: a history file holds at most
// HistoryFileSizeLimit bytes, so keeping and comparing them is cheap, and no change
// can hide behind an equal size or time.
struct HistoryFileSeen {
    bool known = false; // false: nothing was read (the load failed or never ran)
    QByteArray bytes;   // known: the whole file (empty for a file just created)
};

// What a save does with a file that was changed since it was last seen.
enum class WhenChanged { Refuse, Replace };

// Where a game's history file lies: its bare name in the history folder, at the path
// the folder has now (as text: for showing, or for a folder whose name is UTF-8).
QString historyFilePath(const HistoryFolder &folder, const WinnerGame &game);

// When a game's history file was last changed (a link's file's time); nothing when
// there is no file.
std::optional<QDateTime> historyFileModified(const HistoryFolder &folder, const WinnerGame &game);

// Reads the game's history file in `folder` into slots 0.. of `list` (ReadWinnerItems).
// Slots past the last item read are left as they are. A missing file is created
// empty. A symbolic link is followed to the file it names.
// Returns nothing when the file was read (or created empty). Otherwise it returns the
// file's name and the reason, and the list is left untouched: the path is a folder, a
// pipe, a socket, a device or a link to nothing; the file cannot be read; it is larger
// than HistoryFileSizeLimit; it holds entries past the 75th (they would be lost at the
// next save); a missing file cannot be created. Nothing at the path is ever opened in
// a way that can block, and nothing is created behind a link.
// `seen`, when given, is set to the bytes read (known) or to nothing known (failure).
// The file is read under the history folder's lock, held shared (HistoryLock.h),
// which may fail (locked set); so may a history folder that cannot be entered or
// no longer exists (the reason names the folder).
std::optional<HistoryFileError> LoadWinners(const WinnerGame &game, const HistoryFolder &folder,
                                            WinnerList &list, HistoryFileSeen *seen = nullptr);

// Writes every non-empty slot 0..74 of `list` (WinnerFileBytes) to the game's history
// file in `folder`, replacing it whole or not at all, and reports success only once
// the new bytes and the folder entry are on the disk. A symbolic link is kept; the file
// it names is replaced, with the old file's permissions.
// Refused, before anything is written: an entry the file cannot hold; a file larger
// than HistoryFileSizeLimit; an existing file that LoadWinners could not read (so no
// draws behind a read error are overwritten unseen, until the file is removed or fixed
// by hand); an existing file whose owner write permission is off (also for root).
// With `seen` given and nothing known in it (the load failed or never ran), also a
// file that holds any draw and not the new bytes, whatever `whenChanged` says
// (unread is then set): draws nobody has read are never replaced. With `seen` given
// and `whenChanged` Refuse, also an existing file whose bytes are neither `seen`'s
// nor the new ones (changedOnDisk is then set); a missing file is never counted as
// changed. After a save that put the new bytes in place `seen` holds them.
// Returns the failure, if any; the file on disk is then byte for byte the one it was
// before, unless `written` is set: the new file is in place, and only the folder's
// sync failed after it. A save cut short by a crash leaves the old file or the new one, never a mix.
// How the file is replaced: see replaceFile (HistoryReplace.h). From the look at
// the file to the rename the history folder's lock is held exclusive
// (HistoryLock.h): of two copies of the program saving at once, the second finds
// the first's draws in the file and gets changedOnDisk; a lock kept past the wait
// fails the save (locked set) before anything is written.
std::optional<HistoryFileError> SaveWinners(const WinnerGame &game, const HistoryFolder &folder,
                                            const WinnerList &list, HistoryFileSeen *seen = nullptr,
                                            WhenChanged whenChanged = WhenChanged::Refuse);

// Makes a write past the process's file-size limit (ulimit -f) fail with EFBIG, so
// that the save reports it, instead of ending the program by SIGXFSZ. main() calls
// it once at start-up.
void ignoreFileSizeSignal();
