#pragma once

#include "state/ProgramState.h"

#include <QString>

// The edits the tracker window and its Add/Remove dialog make to a winner
// list in memory. Slots 0 to 74 hold the draws; slot 75 is never written, and
// no edit reads past it.

// What Add finds wrong with a typed draw, the first failing test only.
enum class EntryCheck {
    Ok,
    Empty,       // nothing typed
    WrongLength, // not exactly the game's number of characters
    NotDigits,   // a character other than the ASCII digits '0'..'9'
};
EntryCheck CheckWinnerEntry(const QString &text, int length);

// Empties slots 0 to 74 (Clear All, Restore Entries).
void ClearWinners(WinnerList &list);

// Before a new draw goes in: when all of slots 0 to 74 hold a draw, the oldest
// (slot 0) is dropped, the others move down by one and slot 74 is empty.
void MakeRoomForWinner(WinnerList &list);

// Empties the slot before the first empty slot among 1 to 75: the newest draw
// (on an empty list slot 0, which is empty already).
void RemoveLastWinner(WinnerList &list);

// Moves every slot from 1 up to the first empty one down by one: the oldest
// draw is gone (on an empty list nothing changes).
void RemoveFirstWinner(WinnerList &list);
