#pragma once

#include <QWidget>

class QStyle;
class QStyleOptionTitleBar;

// The title bars the program draws itself, and the small title-bar style of
// the tool windows. It builds on the border, the place keeper and the
// minimise refusal of a window without the window manager's title bar
// (FramelessWindows.h) and uses nothing else of platform/; the dialogs,
// message boxes and the window registry build on it.
//
// A window manager decorates every top-level window as it sees fit: openbox,
// for one, draws close, minimise and maximise buttons on every dialog with a
// title bar, whatever the Motif hints ask for. A window whose title bar must
// show its caption and no more (no control box), a message box whose only
// title-bar button is its close box, or a tool window's caption with nothing
// but a close box, gets no title bar from the window manager
// (FramelessWindowHint) and draws its own: a caption line, optionally a close
// box, and a raised edge round the window. The title bar has square top
// corners (the style's rounded ones are squared off), so that it sits in the
// edge without gaps.

// The style of a tool window's small title bar: as high as its caption's line
// and a few pixels more, no window icon, and the close box as a small raised
// button with a cross. The MDI tool windows' frames and the drawn title bars
// use it.
QStyle *smallTitleBarStyle();

enum class TitleBarKind {
    Caption,            // a dialog's caption, no buttons (a window without a control box)
    CaptionAndCloseBox, // a dialog's caption with its close box, no other button
    ToolWindow,         // a tool window's small caption with its close box
};

// The title bar drawn on a frameless top-level window. Dragging it moves the
// window with the mouse, from where it was taken, on the screen (the program
// moves it; no window manager is asked to), never so far that the bar leaves
// the screen's available area (its whole height, and enough of its width to
// take it again, stay in it); a click on it moves nothing. Its close box
// (CaptionAndCloseBox, ToolWindow) closes the window as a window manager's
// close would: the window's closeEvent decides (a press on it let go off it
// closes nothing). Moves of the mouse over it go no further (no background
// behind it clears the hint line).
class DrawnTitleBar : public QWidget
{
    Q_OBJECT
public:
    DrawnTitleBar(QWidget *window, TitleBarKind kind);

    // Where the caption is written, and where the close box is (empty without one).
    QRect captionRect() const;
    QRect closeBoxRect() const;
    // The caption as drawn: the window's title.
    QString caption() const;

    // As high as the style's title bar, as wide as the whole caption needs.
    QSize sizeHint() const override;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void initOption(QStyleOptionTitleBar *option) const;
    // Moves the window as far from where it was at the press as the mouse
    // has gone to `at` (on the screen), within reach.
    void followMouse(QPoint at);

    TitleBarKind m_kind;
    bool m_closePressed = false;
    bool m_pressed = false;  // the left button is down on the caption
    bool m_dragging = false; // and the mouse has moved since: the window follows it
    QPoint m_pressedAt;      // where the button went down, on the screen
    QPoint m_windowAt;       // where the window was then (its top-left corner)
};

// Gives the frameless-to-be top-level `window` its own title bar and edge: the
// window manager is asked for no title bar at all (nor any of its buttons),
// and the window's place is kept as the X server shows it (keepPlaceAsShown).
// A window whose controls are placed by hand (in its client area, whose size
// is fixed already) has them moved down under the title bar and grows by the
// title bar and the edge; a window with a layout keeps the title bar and the
// edge out of its layout's room (its contents margins), and the title bar and
// the edge follow its size. Call it before the window is shown.
void drawOwnTitleBar(QWidget *window, TitleBarKind kind);

// The width a window with a drawn title bar of this kind needs to show
// `caption` whole in it, its edge included.
int windowWidthForCaption(TitleBarKind kind, const QString &caption);

// The title bar drawOwnTitleBar gave `window`, or nullptr.
DrawnTitleBar *drawnTitleBar(const QWidget *window);

// The window's client area: its rectangle inside its own drawn title bar and
// edge, or the whole window when it has none.
QRect clientRect(const QWidget *window);
