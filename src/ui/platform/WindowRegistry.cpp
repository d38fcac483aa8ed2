#include "platform/WindowRegistry.h"

#include "platform/StatusHints.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPainter>
#include <QProxyStyle>
#include <QShortcut>
#include <qdrawutil.h>
#include <QStyleOptionTitleBar>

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

// The title bar of a tool window (a child whose only button is the close
// box): as high as its caption's line and a few pixels more, where the style
// gives every child the height of a full title bar; and no window icon. The
// style draws a title bar's close box only beside a system menu, so such a
// frame asks for one, and this style leaves its icon out.
class SmallTitleBar : public QProxyStyle
{
public:
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        if (metric == PM_TitleBarHeight) {
            const QFontMetrics metrics = widget ? widget->fontMetrics() : QFontMetrics(QApplication::font());
            return metrics.height() + 6;
        }
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override
    {
        if (const auto *title = qstyleoption_cast<const QStyleOptionTitleBar *>(option);
            title && control == CC_TitleBar) {
            QStyleOptionTitleBar withoutIcon = *title;
            withoutIcon.subControls &= ~(SC_TitleBarSysMenu | SC_TitleBarCloseButton);
            withoutIcon.icon = QIcon();
            QProxyStyle::drawComplexControl(control, &withoutIcon, painter, widget);
            if (title->subControls & SC_TitleBarCloseButton)
                drawCloseBox(*title, painter, widget);
            return;
        }
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

    // The close box as a small raised button with a cross, legible at the
    // small title bar's height (the style's own glyph shrinks to a dot).
    void drawCloseBox(const QStyleOptionTitleBar &title, QPainter *painter, const QWidget *widget) const
    {
        const QRect box = subControlRect(CC_TitleBar, &title, SC_TitleBarCloseButton, widget);
        if (!box.isValid())
            return;
        const bool down = (title.activeSubControls & SC_TitleBarCloseButton) && (title.state & State_Sunken);
        painter->save();
        qDrawWinButton(painter, box, title.palette, down, &title.palette.brush(QPalette::Button));
        QPen pen(title.palette.color(QPalette::ButtonText), 1.5);
        painter->setPen(pen);
        painter->setRenderHint(QPainter::Antialiasing);
        QRectF cross = QRectF(box).adjusted(box.width() * 0.3, box.height() * 0.3, -box.width() * 0.3,
                                            -box.height() * 0.3);
        if (down)
            cross.translate(1, 1);
        painter->drawLine(cross.topLeft(), cross.bottomRight());
        painter->drawLine(cross.topRight(), cross.bottomLeft());
        painter->restore();
    }

    SubControl hitTestComplexControl(ComplexControl control, const QStyleOptionComplex *option, const QPoint &pos,
                                     const QWidget *widget) const override
    {
        const SubControl hit = QProxyStyle::hitTestComplexControl(control, option, pos, widget);
        // Where the icon would be is the title bar's plain caption.
        return control == CC_TitleBar && hit == SC_TitleBarSysMenu ? SC_TitleBarLabel : hit;
    }
};

QStyle *smallTitleBar()
{
    static QPointer<QStyle> style;
    if (!style) {
        style = new SmallTitleBar;
        style->setParent(qApp); // the application's style lives as long
    }
    return style;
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
            flags |= Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint; // see SmallTitleBar
        sub = m_mdi->addSubWindow(w, flags);
        sub->setObjectName(name + QStringLiteral("_frame"));
        sub->setSystemMenu(nullptr); // no control box, and no Ctrl+W / Ctrl+F4 of its own
        sub->setAttribute(Qt::WA_DeleteOnClose, false);
        if (options.titleBar && options.closeBox) {
            sub->setStyle(smallTitleBar()); // its frame only: the window inside keeps the program's style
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
        createNativeWindow(w); // its frame counts in the placement
        w->installEventFilter(&watcher());
    }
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

void WindowRegistry::unload(const QString &name)
{
    unload(find(name));
}

void WindowRegistry::unload(QWidget *window)
{
    const int i = indexOf(window);
    if (i < 0 || m_unloading.contains(window))
        return; // not open, or already unloading
    const Entry entry = m_open.takeAt(i);
    m_unloading.append(entry.window);
    QPointer<QWidget> frame = entry.frame;

    frame->close(); // the window's own unload: its closeEvent
    if (frame && frame->isVisible()) {
        // Nothing refuses an unload; a dialog still in its modal loop leaves it.
        if (auto *dialog = qobject_cast<QDialog *>(frame.data()))
            dialog->QDialog::done(QDialog::Rejected);
        if (frame)
            frame->hide();
    }
    if (entry.options.unloadClearsStatus)
        clearStatus();
    if (frame)
        frame->deleteLater();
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
    if (destroy && entry.frame)
        entry.frame->deleteLater();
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

void WindowRegistry::unloadAll()
{
    while (!m_open.isEmpty()) {
        const Entry &last = m_open.last();
        if (!last.window) {
            m_open.removeLast();
            continue;
        }
        unload(last.window);
    }
}

void WindowRegistry::reset()
{
    unloadAll();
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
