#include "platform/DialogKit.h"

#include "platform/MessageService.h"
#include "platform/Placement.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QMouseEvent>
#include <QTextEdit>
#include <QFocusFrame>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyleOptionSlider>
#include <QStylePainter>

// Controls in twips: the builders.
namespace Kit {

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

QRadioButton *option(QWidget *parent, const QString &name, const QString &caption, const QRect &twips,
                     Font font)
{
    auto *o = placed<QRadioButton>(parent, name, caption, twips, font);
    fitCaption(o);
    tabEntersAtTheChoice(o);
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

// The copy of a text display, by the right button on its text or from the
// keyboard while it has the focus: Shift+F10 or the Menu key, the keys that
// stand for the right button. Ctrl+C is left alone (the main window's
// calculator). The Menu key also comes as a context-menu request from the
// keyboard after its key press: that one is swallowed, so a press copies once.
class DisplayCopy : public QObject
{
public:
    DisplayCopy(QTextEdit *box, const QString &message)
        : QObject(box), m_box(box), m_viewport(box->viewport()), m_message(message)
    {
    }

    static bool isCopyKey(const QKeyEvent *key)
    {
        const Qt::KeyboardModifiers mods =
            key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        return (key->key() == Qt::Key_Menu && mods == Qt::NoModifier)
            || (key->key() == Qt::Key_F10 && mods == Qt::ShiftModifier);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (watched == m_viewport
            && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick
                || type == QEvent::MouseButtonRelease)
            && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
            if (type == QEvent::MouseButtonPress)
                copy();
            return true;
        }
        if (watched == m_box) {
            if ((type == QEvent::KeyPress || type == QEvent::ShortcutOverride)
                && isCopyKey(static_cast<QKeyEvent *>(event))) {
                event->accept(); // an override accepted: no shortcut takes the key
                if (type == QEvent::KeyPress && !static_cast<QKeyEvent *>(event)->isAutoRepeat())
                    copy();
                return true;
            }
            if (type == QEvent::KeyRelease && isCopyKey(static_cast<QKeyEvent *>(event)))
                return true;
        }
        if ((watched == m_box || watched == m_viewport) && type == QEvent::ContextMenu) {
            event->accept(); // the right button's or the Menu key's: already copied
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void copy()
    {
        QClipboard *clipboard = QGuiApplication::clipboard();
        clipboard->clear();
        clipboard->setText(m_box->toPlainText());
        showMessage(MessageIcon::Information, QStringLiteral("Copy Made"), m_message);
    }

    QTextEdit *m_box;
    QObject *m_viewport; // compared only: events reach it while the box is being destroyed
    QString m_message;
};

// The focus frame of a text display: a focus rectangle just inside the
// display's edge while it has the keyboard focus, drawn over its text area
// (the style marks no focused text box of its own). A QFocusFrame, so that
// a screen reader takes it for no part of the display.
class DisplayFocusFrame : public QFocusFrame
{
public:
    explicit DisplayFocusFrame(QTextEdit *box) : QFocusFrame(box), m_box(box)
    {
        setObjectName(QStringLiteral("focusFrame"));
        setAttribute(Qt::WA_TransparentForMouseEvents); // the mouse is the display's
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        box->installEventFilter(this);
        box->viewport()->installEventFilter(this);
        follow();
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::Resize:
        case QEvent::Move:
        case QEvent::Show:
            follow();
            break;
        default:
            break;
        }
        return false;
    }

    void paintEvent(QPaintEvent *) override
    {
        // An outline in the highlight colour, two pixels wide, the text
        // left clear (the style's own focus rectangle tints the whole area).
        QPainter painter(this);
        QPen pen(m_box->palette().color(QPalette::Active, QPalette::Highlight), 2);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }

private:
    void follow()
    {
        setGeometry(m_box->viewport()->geometry());
        raise();
        setVisible(m_box->hasFocus());
        update();
    }

    QTextEdit *m_box;
};

} // namespace

void copyOnRightButton(QTextEdit *box, const QString &message)
{
    auto *filter = new DisplayCopy(box, message);
    box->viewport()->installEventFilter(filter);
    box->installEventFilter(filter);
    new DisplayFocusFrame(box);
}

} // namespace Kit
