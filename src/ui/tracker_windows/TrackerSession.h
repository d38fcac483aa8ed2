#pragma once

#include "listings/WinnerBook.h"
#include "reports/StatsReports.h"
#include "tracker/WinnerGames.h"
#include "tracker_windows/TextMarks.h"

#include <QObject>

#include <functional>
#include <optional>

// The two texts a tracker's windows show: the tracker's listing and the
// statistics window's report.
enum class SessionText { Listing, Report };

// One open tracker's game and what its windows share: the book (the winner
// list and its history file), whether the statistics window is open, whether
// the listing shows any text, and the Find/Highlight panel's requests to mark
// a text. The tracker window owns the session; its Add/Remove dialog,
// statistics window and Find/Highlight panel are handed it when they are made
// and reach the tracker only through it.
//
// Edits go one way: a window edits the book through the session, the session
// says listChanged, and the tracker redraws its listing. Marks go the same
// way: the panel asks the session, the session says markAllRequested (or
// markSelectionRequested, textFocusRequested), and the window that shows that
// text marks (or focuses) its own text box; no window touches another's.
class TrackerSession : public QObject
{
    Q_OBJECT
public:
    explicit TrackerSession(WinnerFamily family, QObject *parent = nullptr);
    ~TrackerSession() override;

    WinnerFamily family() const { return m_book.family(); }
    WinnerBook &book() { return m_book; }
    const WinnerBook &book() const { return m_book; }

    // Add/Remove: the book's edits, each followed by listChanged (a refused
    // draw changes nothing and says nothing).
    std::optional<EntryRefusal> add(const QString &typed);
    void removeFirst();
    void removeLast();
    void clear();
    // The list changed otherwise (read again): the views redraw.
    void touch();

    bool statsOpen() const { return m_statsOpen; }
    void setStatsOpen(bool open);

    // Whether the tracker's listing display is empty, as the tracker tells
    // it whenever the display's text changes.
    bool listingBlank() const { return m_listingBlank; }
    void setListingBlank(bool blank) { m_listingBlank = blank; }

    // Hands a compiled report to the statistics window.
    void showReport(const StatsReport &report);

    // The Find/Highlight panel's requests, each answered at once by the
    // window that shows the text (the report: while the statistics window is
    // open): every whole-word match of `word` from index `from` on marked in
    // one edit, the last one left selected (markAllInDisplay); the selection
    // standing in the text marked (applyHighlight); the focus into the text.
    void markAll(SessionText text, const QString &word, int from, HighlightStyle style);
    void markSelection(SessionText text, HighlightStyle style);
    void focusText(SessionText text);

signals:
    void listChanged();
    void statsOpenChanged(bool open);
    void reportReady(const StatsReport &report);
    void markAllRequested(SessionText text, const QString &word, int from, HighlightStyle style);
    void markSelectionRequested(SessionText text, HighlightStyle style);
    void textFocusRequested(SessionText text);

private:
    WinnerBook m_book;
    bool m_statsOpen = false;
    bool m_listingBlank = true;
};

// The session of the family's open tracker, or nullptr while none is open:
// how a tracker's window asked for by name alone (its registry factory) finds
// the session it is made with. The tracker hands it to the registrations of
// its windows (registerTrackerWindows).
using OpenSession = std::function<TrackerSession *(WinnerFamily family)>;

