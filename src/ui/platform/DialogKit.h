#pragma once

#include <QDialog>
#include <QFont>
#include <QRect>
#include <QString>

#include <functional>
#include <utility>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

// The dialog kit every window builds on: the dialog that closes only through
// its buttons, and the controls placed in twips.

// ---------------------------------------------------------------------------
// Placement, fonts and state hints
// ---------------------------------------------------------------------------

// Sets a child's place and size from twips (left, top, width, height).
void placeTwips(QWidget *w, const QRect &twips);

// The stand-in for MS Sans Serif at the given size.
QFont sansFont(qreal pointSize, bool bold = false);

// Fitting a text to a box without trying face after face (each face a text
// is measured in is loaded, at a cost): the largest step from `highest` down
// to `lowest` at which `fits` holds, `lowest` where none above it does. The
// steps `ruledOut` passes over (the text's width, measured once and scaled,
// surely misses there) are never tried, so that `fits` is asked nearly only
// at the answer, whose face shows anyway. `fits` is taken to hold at every
// step below one at which it holds.
int fitDownward(int highest, int lowest, const std::function<bool(int step)> &ruledOut,
                const std::function<bool(int step)> &fits);

// Whether a text whose width, scaled from a measurement at a wider stretch of
// its face (drawn `pixels` high), is `scaledWidth` pixels surely misses a room
// of `room` whole pixels.
bool scaledWidthMisses(qreal scaledWidth, int room, int pixels);

// A hint that follows a state: `hint()` is read at every mouse move over the
// control; an empty text clears the line.
void setStateHint(QWidget *control, std::function<QString()> hint);

// ---------------------------------------------------------------------------
// ButtonsOnlyDialog: a dialog without a control box. It closes only through
// its own buttons (or its own timer) and through the window registry's unload:
//   - Esc does nothing; neither does the window manager's close (Alt+F4) nor
//     any other close() that is not an unload.
//   - Enter clicks the focused push button; anywhere else it clicks the
//     dialog's Enter button (setEnterButton), if it has one. Either way once:
//     the dialog handles Enter itself and no button is an auto-default
//     button, so Qt's own default-button handling never clicks a second time.
//     The button Enter would click, and only that one, looks like the default
//     button: the focused push button, else the Enter button. Build the
//     buttons with Kit::button().
//   - leave() is the buttons' way out: it unloads the dialog. Actions
//     connected with onClick() never run once the dialog is leaving.
//   - unload() runs once, when the dialog really closes (leave(), the
//     registry's unload, the program's shut-down).
//   - It is modal, and never minimised: a window manager's minimise shows it
//     again (refuseMinimise). A dialog with a caption but no control box
//     draws its own title bar (drawOwnTitleBar in platform/TitleBars.h), so
//     that a window manager draws no buttons on it.
// ---------------------------------------------------------------------------
class ButtonsOnlyDialog : public QDialog
{
    Q_OBJECT
public:
    // Leaving: a dialog has left once leave() or the unload has begun.
    bool isLeaving() const { return m_leaving; }

    // The button Enter clicks while the focus is not on a push button; it is
    // drawn as the default button.
    void setEnterButton(QPushButton *button);
    QPushButton *enterButton() const { return m_enterButton; }

public slots:
    // Esc: a dialog without a control box is not cancelled by a key.
    void reject() override {}

protected:
    ButtonsOnlyDialog(QWidget *parent, Qt::WindowFlags flags);

    // Runs `action` when the button is clicked, unless the dialog is leaving.
    void onClick(QPushButton *button, std::function<void()> action);

    // Closes the dialog: through the window registry when it holds the
    // dialog (which then forgets and deletes it), else by closing it.
    void leave();

    // The dialog's unload handling; runs once, as the dialog closes.
    virtual void unload() {}

    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void showDefaultLook();

    QPushButton *m_enterButton = nullptr;
    bool m_leaving = false;
    bool m_unloaded = false;
};

// ---------------------------------------------------------------------------
// Controls in twips. Each builder makes the control as a child of `parent`,
// names it (its objectName), gives it its caption and font and places it at
// `twips` (left, top, width, height inside the parent).
// ---------------------------------------------------------------------------
namespace Kit {

// A control's font: the stand-in for MS Sans Serif at `points`, bold or not.
struct Font {
    qreal points = 8.25;
    bool bold = false;
};
constexpr Font regular(qreal points) { return {points, false}; }
constexpr Font bold(qreal points) { return {points, true}; }
QFont qfont(Font font);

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

// Enter and keypad Enter on the focused button click it, once, in any
// window: outside a dialog Qt presses a focused button only with Space. A
// button that Qt already presses on Enter (an auto-default or default one)
// is left to Qt.
void pressOnEnter(QPushButton *button);

// A scroll bar in reach of the keyboard: in the Tab order, and the keys act
// as on a scroll bar of the desktop the program was made for: Left and Up one
// step down, Right and Down one step up, Page Up and Page Down a large step
// down and up, Home and End to its ends. Each key is one change of value
// (valueChanged once), as a click on an arrow or the track is.
void keyBar(QScrollBar *bar);

// A control without a label of its own is named for a screen reader after
// `window`'s caption, and follows it; `untitled` while the caption is empty.
void nameAfterCaption(QWidget *control, QWidget *window, const QString &untitled);

// Narrows the face of a label's, panel's, button's, check box's, option's or
// frame's caption to the widest stretch, in steps of 1 % (down to 80 % of its
// width), at which the caption fits its control with a margin to spare on
// each side. A caption that fits already keeps its face. The builders above
// call it; call it again after changing a caption or a size.
void fitCaption(QWidget *control);

// The keyboard focus shows from the moment a window opens: the focused
// control carries its focus mark before the first key (Qt otherwise shows
// focus marks only after a key has moved the focus). For every window the
// application shows from now on; call it once, at start-up.
void showFocusFromTheStart();

// What fitCaption fits: a control's caption and the width in pixels it may
// take (an empty caption for a control that has none to fit), and the width of
// a caption's widest line in `font` (an '&' takes no room).
std::pair<QString, int> captionRoom(const QWidget *control);
int captionWidth(const QFont &font, const QString &caption);

// The border of a window without a title bar: a raised dialog frame around
// the whole client area, behind the controls; it follows the window's size.
void border(QWidget *window);

} // namespace Kit
