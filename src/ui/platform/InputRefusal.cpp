#include "platform/InputRefusal.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QKeySequence>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <QTimerEvent>
#include <QToolButton>
#include <QWindow>

// Why these three are every route past a modal window. While a modal window is
// up, Qt hands the mouse, the keys and the shortcuts of every window it blocks to
// nobody (Qt sends each such window WindowBlocked as the modal window comes, and
// WindowUnblocked as it goes). What Qt does not stop comes from the program's own
// timers or from the accessibility layer, whose calls arrive as no input at all:
// - A screen reader's or voice control's action calls the control's accessible
//   interface. Qt's own looks at the enabled state only: a button's press is
//   animateClick() (the button shown down at once, clicked by its own timer 100 ms
//   later whatever happens meanwhile), its toggle is toggle() at once, a menu
//   item's press is QAction::trigger() at once (the reader's call waits for all it
//   does, a question answered included), and its "show menu" opens the menu, a
//   popup that no modal window blocks; a scroll bar's value set is setValue() at
//   once. So the program gives its buttons, scroll bars and menu items accessible
//   interfaces of its own: read as Qt's are (names, roles, states, places,
//   values), they offer and do no action, and take no value, while the control
//   refuses input. Nothing changes on view: a refused press shows no button down.
// - A button's own timer, started by a press (a screen reader's, a mnemonic's)
//   just before a modal window came up, would click it inside the modal loop: the
//   button is clicked by no input, so nothing blocks that. As a window is
//   blocked, every such click still to come in it is dropped.
// - The program's own timers and queued calls: a handler the program delays is
//   its own to check (none of them acts on a window behind a modal window).
// A wait for another copy's lock is the same "nothing acts now", one step
// further: every window is greyed then (HistoryWait.cpp), which the interfaces
// below refuse as Qt's do, and the clicks under way are dropped as it begins.
//
// Text boxes keep Qt's interfaces: a screen reader may still set their text
// behind a modal window, as it may set a greyed box's (Qt's text interfaces
// look at neither).

namespace {

// The top-level windows a modal window blocks now.
QList<QPointer<QWidget>> &blockedWindows()
{
    static QList<QPointer<QWidget>> windows;
    return windows;
}

// The window a control is in; for a menu (a popup of its own), the window of the
// menu bar or menu it opens from.
const QWidget *windowOf(const QWidget *control)
{
    const QWidget *window = control->window();
    while (window->windowType() == Qt::Popup && window->parentWidget())
        window = window->parentWidget()->window();
    return window;
}

// Drops the click Qt animates on `button` that is still to come: the button's own
// timer event is handed to it now, with its signals blocked and its check state
// kept, so that Qt stops the timer itself and the click changes and says nothing.
// (QObject::killTimer cannot stop it: the timer is the button's QBasicTimer, which
// Qt 6.4's killTimer refuses with a warning.)
void dropClick(QAbstractButton *button, int timerId)
{
    const bool checkable = button->isCheckable();
    const bool checked = button->isChecked();
    const QSignalBlocker quiet(button);
    button->setCheckable(false); // the click toggles nothing, nor unchecks a sibling
    QTimerEvent tick(timerId);
    QCoreApplication::sendEvent(button, &tick);
    button->setCheckable(checkable);
    button->setChecked(checked);
}

// Keeps blockedWindows() as Qt says, and drops the clicks under way in a window
// as it is blocked.
class BlockWatch : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::WindowBlocked && type != QEvent::WindowUnblocked) || !watched->isWidgetType())
            return false;
        auto *window = static_cast<QWidget *>(watched);
        if (!window->isWindow())
            return false;
        QList<QPointer<QWidget>> &blocked = blockedWindows();
        blocked.removeIf([window](const QPointer<QWidget> &w) { return !w || w == window; });
        if (type == QEvent::WindowBlocked) {
            blocked.append(window);
            dropClicksUnderWay(window);
        }
        return false;
    }
};

// Qt's text with its mnemonic marks taken out ("&&" is one '&').
QString withoutMnemonic(const QString &text)
{
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        plain.append(text.at(i));
    }
    return plain;
}

// The key of a text's mnemonic ("Alt+x"), or nothing.
QString mnemonicKey(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) != QLatin1Char('&'))
            return QKeySequence(Qt::ALT).toString(QKeySequence::NativeText) + text.at(i + 1);
        ++i;
    }
    return {};
}

// The part of a check box or radio button that takes a click, on the screen.
template<class Box>
QRect clickArea(const Box *box, QStyle::SubElement element)
{
    struct Opened : Box {
        using Box::initStyleOption;
    };
    QStyleOptionButton option;
    (box->*(&Opened::initStyleOption))(&option);
    return box->style()->subElementRect(element, &option, box).translated(box->mapToGlobal(QPoint(0, 0)));
}

// A push button, check box or radio button, read as Qt reads it; no action while
// it refuses input.
class ProgramButton : public QAccessibleWidget
{
public:
    explicit ProgramButton(QAbstractButton *button) : QAccessibleWidget(button)
    {
        addControllingSignal(button->isCheckable() ? QStringLiteral("toggled(bool)") : QStringLiteral("clicked()"));
    }

