#pragma once

#include <QStringList>

// Whether the program will have a place to show its windows, asked before the
// application object is made: where there is none, or the X display named
// cannot be opened, Qt's platform plugin ends the program (status 134) with
// advice to reinstall it that does not fit. `arguments` are the program's,
// without its own name.

// A display (DISPLAY or WAYLAND_DISPLAY set, or an X display named by a
// -display argument where Qt will try X: no platform named, or xcb among
// those named), or a Qt platform that needs none, named by QT_QPA_PLATFORM or
// a -platform argument (offscreen, vnc, linuxfb, eglfs ...). The same rule as
// scripts/graphical-session.sh, which run.sh asks before it builds.
bool hasGraphicalSession(const QStringList &arguments);

// What the program says when there is none: how to start it, as `command`.
QString noGraphicalSessionText(const QString &command);

// Where Qt will show the windows on an X display (its X11 plugin, xcb: the
// platform named, or Qt's own choice unless a Wayland display is set and Qt
// has its Wayland plugin) and has no other platform left to turn to, that
// display opened as the plugin opens it (a -display argument, else DISPLAY;
// an empty -display names none) and closed again. Empty when it opens, or
// when Qt will not need it; otherwise what the program says: which display
// it tried, the reason the X library or the X server gives, and how to name
// another, with `command`; or, where no X display is named (only a Wayland
// display is set), that there is none, and why Qt does not take the Wayland
// display. Ask it once hasGraphicalSession() holds.
QString unopenedDisplayText(const QStringList &arguments, const QString &command);

// How to start the program, as `command`, on another X display than `failed`,
// which did not open, named as that one was: by -display (`byArgument`), or
// by DISPLAY. The one it gives as an example is never of `failed`'s number,
// unless its X server answered but has no such screen (`noSuchScreen`): then
// it is the same display without the screen (":0" for ":0.3").
QString anotherDisplayText(const QString &failed, bool byArgument, bool noSuchScreen, const QString &command);
