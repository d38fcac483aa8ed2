#pragma once

#include <QString>

#include <functional>

class QLabel;
class QWidget;

// The status-bar line and the hints that windows write into it.
//
// The line's text lives here, so writes and clears go on while the main
// window's status bar is hidden (and in tests without a main window); the main
// window shows it in the label it attaches.
//
// Mouse moves, as windows use them:
//   setHint(control, text)      a move over the control writes its hint
//   setHintClears(background)   a move over the bare background (a window, a
//                               frame) clears the line
//   onMouseMove(widget, fn)     any other handling (a hint that holds only in
//                               one state, an odds window's background hint)
// A handler runs only while the pointer is on the widget itself, not on a
// child: a move that a child (a button, a label, a panel) passes up to its
// parent does nothing there, so a hint just written is not wiped by the
// background behind the control, and controls without handling of their own
// leave the line as it is.
//
// Setting a handler turns mouse tracking on; for a scroll area (text boxes)
// the handler sits on its viewport. A second call replaces the handler.

void setStatusText(const QString &text);
void clearStatus();
QString statusText();

// The label that shows the line (the main window's status bar); nullptr detaches.
void attachStatusLabel(QLabel *label);

void onMouseMove(QWidget *widget, std::function<void()> handler);
void setHint(QWidget *control, const QString &hint);
// A hint that follows a state: `hint()` is read at every mouse move over the
// control; an empty text clears the line.
void setStateHint(QWidget *control, std::function<QString()> hint);
void setHintClears(QWidget *background);
// Removes a widget's handler.
void clearMouseMoveHandler(QWidget *widget);
// While held, moves of the pointer run no handler: the line keeps what the
// program wrote there (what a wait for the history file's lock waits for),
// whatever control the pointer crosses. Let go, the handlers act again.
void holdHints(bool held);
