#pragma once

#include "engine/Generators.h"
#include "platform/DialogKit.h" // placeTwips, sansFont, setStateHint


// Small helpers the generator, selections and constants windows share.

// How the generators draw right now: the program's draw (or the test
// override), the Lucky Number mode and the lucky number.
DrawSetting currentDrawSetting();
