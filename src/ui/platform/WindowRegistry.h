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
// Windows are made by factories registered by name (app/WindowCatalog.cpp
// calls each area's registration). A factory builds the window (its constructor is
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
//   window(name, make) the same, but a window that has to be loaded is built
//                  by `make` (values the window needs, handed to it when it is
//                  made); an open one is returned as it is.
//   show(name)     window(name), then shown and brought to the front.
//   show(name, make) window(name, make), then shown and brought to the front.
//   showModal(name) loads a top-level window, shows it modally and waits until
//                  it has closed; it is unloaded afterwards in any case.
//   find(name)     the open instance or nullptr; never creates.
//   unload(w)      runs the window's unload (its closeEvent), clears the status
//                  line (unless the window's options say otherwise), forgets
//                  it at once and deletes it later: a handler that unloads its
//                  own window goes on running safely, and asking for the name
//                  again loads a fresh window. Later means once the event loop
//                  is back where no modal window's loop or wait runs: a window
//                  closed while a handler of its own waits in such a loop is
//                  still there when the loop returns (NestedLoops.h). Unloading a window that is
//                  already unloading, or is not open, does nothing. Returns
//                  false only when the window kept itself open (below).
// A window that hides itself some other way (QDialog::accept()) is forgotten
// and deleted too. Put a window's unload handling in closeEvent(). A window
// may refuse a close request that is not an unload (a dialog without a control
// box refuses Alt+F4: see platform/ButtonsOnlyDialog.h), but
// never the unload itself: while isUnloading(window) holds, its closeEvent
// accepts. Nothing refuses an unload; a window that ignores it anyway (a
// QDialog whose reject() does nothing) is hidden regardless. The one exception
// is a window registered with keepsUnsavedWork (a tracker): it holds what the
// user typed, and when it could not put that away safely (its save at close
// failed or was declined) its closeEvent ignores the unload. It then stays
// open, in its place, as if nothing had happened, and unload() returns false.
//
// Every window loaded through the registry is announced by windowLoaded(name)
// once it is in place (a child: shown in the MDI area); the main window follows
// it with its caption and menu items.
//
// Shut-down: beginShutdown() stops all further loads; unloadAll() then unloads
// the windows that keep unsaved work first, then every other open window,
// newest first. Only the exit screen is loaded after it
// (window(name, Load::EvenDuringShutdown)). When one of the first kept itself
// open, unloadAll() stops there and returns false, every other window still
// open; cancelShutdown() then lets windows load again: the program goes on.

enum class WindowKind { Child, TopLevel };

struct WindowOptions {
    WindowKind kind = WindowKind::Child;
    Placement placement = Placement::CentredOnMain;
    bool titleBar = true;           // children: false = no caption, no title bar
    bool unloadClearsStatus = true; // false for the screens and the Add/Remove dialogs
    bool closeBox = false;          // children with a title bar: its only button is the close box,
                                    // which Ctrl+F4 also clicks
    bool keepsUnsavedWork = false;  // may refuse its unload to keep what the user typed (see above)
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
    QWidget *window(const QString &name, const WindowFactory &make);
    QWidget *show(const QString &name);
    QWidget *show(const QString &name, const WindowFactory &make);
    void showModal(const QString &name);
    QWidget *find(const QString &name) const;
    template<class W> W *find(const QString &name) const { return qobject_cast<W *>(find(name)); }

    bool unload(const QString &name);
    bool unload(QWidget *window);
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
    void cancelShutdown() { m_shuttingDown = false; }
    bool shuttingDown() const { return m_shuttingDown; }
    bool unloadAll();

    // Forgets every window and the shut-down state (tests); factories stay.
    // A window that would keep itself open is unloaded regardless.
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
    // Deletes an unloaded window's frame once no nested loop runs (NestedLoops.h).
    static void destroyLater(QWidget *frame);
    int indexOf(const QWidget *window) const;

    QHash<QString, std::pair<WindowOptions, WindowFactory>> m_factories;
    QList<Entry> m_open; // oldest first
    QList<QPointer<QWidget>> m_unloading;
    QPointer<QMainWindow> m_main;
    QPointer<QMdiArea> m_mdi;
    bool m_shuttingDown = false;
    bool m_forcing = false; // reset(): no window keeps itself open
};

WindowRegistry &registry();

// Shorthands for window code.
inline QWidget *findWindow(const QString &name) { return registry().find(name); }
inline bool unloadWindow(const QString &name) { return registry().unload(name); }
inline bool unloadWindow(QWidget *window) { return registry().unload(window); }

// Makes a window the active one (an MDI child: the active child window) and
// gives it the focus.
void activateChild(QWidget *window);
