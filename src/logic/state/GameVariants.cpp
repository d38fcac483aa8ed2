/*
 * Holds the fixed rows of every Pick 5 and Pick 6 variant in two constant tables, and hands them
 * out as read-only spans or finds one by its variant code. Each table's rows run in ascending code
 * order, and each row ties the code to its constants slot, winner list index, history file name
 * and option name. The tables have static storage, so the spans and row pointers returned stay
 * valid for the whole run. Lookups scan with findRow, so a code that no row carries yields
 * nullptr.
 */
#include "state/GameVariants.h"

#include "state/ProgramState.h"
#include "state/TableLookup.h"

namespace {

// Codes 17..26 in order; constantsSlot counts 0..9 with the row, matching the ten entries of
// Pick5Constants, and winnerList runs from Pick526WinnersIndex (3) to 12, just below
// Pick625WinnersIndex (13). A further row would need a larger Pick5Constants and shifted winner
// indexes.
constexpr GameVariant Pick5Table[] = {
    {.code = 17, .picks = 5, .top = 26, .name = "5/26", .constantsSlot = 0, .winnerList = Pick526WinnersIndex + 0, .fileName = "Pick526.vrn", .optionName = "optChoice526"},
    {.code = 18, .picks = 5, .top = 32, .name = "5/32", .constantsSlot = 1, .winnerList = Pick526WinnersIndex + 1, .fileName = "Pick532.vrn", .optionName = "optChoice532"},
    {.code = 19, .picks = 5, .top = 34, .name = "5/34", .constantsSlot = 2, .winnerList = Pick526WinnersIndex + 2, .fileName = "Pick534.vrn", .optionName = "optChoice534"},
    {.code = 20, .picks = 5, .top = 35, .name = "5/35", .constantsSlot = 3, .winnerList = Pick526WinnersIndex + 3, .fileName = "Pick535.vrn", .optionName = "optChoice535"},
    {.code = 21, .picks = 5, .top = 36, .name = "5/36", .constantsSlot = 4, .winnerList = Pick526WinnersIndex + 4, .fileName = "Pick536.vrn", .optionName = "optChoice536"},
    {.code = 22, .picks = 5, .top = 37, .name = "5/37", .constantsSlot = 5, .winnerList = Pick526WinnersIndex + 5, .fileName = "Pick537.vrn", .optionName = "optChoice537"},
    {.code = 23, .picks = 5, .top = 38, .name = "5/38", .constantsSlot = 6, .winnerList = Pick526WinnersIndex + 6, .fileName = "Pick538.vrn", .optionName = "optChoice538"},
    {.code = 24, .picks = 5, .top = 39, .name = "5/39", .constantsSlot = 7, .winnerList = Pick526WinnersIndex + 7, .fileName = "Pick539.vrn", .optionName = "optChoice539"},
    {.code = 25, .picks = 5, .top = 40, .name = "5/40", .constantsSlot = 8, .winnerList = Pick526WinnersIndex + 8, .fileName = "Pick540.vrn", .optionName = "optChoice540"},
    {.code = 26, .picks = 5, .top = 42, .name = "5/42", .constantsSlot = 9, .winnerList = Pick526WinnersIndex + 9, .fileName = "Pick542.vrn", .optionName = "optChoice542"},
};

// Codes 1..16; constantsSlot 0..15 fills the sixteen Pick6Constants entries, and winnerList runs
// 13..28, so the last row takes the final slot before WinnerListCount (29). Code 13, for example,
// is row 12: slot 12, winner list 25, file Pick649.vrn.
constexpr GameVariant Pick6Table[] = {
    {.code = 1, .picks = 6, .top = 25, .name = "6/25", .constantsSlot = 0, .winnerList = Pick625WinnersIndex + 0, .fileName = "Pick625.vrn", .optionName = "optChoice625"},
    {.code = 2, .picks = 6, .top = 30, .name = "6/30", .constantsSlot = 1, .winnerList = Pick625WinnersIndex + 1, .fileName = "Pick630.vrn", .optionName = "optChoice630"},
    {.code = 3, .picks = 6, .top = 33, .name = "6/33", .constantsSlot = 2, .winnerList = Pick625WinnersIndex + 2, .fileName = "Pick633.vrn", .optionName = "optChoice633"},
    {.code = 4, .picks = 6, .top = 36, .name = "6/36", .constantsSlot = 3, .winnerList = Pick625WinnersIndex + 3, .fileName = "Pick636.vrn", .optionName = "optChoice636"},
    {.code = 5, .picks = 6, .top = 39, .name = "6/39", .constantsSlot = 4, .winnerList = Pick625WinnersIndex + 4, .fileName = "Pick639.vrn", .optionName = "optChoice639"},
    {.code = 6, .picks = 6, .top = 40, .name = "6/40", .constantsSlot = 5, .winnerList = Pick625WinnersIndex + 5, .fileName = "Pick640.vrn", .optionName = "optChoice640"},
    {.code = 7, .picks = 6, .top = 42, .name = "6/42", .constantsSlot = 6, .winnerList = Pick625WinnersIndex + 6, .fileName = "Pick642.vrn", .optionName = "optChoice642"},
    {.code = 8, .picks = 6, .top = 44, .name = "6/44", .constantsSlot = 7, .winnerList = Pick625WinnersIndex + 7, .fileName = "Pick644.vrn", .optionName = "optChoice644"},
    {.code = 9, .picks = 6, .top = 45, .name = "6/45", .constantsSlot = 8, .winnerList = Pick625WinnersIndex + 8, .fileName = "Pick645.vrn", .optionName = "optChoice645"},
    {.code = 10, .picks = 6, .top = 46, .name = "6/46", .constantsSlot = 9, .winnerList = Pick625WinnersIndex + 9, .fileName = "Pick646.vrn", .optionName = "optChoice646"},
    {.code = 11, .picks = 6, .top = 47, .name = "6/47", .constantsSlot = 10, .winnerList = Pick625WinnersIndex + 10, .fileName = "Pick647.vrn", .optionName = "optChoice647"},
    {.code = 12, .picks = 6, .top = 48, .name = "6/48", .constantsSlot = 11, .winnerList = Pick625WinnersIndex + 11, .fileName = "Pick648.vrn", .optionName = "optChoice648"},
    {.code = 13, .picks = 6, .top = 49, .name = "6/49", .constantsSlot = 12, .winnerList = Pick625WinnersIndex + 12, .fileName = "Pick649.vrn", .optionName = "optChoice649"},
    {.code = 14, .picks = 6, .top = 50, .name = "6/50", .constantsSlot = 13, .winnerList = Pick625WinnersIndex + 13, .fileName = "Pick650.vrn", .optionName = "optChoice650"},
    {.code = 15, .picks = 6, .top = 51, .name = "6/51", .constantsSlot = 14, .winnerList = Pick625WinnersIndex + 14, .fileName = "Pick651.vrn", .optionName = "optChoice651"},
    {.code = 16, .picks = 6, .top = 54, .name = "6/54", .constantsSlot = 15, .winnerList = Pick625WinnersIndex + 15, .fileName = "Pick654.vrn", .optionName = "optChoice654"},
};

} // namespace

// Both spans view the static tables directly, so callers iterate the rows in code order.
std::span<const GameVariant> pick5Variants() { return Pick5Table; }
std::span<const GameVariant> pick6Variants() { return Pick6Table; }
// Linear scans by code: the initial Pick5Game and Pick6Game of 0 match no row and give nullptr, as
// does a code from the other game's range (findPick5Variant(3) finds nothing).
const GameVariant *findPick5Variant(int code) { return findRow(Pick5Table, code, &GameVariant::code); }
const GameVariant *findPick6Variant(int code) { return findRow(Pick6Table, code, &GameVariant::code); }
