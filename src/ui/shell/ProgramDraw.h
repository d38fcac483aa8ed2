#pragma once

#include "engine/DrawFunction.h"

// The draw every window of the program uses: the override a test set in
// services().drawOverride, else the engine's RandomPick, re-seeded with
// ProgramState's LuckyNumber in Lucky Number mode (ProgramState's
// LuckyNumberMode) and from the clock otherwise. The mode and the number are
// read at each draw.
DrawFunction programDraw();
