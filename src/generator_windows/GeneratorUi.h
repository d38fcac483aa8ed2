#pragma once

#include "engine/Generators.h"
#include "platform/DialogKit.h" // placeTwips, sansFont, setStateHint

class QWidget;

// Small helpers the generator, selections and constants windows share.

// How the generators draw right now: the program's draw (or the test
// override), the Lucky Number mode and the lucky number.
DrawSetting currentDrawSetting();

// Makes an MDI child the active child window and gives it the focus.
void activateChild(QWidget *window);
