#pragma once

#include "state/ProgramState.h"

#include <QString>

#include <optional>

struct WinnerGame;

// Why a history file could not be read or written.
struct HistoryFileError {
    QString fileName; // the bare name, "Pick3.vrn"
    QString reason;   // the system's words, ready for a message box
};

// Where a game's history file lies: its bare name in the history folder (an empty
// folder is the current folder, as the program uses it).
QString historyFilePath(const QString &folder, const WinnerGame &game);

// Reads the game's history file in `folder` into slots 0.. of `list`: at most 75
// items, each ending at a comma or a line end (CR LF, LF or CR), an empty line an
// empty item, double quotes taken off ("" inside quotes is one quote); bytes are Latin-1. Slots past the last item
// read are left as they are. A missing file is created empty.
// Returns nothing when the file was read (or created empty); otherwise the file's
// name and the reason, and the list is left untouched.
std::optional<HistoryFileError> LoadWinners(const WinnerGame &game, const QString &folder,
                                            WinnerList &list);

// Writes every non-empty slot 0..74 of `list`, in order, each followed by CR LF, to
// the game's history file in `folder`, replacing it whole or not at all. An entry
// holding a comma or a double quote is written in quotes, so it reads back whole; one
// holding a line break or a character outside Latin-1 cannot be stored, and the save
// fails naming it.
// Returns the failure, if any; the file on disk is then the one it was before.
std::optional<HistoryFileError> SaveWinners(const WinnerGame &game, const QString &folder,
                                            const WinnerList &list);
