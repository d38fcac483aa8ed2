#pragma once

#include "state/ProgramState.h"
#include "tracker/WinnerGames.h"

#include <QString>

#include <optional>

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

// Why Add refuses a typed draw, as the Add/Remove dialog shows it: a message
// box's title and text. `clearsBox`: the box is emptied once the message is
// read (a draw holding other characters than digits).
struct EntryRefusal {
    EntryCheck check;
    QString title;
    QString text;
    bool clearsBox;
};
// The refusal of `typed` for a draw of `family`, or nothing when it may be stored.
std::optional<EntryRefusal> RefuseWinnerEntry(WinnerFamily family, const QString &typed);

// The refusal texts every family shares.
namespace EntryTexts {
inline constexpr const char *EmptyMessage = "You gotta enter some numbers for this to work";
inline constexpr const char *EmptyTitle = "Uh-Oh";
inline constexpr const char *EntryErrorTitle = "Entry Error";
inline constexpr const char *DigitsMessage = "Enter only numbers; no spaces, hyphens or other characters allowed.";
} // namespace EntryTexts

// Stores `draw` in the first empty slot among 0..74. A full list, or an empty
// `draw`, changes nothing.
void StoreWinner(WinnerList &list, const QString &draw);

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
