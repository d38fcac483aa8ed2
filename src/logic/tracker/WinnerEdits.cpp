#include "tracker/WinnerEdits.h"

namespace {
constexpr int StoredSlots = 75; // slots 0..74
}

EntryCheck CheckWinnerEntry(const QString &text, int length)
{
    if (text.isEmpty())
        return EntryCheck::Empty;
    if (text.size() != length)
        return EntryCheck::WrongLength;
    // Only '0'..'9': other scripts' digits, blanks, signs and line breaks never
    // reach a list (and so never a history file).
    for (const QChar ch : text)
        if (ch < u'0' || ch > u'9')
            return EntryCheck::NotDigits;
    return EntryCheck::Ok;
}

void ClearWinners(WinnerList &list)
{
    for (int slot = 0; slot < StoredSlots; ++slot)
        list[size_t(slot)].clear();
}

void MakeRoomForWinner(WinnerList &list)
{
    int used = 0;
    for (int slot = 0; slot < StoredSlots; ++slot)
        if (!list[size_t(slot)].isEmpty())
            ++used;
    if (used < StoredSlots)
        return;
    for (int slot = 0; slot < StoredSlots - 1; ++slot)
        list[size_t(slot)] = list[size_t(slot) + 1];
    list[StoredSlots - 1].clear();
}

void RemoveLastWinner(WinnerList &list)
{
    for (int slot = 1; slot < WinnerListSlots; ++slot) {
        if (list[size_t(slot)].isEmpty()) {
            list[size_t(slot) - 1].clear();
            return;
        }
    }
}

void RemoveFirstWinner(WinnerList &list)
{
    for (int slot = 0; slot < WinnerListSlots - 1; ++slot) {
        list[size_t(slot)] = list[size_t(slot) + 1];
        if (list[size_t(slot)].isEmpty())
            return;
    }
}