    QAbstractButton *button() const { return static_cast<QAbstractButton *>(object()); }
    QPushButton *pushButton() const { return qobject_cast<QPushButton *>(object()); }

    QString text(QAccessible::Text t) const override
    {
        QString text;
        if (t == QAccessible::Accelerator) {
            if (pushButton() && pushButton()->isDefault())
                text = QKeySequence(Qt::Key_Enter).toString(QKeySequence::NativeText);
            if (text.isEmpty())
                text = mnemonicKey(button()->text());
        } else if (t == QAccessible::Name) {
            text = widget()->accessibleName();
            if (text.isEmpty())
                text = withoutMnemonic(button()->text());
        }
        return text.isEmpty() ? QAccessibleWidget::text(t) : text;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        const QAbstractButton *b = button();
        s.checkable = s.checkable || b->isCheckable();
        if (b->isChecked())
            s.checked = true;
        else if (auto *box = qobject_cast<const QCheckBox *>(b); box && box->checkState() == Qt::PartiallyChecked)
            s.checkStateMixed = true;
        if (b->isDown())
            s.pressed = true;
        if (const QPushButton *push = pushButton()) {
            if (push->isDefault())
                s.defaultButton = true;
            if (push->menu())
                s.hasPopup = true;
        }
        return s;
    }

    QRect rect() const override
    {
        if (!button()->isVisible())
            return {};
        if (auto *box = qobject_cast<const QCheckBox *>(button()))
            return clickArea(box, QStyle::SE_CheckBoxClickRect);
        if (auto *radio = qobject_cast<const QRadioButton *>(button()))
            return clickArea(radio, QStyle::SE_RadioButtonClickRect);
        return QAccessibleWidget::rect();
    }

    QAccessible::Role role() const override
    {
        if (pushButton() && pushButton()->menu())
            return QAccessible::ButtonMenu;
        if (button()->isCheckable())
            return button()->autoExclusive() ? QAccessible::RadioButton : QAccessible::CheckBox;
        return QAccessible::Button;
    }

    QStringList actionNames() const override
    {
        if (refusesInput(widget()))
            return {};
        const QAccessible::Role r = role();
        QStringList names{r == QAccessible::ButtonMenu                          ? showMenuAction()
                          : r == QAccessible::RadioButton || button()->isCheckable() ? toggleAction()
                                                                                     : pressAction()};
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &name) override
    {
        if (refusesInput(widget()))
            return;
        if (name == pressAction() || name == showMenuAction()) {
            if (pushButton() && pushButton()->menu())
                pushButton()->showMenu();
            else
                button()->animateClick();
        } else if (name == toggleAction()) {
            button()->toggle();
        } else {
            QAccessibleWidget::doAction(name);
        }
    }

    QStringList keyBindingsForAction(const QString &name) const override
    {
        if (name == pressAction())
            return {button()->shortcut().toString()};
        return {};
    }
};

// A scroll bar, read as Qt reads it (its value too); it takes no value and
// does no action while it refuses input.
class ProgramScrollBar : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit ProgramScrollBar(QScrollBar *bar) : QAccessibleWidget(bar, QAccessible::ScrollBar)
    {
        addControllingSignal(QStringLiteral("valueChanged(int)"));
    }

    QScrollBar *bar() const { return static_cast<QScrollBar *>(object()); }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? QString::number(bar()->value()) : QAccessibleWidget::text(t);
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return bar()->value(); }
    void setCurrentValue(const QVariant &value) override
    {
        if (!refusesInput(widget()))
            bar()->setValue(value.toInt());
    }
    QVariant maximumValue() const override { return bar()->maximum(); }
    QVariant minimumValue() const override { return bar()->minimum(); }
    QVariant minimumStepSize() const override { return bar()->singleStep(); }

    QStringList actionNames() const override
    {
        return refusesInput(widget()) ? QStringList() : QAccessibleWidget::actionNames();
    }
    void doAction(const QString &name) override
    {
        if (!refusesInput(widget()))
            QAccessibleWidget::doAction(name);
    }
};

