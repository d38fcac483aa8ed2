#include "platform/FramelessWindows.h"

#include <QEvent>
#include <QFrame>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// The raised frame round a window, as large as the window whatever its size,
// painted as the window's background is, before anything on it: drawn, not a
// control, so that a screen reader finds no nameless frame inside the window.
class WindowBorder : public QObject
{
public:
    explicit WindowBorder(QWidget *window) : QObject(window), m_window(window)
    {
        setObjectName(QStringLiteral("border"));
        window->installEventFilter(this);
        window->update();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Paint) {
            QStyleOptionFrame frame;
            frame.initFrom(m_window);
            frame.rect = m_window->rect();
            frame.frameShape = QFrame::WinPanel;
            frame.state |= QStyle::State_Raised;
            frame.lineWidth = 2; // a WinPanel's width whatever is asked
            frame.midLineWidth = 0;
            QPainter painter(m_window);
            m_window->style()->drawControl(QStyle::CE_ShapedFrame, &frame, &painter, m_window);
        }
        return false;
    }

private:
    QWidget *m_window;
};

// Keeps Qt's idea of a top-level window's place true to the X server's while
// the window opens.
//
// Under X11, a top-level window moved after its native window was made (made
// at 0,0 and placed before it is mapped, or a message box that places itself
// as it is shown, once its size is known) is reported to Qt by a configure
// event whose place Qt's X11 plugin looks up again only when it handles it.
// When that is after the window manager has taken the window into a frame of
// its own that is not yet in place (a window without the window manager's
// title bar sits at 0,0 in it), Qt has the window at the screen's corner, and
// the window manager, which did not move it, tells it nothing more: the X
// server shows the window where the program put it, but for Qt (mapToGlobal,
// the accessibility tree, a window manager's move started from Qt's place) it
// stays at 0,0 for the whole opening (on openbox, 3 to 9 of 20 openings of a
// dialog made so, with neither of the two below).
//
// Two things keep Qt's place of such a window true. A native window made as
// the window is shown, at its place, gets no such configure event: the window
// registry makes a frameless window's so. And this keeper, for a window that
// still moves as it is shown: it takes the window's place as the program gave
// it when the window is shown; until the window has been painted once, a place
// reported for it that is not that one is answered by placing the window there
// again, which Qt takes at once and the window manager confirms. From the
// first paint on, the window's moves are the program's own (a drag of a drawn
// title bar).
class PlaceKeeper : public QObject
{
public:
    explicit PlaceKeeper(QWidget *window) : QObject(window), m_window(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        QWindow *handle = m_window->windowHandle();
        if (watched == m_window) {
            if (event->type() == QEvent::Show && m_window->isWindow() && handle && handle != m_handle) {
                m_handle = handle;
                handle->installEventFilter(this);
            }
            return false;
        }
        if (watched != handle)
            return false;
        switch (event->type()) {
        case QEvent::Show:
            m_place = handle->position();
            m_opening = true;
            break;
        case QEvent::Move:
        case QEvent::Expose:
            if (m_opening && handle->isExposed())
                keepPlace(handle);
            if (event->type() == QEvent::Expose && handle->isExposed())
                m_opening = false; // painted once, in its place: what follows is the program's own moves
            break;
        default:
            break;
        }
        return false;
    }

private:
    void keepPlace(QWindow *handle)
    {
        if (m_window->pos() != m_place)
            m_window->move(m_place);
        if (handle->position() != m_place)
            handle->setPosition(m_place);
    }

    QWidget *m_window;
    QPointer<QWindow> m_handle;
    QPoint m_place;
    bool m_opening = false;
};

// A minimised modal window shows itself again.
class MinimiseRefusal : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::WindowStateChange)
            return false;
        auto *window = qobject_cast<QWidget *>(watched);
        if (!window || !(window->windowState() & Qt::WindowMinimized))
            return false;
        // After the change has been handled: the window manager's own
        // minimise is over by then, and the window asks to be shown again.
        QTimer::singleShot(0, window, [window] {
            if (!(window->windowState() & Qt::WindowMinimized) || !window->isVisible())
                return;
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
            window->show();
            window->raise();
            window->activateWindow();
        });
        return false;
    }
};

} // namespace

void Kit::border(QWidget *window)
{
    new WindowBorder(window);
}

void keepPlaceAsShown(QWidget *window)
{
    new PlaceKeeper(window);
}

void refuseMinimise(QWidget *window)
{
    window->installEventFilter(new MinimiseRefusal(window));
}
