#include "platform/TitleBars.h"

#include "platform/FramelessWindows.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleOptionTitleBar>
#include <QtMath>
#include <qdrawutil.h>

#include <algorithm>

namespace {

// A title bar with a close box and no other button: the small title bar of a
// tool window (see smallTitleBarStyle()), or a dialog's title bar of the
// style's height. The style draws a title bar's close box only beside a system
// menu, so such a title bar asks for one, and this style leaves its icon out.
class CloseBoxTitleBar : public QProxyStyle
{
public:
    explicit CloseBoxTitleBar(bool small) : m_small(small) {}

    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        if (m_small && metric == PM_TitleBarHeight) {
            const QFontMetrics metrics = widget ? widget->fontMetrics()
                : option                        ? option->fontMetrics
                                                : QFontMetrics(QApplication::font());
            return metrics.height() + 6;
        }
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override
    {
        if (const auto *title = qstyleoption_cast<const QStyleOptionTitleBar *>(option);
            title && control == CC_TitleBar) {
            QStyleOptionTitleBar withoutIcon = *title;
            withoutIcon.subControls &= ~(SC_TitleBarSysMenu | SC_TitleBarCloseButton);
            withoutIcon.icon = QIcon();
            QProxyStyle::drawComplexControl(control, &withoutIcon, painter, widget);
            if (title->subControls & SC_TitleBarCloseButton)
                drawCloseBox(*title, painter, widget);
            return;
        }
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

    // The close box as a small raised button with a cross, legible at the
    // small title bar's height (the style's own glyph shrinks to a dot).
    void drawCloseBox(const QStyleOptionTitleBar &title, QPainter *painter, const QWidget *widget) const
    {
        const QRect box = subControlRect(CC_TitleBar, &title, SC_TitleBarCloseButton, widget);
        if (!box.isValid())
            return;
        const bool down = (title.activeSubControls & SC_TitleBarCloseButton) && (title.state & State_Sunken);
        painter->save();
        qDrawWinButton(painter, box, title.palette, down, &title.palette.brush(QPalette::Button));
        QPen pen(title.palette.color(QPalette::ButtonText), 1.5);
        painter->setPen(pen);
        painter->setRenderHint(QPainter::Antialiasing);
        QRectF cross = QRectF(box).adjusted(box.width() * 0.3, box.height() * 0.3, -box.width() * 0.3,
                                            -box.height() * 0.3);
        if (down)
            cross.translate(1, 1);
        painter->drawLine(cross.topLeft(), cross.bottomRight());
        painter->drawLine(cross.topRight(), cross.bottomLeft());
        painter->restore();
    }

    SubControl hitTestComplexControl(ComplexControl control, const QStyleOptionComplex *option, const QPoint &pos,
                                     const QWidget *widget) const override
    {
        const SubControl hit = QProxyStyle::hitTestComplexControl(control, option, pos, widget);
        // Where the icon would be is the title bar's plain caption.
        return control == CC_TitleBar && hit == SC_TitleBarSysMenu ? SC_TitleBarLabel : hit;
    }

private:
    bool m_small;
};

QStyle *closeBoxTitleBarStyle(bool small)
{
    static QPointer<QStyle> styles[2];
    QPointer<QStyle> &style = styles[small ? 1 : 0];
    if (!style) {
        style = new CloseBoxTitleBar(small);
        style->setParent(qApp); // the application's style lives as long
    }
    return style;
}

// The style a drawn title bar of this kind is drawn in: the program's own for
// a caption alone.
QStyle *titleBarStyle(TitleBarKind kind)
{
    switch (kind) {
    case TitleBarKind::Caption: return QApplication::style();
    case TitleBarKind::CaptionAndCloseBox: return closeBoxTitleBarStyle(false);
    case TitleBarKind::ToolWindow: return closeBoxTitleBarStyle(true);
    }
    return QApplication::style();
}

// The caption's face: the one the MDI windows' title bars use, whole, so that
// nothing of it comes from the window's own face.
QFont titleBarFont()
{
    QFont face = QApplication::font("QMdiSubWindowTitleBar");
    face.setResolveMask(QFont::AllPropertiesResolved);
    return face;
}

// What a title bar of this kind tells the style it has.
void describeTitleBar(QStyleOptionTitleBar *option, TitleBarKind kind)
{
    option->titleBarFlags = Qt::Dialog | Qt::WindowTitleHint;
    option->subControls = QStyle::SC_TitleBarLabel;
    if (kind != TitleBarKind::Caption) {
        option->titleBarFlags = (kind == TitleBarKind::ToolWindow ? Qt::Tool : Qt::Dialog) | Qt::WindowTitleHint
            | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        option->subControls |= QStyle::SC_TitleBarSysMenu | QStyle::SC_TitleBarCloseButton;
    }
}

// The raised edge round a window with a drawn title bar (Kit::border's
// WinPanel is two pixels wide).
constexpr int Edge = 2;
// Space the caption keeps free on each side inside its place.
constexpr int CaptionMargin = 4;

// The width a title bar needs for `caption` whole: the caption, its margins,
// and what the style keeps beside it (a close box, the room of an icon).
// `option` describes the title bar, its height included.
int barWidthFor(const QStyle *style, QStyleOptionTitleBar option, const QWidget *bar, const QString &caption)
{
    option.rect.setWidth(1000); // any width that leaves the caption room
    const QRect label = style->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarLabel, bar);
    return option.fontMetrics.horizontalAdvance(caption) + 2 * CaptionMargin + option.rect.width() - label.width();
}

// Squares off the top corners a style rounds: where it leaves a top corner
// unpainted, the bar's top rows are drawn on into the corner as they run in
// the middle of the bar (outline, highlight, face), and its side columns up
// into it as they run below it (leaving the close box alone).
void squareTopCorners(QImage &image, const QRect &closeBox)
{
    const qreal ratio = image.devicePixelRatio();
    const int reach = qCeil(6 * ratio); // a rounding of up to five pixels, and the pixel after it
    const int right = image.width() - 1;
    const int middle = image.width() / 2;
    if (image.width() <= 2 * reach + 1 || image.height() <= reach)
        return;
    const QRect box = QRectF(QPointF(closeBox.topLeft()) * ratio, QSizeF(closeBox.size()) * ratio).toAlignedRect();
    const auto square = [&](int side, int inward) {
        if (qAlpha(image.pixel(side, 0)) == 255)
            return; // a square corner already
        for (int y = 0; y < reach; ++y) {
            image.setPixel(side, y, image.pixel(side, reach));
            for (int step = 1; step < reach; ++step) {
                const int x = side + inward * step;
                if (!box.contains(x, y))
                    image.setPixel(x, y, image.pixel(middle, y));
            }
        }
    };
    square(0, 1);
    square(right, -1);
}

// How much of a drawn title bar a drag leaves on the screen, at least: its
// whole height, and this much of its width (all of it where it is
// narrower), enough to take it again.
constexpr int ReachableWidth = 64;

// The place nearest `place` for a window whose title bar lies at `bar` in it,
// where that much of the bar is inside `area` (the screen's available area).
QPoint reachablePlace(QPoint place, const QRect &bar, const QRect &area)
{
    const int keep = std::min(bar.width(), ReachableWidth);
    const int left = area.left() + keep - 1 - bar.right();
    const int right = area.right() + 1 - keep - bar.left();
    const int top = area.top() - bar.top();
    const int bottom = area.bottom() - bar.bottom();
    // Where the area is too small for the bar, its top-left part stays in view.
    return {std::max(left, std::min(place.x(), right)), std::max(top, std::min(place.y(), bottom))};
}

} // namespace

