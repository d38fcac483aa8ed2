#pragma once

// The main window's menus and menu items, found by the program's names for
// them (their objectName), as a user finds them in the menu bar: the main
// window keeps its actions to itself.

#include <QAction>
#include <QMenu>
#include <QWidget>
#include <QtGlobal>

namespace MainWindowMenus {
template<class T>
T *named(QWidget *main, const char *name)
{
    T *found = main ? main->findChild<T *>(QLatin1String(name)) : nullptr;
    if (!found)
        qFatal("the main window has no %s", name);
    return found;
}
} // namespace MainWindowMenus

// `main`: the main window, as a pointer or a smart pointer.
template<class P>
QAction *menuItem(const P &main, const char *name)
{
    return MainWindowMenus::named<QAction>(&*main, name);
}

template<class P>
QMenu *menu(const P &main, const char *name)
{
    return MainWindowMenus::named<QMenu>(&*main, name);
}
