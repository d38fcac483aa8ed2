/*
 * Returns the services' draw override when set; otherwise, a RandomPick draw that reads Lucky
 * Number mode and number at each call.
 */
#include "shell/ProgramDraw.h"

#include "engine/RandomPick.h"
#include "platform/Services.h"
#include "shell/MDIQuillaby.h"
#include "state/ProgramState.h"

DrawFunction programDraw()
{
    if (services().drawOverride)
        return services().drawOverride;
    return [](int n) {
        return RandomPick(n, luckyNumberMode(), ProgramState::instance().LuckyNumber);
    };
}