QStyle *smallTitleBarStyle()
{
    return closeBoxTitleBarStyle(true);
}

// ---------------------------------------------------------------------------
// DrawnTitleBar
// ---------------------------------------------------------------------------

DrawnTitleBar::DrawnTitleBar(QWidget *window, TitleBarKind kind) : QWidget(window), m_kind(kind)
{
    setObjectName(QStringLiteral("titleBar"));
    setFont(titleBarFont());
    if (kind != TitleBarKind::Caption)
        setStyle(titleBarStyle(kind));
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true); // moves over it stop here
    setAccessibleName(window->windowTitle());
    window->installEventFilter(this);
}

QString DrawnTitleBar::caption() const
{
    return window()->windowTitle();
}

void DrawnTitleBar::initOption(QStyleOptionTitleBar *option) const
{
    option->initFrom(this);
    option->rect = rect();
    option->text = caption();
    option->icon = QIcon();
    describeTitleBar(option, m_kind);
    const bool active = window()->isActiveWindow();
    // As an MDI frame tells the style: the window's state, and State_Active
    // in both fields while the window is the active one.
    option->titleBarState = active ? int(Qt::WindowActive | QStyle::State_Active) : int(Qt::WindowNoState);
    if (active)
        option->state |= QStyle::State_Active;
    else
        option->state &= ~QStyle::State_Active;
    option->palette.setCurrentColorGroup(active ? QPalette::Active : QPalette::Inactive);
    option->activeSubControls = m_closePressed ? QStyle::SC_TitleBarCloseButton : QStyle::SC_None;
    // The close box held down looks pressed while the mouse is over it (its
    // place from the option as far as it is made: closeBoxRect() asks for
    // this option).
    if (m_closePressed
        && style()->subControlRect(QStyle::CC_TitleBar, option, QStyle::SC_TitleBarCloseButton, this)
               .contains(mapFromGlobal(QCursor::pos())))
        option->state |= QStyle::State_Sunken;
}

