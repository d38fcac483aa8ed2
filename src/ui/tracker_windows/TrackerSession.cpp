/*
 * Forwards each book edit and then emits listChanged, and passes the statistics and Find/Highlight
 * requests on as signals to the window showing that text.
 */
#include "tracker_windows/TrackerSession.h"

#include "reports/StatsReports.h"
#include "state/ProgramState.h"

TrackerSession::TrackerSession(WinnerFamily family, QObject *parent)
    : QObject(parent)
    , m_book(ProgramState::instance(), family)
{
}

TrackerSession::~TrackerSession() = default;

std::optional<EntryRefusal> TrackerSession::add(const QString &typed)
{
    auto refusal = m_book.add(typed);
    // A refused draw emits nothing, so views redraw only after the book took it.
    if (!refusal)
        emit listChanged();
    return refusal;
}

void TrackerSession::removeFirst()
{
    m_book.removeFirst();
    emit listChanged();
}

void TrackerSession::removeLast()
{
    m_book.removeLast();
    emit listChanged();
}

void TrackerSession::clear()
{
    m_book.clear();
    emit listChanged();
}

void TrackerSession::touch()
{
    // Edits nothing: the tracker calls it after Restore Entries rereads the file.
    emit listChanged();
}

void TrackerSession::setStatsOpen(bool open)
{
    // A repeated value emits nothing.
    if (m_statsOpen == open)
        return;
    m_statsOpen = open;
    emit statsOpenChanged(open);
}

void TrackerSession::showReport(const StatsReport &report)
{
    emit reportReady(report);
}

void TrackerSession::markAll(SessionText text, const QString &word, int from, HighlightStyle style)
{
    emit markAllRequested(text, word, from, style);
}

void TrackerSession::markSelection(SessionText text, HighlightStyle style)
{
    emit markSelectionRequested(text, style);
}

void TrackerSession::focusText(SessionText text)
{
    emit textFocusRequested(text);
}
