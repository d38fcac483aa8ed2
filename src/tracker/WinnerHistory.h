#pragma once

#include "shell/ProgramState.h"

#include <QString>

#include <optional>

struct WinnerGame;

// Why a history file could not be written.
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
// read are left as they are. A missing file is created empty; a file that cannot
// be opened leaves the list untouched. Nothing is reported.
void LoadWinners(const WinnerGame &game, const QString &folder, WinnerList &list);

// Writes every non-empty slot 0..74 of `list`, in order, each followed by CR LF, to
// the game's history file in `folder`, replacing it whole or not at all. An entry
// holding a comma or a double quote is written in quotes, so it reads back whole; one
// holding a line break or a character outside Latin-1 cannot be stored, and the save
// fails naming it.
// Returns the failure, if any; the file on disk is then the one it was before.
std::optional<HistoryFileError> SaveWinners(const WinnerGame &game, const QString &folder,
                                            const WinnerList &list);
