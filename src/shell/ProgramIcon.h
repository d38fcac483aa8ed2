#pragma once

#include <QIcon>
#include <QPixmap>

// The program's icon: a lottery ball marked "V96", drawn at any size.
QPixmap programIconPixmap(int sizePx);
QIcon programIcon();
