#include "listings/WinnerBook.h"

#include "listings/WinnersListing.h"

WinnerBook::WinnerBook(ProgramState &state, WinnerFamily family)
    : m_state(state)
    , m_family(family)
{
}

const WinnerGame *WinnerBook::game() const
{
    return currentWinnerGame(m_state, m_family);
}

WinnerList *WinnerBook::list() const
{
    const WinnerGame *g = game();
    return g ? winnerListOf(m_state, *g) : nullptr;
}

std::optional<HistoryFileError> WinnerBook::read(const HistoryFolder &folder, const QDate &stamp, WinnerList &list)
{
    const WinnerGame &g = *game();
    // An unreadable file leaves the list as it was (the loader leaves it untouched).
    m_seenFile = g.fileName;
    auto error = LoadWinners(g, folder, list, &m_seen);
    savedTextOf(m_state, m_family) = WinnersListing(g, list, stamp);
    return error;
}

std::optional<HistoryFileError> WinnerBook::load(const HistoryFolder &folder, const QDate &stamp)
{
    const WinnerGame *g = game();
    if (!g)
        return std::nullopt;
    // Every opening starts from what the history file holds.
    auto &slot = m_state.WinnerLists[size_t(g->winnerList)];
    slot = WinnerList{};
    return read(folder, stamp, *slot);
}

std::optional<HistoryFileError> WinnerBook::restore(const HistoryFolder &folder, const QDate &stamp)
{
    WinnerList *l = list();
    if (!l)
        return std::nullopt;
    // Read into a copy: a file that cannot be read now leaves the list, what the
    // book knows of the file and the snapshot as they were, so the user may try again.
    WinnerList restored = *l;
    ClearWinners(restored);
    HistoryFileSeen seen;
    if (auto error = LoadWinners(*game(), folder, restored, &seen))
        return error;
    *l = restored;
    m_seenFile = game()->fileName;
    m_seen = seen;
    savedTextOf(m_state, m_family) = WinnersListing(*game(), *l, stamp);
    return std::nullopt;
}

std::optional<HistoryFileError> WinnerBook::save(const HistoryFolder &folder, const QDate &stamp, WhenChanged whenChanged)
{
    const WinnerGame *g = game();
    WinnerList *l = list();
    if (!g || !l)
        return HistoryFileError{g ? g->fileName : QString(), QStringLiteral("There is no list to save.")};
    if (m_seenFile != g->fileName) { // another variant's file: nothing of it was read
        m_seenFile = g->fileName;
        m_seen = HistoryFileSeen{};
    }
    // The list as it stands now is what the file gets, and what counts as saved: a
    // change made while the save waits for another copy's lock stays unsaved.
    const WinnerList written = *l;
    auto error = SaveWinners(*g, folder, written, &m_seen, whenChanged);
    if (!error || error->written)
        savedTextOf(m_state, m_family) = WinnersListing(*g, written, stamp);
    return error;
}

std::optional<EntryRefusal> WinnerBook::add(const QString &typed)
{
    if (auto refusal = RefuseWinnerEntry(m_family, typed))
        return refusal;
    if (WinnerList *l = list()) {
        MakeRoomForWinner(*l);
        StoreWinner(*l, typed);
    }
    return std::nullopt;
}

void WinnerBook::removeFirst()
{
    if (WinnerList *l = list())
        RemoveFirstWinner(*l);
}

void WinnerBook::removeLast()
{
    if (WinnerList *l = list())
        RemoveLastWinner(*l);
}

void WinnerBook::clear()
{
    if (WinnerList *l = list())
        ClearWinners(*l);
}

QString WinnerBook::listing(const QDate &stamp) const
{
    const WinnerGame *g = game();
    const WinnerList *l = list();
    return g && l ? WinnersListing(*g, *l, stamp) : QString();
}

bool WinnerBook::changed(const QDate &stamp) const
{
    return listing(stamp) != savedTextOf(m_state, m_family);
}

void WinnerBook::forget()
{
    savedTextOf(m_state, m_family).clear();
}
