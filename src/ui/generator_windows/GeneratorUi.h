#pragma once

#include "engine/Generators.h"
#include "platform/DialogKit.h" // placeTwips, sansFont, setStateHint
#include "platform/ProgramDraw.h" // currentDrawSetting


// Small helpers the generator, selections and constants windows share.