// An item of a menu bar or menu, read as Qt reads it; no action while the window
// its menu bar is in refuses input.
class ProgramMenuItem : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    ProgramMenuItem(QWidget *owner, QAction *action) : m_owner(owner), m_action(action) {}

    bool isValid() const override { return m_owner && m_action; }
    QObject *object() const override { return m_action; }
    QWindow *window() const override
    {
        if (!m_owner)
            return nullptr;
        if (QWindow *own = m_owner->windowHandle())
            return own;
        const QWidget *native = m_owner->nativeParentWidget();
        return native ? native->windowHandle() : nullptr;
    }

    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_owner.data()); }
    int childCount() const override { return m_action->menu() ? 1 : 0; }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 && m_action->menu() ? QAccessible::queryAccessibleInterface(m_action->menu()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && child->role() == QAccessible::PopupMenu && child->object() == m_action->menu() ? 0 : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (int i = childCount() - 1; i >= 0; --i)
            if (QAccessibleInterface *c = child(i); c && c->rect().contains(x, y))
                return c;
        return nullptr;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return withoutMnemonic(m_action->text());
        if (t == QAccessible::Accelerator)
            return m_action->shortcut().isEmpty() ? mnemonicKey(m_action->text()) : m_action->shortcut().toString();
        return {};
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        if (auto *bar = qobject_cast<QMenuBar *>(m_owner.data()))
            return bar->actionGeometry(m_action).translated(bar->mapToGlobal(QPoint(0, 0)));
        if (auto *menu = qobject_cast<QMenu *>(m_owner.data()))
            return menu->actionGeometry(m_action).translated(menu->mapToGlobal(QPoint(0, 0)));
        return {};
    }

    QAccessible::Role role() const override
    {
        return m_action->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (m_owner && (!m_owner->testAttribute(Qt::WA_WState_Visible) || !m_action->isVisible()))
            s.invisible = true;
        if (auto *menu = qobject_cast<QMenu *>(m_owner.data()); menu && menu->activeAction() == m_action)
            s.focused = true;
        if (auto *bar = qobject_cast<QMenuBar *>(m_owner.data()); bar && bar->activeAction() == m_action)
            s.focused = true;
        if (m_owner && m_owner->style()->styleHint(QStyle::SH_Menu_MouseTracking))
            s.hotTracked = true;
        if (m_action->isSeparator() || !m_action->isEnabled())
            s.disabled = true;
        if (m_action->isCheckable())
            s.checkable = true;
        if (m_action->isChecked())
            s.checked = true;
        return s;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QStringList actionNames() const override
    {
        if (!m_action || m_action->isSeparator() || refuses())
            return {};
        return {m_action->menu() ? showMenuAction() : pressAction()};
    }

    void doAction(const QString &name) override
    {
        if (!m_action->isEnabled() || refuses())
            return;
        if (name == pressAction()) {
            // Triggered from the event loop, as a button's press is clicked from its
            // timer: the reader's call returns at once, also when the item asks a
            // question (the call, and with it the reader, would otherwise wait until
            // the question is answered, unable to read it). A modal window or a wait
            // that came up meanwhile drops it.
            QTimer::singleShot(0, m_action.data(), [action = m_action, owner = m_owner] {
                if (action && owner && action->isEnabled() && !refusesInput(owner))
                    action->trigger();
            });
        } else if (name == showMenuAction()) {
            QMenu *sub = m_action->menu();
            if (sub && sub->isVisible())
                sub->hide();
            else if (auto *bar = qobject_cast<QMenuBar *>(m_owner.data()))
                bar->setActiveAction(m_action);
            else if (auto *menu = qobject_cast<QMenu *>(m_owner.data()))
                menu->setActiveAction(m_action);
        }
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    bool refuses() const { return m_owner && refusesInput(m_owner); }

    QPointer<QWidget> m_owner;
    QPointer<QAction> m_action;
};

} // namespace

QAccessibleInterface *programAccessibleInterface(const QString &, QObject *object)
{
    if (auto *button = qobject_cast<QAbstractButton *>(object); button && !qobject_cast<QToolButton *>(button))
        return new ProgramButton(button);
    if (auto *bar = qobject_cast<QScrollBar *>(object))
        return new ProgramScrollBar(bar);
    if (auto *action = qobject_cast<QAction *>(object)) {
        // Its menu bar, else its menu, as Qt asks for the interface of an item
        // there (a menu's own item may also stand in a hidden overflow menu).
        QWidget *owner = nullptr;
        for (QObject *o : action->associatedObjects())
            if (qobject_cast<QMenuBar *>(o) || (!owner && qobject_cast<QMenu *>(o)))
                owner = static_cast<QWidget *>(o);
        if (owner)
            return new ProgramMenuItem(owner, action);
    }
    return nullptr;
}

bool refusesInput(const QWidget *control)
{
    if (!control->isEnabled())
        return true;
    const QWidget *window = windowOf(control);
    for (const QPointer<QWidget> &blocked : std::as_const(blockedWindows()))
        if (blocked == window)
            return true;
    return false;
}

void dropClicksUnderWay(const QWidget *window)
{
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher)
        return;
    // A button whose timer runs. (Not only a button shown down: a mouse click on
    // it since the press raised it again without stopping the timer.) A button
    // held down by the mouse or the Space key has no timer: its release goes to
    // nobody while the window is blocked or greyed.
    for (QWidget *widget : QApplication::allWidgets()) {
        auto *button = qobject_cast<QAbstractButton *>(widget);
        if (!button || (window && button->window() != window))
            continue;
        for (const QAbstractEventDispatcher::TimerInfo &timer : dispatcher->registeredTimers(button))
            dropClick(button, timer.timerId);
    }
}

void refuseInputBehindModalWindows()
{
    static QPointer<QObject> watch;
    if (watch || !qApp)
        return;
    watch = new BlockWatch;
    watch->setParent(qApp);
    qApp->installEventFilter(watch);
    static const bool installed = [] {
        QAccessible::installFactory(programAccessibleInterface);
        return true;
    }();
    Q_UNUSED(installed);
}
