#pragma once

#include "state/ProgramState.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// A history file's bytes, without the file (also used by the fuzz targets).

// The most entries a history file may hold (slots 0..74 of a list).
constexpr int HistoryFileEntryLimit = 75;

// A history file of 75 draws is about 1 KB. Anything larger than this is not a
// history file: it is neither read nor written.
constexpr qint64 HistoryFileSizeLimit = 1024 * 1024;

// Splits a history file's bytes into slots 0.. of `list`: at most 75 items, each
// ending at a comma or a line end (CR LF, LF or CR), an empty line an empty item,
// double quotes taken off ("" inside quotes is one quote); bytes are Latin-1. Slots
// past the last item are left as they are.
// Returns true when items past the 75th hold anything (empty ones do not count).
bool ReadWinnerItems(QByteArrayView bytes, WinnerList &list);

// The bytes of the history file of `list`: every non-empty slot 0..74, in order, each
// followed by CR LF. An entry holding a comma or a double quote is written in quotes
// ("" for each quote inside), so that it reads back whole. Takes time linear in the
// entries' length.
// Returns the reason when the list cannot be stored: an entry holding a line break or
// a character outside Latin-1, or bytes beyond HistoryFileSizeLimit.
std::optional<QString> WinnerFileBytes(const WinnerList &list, QByteArray &bytes);
