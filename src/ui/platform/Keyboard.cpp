#include "platform/Keyboard.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShortcut>

#include <algorithm>

namespace {

class EnterPresses : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto *button = qobject_cast<QPushButton *>(watched);
        if (!button || button->autoDefault() || button->isDefault())
            return false; // Qt presses it itself
        event->accept();
        if (button->isEnabled())
            button->click();
        return true; // once: the window never sees this Enter
    }
};

class KeyBar : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *bar = qobject_cast<QScrollBar *>(watched);
        if (!bar)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        QAbstractSlider::SliderAction action = QAbstractSlider::SliderNoAction;
        switch (key->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up: action = QAbstractSlider::SliderSingleStepSub; break;
        case Qt::Key_Right:
        case Qt::Key_Down: action = QAbstractSlider::SliderSingleStepAdd; break;
        case Qt::Key_PageUp: action = QAbstractSlider::SliderPageStepSub; break;
        case Qt::Key_PageDown: action = QAbstractSlider::SliderPageStepAdd; break;
        case Qt::Key_Home: action = QAbstractSlider::SliderToMinimum; break;
        case Qt::Key_End: action = QAbstractSlider::SliderToMaximum; break;
        default: return false;
        }
        event->accept();
        if (bar->isEnabled())
            bar->triggerAction(action); // one valueChanged, also with tracking off
        return true;
    }
};

// The options of one group: the auto-exclusive option buttons of one parent.
QList<QRadioButton *> groupOf(QRadioButton *option)
{
    QList<QRadioButton *> group;
    if (QWidget *parent = option->parentWidget())
        for (QRadioButton *o : parent->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly))
            if (o->autoExclusive())
                group << o;
    return group;
}

// Tab enters a group of options at its chosen option: only that one is a Tab
// stop (the others still take the focus by a click or an arrow key). A group
// with no option chosen keeps every option a Tab stop.
void tabStopsFollowTheChoice(QRadioButton *option)
{
    const QList<QRadioButton *> group = groupOf(option);
    const bool chosen = std::any_of(group.begin(), group.end(), [](QRadioButton *o) { return o->isChecked(); });
    for (QRadioButton *o : group) {
        const bool stop = !chosen || o->isChecked();
        o->setFocusPolicy(stop ? Qt::FocusPolicy(o->focusPolicy() | Qt::TabFocus)
                               : Qt::FocusPolicy(o->focusPolicy() & ~Qt::TabFocus));
    }
}

class FocusShownFromTheStart : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            if (widget->isWindow())
                widget->setAttribute(Qt::WA_KeyboardFocusChange); // what the style reads to show the mark
        }
        return false;
    }
};

// A window's caption as its title bar shows it: without the place holder
// of the mark of unsaved changes.
QString captionOf(const QWidget *window)
{
    QString caption = window->windowTitle();
    caption.remove(QLatin1String("[*]"));
    return caption;
}

// Marks a window named with Kit::nameWhileWithoutCaption: its frame is read
// by WorkspaceFrame.
constexpr char NamedWithoutCaption[] = "namedWithoutCaption";

// Names a window `untitled` for a screen reader while the caption on view is
// empty (its frame's, once the window is in a workspace, else its own), and
// takes the name away once there is one: the caption names it then, and the
// window's own name would say otherwise.
class UntitledName : public QObject
{
public:
    UntitledName(QWidget *window, const QString &untitled) : QObject(window), m_window(window), m_untitled(untitled)
    {
        window->installEventFilter(this);
        follow();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A caption given to the window reaches its frame: whichever of the
        // two hears of it first, the name follows the frame's once both have.
        if (event->type() == QEvent::WindowTitleChange
            || (watched == m_window && event->type() == QEvent::ParentChange))
            follow();
        return false;
    }

private:
    void follow()
    {
        auto *frame = qobject_cast<QMdiSubWindow *>(m_window->parentWidget());
        if (frame != m_frame) {
            if (m_frame)
                m_frame->removeEventFilter(this);
            m_frame = frame;
            if (frame)
                frame->installEventFilter(this);
        }
        const QString name = captionOf(frame ? frame : m_window).isEmpty() ? m_untitled : QString();
        if (m_window->accessibleName() != name)
            m_window->setAccessibleName(name);
    }

    QWidget *m_window; // the parent
    QPointer<QMdiSubWindow> m_frame;
    const QString m_untitled;
};

