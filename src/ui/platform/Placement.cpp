/*
 * Converts twips to pixels at the program screen's logical dpi and moves windows to a placement
 * rule's corner. The program screen is the main window's screen, held through a guarded pointer,
 * else the primary screen. placeWindow gets the corner from placementPosition using outer sizes,
 * then shifts top-level windows by the screen's origin; FullScreen instead sizes the outer frame
 * to the whole screen.
 */
#include "platform/Placement.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace {
QPointer<QWidget> &placementMain()
{
    // A QPointer turns null when the main window is destroyed, so programScreen then falls back to
    // the primary screen.
    static QPointer<QWidget> main;
    return main;
}
} // namespace

void setPlacementMainWindow(QWidget *main)
{
    placementMain() = main;
}

QScreen *programScreen()
{
    if (QWidget *main = placementMain())
        if (QScreen *s = main->screen())
            return s;
    return QGuiApplication::primaryScreen();
}

int twipsToPixels(int twips, qreal dpi)
{
    // Round to the nearest pixel (15 twips = 1 px at 96 dpi).
    const qreal px = twips * dpi / 1440.0;
    return int(px >= 0 ? px + 0.5 : px - 0.5);
}

int twipsToPixels(int twips)
{
    QScreen *screen = programScreen();
    // Without any screen, 96 dpi is assumed.
    return twipsToPixels(twips, screen ? screen->logicalDotsPerInch() : 96.0);
}

QSize twipsToPixels(int widthTwips, int heightTwips)
{
    return {twipsToPixels(widthTwips), twipsToPixels(heightTwips)};
}

void setClientSizeTwips(QWidget *widget, int widthTwips, int heightTwips)
{
    widget->setFixedSize(twipsToPixels(widthTwips, heightTwips));
}

void setGeometryTwips(QWidget *widget, int leftTwips, int topTwips, int widthTwips, int heightTwips)
{
    widget->setGeometry(twipsToPixels(leftTwips), twipsToPixels(topTwips),
                        twipsToPixels(widthTwips), twipsToPixels(heightTwips));
}

void placeTwips(QWidget *widget, const QRect &twips)
{
    setGeometryTwips(widget, twips.x(), twips.y(), twips.width(), twips.height());
}

QPoint placementPosition(Placement rule, QSize own, QSize main, QSize screen, int edge)
{
    switch (rule) {
    case Placement::FullScreen: return {0, 0};
    case Placement::CentredOnMain:
        // Integer division truncates toward zero, and a window larger than the main window gets a
        // negative coordinate.
        return {(main.width() - own.width()) / 2, (main.height() - own.height()) / 2};
    case Placement::LeftEdgeCentredDown: return {edge, (main.height() - own.height()) / 2};
    case Placement::TopEdgeCentredAcross: return {(main.width() - own.width()) / 2, edge};
    case Placement::Fixed: return {edge, edge};
    case Placement::CentredOnScreen:
        return {(screen.width() - own.width()) / 2, (screen.height() - own.height()) / 2};
    }
    return {0, 0};
}

void createNativeWindow(QWidget *window)
{
    const auto siblings = Qt::AA_DontCreateNativeWidgetSiblings;
    const bool kept = QCoreApplication::testAttribute(siblings);
    // Only this window becomes native; the attribute's earlier value is put back afterwards, so
    // the program-wide setting is left unchanged.
    QCoreApplication::setAttribute(siblings, true);
    window->winId();
    QCoreApplication::setAttribute(siblings, kept);
}

void placeWindow(QWidget *frame, Placement rule)
{
    QScreen *screen = programScreen();
    const QRect screenRect = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    if (rule == Placement::FullScreen) {
        // The outer frame takes the whole screen.
        if (frame->isWindow())
            createNativeWindow(frame); // the native window knows its frame
        const QRect outer = frame->frameGeometry(), inner = frame->geometry();
        // These margins are the frame's thickness on each side; removing them from the screen
        // rectangle makes the outer frame cover the whole screen.
        const QMargins margins(inner.left() - outer.left(), inner.top() - outer.top(),
                               outer.right() - inner.right(), outer.bottom() - inner.bottom());
        frame->setGeometry(screenRect.marginsRemoved(margins));
        return;
    }
    const QWidget *main = placementMain();
    const QSize mainSize = main ? main->frameGeometry().size() : screenRect.size();
    const QSize own = frame->frameGeometry().size();
    // The edge is 100 twips, which is 7 pixels at 96 dpi.
    QPoint pos = placementPosition(rule, own, mainSize, screenRect.size(), twipsToPixels(100));
    if (frame->isWindow())
        pos += screenRect.topLeft(); // a top-level window counts from the screen's corner
    frame->move(pos);
}
