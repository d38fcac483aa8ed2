#pragma once

#include "engine/Generators.h"

// How the program draws for one click, built once when the click begins:
// ProgramState's LuckyNumberMode and LuckyNumber read together, drawn through
// the engine's RandomPick re-seeded with exactly those (programDrawSetting()).
// A test's services().drawOverride replaces only the draw function; the mode
// and the number stay the ones read here.
DrawSetting currentDrawSetting();
