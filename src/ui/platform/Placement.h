#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;
class QScreen;

// Sizes and places in twips. 1440 twips make an inch, so 15 twips make a pixel
// at 96 dpi; the conversion uses the screen's logical dpi.
//
// A size in twips is a window's inner (client) size: give it to
// setClientSizeTwips() in the window's constructor. The placement rules use
// the outer size (frame and caption included) and are applied by the window
// registry at every load, before the window is first shown; nothing is clamped,
// so a window larger than the space gets a negative top or left.

int twipsToPixels(int twips);
int twipsToPixels(int twips, qreal dpi);
QSize twipsToPixels(int widthTwips, int heightTwips);

// Fixes the widget's (inner) size to width by height twips.
void setClientSizeTwips(QWidget *widget, int widthTwips, int heightTwips);
// Sets the widget's place (left, top) and size in twips inside its parent.
void setGeometryTwips(QWidget *widget, int leftTwips, int topTwips, int widthTwips, int heightTwips);
// The same from a rectangle in twips (left, top, width, height).
void placeTwips(QWidget *widget, const QRect &twips);

enum class Placement {
    FullScreen,            // 0, 0, the screen's full size (the main window)
    CentredOnMain,         // ((main w - own w) / 2, (main h - own h) / 2)
    LeftEdgeCentredDown,   // (100 twips, (main h - own h) / 2)
    TopEdgeCentredAcross,  // ((main w - own w) / 2, 100 twips)
    Fixed,                 // (100 twips, 100 twips)
    CentredOnScreen,       // ((screen w - own w) / 2, (screen h - own h) / 2)
};

// The top-left corner a rule gives, in pixels. `main` is the main window's
// outer size, `screen` the screen's full size, `edge` 100 twips in pixels.
// A child's place counts from the main window's client area, a top-level
// window's from the screen's top-left corner. (FullScreen gives 0, 0.)
QPoint placementPosition(Placement rule, QSize own, QSize main, QSize screen, int edge);

// The program's main window, against which windows are placed; the window
// registry sets it when the main window is made (null until then).
void setPlacementMainWindow(QWidget *main);

// The screen the program runs on (the main window's, else the primary one).
QScreen *programScreen();

// Creates the native window of the top-level window `window` (so that its
// frame is known before it is placed), and no other: QWidget::winId() on a
// window that has a parent would also make every child of that parent (the
// main window's menu bar, status bar and MDI area) a native window of its
// own, which costs a round of window-system work on every show and paint.
void createNativeWindow(QWidget *window);

// Moves `frame` (an MDI sub-window or a top-level window) to its rule's place
// for its current outer size. FullScreen also gives it the screen's full size.
void placeWindow(QWidget *frame, Placement rule);
