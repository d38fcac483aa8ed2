#include "platform/WindowRegistry.h"

#include "platform/NestedLoops.h"
#include "platform/StatusHints.h"
#include "platform/TitleBars.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QShortcut>

// Watches the registered top-level windows: one that hides itself without an
// unload (QDialog::accept(), hide()) is forgotten and deleted like an unloaded
// one, so it is never handed out again half-closed.
class RegistryWatcher : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide && !event->spontaneous()) {
            auto *w = static_cast<QWidget *>(watched);
            if (!registry().isUnloading(w) && registry().indexOf(w) >= 0)
                registry().forget(w, true);
        }
        return false;
    }
};

namespace {

RegistryWatcher &watcher()
{
    static RegistryWatcher *w = new RegistryWatcher; // lives for the whole run
    return *w;
}

// Waits until a modal window that is not a QDialog hides or is deleted.
class HideWaiter : public QObject
{
public:
    QEventLoop loop;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Hide)
            loop.quit();
        return false;
    }
};

// A new window's controls polished while it is still hidden, each control
// directly, parents first, so that its size and place are final before it is
// placed and shown, and the polish request Qt posted for each taken back.
// Left in the queue, the requests are answered once the window shows: each
// push button's asks its window to lay out again, and an MDI frame works out
// its size limits a second time. That paints nothing more, but counted in
// instructions (tests/bench/bench_windows) it is about half a million an
// opening: with them left, the Pick 3 generator window's first opening took
// 1.113 times its floor's and its later ones 1.067; taken back, 1.087 and
// 1.000. Not by sending the requests from the queue of posted events
// (sendPostedEvents with an event type): such a send leaves the queue putting
// whatever is posted next behind all it still holds, whatever its priority,
// until the event loop next sends every posted event: the updates the new
// window's showing posts then come after an update of the main window that
// was already waiting (the caption of the button that opens it), which
// paints the new window, and they paint it a second time.
void polishControls(QWidget *frame)
{
    QList<QWidget *> controls = frame->findChildren<QWidget *>(); // parents before their children
    controls.prepend(frame);
    for (QWidget *control : std::as_const(controls)) {
        control->ensurePolished();
        QCoreApplication::removePostedEvents(control, QEvent::PolishRequest);
    }
}

} // namespace

WindowRegistry &registry()
{
    static WindowRegistry *r = new WindowRegistry; // lives for the whole run
    return *r;
}

void WindowRegistry::registerFactory(const QString &name, WindowOptions options,
                                     WindowFactory factory)
{
    m_factories.insert(name, {options, std::move(factory)});
}

QStringList WindowRegistry::names() const
{
    QStringList all = m_factories.keys();
    all.sort();
    return all;
}

void WindowRegistry::setMainWindow(QMainWindow *main, QMdiArea *mdiArea)
{
    m_main = main;
    m_mdi = mdiArea;
    setPlacementMainWindow(main);
}

int WindowRegistry::indexOf(const QWidget *window) const
{
    if (!window)
        return -1;
    for (int i = 0; i < m_open.size(); ++i)
        if (m_open[i].window == window)
            return i;
    return -1;
}

QWidget *WindowRegistry::find(const QString &name) const
{
    for (const Entry &e : m_open)
        if (e.name == name && e.window && !m_unloading.contains(e.window))
            return e.window;
    return nullptr;
}

QWidget *WindowRegistry::window(const QString &name, Load load)
{
    return loadWindow(name, load, {});
}

QWidget *WindowRegistry::window(const QString &name, const WindowFactory &make)
{
    return loadWindow(name, Load::Normal, make);
}

