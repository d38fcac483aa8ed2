/*
 * Builds the draw setting from ProgramState; a set drawOverride replaces only its draw function.
 */
#include "platform/ProgramDraw.h"

#include "platform/Services.h"
#include "state/ProgramState.h"

DrawSetting currentDrawSetting()
{
    DrawSetting setting = programDrawSetting(ProgramState::instance());
    if (services().drawOverride)
        setting.draw = services().drawOverride;
    return setting;
}
