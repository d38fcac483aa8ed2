#pragma once

#include "state/ProgramState.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

struct WinnerGame;

// Why a history file could not be read or written.
struct HistoryFileError {
    QString fileName; // the bare name, "Pick3.vrn"
    QString reason;   // one or two sentences, ready for a message box
};

// A history file of 75 draws is about 1 KB. Anything larger than this is not a
// history file: it is neither read nor written.
constexpr qint64 HistoryFileSizeLimit = 1024 * 1024;

// Where a game's history file lies: its bare name in the history folder (an empty
// folder is the current folder, as the program uses it).
QString historyFilePath(const QString &folder, const WinnerGame &game);

// Reads the game's history file in `folder` into slots 0.. of `list` (ReadWinnerItems).
// Slots past the last item read are left as they are. A missing file is created
// empty. A symbolic link is followed to the file it names.
// Returns nothing when the file was read (or created empty). Otherwise it returns the
// file's name and the reason, and the list is left untouched: the path is a folder, a
// pipe, a socket, a device or a link to nothing; the file cannot be read; it is larger
// than HistoryFileSizeLimit; a missing file cannot be created. Nothing at the path
// is ever opened in a way that can block, and nothing is created behind a link.
std::optional<HistoryFileError> LoadWinners(const WinnerGame &game, const QString &folder,
                                            WinnerList &list);

// Writes every non-empty slot 0..74 of `list` (WinnerFileBytes) to the game's history
// file in `folder`, replacing it whole or not at all, and reports success only once
// the new bytes and the folder entry are on the disk. A symbolic link is kept; the file
// it names is replaced, with the old file's permissions.
// Refused, before anything is written: an entry the file cannot hold; a file larger
// than HistoryFileSizeLimit; an existing file that LoadWinners could not read (so no
// draws behind a read error are overwritten unseen, until the file is removed or fixed
// by hand); an existing file whose owner write permission is off (also for root).
// Returns the failure, if any; the file on disk is then byte for byte the one it was
// before. A save cut short by a crash leaves the old file or the new one, never a mix;
// it may leave its temporary copy "<file name>.saving-XXXXXX" beside it, which nothing
// reads or removes.
std::optional<HistoryFileError> SaveWinners(const WinnerGame &game, const QString &folder,
                                            const WinnerList &list);

// ---- The file's bytes, without the file (also used by the fuzz targets) ----

// Splits a history file's bytes into slots 0.. of `list`: at most 75 items, each
// ending at a comma or a line end (CR LF, LF or CR), an empty line an empty item,
// double quotes taken off ("" inside quotes is one quote); bytes are Latin-1. Slots
// past the last item are left as they are.
void ReadWinnerItems(QByteArrayView bytes, WinnerList &list);

// The bytes of the history file of `list`: every non-empty slot 0..74, in order, each
// followed by CR LF. An entry holding a comma or a double quote is written in quotes
// ("" for each quote inside), so that it reads back whole. Takes time linear in the
// entries' length.
// Returns the reason when the list cannot be stored: an entry holding a line break or
// a character outside Latin-1, or bytes beyond HistoryFileSizeLimit.
std::optional<QString> WinnerFileBytes(const WinnerList &list, QByteArray &bytes);