// A workspace window's frame as a screen reader reads it: as Qt reads such a
// frame, and named by the accessible name of the window inside while the
// caption is empty (Qt's reading names it by the caption alone). Qt keeps
// its reading of a frame to itself: what it tells a reader is told here
// again.
class WorkspaceFrame : public QAccessibleWidget
{
public:
    explicit WorkspaceFrame(QMdiSubWindow *frame) : QAccessibleWidget(frame, QAccessible::Window) {}

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const QString caption = captionOf(frame());
        return caption.isEmpty() && frame()->widget() ? frame()->widget()->accessibleName() : caption;
    }

    // Naming the frame captions it.
    void setText(QAccessible::Text t, const QString &text) override
    {
        if (t == QAccessible::Name)
            frame()->setWindowTitle(text);
        else
            QAccessibleWidget::setText(t, text);
    }

    QAccessible::State state() const override
    {
        const QMdiSubWindow *f = frame();
        const QWidget *focus = QApplication::focusWidget();
        QAccessible::State state;
        state.focusable = true;
        state.focused = focus && (focus == f || f->isAncestorOf(focus));
        state.movable = state.sizeable = !f->isMaximized();
        state.invisible = !f->isVisible();
        // Out of the workspace's view, wholly or in part.
        state.offscreen = f->parentWidget() && !f->parentWidget()->contentsRect().contains(f->geometry());
        state.disabled = !f->isEnabled();
        return state;
    }

    // One child: the window it frames (its title bar and border are drawn,
    // not widgets).
    int childCount() const override { return frame()->widget() ? 1 : 0; }

    QAccessibleInterface *child(int index) const override
    {
        QWidget *window = frame()->widget();
        return index == 0 && window ? QAccessible::queryAccessibleInterface(window) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && child->object() && child->object() == frame()->widget() ? 0 : -1;
    }

    // On the screen; nowhere while it is hidden.
    QRect rect() const override
    {
        const QMdiSubWindow *f = frame();
        if (f->isHidden())
            return {};
        if (!f->parentWidget())
            return QAccessibleWidget::rect();
        return {f->mapToGlobal(QPoint(0, 0)), f->size()};
    }

private:
    QMdiSubWindow *frame() const { return static_cast<QMdiSubWindow *>(widget()); }
};

// Asked once for each frame, which keeps its reading from then on: the mark
// does not come and go with the caption, as the window's name does. The
// workspace gives a frame its window before anything asks for its reading.
QAccessibleInterface *frameNamedWithoutCaption(const QString &className, QObject *object)
{
    if (className != QLatin1String("QMdiSubWindow"))
        return nullptr;
    auto *frame = qobject_cast<QMdiSubWindow *>(object);
    if (!frame || !frame->widget() || !frame->widget()->property(NamedWithoutCaption).toBool())
        return nullptr; // Qt's own
    return new WorkspaceFrame(frame);
}

} // namespace

namespace Kit {

void pressOnEnter(QPushButton *button)
{
    button->installEventFilter(new EnterPresses(button));
}

void keyBar(QScrollBar *bar)
{
    bar->setFocusPolicy(Qt::StrongFocus);
    bar->installEventFilter(new KeyBar(bar));
}

void tabEntersAtTheChoice(QRadioButton *option)
{
    QObject::connect(option, &QRadioButton::toggled, option, [option] { tabStopsFollowTheChoice(option); });
}

void nameAfterCaption(QWidget *control, QWidget *window, const QString &untitled)
{
    auto name = [control, window, untitled] {
        const QString caption = window->windowTitle();
        control->setAccessibleName(caption.isEmpty() ? untitled : caption);
    };
    name();
    QObject::connect(window, &QWidget::windowTitleChanged, control, name);
}

void keysBetweenWindows(QMdiArea *area)
{
    const struct {
        QKeyCombination key;
        void (QMdiArea::*go)();
        const char *name;
    } keys[] = {
        {Qt::CTRL | Qt::Key_F6, &QMdiArea::activateNextSubWindow, "nextWindowKey"},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_F6, &QMdiArea::activatePreviousSubWindow, "previousWindowKey"},
    };
    for (const auto &k : keys) {
        // Its windows are the area's children: the key acts wherever the focus is in one of them.
        auto *shortcut = new QShortcut(QKeySequence(k.key), area, area, k.go, Qt::WidgetWithChildrenShortcut);
        shortcut->setObjectName(QLatin1String(k.name));
    }
}

void nameWhileWithoutCaption(QWidget *window, const QString &untitled)
{
    window->setProperty(NamedWithoutCaption, true);
    new UntitledName(window, untitled);
}

void nameWindowsWithoutCaption()
{
    static const bool installed = [] {
        QAccessible::installFactory(frameNamedWithoutCaption);
        return true;
    }();
    Q_UNUSED(installed);
}

void showFocusFromTheStart()
{
    static QPointer<QObject> installed;
    if (installed || !qApp)
        return;
    installed = new FocusShownFromTheStart(qApp);
    qApp->installEventFilter(installed);
}

} // namespace Kit
