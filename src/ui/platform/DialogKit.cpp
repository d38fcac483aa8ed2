#include "platform/DialogKit.h"

#include "platform/Placement.h"
#include "platform/Services.h"
#include "platform/StatusHints.h"
#include "platform/TitleBars.h"
#include "platform/WindowRegistry.h"

#include <QCheckBox>
#include <QApplication>
#include <QPointer>
#include <QCloseEvent>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStyleOptionSlider>
#include <QStylePainter>

#include <algorithm>

void placeTwips(QWidget *w, const QRect &twips)
{
    setGeometryTwips(w, twips.x(), twips.y(), twips.width(), twips.height());
}

int fitDownward(int highest, int lowest, const std::function<bool(int step)> &ruledOut,
                const std::function<bool(int step)> &fits)
{
    for (int step = highest; step > lowest; --step)
        if (!ruledOut(step) && fits(step))
            return step;
    return lowest;
}

bool scaledWidthMisses(qreal scaledWidth, int room, int pixels)
{
    // A text drawn narrower is never more than a tenth of its face's pixel
    // size narrower than its width scaled from a wider stretch (each
    // character's width is kept to 1/64 pixel, and the narrowing rounds).
    return scaledWidth - 0.1 * pixels >= room + 0.5; // a width is counted in whole pixels, rounded
}

QFont sansFont(qreal pointSize, bool bold)
{
    QFont font = dialogFont(pointSize);
    font.setBold(bold);
    return font;
}

void setStateHint(QWidget *control, std::function<QString()> hint)
{
    onMouseMove(control, [hint = std::move(hint)] { setStatusText(hint()); });
}

// ---------------------------------------------------------------------------
// ButtonsOnlyDialog
// ---------------------------------------------------------------------------

ButtonsOnlyDialog::ButtonsOnlyDialog(QWidget *parent, Qt::WindowFlags flags) : QDialog(parent, flags)
{
    refuseMinimise(this); // modal: never minimised
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && now->window() == this)
            showDefaultLook();
    });
}

void ButtonsOnlyDialog::setEnterButton(QPushButton *button)
{
    m_enterButton = button;
    showDefaultLook();
}

void ButtonsOnlyDialog::showDefaultLook()
{
    // The button Enter would click looks like the default one, and no other:
    // the focused push button, else the Enter button. Only the look: Enter
    // is handled in keyPressEvent.
    QPushButton *look = qobject_cast<QPushButton *>(focusWidget());
    if (!look || look->window() != this)
        look = m_enterButton;
    for (QPushButton *b : findChildren<QPushButton *>())
        if (b != look && b->window() == this && b->isDefault())
            b->setDefault(false);
    if (look && !look->isDefault())
        look->setDefault(true);
}

void ButtonsOnlyDialog::onClick(QPushButton *button, std::function<void()> action)
{
    connect(button, &QPushButton::clicked, this, [this, action = std::move(action)] {
        if (!m_leaving)
            action();
    });
}

void ButtonsOnlyDialog::leave()
{
    if (m_leaving)
        return;
    m_leaving = true;
    if (registry().isOpen(this))
        registry().unload(this); // closes it: closeEvent runs the unload
    else
        close();
}

void ButtonsOnlyDialog::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        event->accept(); // no control box: Esc closes nothing
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // Reaches the dialog once per press: the focused control passed it on
        // (a text box after its returnPressed, a button that is not a default).
        event->accept();
        QPushButton *target = qobject_cast<QPushButton *>(focusWidget());
        if (!target || target->window() != this)
            target = m_enterButton;
        if (target && target->isEnabled() && !m_leaving)
            target->click();
        return;
    }
    default:
        QDialog::keyPressEvent(event);
    }
}

void ButtonsOnlyDialog::closeEvent(QCloseEvent *event)
{
    // Only leave() and the registry's unload close the dialog; the window
    // manager's close (Alt+F4) and any other close request are refused.
    if (!m_leaving && !registry().isUnloading(this)) {
        event->ignore();
        return;
    }
    m_leaving = true;
    event->accept(); // QDialog's own closeEvent would ask reject(), which does nothing
    if (!m_unloaded) {
        m_unloaded = true;
        unload();
    }
}

