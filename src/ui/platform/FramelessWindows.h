#pragma once

class QWidget;

// What a top-level window without the window manager's title bar
// (FramelessWindowHint, or CustomizeWindowHint without a title) is given
// instead of the window manager's frame: its border, its place kept where the
// X server shows it while it opens, and, for a modal one, no minimise. The
// bottom floor of platform/: it uses nothing else of it; the drawn title bars
// (TitleBars.h) build on it.

namespace Kit {

// The border of a window without a title bar: a raised dialog frame around
// the whole client area, behind the controls; it follows the window's size.
// (drawOwnTitleBar gives a window its border itself.)
void border(QWidget *window);

} // namespace Kit

// Keeps the top-level `window`, for Qt, where the X server shows it while it
// opens: until its first paint, a place reported for it other than the one the
// program gave it as it was shown puts it back there. Without it, a window
// that is placed as it is shown can stay at the screen's corner for Qt
// (mapToGlobal, the accessibility tree, a move started from Qt's place) while
// the X server shows it elsewhere; FramelessWindows.cpp tells how. Call it
// where a window without the window manager's title bar is made, before it is
// shown (drawOwnTitleBar calls it for the windows it frames).
void keepPlaceAsShown(QWidget *window);

// A modal window is never minimised: a window manager's minimise (a button,
// a menu, a key) is answered by showing the window again, normal and active.
// (openbox minimises a modal dialog together with the main window, which
// would leave the program out of sight with nothing to bring it back.)
void refuseMinimise(QWidget *window);
