#include "state/GameVariants.h"

#include "state/ProgramState.h"

namespace {

constexpr GameVariant Pick5Table[] = {
    {17, 5, 26, "5/26", 0, Pick526WinnersIndex + 0, "Pick526.vrn", "optChoice526"},
    {18, 5, 32, "5/32", 1, Pick526WinnersIndex + 1, "Pick532.vrn", "optChoice532"},
    {19, 5, 34, "5/34", 2, Pick526WinnersIndex + 2, "Pick534.vrn", "optChoice534"},
    {20, 5, 35, "5/35", 3, Pick526WinnersIndex + 3, "Pick535.vrn", "optChoice535"},
    {21, 5, 36, "5/36", 4, Pick526WinnersIndex + 4, "Pick536.vrn", "optChoice536"},
    {22, 5, 37, "5/37", 5, Pick526WinnersIndex + 5, "Pick537.vrn", "optChoice537"},
    {23, 5, 38, "5/38", 6, Pick526WinnersIndex + 6, "Pick538.vrn", "optChoice538"},
    {24, 5, 39, "5/39", 7, Pick526WinnersIndex + 7, "Pick539.vrn", "optChoice539"},
    {25, 5, 40, "5/40", 8, Pick526WinnersIndex + 8, "Pick540.vrn", "optChoice540"},
    {26, 5, 42, "5/42", 9, Pick526WinnersIndex + 9, "Pick542.vrn", "optChoice542"},
};

constexpr GameVariant Pick6Table[] = {
    {1, 6, 25, "6/25", 0, Pick625WinnersIndex + 0, "Pick625.vrn", "optChoice625"},
    {2, 6, 30, "6/30", 1, Pick625WinnersIndex + 1, "Pick630.vrn", "optChoice630"},
    {3, 6, 33, "6/33", 2, Pick625WinnersIndex + 2, "Pick633.vrn", "optChoice633"},
    {4, 6, 36, "6/36", 3, Pick625WinnersIndex + 3, "Pick636.vrn", "optChoice636"},
    {5, 6, 39, "6/39", 4, Pick625WinnersIndex + 4, "Pick639.vrn", "optChoice639"},
    {6, 6, 40, "6/40", 5, Pick625WinnersIndex + 5, "Pick640.vrn", "optChoice640"},
    {7, 6, 42, "6/42", 6, Pick625WinnersIndex + 6, "Pick642.vrn", "optChoice642"},
    {8, 6, 44, "6/44", 7, Pick625WinnersIndex + 7, "Pick644.vrn", "optChoice644"},
    {9, 6, 45, "6/45", 8, Pick625WinnersIndex + 8, "Pick645.vrn", "optChoice645"},
    {10, 6, 46, "6/46", 9, Pick625WinnersIndex + 9, "Pick646.vrn", "optChoice646"},
    {11, 6, 47, "6/47", 10, Pick625WinnersIndex + 10, "Pick647.vrn", "optChoice647"},
    {12, 6, 48, "6/48", 11, Pick625WinnersIndex + 11, "Pick648.vrn", "optChoice648"},
    {13, 6, 49, "6/49", 12, Pick625WinnersIndex + 12, "Pick649.vrn", "optChoice649"},
    {14, 6, 50, "6/50", 13, Pick625WinnersIndex + 13, "Pick650.vrn", "optChoice650"},
    {15, 6, 51, "6/51", 14, Pick625WinnersIndex + 14, "Pick651.vrn", "optChoice651"},
    {16, 6, 54, "6/54", 15, Pick625WinnersIndex + 15, "Pick654.vrn", "optChoice654"},
};

const GameVariant *find(std::span<const GameVariant> table, int code)
{
    for (const GameVariant &v : table)
        if (v.code == code)
            return &v;
    return nullptr;
}

} // namespace

std::span<const GameVariant> pick5Variants() { return Pick5Table; }
std::span<const GameVariant> pick6Variants() { return Pick6Table; }
const GameVariant *findPick5Variant(int code) { return find(Pick5Table, code); }
const GameVariant *findPick6Variant(int code) { return find(Pick6Table, code); }
