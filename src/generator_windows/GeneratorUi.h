#pragma once

#include "engine/Generators.h"

#include <QFont>
#include <QRect>
#include <QString>

#include <functional>

class QWidget;

// Small helpers the generator, selections and constants windows share.

// Sets a child's place and size from twips (left, top, width, height).
void placeTwips(QWidget *w, const QRect &twips);

// The stand-in for MS Sans Serif at the given size.
QFont sansFont(qreal pointSize, bool bold = false);

// A hint that follows a state: `hint()` is read at every mouse move over the
// control; an empty text clears the line.
void setStateHint(QWidget *control, std::function<QString()> hint);

// How the generators draw right now: the program's draw (or the test
// override), the Lucky Number mode and the lucky number.
DrawSetting currentDrawSetting();

// Makes an MDI child the active child window and gives it the focus.
void activateChild(QWidget *window);
