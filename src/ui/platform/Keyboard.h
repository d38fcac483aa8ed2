#pragma once

#include <QString>

class QMdiArea;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QWidget;

// Controls in reach of the keyboard and of a screen reader: Enter on a
// button, the keys of a scroll bar, Tab into a group of options, focus marks
// from the start, and names for controls without a label of their own. The
// control builders (DialogKit.h) give their controls what applies to them.
namespace Kit {

// Enter and keypad Enter on the focused button click it, once, in any
// window: outside a dialog Qt presses a focused button only with Space. A
// button that Qt already presses on Enter (an auto-default or default one)
// is left to Qt.
void pressOnEnter(QPushButton *button);

// A scroll bar in reach of the keyboard: in the Tab order, and the keys act
// as on a scroll bar of the desktop the program was made for: Left and Up one
// step down, Right and Down one step up, Page Up and Page Down a large step
// down and up, Home and End to its ends. Each key is one change of value
// (valueChanged once), as a click on an arrow or the track is.
void keyBar(QScrollBar *bar);

// Tab enters a group of options (the auto-exclusive options of one parent) at
// its chosen option: every change of `option` (click, key, code,
// accessibility action) leaves the group's chosen option its only Tab stop (a
// click or an arrow key still reaches the others), or every option a Tab stop
// while none is chosen. Give it each option of the group (Kit::option does).
void tabEntersAtTheChoice(QRadioButton *option);

// A control without a label of its own is named for a screen reader after
// `window`'s caption, and follows it; `untitled` while the caption is empty.
void nameAfterCaption(QWidget *control, QWidget *window, const QString &untitled);

// Ctrl+F6 and Ctrl+Shift+F6, the keys for the next and the previous window of
// a workspace on the desktop the program was made for, activate the next and
// the previous of `area`'s windows (the focus goes where it was in that
// window), as Ctrl+Tab and Ctrl+Shift+Tab held down do: from any control in
// any of them, text boxes too. Call it once, for the program's workspace.
void keysBetweenWindows(QMdiArea *area);

// A window that may have no caption (the lucky-number window; a selections
// window before its first batch; the dialogs and screens without a title bar)
// is named `untitled` for a screen reader while its caption is empty, and has
// no name of its own once it has one: the caption names it then (its frame's
// caption, once it is in a workspace). Call it as the window is made, before
// it goes into a workspace.
void nameWhileWithoutCaption(QWidget *window, const QString &untitled);

// The frame of a window named with nameWhileWithoutCaption is read by a
// screen reader with that window's name while the frame's caption is empty:
// Qt reads a frame with its caption alone, and a reader would find a window
// with no name. In all else it is read as Qt reads any workspace window's
// frame (its states, the focus inside it, its one child, its place; naming
// it captions it). Call it once, at start-up.
void nameWindowsWithoutCaption();

// The keyboard focus shows from the moment a window opens: the focused
// control carries its focus mark before the first key (Qt otherwise shows
// focus marks only after a key has moved the focus). For every window the
// application shows from now on; call it once, at start-up.
void showFocusFromTheStart();

} // namespace Kit