QWidget *WindowRegistry::loadWindow(const QString &name, Load load, const WindowFactory &make)
{
    // Drop entries whose window was deleted behind our back.
    m_open.removeIf([](const Entry &e) { return !e.window; });
    m_unloading.removeIf([](const QPointer<QWidget> &p) { return !p; });

    if (QWidget *open = find(name))
        return open;
    if (m_shuttingDown && load == Load::Normal)
        return nullptr;
    const auto it = m_factories.constFind(name);
    if (it == m_factories.constEnd())
        return nullptr;
    const WindowOptions options = it->first;
    const WindowFactory factory = make ? make : it->second; // the factory may register others
    QWidget *w = factory();
    if (!w)
        return nullptr;
    if (w->objectName().isEmpty())
        w->setObjectName(name);

    Entry entry{name, w, w, options};
    const bool child = options.kind == WindowKind::Child && m_mdi;
    QMdiSubWindow *sub = nullptr;
    if (child) {
        Qt::WindowFlags flags = Qt::SubWindow;
        flags |= options.titleBar ? (Qt::CustomizeWindowHint | Qt::WindowTitleHint)
                                  : Qt::FramelessWindowHint;
        if (options.titleBar && options.closeBox)
            flags |= Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint; // see smallTitleBarStyle()
        sub = m_mdi->addSubWindow(w, flags);
        sub->setObjectName(name + QStringLiteral("_frame"));
        sub->setSystemMenu(nullptr); // no control box, and no Ctrl+W / Ctrl+F4 of its own
        sub->setAttribute(Qt::WA_DeleteOnClose, false);
        if (options.titleBar && options.closeBox) {
            sub->setStyle(smallTitleBarStyle()); // its frame only: the window inside keeps the program's style
            // Ctrl+F4 anywhere in the window does what a click on its close box does.
            auto *closeKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4), sub, sub, &QWidget::close,
                                           Qt::WidgetWithChildrenShortcut);
            closeKey->setObjectName(QStringLiteral("closeKey"));
        }
        // Polished first: the frame's width depends on the style, and the
        // size must be the final one before the window is placed.
        sub->ensurePolished();
        sub->adjustSize();
        sub->setFixedSize(sub->size()); // fixed border
        entry.frame = sub;
    } else {
        // Parented to the main window (stacked over it), except the exit
        // screen, which outlives it.
        if (!w->isWindow() || (m_main && !m_shuttingDown && !w->parentWidget())) {
            Qt::WindowFlags flags = w->windowFlags();
            if (!(flags & Qt::Window))
                flags |= Qt::Window;
            w->setParent(m_main, flags);
        }
        w->ensurePolished();
        if (!w->testAttribute(Qt::WA_Resized))
            w->adjustSize();
        // A window manager's frame counts in the placement: such a window's
        // native window is made first. A frameless window is its own frame,
        // and its native window is made only as it is shown, at its place:
        // under X11, one made at 0,0 and moved before it is mapped can stay
        // at 0,0 for Qt while the X server shows it elsewhere (the place
        // keeper's note in FramelessWindows.cpp tells how).
        if (!(w->windowFlags() & Qt::FramelessWindowHint))
            createNativeWindow(w);
        w->installEventFilter(&watcher());
    }
    polishControls(entry.frame);
    m_open.append(entry);
    placeWindow(entry.frame, options.placement);
    if (sub) {
        sub->show();
        m_mdi->setActiveSubWindow(sub);
    }
    emit windowLoaded(name);
    return w;
}

QWidget *WindowRegistry::show(const QString &name)
{
    return bringToFront(window(name));
}

QWidget *WindowRegistry::show(const QString &name, const WindowFactory &make)
{
    return bringToFront(loadWindow(name, Load::Normal, make));
}

QWidget *WindowRegistry::bringToFront(QWidget *w)
{
    if (!w)
        return nullptr;
    if (QMdiSubWindow *sub = subWindowOf(w)) {
        sub->show();
        if (m_mdi)
            m_mdi->setActiveSubWindow(sub);
        sub->raise();
    } else {
        w->show();
        w->raise();
        w->activateWindow();
    }
    return w;
}

