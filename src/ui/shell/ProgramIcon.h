#pragma once

#include <QIcon>
#include <QPixmap>

// The program's icon: a lottery ball marked "V96". It is drawn once, by
// tools/render_program_icon.cpp, into the PNG files of resources/icons.qrc
// (16, 32, 36, 48 and 64 pixels); nothing draws it at run time.

// The icon at `sizePx` pixels: its own file where there is one, otherwise the
// next larger file scaled down (the largest scaled up).
QPixmap programIconPixmap(int sizePx);
// The 16, 32, 48 and 64 pixel files as one icon (Qt reads each file as it is
// added; an X11 window manager is handed every size).
QIcon programIcon();
