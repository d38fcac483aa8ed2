#pragma once

#include "state/ProgramState.h"

#include <QString>

// The five choices of the Custom Setup dialog. The defaults are the dialog's
// initial state, which its "Default" button restores.
struct CustomSetup {
    int upperLimit = 50;        // 9..500
    int lowerLimit = 1;         // 0 or 1
    bool repeatAllowed = false; // a number may occur more than once in one combination
    int numOfPicks = 5;         // 1..10
    bool extraNumber = false;   // an extra number is drawn beside the combination
};

// The current set-up, for "Reset" to put back into the dialog.
CustomSetup CustomSetupFrom(const ProgramState &state);

// The one set-up that cannot be drawn: ten different numbers from 1 to 9.
bool CustomSetupRefused(const CustomSetup &setup);

// Whether the stored Custom constants survive a set-up with this upper limit:
// the class that fits the limit (9; 10..99; 100..500) holds something. Only the
// stored texts count, not whether their numbers lie in the new range.
bool CustomConstantsSurvive(const ProgramState &state, int upperLimit);

// What the set-up's "OK" did to the program-wide state.
struct CustomSetupOutcome {
    // Beep and show the "Oops!" box; the dialog stays open. The set-up fields
    // hold the refused values all the same, and the constants were judged.
    bool refused = false;
    // Show "Custom Constants are on" (the constants survived); otherwise every
    // Custom constant was emptied and the panel is hidden.
    bool constantsOn = false;
};

// "OK" of the Custom Setup dialog: writes the five set-up fields, applies the
// refusal test and keeps or empties the Custom constants. The window shows the
// Custom window (unless refused) and writes its summary panels.
CustomSetupOutcome ApplyCustomSetup(ProgramState &state, const CustomSetup &setup);

// The Custom window's summary panels for the current set-up.
struct CustomSetupSummary {
    QString numberRange;  // pnlCustNumRange: "Number Range: 1 - 50"
    QString picks;        // pnlCustPicks: "Number of Picks: 5"
    QString repeat;       // pnlCustNumRepeat
    QString extraStatus;  // pnlCustExtraStatus
};
CustomSetupSummary CustomSummaryTexts(const ProgramState &state);
