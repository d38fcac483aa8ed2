#pragma once

#include "platform/Placement.h"

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QMdiArea>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class QMdiSubWindow;
class QWidget;

// The program's windows by name: at most one instance of each.
//
// Windows are made by factories registered by name (one line each in
// shell/WindowCatalog.cpp). A factory builds the window (its constructor is
// the window's load: set captions, controls, twips size with
// setClientSizeTwips...) and returns it; the registry does the
// rest:
//   - a Child is added to the main window's MDI area without a system menu,
//     with a fixed border and no minimise/maximise buttons (nor a close box,
//     unless its options give it one), placed by its rule and shown; its frame
//     is made once, with its final flags, before it is first shown;
//   - a TopLevel (dialogs, information screens) is parented to the main window
//     as a window of its own and placed by its rule; the caller shows it
//     (showModal() for modal dialogs, show() for modeless ones).
//
// Life of a window:
//   window(name)   the open instance, loading a fresh one if none is open;
//                  nullptr when the name has no factory yet, and during
//                  shut-down (a closing window never re-creates another).
//   show(name)     window(name), then shown and brought to the front.
//   show(name, make) the same, but a window that has to be loaded is built by
//                  `make` (values the window needs, handed to it when it is
//                  made); an open one is shown as it is.
//   showModal(name) loads a top-level window, shows it modally and waits until
//                  it has closed; it is unloaded afterwards in any case.
//   find(name)     the open instance or nullptr; never creates.
//   unload(w)      runs the window's unload (its closeEvent), clears the status
//                  line (unless the window's options say otherwise), forgets
//                  it at once and deletes it later: a handler that unloads its
//                  own window goes on running safely, and asking for the name
//                  again loads a fresh window. Unloading a window that is
//                  already unloading, or is not open, does nothing.
// A window that hides itself some other way (QDialog::accept()) is forgotten
// and deleted too. Put a window's unload handling in closeEvent(). A window
// may refuse a close request that is not an unload (a dialog without a control
// box refuses Alt+F4: see ButtonsOnlyDialog in platform/DialogKit.h), but
// never the unload itself: while isUnloading(window) holds, its closeEvent
// accepts. Nothing refuses an unload; a window that ignores it anyway (a
// QDialog whose reject() does nothing) is hidden regardless.
//
// Every window loaded through the registry is announced by windowLoaded(name)
// once it is in place (a child: shown in the MDI area); the main window follows
// it with its caption and menu items.
//
// Shut-down: beginShutdown() stops all further loads; unloadAll() then unloads
// every open window, newest first. Only the exit screen is loaded after it
// (window(name, Load::EvenDuringShutdown)).

enum class WindowKind { Child, TopLevel };

struct WindowOptions {
    WindowKind kind = WindowKind::Child;
    Placement placement = Placement::CentredOnMain;
    bool titleBar = true;           // children: false = no caption, no title bar
    bool unloadClearsStatus = true; // false for the screens and the Add/Remove dialogs
    bool closeBox = false;          // children with a title bar: its only button is the close box,
                                    // which Ctrl+F4 also clicks
};

using WindowFactory = std::function<QWidget *()>;

class WindowRegistry : public QObject
{
    Q_OBJECT
public:
    enum class Load { Normal, EvenDuringShutdown };

    void registerFactory(const QString &name, WindowOptions options, WindowFactory factory);
    bool hasFactory(const QString &name) const { return m_factories.contains(name); }
    // Every name a window can be loaded by, sorted.
    QStringList names() const;
    void unregisterFactory(const QString &name) { m_factories.remove(name); }

    // Where children live and what "main" means for placement.
    void setMainWindow(QMainWindow *main, QMdiArea *mdiArea);
    QMainWindow *mainWindow() const { return m_main; }
    QMdiArea *mdiArea() const { return m_mdi; }

    QWidget *window(const QString &name, Load load = Load::Normal);
    QWidget *show(const QString &name);
    QWidget *show(const QString &name, const WindowFactory &make);
    void showModal(const QString &name);
    QWidget *find(const QString &name) const;
    template<class W> W *find(const QString &name) const { return qobject_cast<W *>(find(name)); }

    void unload(const QString &name);
    void unload(QWidget *window);
    bool isUnloading(const QWidget *window) const;
    // Whether the window is open in the registry (and not unloading).
    bool isOpen(const QWidget *window) const { return indexOf(window) >= 0; }

    // The MDI sub-window that holds a child, or nullptr.
    static QMdiSubWindow *subWindowOf(const QWidget *window);
    // The widget that moves and closes: the sub-window of a child, else the window.
    static QWidget *frameOf(QWidget *window);

    // Names of the open windows, oldest first.
    QStringList openWindows() const;

    void beginShutdown() { m_shuttingDown = true; }
    bool shuttingDown() const { return m_shuttingDown; }
    void unloadAll();

    // Forgets every window and the shut-down state (tests); factories stay.
    void reset();

signals:
    void windowLoaded(const QString &name);

private:
    struct Entry {
        QString name;
        QPointer<QWidget> window;
        QPointer<QWidget> frame;
        WindowOptions options;
    };
    friend class RegistryWatcher;
    QWidget *loadWindow(const QString &name, Load load, const WindowFactory &make);
    QWidget *bringToFront(QWidget *window);
    void forget(QWidget *window, bool destroy);
    int indexOf(const QWidget *window) const;

    QHash<QString, std::pair<WindowOptions, WindowFactory>> m_factories;
    QList<Entry> m_open; // oldest first
    QList<QPointer<QWidget>> m_unloading;
    QPointer<QMainWindow> m_main;
    QPointer<QMdiArea> m_mdi;
    bool m_shuttingDown = false;
};

WindowRegistry &registry();

// Shorthands for window code.
inline QWidget *findWindow(const QString &name) { return registry().find(name); }
inline void unloadWindow(const QString &name) { registry().unload(name); }
inline void unloadWindow(QWidget *window) { registry().unload(window); }

// Makes a window the active one (an MDI child: the active child window) and
// gives it the focus.
void activateChild(QWidget *window);