void WindowRegistry::showModal(const QString &name)
{
    QWidget *w = window(name);
    if (!w)
        return;
    QPointer<QWidget> guard = w;
    const NestedLoop nested;
    if (auto *dialog = qobject_cast<QDialog *>(w)) {
        dialog->setModal(true);
        dialog->exec();
    } else {
        HideWaiter waiter;
        w->installEventFilter(&waiter);
        QObject::connect(w, &QObject::destroyed, &waiter.loop, &QEventLoop::quit);
        w->setWindowModality(Qt::ApplicationModal);
        w->show();
        if (guard && guard->isVisible())
            waiter.loop.exec(QEventLoop::DialogExec);
        if (guard)
            guard->removeEventFilter(&waiter);
    }
    if (guard && indexOf(guard) >= 0)
        unload(guard.data());
}

bool WindowRegistry::unload(const QString &name)
{
    return unload(find(name));
}

bool WindowRegistry::unload(QWidget *window)
{
    const int i = indexOf(window);
    if (i < 0 || m_unloading.contains(window))
        return true; // not open, or already unloading
    const Entry entry = m_open.takeAt(i);
    m_unloading.append(entry.window);
    QPointer<QWidget> frame = entry.frame;

    const bool closed = frame->close(); // the window's own unload: its closeEvent
    if (!closed && frame && entry.window && entry.options.keepsUnsavedWork && !m_forcing) {
        // It kept itself open to keep the user's work: back in its place.
        m_unloading.removeAll(entry.window);
        m_open.insert(std::min(i, int(m_open.size())), entry);
        return false;
    }
    if (frame && frame->isVisible()) {
        // Nothing refuses an unload; a dialog still in its modal loop leaves it.
        if (auto *dialog = qobject_cast<QDialog *>(frame.data()))
            dialog->QDialog::done(QDialog::Rejected);
        if (frame)
            frame->hide();
    }
    if (entry.options.unloadClearsStatus)
        clearStatus();
    destroyLater(frame);
    return true;
}

void WindowRegistry::forget(QWidget *window, bool destroy)
{
    const int i = indexOf(window);
    if (i < 0)
        return;
    const Entry entry = m_open.takeAt(i);
    m_unloading.append(entry.window);
    if (entry.options.unloadClearsStatus)
        clearStatus();
    if (destroy)
        destroyLater(entry.frame);
}

void WindowRegistry::destroyLater(QWidget *frame)
{
    // Once every handler below the loops under way has returned: none of them
    // ever finds its window deleted when its loop returns.
    afterNestedLoops([frame = QPointer<QWidget>(frame)] {
        if (frame)
            frame->deleteLater();
    });
}

bool WindowRegistry::isUnloading(const QWidget *window) const
{
    for (const QPointer<QWidget> &p : m_unloading)
        if (p && p == window)
            return true;
    return false;
}

QMdiSubWindow *WindowRegistry::subWindowOf(const QWidget *window)
{
    if (!window)
        return nullptr;
    return qobject_cast<QMdiSubWindow *>(window->parentWidget());
}

QWidget *WindowRegistry::frameOf(QWidget *window)
{
    if (QMdiSubWindow *sub = subWindowOf(window))
        return sub;
    return window;
}

QStringList WindowRegistry::openWindows() const
{
    QStringList names;
    for (const Entry &e : m_open)
        if (e.window)
            names << e.name;
    return names;
}

bool WindowRegistry::unloadAll()
{
    // The windows that may keep themselves open go first: when one does, every
    // other window is still as the user left it.
    for (bool keepers : {true, false}) {
        for (;;) {
            QPointer<QWidget> next;
            for (int i = int(m_open.size()) - 1; i >= 0 && !next; --i)
                if (m_open[i].window && m_open[i].options.keepsUnsavedWork == keepers)
                    next = m_open[i].window;
            if (!next)
                break;
            if (!unload(next.data()))
                return false;
        }
    }
    m_open.removeIf([](const Entry &e) { return !e.window; });
    return true;
}

void WindowRegistry::reset()
{
    m_forcing = true;
    unloadAll();
    m_forcing = false;
    m_unloading.clear();
    m_shuttingDown = false;
}

void activateChild(QWidget *window)
{
    if (QMdiSubWindow *sub = WindowRegistry::subWindowOf(window)) {
        if (QMdiArea *area = sub->mdiArea())
            area->setActiveSubWindow(sub);
    } else {
        window->activateWindow();
    }
    window->setFocus();
}