// ---------------------------------------------------------------------------
// Controls in twips
// ---------------------------------------------------------------------------

namespace {

// Space a caption keeps free on each side, clear of its control's edge.
constexpr int CaptionMargin = 2;
// How far a caption's face may be narrowed, in percent of its width.
constexpr int NarrowestStretch = 80;

QStyleOptionButton buttonOption(const QAbstractButton *b)
{
    QStyleOptionButton option;
    option.initFrom(b);
    option.text = b->text();
    option.icon = b->icon();
    option.iconSize = b->iconSize();
    return option;
}

} // namespace

namespace Kit {

std::pair<QString, int> captionRoom(const QWidget *w)
{
    if (auto *label = qobject_cast<const QLabel *>(w)) {
        if (label->wordWrap())
            return {};
        int room = label->contentsRect().width() - 2 * label->margin();
        if (label->frameWidth() > 0)
            room -= 2 * CaptionMargin;
        return {label->text(), room};
    }
    if (auto *button = qobject_cast<const QPushButton *>(w)) {
        const QStyleOptionButton option = buttonOption(button);
        const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        return {button->text(), contents.width() - 2 * CaptionMargin};
    }
    if (auto *check = qobject_cast<const QCheckBox *>(w)) {
        const QStyleOptionButton option = buttonOption(check);
        return {check->text(), check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check).width()};
    }
    if (auto *radio = qobject_cast<const QRadioButton *>(w)) {
        const QStyleOptionButton option = buttonOption(radio);
        return {radio->text(),
                radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio).width()};
    }
    if (auto *frame = qobject_cast<const QGroupBox *>(w)) {
        // The title stands on the frame's top edge, clear of its rounded corners.
        return {frame->title(), frame->width() - 2 * (CaptionMargin + 4)};
    }
    return {};
}

int captionWidth(const QFont &font, const QString &text)
{
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(QString(line).remove(QLatin1Char('&'))));
    return widest;
}

void fitCaption(QWidget *control)
{
    const auto [caption, room] = captionRoom(control);
    if (caption.isEmpty())
        return;
    QFont font = control->font();
    const int width = captionWidth(font, caption);
    if (width <= room)
        return;
    // A caption's width follows its face's stretch: from its width at the
    // present stretch, the stretches it surely misses at are passed over, and
    // the first one left (nearly always the answer) is checked. Only the face
    // shown is loaded, seldom one more; never each face above it.
    const int present = font.stretch() > 0 ? font.stretch() : 100;
    qreal exact = 0;
    const QFontMetricsF metrics(font);
    for (const QString &line : caption.split(QLatin1Char('\n')))
        exact = std::max(exact, metrics.horizontalAdvance(QString(line).remove(QLatin1Char('&'))));
    font.setStretch(fitDownward(
        99, NarrowestStretch,
        [&, pixels = QFontInfo(font).pixelSize()](int stretch) {
            return scaledWidthMisses(exact * stretch / present, room, pixels);
        },
        [&](int stretch) {
            QFont tried = font;
            tried.setStretch(stretch);
            return captionWidth(tried, caption) <= room;
        }));
    control->setFont(font);
}

QFont qfont(Font font)
{
    return sansFont(font.points, font.bold);
}

namespace {

// A control with its text, name and face, in its place (twips): what every
// builder below starts from.
template <typename Control>
Control *placed(QWidget *parent, const QString &name, const QString &text, const QRect &twips, Font font)
{
    auto *control = new Control(text, parent);
    control->setObjectName(name);
    control->setFont(qfont(font));
    placeTwips(control, twips);
    return control;
}

} // namespace

QLabel *panel(QWidget *parent, const QString &name, const QString &caption, const QRect &twips,
              Font font, Edge edge, Qt::Alignment alignment)
{
    auto *p = placed<QLabel>(parent, name, caption, twips, font);
    p->setAlignment(alignment);
    switch (edge) {
    case Edge::None: p->setFrameStyle(QFrame::NoFrame); break;
    case Edge::Raised: p->setFrameStyle(QFrame::Panel | QFrame::Raised); break;
    case Edge::Sunken: p->setFrameStyle(QFrame::Panel | QFrame::Sunken); break;
    }
    p->setLineWidth(1);
    fitCaption(p);
    return p;
}

