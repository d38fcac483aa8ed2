#pragma once

#include "state/ProgramState.h"
#include "tracker/WinnerEdits.h"
#include "tracker/WinnerGames.h"
#include "tracker/WinnerHistory.h"

#include <QDate>
#include <QString>

#include <optional>

// One tracked game's winner list and its history file, as its tracker edits
// them. The book keeps nothing of the draws itself: the list is the game's
// WinnerList in ProgramState and the saved snapshot is the family's saved
// text, the listing as it stood when the list was last read or saved. Pick 5
// and Pick 6 take their current variant at every step.
//
// The book also remembers the history file as it last read or wrote it, so
// that a save can tell a file someone else has changed since.
class WinnerBook
{
public:
    WinnerBook(ProgramState &state, WinnerFamily family);

    WinnerFamily family() const { return m_family; }
    // The current game, or nullptr for a Pick 5 / Pick 6 code outside the
    // family; the game's list, or nullptr while it has not been read.
    const WinnerGame *game() const;
    WinnerList *list() const;

    // Opening: a fresh list read from the history file in `folder` (an
    // unreadable file leaves it empty), its listing at `stamp` the snapshot.
    // Returns why the file could not be read.
    std::optional<HistoryFileError> load(const HistoryFolder &folder, const QDate &stamp);
    // Restore Entries: slots 0..74 emptied, then read again as load does. A file
    // that cannot be read changes nothing: the list, what the book knows of the
    // file and the snapshot stay as they were.
    std::optional<HistoryFileError> restore(const HistoryFolder &folder, const QDate &stamp);
    // Writes the list to the history file. A file changed elsewhere since the
    // book last saw it is replaced only with WhenChanged::Replace; draws the book
    // never read are never replaced. A saved list (also one whose folder could
    // not be synced afterwards: written) makes its listing at `stamp` the snapshot:
    // the list as it was when the save began, which is what the file holds.
    std::optional<HistoryFileError> save(const HistoryFolder &folder, const QDate &stamp,
                                         WhenChanged whenChanged = WhenChanged::Refuse);

    // Add: the typed draw checked for the family; refused, nothing changes and
    // the refusal says why. Accepted, a full list drops its oldest draw and the
    // draw goes in the first empty slot.
    std::optional<EntryRefusal> add(const QString &typed);
    void removeFirst();
    void removeLast();
    void clear();

    // The listing of the list, dated `stamp`; empty with no game or list.
    QString listing(const QDate &stamp) const;
    // Whether the listing at `stamp` differs from the saved snapshot.
    bool changed(const QDate &stamp) const;
    // The snapshot given up (the tracker closes).
    void forget();

private:
    std::optional<HistoryFileError> read(const HistoryFolder &folder, const QDate &stamp, WinnerList &list);

    ProgramState &m_state;
    WinnerFamily m_family;
    QString m_seenFile; // the file m_seen tells of
    HistoryFileSeen m_seen;
};