QRect DrawnTitleBar::captionRect() const
{
    QStyleOptionTitleBar option;
    initOption(&option);
    return style()->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarLabel, this)
        .adjusted(CaptionMargin, 0, -CaptionMargin, 0);
}

QRect DrawnTitleBar::closeBoxRect() const
{
    if (m_kind == TitleBarKind::Caption)
        return {};
    QStyleOptionTitleBar option;
    initOption(&option);
    return style()->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarCloseButton, this);
}

QSize DrawnTitleBar::sizeHint() const
{
    QStyleOptionTitleBar option;
    initOption(&option);
    option.rect.setHeight(style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, this));
    return {barWidthFor(style(), option, this, caption()), option.rect.height()};
}

bool DrawnTitleBar::event(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        update();
    return QWidget::event(event);
}

bool DrawnTitleBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window()) {
        switch (event->type()) {
        case QEvent::WindowTitleChange:
            setAccessibleName(caption());
            update();
            break;
        case QEvent::ActivationChange:
            update();
            break;
        case QEvent::Resize:
            setGeometry(Edge, Edge, window()->width() - 2 * Edge, height());
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void DrawnTitleBar::paintEvent(QPaintEvent *)
{
    QStyleOptionTitleBar option;
    initOption(&option);
    const bool active = option.state & QStyle::State_Active;
    option.text.clear(); // the caption is written below, whole and centred
    QImage bar(size() * devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
    bar.setDevicePixelRatio(devicePixelRatioF());
    bar.fill(Qt::transparent);
    {
        QPainter barPainter(&bar);
        style()->drawComplexControl(QStyle::CC_TitleBar, &option, &barPainter, this);
    }
    squareTopCorners(bar, closeBoxRect());
    QPainter painter(this);
    painter.drawImage(0, 0, bar);
    painter.setFont(font());
    painter.setPen(palette().color(active ? QPalette::Active : QPalette::Inactive,
                                   active ? QPalette::HighlightedText : QPalette::WindowText));
    painter.drawText(captionRect(), Qt::AlignCenter | Qt::TextSingleLine, caption());
}

void DrawnTitleBar::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    if (closeBoxRect().contains(event->position().toPoint())) {
        m_closePressed = true;
        update();
        return;
    }
    m_pressed = true;
    m_dragging = false;
    m_pressedAt = event->globalPosition().toPoint();
    // Where the window is, from the press itself (where it is on the screen,
    // and in the window), not from Qt's own idea of a top-level window's
    // place, which a window manager's events can put out of date (see
    // keepPlaceAsShown).
    m_windowAt = m_pressedAt - mapTo(window(), event->position().toPoint());
}

void DrawnTitleBar::mouseMoveEvent(QMouseEvent *event)
{
    event->accept(); // the title bar is no background: nothing behind it hears the move
    if (m_pressed && !(event->buttons() & Qt::LeftButton))
        m_pressed = m_dragging = false; // the button was let go where the bar did not hear it
    if (m_pressed) {
        // The program moves the window itself, by as far as the mouse has
        // gone on the screen since the press: each move's own screen
        // position, whenever it is handled. (A window manager asked to move
        // it, by QWindow::startSystemMove(), is told where the move starts
        // from Qt's idea of the window's place, and, where that is out of
        // date, throws the window by its own distance from the screen's
        // corner; asked from a move with more motion already queued, it can
        // also miss the release.)
        const QPoint at = event->globalPosition().toPoint();
        m_dragging = m_dragging || at != m_pressedAt;
        if (m_dragging)
            followMouse(at);
    } else if (m_closePressed) {
        update();
    }
}

void DrawnTitleBar::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    m_pressed = false;
    m_dragging = false;
    if (m_closePressed) {
        m_closePressed = false;
        update();
        if (closeBoxRect().contains(event->position().toPoint()))
            window()->close(); // as a window manager's close: the window's closeEvent decides
    }
}

void DrawnTitleBar::followMouse(QPoint at)
{
    const QScreen *screen = QGuiApplication::screenAt(at);
    if (!screen)
        screen = window()->screen();
    const QPoint place = m_windowAt + (at - m_pressedAt);
    window()->move(screen ? reachablePlace(place, geometry(), screen->availableGeometry()) : place);
}

// ---------------------------------------------------------------------------

void drawOwnTitleBar(QWidget *window, TitleBarKind kind)
{
    const QSize client = window->size();
    // No title bar from the window manager, and none of its buttons (best
    // given to the window's constructor).
    const Qt::WindowFlags decorations = Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
        | Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint | Qt::WindowShadeButtonHint;
    const Qt::WindowFlags flags = (window->windowFlags() & ~decorations) | Qt::FramelessWindowHint;
    if (window->windowFlags() != flags)
        window->setWindowFlags(flags);

    auto *bar = new DrawnTitleBar(window, kind);
    const int height = bar->sizeHint().height();
    if (window->layout()) {
        // The layout places the controls below the title bar and inside the
        // edge, and sizes the window.
        const QMargins room = window->contentsMargins();
        window->setContentsMargins(room + QMargins(Edge, Edge + height, Edge, Edge));
        Kit::border(window);
        keepPlaceAsShown(window);
        bar->setGeometry(Edge, Edge, window->width() - 2 * Edge, height);
        bar->raise();
        return;
    }
    const QPoint shift(Edge, Edge + height);
    for (QObject *object : window->children()) {
        auto *control = qobject_cast<QWidget *>(object);
        if (control && control != bar && !control->isWindow())
            control->move(control->pos() + shift);
    }
    window->setFixedSize(client.width() + 2 * Edge, client.height() + 2 * Edge + height);
    Kit::border(window);
    keepPlaceAsShown(window);
    bar->setGeometry(Edge, Edge, client.width(), height);
    bar->raise();
}

int windowWidthForCaption(TitleBarKind kind, const QString &caption)
{
    const QStyle *style = titleBarStyle(kind);
    QStyleOptionTitleBar option;
    option.fontMetrics = QFontMetrics(titleBarFont());
    describeTitleBar(&option, kind);
    option.rect.setHeight(style->pixelMetric(QStyle::PM_TitleBarHeight, &option, nullptr));
    return barWidthFor(style, option, nullptr, caption) + 2 * Edge;
}

DrawnTitleBar *drawnTitleBar(const QWidget *window)
{
    return window ? window->findChild<DrawnTitleBar *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

QRect clientRect(const QWidget *window)
{
    const DrawnTitleBar *bar = drawnTitleBar(window);
    if (!bar)
        return window->rect();
    return window->rect().adjusted(Edge, Edge + bar->height(), -Edge, -Edge);
}

