#pragma once

#include <QString>

#include <span>

// The Pick 5 and Pick 6 variants: one row per variant code. Every Pick 5 and
// Pick 6 table of the program is keyed by the code; tables of their own
// (report layouts, odds lines) live beside the code that uses them.
struct GameVariant {
    int code;           // Pick5Game 17..26, Pick6Game 1..16
    int picks;          // 5 or 6
    int top;            // numbers are drawn from 1 to top
    const char *name;   // "5/26"
    int constantsSlot;  // index into Pick5Constants / Pick6Constants
    int winnerList;     // index into ProgramState::WinnerLists
    const char *fileName; // history file, "Pick526.vrn"
    const char *optionName; // sub-menu option, "optChoice526"
};

std::span<const GameVariant> pick5Variants();
std::span<const GameVariant> pick6Variants();

// The row of a Pick 5 (17..26) or Pick 6 (1..16) code; nullptr for any other code.
const GameVariant *findPick5Variant(int code);
const GameVariant *findPick6Variant(int code);
