#include "generator_windows/OddsWindows.h"

#include "generator_windows/GeneratorWindow.h"
#include "platform/Fonts.h"
#include "platform/Placement.h"
#include "platform/Services.h"
#include "platform/StatusHints.h"
#include "platform/WindowNames.h"
#include "platform/WindowRegistry.h"
#include "state/GameVariants.h"
#include "state/ProgramState.h"
#include "state/TableLookup.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace {

struct OddsWindowRow {
    Game game;
    const QString &name;
    const char *hint;
};

const OddsWindowRow OddsWindowTable[] = {
    {.game = Game::Pick3, .name = WindowNames::Pick3Odds,
     .hint = "Click anywhere on the Pick 3 window to remove the odds display"},
    {.game = Game::Pick4, .name = WindowNames::Pick4Odds,
     .hint = "Click anywhere on the Pick 4 window to remove the odds display"},
    {.game = Game::Pick5, .name = WindowNames::Pick5Odds,
     .hint = "Click anywhere on the Pick 5 window to remove the odds display"},
    {.game = Game::Pick6, .name = WindowNames::Pick6Odds,
     .hint = "Click anywhere on the Pick 6 window to remove the odds display"},
    {.game = Game::Power, .name = WindowNames::PowerOdds,
     .hint = "Click anywhere on the PowerBall window to remove the odds display"},
    {.game = Game::Keno, .name = WindowNames::KenoOdds,
     .hint = "Click anywhere on the Keno window to remove the odds display"},
};

const OddsWindowRow &rowOf(Game game)
{
    const OddsWindowRow *row = findRow(OddsWindowTable, game, &OddsWindowRow::game);
    return row ? *row : OddsWindowTable[0];
}

// The odds windows print in the window's default font: the stand-in for
// MS Sans Serif 8.25 pt.
constexpr qreal OddsFontPoints = 8.25;

// A line that ends in a figure ("1000 to 1"): what stands before the figure,
// the run of blanks between them, and the figure. The runs were counted to
// line the figures up in the original face; the window lines them up itself.
struct FigureLine {
    QString left;
    QString run;
    QString figure;
};

std::optional<FigureLine> splitFigureLine(const QString &line)
{
    static const QRegularExpression pattern(QStringLiteral("^(.*\\S)( +)(\\S+ to 1)$"));
    const QRegularExpressionMatch match = pattern.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    return FigureLine{match.captured(1), match.captured(2), match.captured(3)};
}

// The left edge of the figure column: the widest left part and the run of
// blanks that follows it.
int figureColumn(const QStringList &lines, const QFontMetrics &metrics)
{
    int widest = -1, column = 0;
    for (const QString &line : lines) {
        if (const std::optional<FigureLine> parts = splitFigureLine(line)) {
            const int left = metrics.horizontalAdvance(parts->left);
            if (left > widest) {
                widest = left;
                column = left + metrics.horizontalAdvance(parts->run);
            }
        }
    }
    return column;
}

// The widest extent of the lines as painted: the figures in their column.
int paintedWidth(const QStringList &lines, const QFontMetrics &metrics)
{
    const int column = figureColumn(lines, metrics);
    int widest = 0;
    for (const QString &line : lines) {
        const std::optional<FigureLine> parts = splitFigureLine(line);
        widest = std::max(widest, parts ? column + metrics.horizontalAdvance(parts->figure)
                                        : metrics.horizontalAdvance(line));
    }
    return widest;
}

// The stand-in runs a little wider than the font the blank runs were counted
// for: narrow it, a step at a time, until the lines as painted fit the window
// with a blank's width to spare on the right (each line starts with a blank).
QFont fittingFont(const QStringList &lines, int width)
{
    QFont font = dialogFont(OddsFontPoints);
    for (int stretch = 100; stretch >= 80; stretch -= 1) {
        font.setStretch(stretch);
        const QFontMetrics metrics(font);
        if (paintedWidth(lines, metrics) <= width - metrics.horizontalAdvance(QLatin1Char(' ')))
            break;
    }
    return font;
}

// The spot count in force: the one the open Keno window shows, else the spots
// bar's design value of 1.
int kenoSpots()
{
    if (auto *keno = registry().find<GeneratorWindow>(WindowNames::Keno))
        return keno->spotCount();
    return 1;
}

// What picks the odds: Keno's spot count, the code of the Pick 5 / Pick 6
// variant in force (0 without one), nothing for the other games.
int selectorFor(Game game)
{
    if (game == Game::Keno)
        return kenoSpots();
    const GameVariant *variant = currentVariant(ProgramState::instance(), game);
    return variant ? variant->code : 0;
}

// What a screen reader gets of an odds window: the caption as its name, the
// printed lines as its description (one a line) and as its children, one
// static text for each line that is not empty, placed where it is painted.
class OddsLineAccessible : public QAccessibleInterface
{
public:
    OddsLineAccessible(OddsWindow *window, int line) : m_window(window), m_line(line) {}

    bool isValid() const override { return m_window; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_window ? m_window->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_window); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        state.invisible = !m_window || !m_window->isVisible();
        return state;
    }
    QString text(QAccessible::Text t) const override
    {
        if (!m_window || t != QAccessible::Name)
            return {};
        return m_window->printedLines().value(m_line).trimmed();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!m_window)
            return {};
        const int height = QFontMetrics(m_window->font()).height();
        const QRect line(0, m_line * height, m_window->width(), height);
        return QRect(m_window->mapToGlobal(line.topLeft()), line.size());
    }

