/*
 * Returns the test's draw override when one is set, else a lambda passing the current Lucky Number
 * mode and number to RandomPick.
 */
#include "shell/ProgramDraw.h"

#include "engine/RandomPick.h"
#include "platform/Services.h"
#include "state/ProgramState.h"

DrawFunction programDraw()
{
    if (services().drawOverride)
        return services().drawOverride;
    return [](int n) {
        const ProgramState &state = ProgramState::instance();
        return RandomPick(n, state.LuckyNumberMode, state.LuckyNumber);
    };
}
