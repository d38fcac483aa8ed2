/*
 * Moves the Custom set-up between the program-wide state and the dialog's CustomSetup, and builds
 * the Custom window's summary texts. CustomSetupFrom reads the stored fields into the dialog's
 * shape. ApplyCustomSetup writes the dialog's choices back first, then judges the refusal and the
 * constants from the new values, so a refused set-up is stored all the same. CustomSummaryTexts
 * reads the stored fields directly, not a CustomSetup.
 */
#include "custom/CustomSetup.h"

#include "custom/CustomConstants.h"

CustomSetup CustomSetupFrom(const ProgramState &state)
{
    CustomSetup setup;
    setup.upperLimit = state.CustomUpperLimit;
    // Any non-zero stored lower limit becomes 1, as ApplyCustomSetup writes it.
    setup.lowerLimit = state.CustomLowerLimit == 0 ? 0 : 1;
    setup.repeatAllowed = state.CustomRepeatAllowed != 0;
    setup.numOfPicks = state.CustomNumOfPicks;
    setup.extraNumber = state.CustomExtraNumber != 0;
    return setup;
}

bool CustomSetupRefused(const CustomSetup &setup)
{
    // Ten distinct numbers need ten values: 1..9 has nine, while 0..9 has ten and passes, as does
    // any set-up with repeats.
    return !setup.repeatAllowed && setup.numOfPicks == 10 && setup.upperLimit == 9
           && setup.lowerLimit == 1;
}

bool CustomConstantsSurvive(const ProgramState &state, int upperLimit)
{
    return CustomClassHolds(state, CustomClassForUpperLimit(upperLimit));
}

CustomSetupOutcome ApplyCustomSetup(ProgramState &state, const CustomSetup &setup)
{
    state.CustomUpperLimit = int16_t(setup.upperLimit);
    state.CustomLowerLimit = int16_t(setup.lowerLimit == 0 ? 0 : 1);
    state.CustomRepeatAllowed = int16_t(setup.repeatAllowed ? 1 : 0);
    state.CustomNumOfPicks = int16_t(setup.numOfPicks);
    state.CustomExtraNumber = int16_t(setup.extraNumber ? 1 : 0);

    CustomSetupOutcome outcome;
    outcome.refused = CustomSetupRefused(setup);
    outcome.constantsOn = CustomConstantsSurvive(state, setup.upperLimit);
    if (!outcome.constantsOn)
        ClearCustomConstants(state);
    return outcome;
}

CustomSetupSummary CustomSummaryTexts(const ProgramState &state)
{
    CustomSetupSummary s;
    s.numberRange = QStringLiteral("Number Range: ") + QString::number(state.CustomLowerLimit)
                    + QStringLiteral(" - ") + QString::number(state.CustomUpperLimit);
    s.picks = QStringLiteral("Number of Picks: ") + QString::number(state.CustomNumOfPicks);
    s.repeat = state.CustomRepeatAllowed == 0 ? QStringLiteral("No Repeating Numbers")
                                              : QStringLiteral("Numbers can Repeat");
    s.extraStatus = state.CustomExtraNumber == 0 ? QStringLiteral("No Extra Number")
                                                 : QStringLiteral("Extra Number Included");
    return s;
}
