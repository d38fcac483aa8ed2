/*
 * Builds the kit's controls from one template, placed(), which makes a control under its parent,
 * names it, sets its face and places it in twips. Each builder then adds what its kind needs.
 * Captioned controls are fitted last, once their face, alignment and edge are set, because
 * fitCaption measures them. Push buttons lose all default status. The scroll bar is a subclass
 * that marks its focus on the thumb.
 */
#include "platform/DialogKit.h"

#include "platform/Placement.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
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
    // Every kind built here has a constructor taking its text first, then its parent.
    auto *control = new Control(text, parent);
    control->setObjectName(name);
    // The face is set before any builder calls fitCaption, which measures the caption in it and
    // may narrow its stretch.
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
    // Any edge but None gives the label a frame width above zero, so fitCaption takes 2 more
    // pixels off each side of its room; with Edge::None it does not.
    p->setLineWidth(1);
    // Last, after the edge is set: the room fitCaption finds depends on the frame.
    fitCaption(p);
    return p;
}

QLabel *label(QWidget *parent, const QString &name, const QString &caption, const QRect &twips,
              Font font, Qt::Alignment alignment)
{
    auto *l = placed<QLabel>(parent, name, caption, twips, font);
    // An empty alignment leaves QLabel's own default in place.
    if (alignment)
        l->setAlignment(alignment);
    fitCaption(l);
    return l;
}

QPushButton *button(QWidget *parent, const QString &name, const QString &caption, const QRect &twips,
                    Font font)
{
    auto *b = placed<QPushButton>(parent, name, caption, twips, font);
    // Neither auto-default nor default, so Qt's default-button handling never clicks it;
    // ButtonsOnlyDialog handles Enter itself and draws the default look.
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
    // The title's room is the box's width less 12 pixels: a 100-pixel frame leaves 88.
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
        // The style's bar first, so the focus rectangle is drawn over the thumb.
        QScrollBar::paintEvent(event);
        if (!hasFocus())
            return;
        QStyleOptionSlider bar;
        initStyleOption(&bar);
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // The thumb's rectangle for the present value, inset 2 pixels on each side so the marking
        // sits inside the thumb's edge.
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
    // The range is set before the value, so min is inside the range when the value is set.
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
    // After fitting: the Tab rule looks at the group's chosen option, not at the caption.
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
    // No fitCaption: captionRoom has no case for a line edit and would return an empty caption.
    return t;
}

} // namespace Kit
