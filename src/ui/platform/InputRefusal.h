#pragma once

class QAccessibleInterface;
class QObject;
class QString;
class QWidget;

// Nothing acts behind a modal window, by any route. The window system already
// refuses a click or a key in a window that a modal window blocks; Qt lets three
// routes past it, and the program refuses those the same way (InputRefusal.cpp
// tells how, and why that is every route):
// - a screen reader's or voice control's action on a control (a button's press or
//   toggle, a menu item's press or its menu shown, a scroll bar's value set);
// - a press's click still to come (Qt clicks a pressed button 100 ms later) when a
//   modal window comes up in between;
// - the same two while a load or save waits for another copy's lock (the wait
//   greys every window: HistoryWait.h).
// The windows on top (the modal window, its buttons and boxes) answer as ever.

// Whether `control` takes nothing now: it is greyed, or a modal window blocks the
// window it is in (for a menu, the window whose menu bar holds it).
bool refusesInput(const QWidget *control);

// Drops every click Qt animates that is still to come, on the buttons in
// `window`, or in every window when it is nullptr: such a click then changes and
// says nothing, neither now nor later.
void dropClicksUnderWay(const QWidget *window = nullptr);

// Sets the refusal up, once for the run (the main window does it as it is made).
void refuseInputBehindModalWindows();

// The accessible interfaces the program gives its push buttons, check boxes,
// radio buttons, scroll bars and menu items (a QAccessible factory, installed by the above):
// read as Qt reads them, they act as Qt's do but while the control refuses input.
QAccessibleInterface *programAccessibleInterface(const QString &className, QObject *object);
