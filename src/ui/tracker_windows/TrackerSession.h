#pragma once

#include "listings/WinnerBook.h"
#include "reports/StatsReports.h"
#include "tracker/WinnerGames.h"

#include <QObject>
#include <QPointer>
#include <QTextEdit>

#include <optional>

class QWidget;

// One open tracker's game and what its windows share: the book (the winner
// list and its history file), whether the statistics window is open and the
// two text views, the tracker's listing display and the statistics window's
// report box, as each view registers itself. The tracker window owns the
// session; its Add/Remove dialog, statistics window and Find/Highlight panel
// are handed it when they are made and reach the tracker only through it.
//
// Edits go one way: a window edits the book through the session, the session
// says listChanged, and the tracker redraws its listing.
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

    // The views, registered by the windows that show them; nullptr once gone.
    QTextEdit *listingView() const;
    void setListingView(QTextEdit *view);
    QTextEdit *reportView() const;
    void setReportView(QTextEdit *view);

    // Hands a compiled report to the statistics window.
    void showReport(const StatsReport &report);

signals:
    void listChanged();
    void statsOpenChanged(bool open);
    void reportReady(const StatsReport &report);

private:
    WinnerBook m_book;
    bool m_statsOpen = false;
    QPointer<QTextEdit> m_listingView;
    QPointer<QTextEdit> m_reportView;
};