private:
    QPointer<OddsWindow> m_window;
    int m_line; // in printedLines()
};

class OddsAccessible : public QAccessibleWidget
{
public:
    explicit OddsAccessible(OddsWindow *window) : QAccessibleWidget(window, QAccessible::Pane)
    {
        const QStringList &lines = window->printedLines();
        for (int i = 0; i < lines.size(); ++i)
            if (!lines[i].trimmed().isEmpty())
                m_lines << QAccessible::registerAccessibleInterface(new OddsLineAccessible(window, i));
    }
    ~OddsAccessible() override
    {
        for (QAccessible::Id id : std::as_const(m_lines))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return int(m_lines.size()); }
    QAccessibleInterface *child(int index) const override
    {
        return index >= 0 && index < m_lines.size() ? QAccessible::accessibleInterface(m_lines[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (int i = 0; i < m_lines.size(); ++i)
            if (QAccessible::accessibleInterface(m_lines[i]) == child)
                return i;
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (int i = 0; i < m_lines.size(); ++i)
            if (QAccessibleInterface *line = child(i); line && line->rect().contains(x, y))
                return line;
        return nullptr;
    }
    QString text(QAccessible::Text t) const override
    {
        auto *window = static_cast<OddsWindow *>(widget());
        switch (t) {
        case QAccessible::Name:
            return window->windowTitle();
        case QAccessible::Description: {
            QStringList lines;
            for (const QString &line : window->printedLines())
                if (!line.trimmed().isEmpty())
                    lines << line.trimmed();
            return lines.join(QLatin1Char('\n'));
        }
        default:
            return QAccessibleWidget::text(t);
        }
    }

private:
    QList<QAccessible::Id> m_lines;
};

QAccessibleInterface *oddsAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("OddsWindow"))
        if (auto *window = qobject_cast<OddsWindow *>(object))
            return new OddsAccessible(window);
    return nullptr;
}

} // namespace

OddsWindow::OddsWindow(Game game, int selector, QWidget *parent)
    : QWidget(parent), m_game(game)
{
    setObjectName(windowName(game));
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus); // takes the focus when it shows, so it can lose it

    const OddsText odds = oddsText(game, selector);
    setWindowTitle(odds.caption);
    setClientSizeTwips(this, odds.widthTwips, odds.heightTwips);
    m_lines = odds.lines;
    setFont(fittingFont(m_lines, width()));

    const QString text = hint(game);
    onMouseMove(this, [text] { setStatusText(text); });

    if (QMdiArea *mdi = registry().mdiArea())
        connect(mdi, &QMdiArea::subWindowActivated, this, &OddsWindow::subWindowActivated);
}

QString OddsWindow::windowName(Game game) { return rowOf(game).name; }

QString OddsWindow::hint(Game game) { return QString::fromLatin1(rowOf(game).hint); }

bool OddsWindow::event(QEvent *event)
{
    // A click on the title bar focuses the frame: the focus stays here.
    if (event->type() == QEvent::ParentChange)
        if (QMdiSubWindow *frame = WindowRegistry::subWindowOf(this))
            frame->setFocusProxy(this);
    return QWidget::event(event);
}

void OddsWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics metrics(font());
    const int column = figureColumn(m_lines, metrics);
    int baseline = metrics.ascent();
    for (const QString &line : m_lines) {
        if (const std::optional<FigureLine> parts = splitFigureLine(line)) {
            painter.drawText(QPoint(0, baseline), parts->left);
            painter.drawText(QPoint(column, baseline), parts->figure);
        } else if (!line.isEmpty()) {
            painter.drawText(QPoint(0, baseline), line);
        }
        baseline += metrics.height();
    }
}

void OddsWindow::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    // A menu opening over the window, or the whole program losing the focus to
    // another application, takes nothing from it; everything else does.
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason)
        return;
    unloadSelf();
}

bool OddsWindow::focusNextPrevChild(bool)
{
    return true; // no controls: Tab leads nowhere, the focus stays
}

void OddsWindow::subWindowActivated(QMdiSubWindow *active)
{
    // Another child window became the active one (a click on a window without
    // a control that takes the focus).
    if (active && active != WindowRegistry::subWindowOf(this))
        unloadSelf();
}

void OddsWindow::unloadSelf()
{
    if (registry().find(windowName(m_game)) == this)
        registry().unload(this);
}

void registerOddsWindows()
{
    static const bool readable = [] {
        QAccessible::installFactory(oddsAccessible);
        return true;
    }();
    Q_UNUSED(readable);
    WindowOptions options;
    options.kind = WindowKind::Child;
    options.placement = Placement::TopEdgeCentredAcross;
    for (const OddsWindowRow &row : OddsWindowTable) {
        const Game game = row.game;
        registry().registerFactory(row.name, options, [game]() -> QWidget * {
            return new OddsWindow(game, selectorFor(game));
        });
    }
}

OddsWindow *showKenoOdds(int spots)
{
    // An open window stays as it is; a new one is made for this count.
    QWidget *window = registry().show(OddsWindow::windowName(Game::Keno),
                                      [spots] { return new OddsWindow(Game::Keno, spots); });
    return qobject_cast<OddsWindow *>(window);
}
