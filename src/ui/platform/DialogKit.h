#pragma once

#include "platform/ButtonsOnlyDialog.h"
#include "platform/CaptionFit.h"
#include "platform/Fonts.h"
#include "platform/Keyboard.h"

#include <QRect>
#include <QString>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

// The dialog kit every window builds on, on the top floor of platform/: the
// controls placed in twips below, and through this header the rest of the
// kit: the dialog that closes only through its buttons (ButtonsOnlyDialog.h),
// the fonts (Fonts.h), captions that fit (CaptionFit.h) and the keyboard's
// reach (Keyboard.h). Placement in twips, the status hints and the frame of a
// window are floors of their own below it (Placement.h, StatusHints.h,
// FramelessWindows.h, TitleBars.h).

// ---------------------------------------------------------------------------
// Controls in twips. Each builder makes the control as a child of `parent`,
// names it (its objectName), gives it its caption and font and places it at
// `twips` (left, top, width, height inside the parent).
// ---------------------------------------------------------------------------
namespace Kit {

// The edge of a panel.
enum class Edge { None, Raised, Sunken };

// A panel: a label with a 3-D edge (sunken by default), its caption centred.
QLabel *panel(QWidget *parent, const QString &name, const QString &caption, const QRect &twips,
              Font font, Edge edge = Edge::Sunken, Qt::Alignment alignment = Qt::AlignCenter);

// A label: a caption without an edge, aligned left (unless told otherwise).
QLabel *label(QWidget *parent, const QString &name, const QString &caption, const QRect &twips,
              Font font, Qt::Alignment alignment = {});

// A push button; never an auto-default button (see ButtonsOnlyDialog).
// Enter and keypad Enter click it while it has the focus (pressOnEnter).
QPushButton *button(QWidget *parent, const QString &name, const QString &caption, const QRect &twips,
                    Font font = regular(8.25));

// A frame: a group box with an optional caption.
QGroupBox *frame(QWidget *parent, const QString &name, const QString &caption, const QRect &twips,
                 Font font);

// A horizontal scroll bar from min to max, at min; arrows step 1, the track
// steps `pageStep`. It is in the Tab order and takes the keys (keyBar).
QScrollBar *bar(QWidget *parent, const QString &name, const QRect &twips, int min, int max,
                int pageStep = 1);

// An option button (one of a group: the options of one parent exclude each
// other). Tab enters the group at its chosen option: while one is chosen, the
// others are no Tab stops (a click or an arrow key still reaches them).
QRadioButton *option(QWidget *parent, const QString &name, const QString &caption, const QRect &twips,
                     Font font);

// A check box.
QCheckBox *checkBox(QWidget *parent, const QString &name, const QString &caption, const QRect &twips,
                    Font font);

// A one-line text box holding `text`.
QLineEdit *textBox(QWidget *parent, const QString &name, const QString &text, const QRect &twips,
                   Font font);

} // namespace Kit
