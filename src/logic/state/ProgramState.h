#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// The one record of program-wide variables. Exactly one instance lives for the
// whole run (see ProgramState::instance()); window handlers and procedures read
// and write its fields directly. Nothing here is ever saved: every run starts
// from the initial values below.
//
// Lucky Number mode is a field (a draw reads it here; the main window's
// Configure menu shows it). The status-bar choice is not: it is the check mark
// of the main window's Status Bar menu.

// 76 text slots, 0 to 75; slots 0 to 74 hold at most 75 draws, oldest first.
inline constexpr int WinnerListSlots = 76;
using WinnerList = std::array<QString, WinnerListSlots>;

// Index of each winner list in ProgramState::WinnerLists, in the record's order.
enum WinnerListIndex : int {
    Pick3WinnersIndex = 0,
    Pick4WinnersIndex = 1,
    PowerWinnersIndex = 2,
    Pick526WinnersIndex = 3, // the ten Pick 5 lists follow in code order (17..26)
    Pick625WinnersIndex = 13, // the sixteen Pick 6 lists follow in code order (1..16)
    WinnerListCount = 29
};

struct ProgramState {
    int16_t CustomUpperLimit = 0;
    int16_t CustomLowerLimit = 0;
    int16_t CustomRepeatAllowed = 0;
    int16_t CustomNumOfPicks = 0;
    int16_t CustomExtraNumber = 0;
    float LuckyNumber = 0.0f;
    bool LuckyNumberMode = false; // draws re-seed with LuckyNumber, not the clock
    int16_t Pick6Game = 0;
    int16_t Pick5Game = 0;

    std::array<QString, 3> Pick3Constants;  // positions 1..3 at index 0..2
    std::array<QString, 4> Pick4Constants;  // positions 1..4 at index 0..3
    QString PowerConstants;                 // five 2-character fields
    QString PowerBallConstant;              // one 2-character field
    QString KenoConstants;                  // ten 2-character fields
    std::array<QString, 10> Pick5Constants; // one per variant: GameVariant::constantsSlot
    std::array<QString, 16> Pick6Constants; // one per variant: GameVariant::constantsSlot

    std::array<QString, 10> Custom1Constants; // slot = position - 1
    QString Custom1ExtraConstant;
    QString Custom2Constants; // ten 2-character fields
    QString Custom2ExtraConstant;
    QString Custom3Constants; // ten 3-character fields
    QString Custom3ExtraConstant;

    // A list does not exist until its game's tracker loads (which creates it anew).
    std::array<std::optional<WinnerList>, WinnerListCount> WinnerLists;

    QString Pick3SavedText;
    QString Pick4SavedText;
    QString Pick5SavedText;
    QString Pick6SavedText;
    QString PowerSavedText;

    QString HelpFilePath;

    // The program's single instance.
    static ProgramState &instance();
    // Back to the initial values (a fresh run; used by tests).
    static void reset();
};
