/*
 * Checks typed draws and edits a list of winners kept as entries from slot 0 on. RefuseWinnerEntry
 * turns CheckWinnerEntry's verdict into a refusal, with its family's texts from EntryRules. The
 * list functions treat the first empty slot as the end of the entries. Calling MakeRoomForWinner
 * before StoreWinner lets a full list take a new draw at slot 74.
 */
#include "tracker/WinnerEdits.h"

#include "tracker/FamilyRows.h"

#include <array>

namespace {

// Storing, clearing and making room never touch slots past 74.
constexpr int StoredSlots = 75; // slots 0..74

// What Add tells of a wrong draw, per family: the message for a draw of
// another length than the family's (its listing layout's entry length) and the
// example that follows a draw with other characters than digits.
struct EntryRule {
    WinnerFamily family;
    const char *wrongLength;
    const char *example;
};

// Each count named in wrongLength must match the family's listing-layout entryLength, which is
// what the check uses.
const std::array<EntryRule, 5> EntryRules{{
    {.family = WinnerFamily::Pick3,
     .wrongLength = "You haven't entered enough digits (there must be a total of 3).",
     .example = " For example, enter 1-2-3 simply as 123."},
    {.family = WinnerFamily::Pick4,
     .wrongLength = "You haven't entered enough digits (there must be a total of 4).",
     .example = " For example, enter 1-2-3-4 simply as 1234."},
    {.family = WinnerFamily::Power,
     .wrongLength = "You haven't entered enough digits (there must be a total of 12 which includes a \"0\" in front "
                    "of single digits). The PowerBall must be the LAST two entered.",
     .example = " For example, enter 01-09-12-24-30 (22) simply as 010912243022. Make sure the PowerBall is the "
                "LAST two digits entered."},
    {.family = WinnerFamily::Pick5,
     .wrongLength = "You haven't entered enough digits (there must be a total of 10 which includes a \"0\" in front "
                    "of single digits).",
     .example = " For example, enter 01-09-12-19-24 simply as 0109121924."},
    {.family = WinnerFamily::Pick6,
     .wrongLength = "You haven't entered enough digits (there must be a total of 12 which includes a \"0\" in front "
                    "of single digits).",
     .example = " For example, enter 01-09-12-19-24-30 simply as 010912192430."},
}};

} // namespace

std::optional<EntryRefusal> RefuseWinnerEntry(WinnerFamily family, const QString &typed)
{
    using namespace EntryTexts;
    const EntryRule &rule = familyRow(EntryRules, family);
    // Length is checked before the characters. For example, "12a" for a family whose entry length
    // is 4 is WrongLength, not NotDigits.
    switch (const EntryCheck check = CheckWinnerEntry(typed, listingLayout(family).entryLength)) {
    case EntryCheck::Empty:
        return EntryRefusal{check, QString::fromLatin1(EmptyTitle), QString::fromLatin1(EmptyMessage), false};
    case EntryCheck::WrongLength:
        return EntryRefusal{check, QString::fromLatin1(EntryErrorTitle), QString::fromLatin1(rule.wrongLength),
                            false};
    // Only this refusal adds the family's example after the digits message, and only this one sets
    // the last field true.
    case EntryCheck::NotDigits:
        return EntryRefusal{check, QString::fromLatin1(EntryErrorTitle),
                            QString::fromLatin1(DigitsMessage) + QString::fromLatin1(rule.example), true};
    case EntryCheck::Ok:
        break;
    }
    return std::nullopt;
}

void StoreWinner(WinnerList &list, const QString &draw)
{
    for (int slot = 0; slot < StoredSlots; ++slot) {
        if (list[size_t(slot)].isEmpty()) {
            list[size_t(slot)] = draw;
            return;
        }
    }
}

EntryCheck CheckWinnerEntry(const QString &text, int length)
{
    if (text.isEmpty())
        return EntryCheck::Empty;
    // size() counts UTF-16 units, so a character outside the Basic Multilingual Plane counts as
    // two.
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

// Nothing moves unless all 75 slots are filled; a list with a gap keeps its gap. When the list is
// full, slot 0 is dropped, 1..74 move down one, and 74 is left empty.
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

// Clears the slot before the first empty one from slot 1 on. On an empty list it clears slot 0,
// which is already empty. If slots 1 up to WinnerListSlots-1 are all filled, nothing is cleared.
void RemoveLastWinner(WinnerList &list)
{
    for (int slot = 1; slot < WinnerListSlots; ++slot) {
        if (list[size_t(slot)].isEmpty()) {
            list[size_t(slot) - 1].clear();
            return;
        }
    }
}

// Each slot takes its neighbour's entry, stopping once an empty one has been copied. For example,
// A,B,C becomes B,C,"".
void RemoveFirstWinner(WinnerList &list)
{
    for (int slot = 0; slot < WinnerListSlots - 1; ++slot) {
        list[size_t(slot)] = list[size_t(slot) + 1];
        if (list[size_t(slot)].isEmpty())
            return;
    }
}