QLabel *label(QWidget *parent, const QString &name, const QString &caption, const QRect &twips,
              Font font, Qt::Alignment alignment)
{
    auto *l = placed<QLabel>(parent, name, caption, twips, font);
    if (alignment)
        l->setAlignment(alignment);
    fitCaption(l);
    return l;
}

QPushButton *button(QWidget *parent, const QString &name, const QString &caption, const QRect &twips,
                    Font font)
{
    auto *b = placed<QPushButton>(parent, name, caption, twips, font);
    b->setAutoDefault(false);
    b->setDefault(false);
    pressOnEnter(b);
    fitCaption(b);
    return b;
}

QGroupBox *frame(QWidget *parent, const QString &name, const QString &caption, const QRect &twips,
                 Font font)
{
    auto *f = placed<QGroupBox>(parent, name, caption, twips, font);
    fitCaption(f);
    return f;
}

namespace {

// A scroll bar that shows when it has the keyboard focus: a focus rectangle
// inside its thumb (the style draws none on a scroll bar).
class FocusMarkedBar : public QScrollBar
{
public:
    using QScrollBar::QScrollBar;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QScrollBar::paintEvent(event);
        if (!hasFocus())
            return;
        QStyleOptionSlider bar;
        initStyleOption(&bar);
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = style()->subControlRect(QStyle::CC_ScrollBar, &bar, QStyle::SC_ScrollBarSlider, this)
                         .adjusted(2, 2, -2, -2);
        QStylePainter painter(this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
};

} // namespace

QScrollBar *bar(QWidget *parent, const QString &name, const QRect &twips, int min, int max, int pageStep)
{
    auto *b = new FocusMarkedBar(Qt::Horizontal, parent);
    b->setObjectName(name);
    b->setRange(min, max);
    b->setValue(min);
    b->setSingleStep(1);
    b->setPageStep(pageStep);
    keyBar(b);
    placeTwips(b, twips);
    return b;
}

namespace {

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

} // namespace

QRadioButton *option(QWidget *parent, const QString &name, const QString &caption, const QRect &twips,
                     Font font)
{
    auto *o = placed<QRadioButton>(parent, name, caption, twips, font);
    fitCaption(o);
    // Every change of choice (click, key, code, accessibility action) moves the Tab stop.
    QObject::connect(o, &QRadioButton::toggled, o, [o] { tabStopsFollowTheChoice(o); });
    return o;
}

QCheckBox *checkBox(QWidget *parent, const QString &name, const QString &caption, const QRect &twips,
                    Font font)
{
    auto *c = placed<QCheckBox>(parent, name, caption, twips, font);
    fitCaption(c);
    return c;
}

QLineEdit *textBox(QWidget *parent, const QString &name, const QString &text, const QRect &twips,
                   Font font)
{
    auto *t = placed<QLineEdit>(parent, name, text, twips, font);
    return t;
}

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


} // namespace

void pressOnEnter(QPushButton *button)
{
    button->installEventFilter(new EnterPresses(button));
}

void keyBar(QScrollBar *bar)
{
    bar->setFocusPolicy(Qt::StrongFocus);
    bar->installEventFilter(new KeyBar(bar));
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

namespace {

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

} // namespace

void showFocusFromTheStart()
{
    static QPointer<QObject> installed;
    if (installed || !qApp)
        return;
    installed = new FocusShownFromTheStart(qApp);
    qApp->installEventFilter(installed);
}

namespace {

// The raised frame round a window, as large as the window whatever its size.
class WindowBorder : public QFrame
{
public:
    explicit WindowBorder(QWidget *window) : QFrame(window)
    {
        setObjectName(QStringLiteral("border"));
        setFrameStyle(QFrame::WinPanel | QFrame::Raised);
        // Only drawn: the mouse over it is the mouse over the window's background.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(window->rect());
        lower();
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == parent() && event->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        return QFrame::eventFilter(watched, event);
    }
};

} // namespace

void border(QWidget *window)
{
    new WindowBorder(window);
}

} // namespace Kit
