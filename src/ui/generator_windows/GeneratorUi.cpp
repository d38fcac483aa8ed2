/*
 * Collects the program's draw and the lucky-number mode and number from ProgramState into one
 * DrawSetting, read fresh on every call.
 */
#include "generator_windows/GeneratorUi.h"

#include "shell/ProgramDraw.h"
#include "state/ProgramState.h"

DrawSetting currentDrawSetting()
{
    DrawSetting setting;
    setting.draw = programDraw();
    setting.luckyMode = ProgramState::instance().LuckyNumberMode;
    setting.luckyNumber = ProgramState::instance().LuckyNumber;
    return setting;
}
