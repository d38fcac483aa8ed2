#pragma once

#include <QStringList>

// Whether the program will have a place to show its windows: a display
// (DISPLAY or WAYLAND_DISPLAY set), or a Qt platform that needs none, named by
// QT_QPA_PLATFORM or a -platform argument (offscreen, vnc, linuxfb, eglfs ...).
// Asked before the application object is made: without either, Qt's platform
// plugin ends the program (status 134) with advice that does not fit. The same
// rule as scripts/graphical-session.sh, which run.sh asks before it builds.
// `arguments` are the program's, without its own name.
bool hasGraphicalSession(const QStringList &arguments);

// What the program says when there is none: how to start it, as `command`.
QString noGraphicalSessionText(const QString &command);
