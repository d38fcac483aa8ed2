#include "tracker_windows/StatsWindow.h"

#include "platform/Clock.h"
#include "platform/DialogKit.h"
#include "platform/MessageService.h"
#include "platform/Placement.h"
#include "platform/Services.h"
#include "platform/StatusHints.h"
#include "platform/TextDisplays.h"
#include "platform/WindowRegistry.h"
#include "reports/StatsReports.h"
#include "tracker/FamilyRows.h"
#include "tracker_windows/TextFit.h"
#include "tracker_windows/TrackerFamilies.h"
#include "tracker_windows/TextMarks.h"
#include "tracker_windows/TrackerSession.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHash>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>

#include <algorithm>
#include <cmath>

namespace {

// What differs between the five statistics windows. Sizes in twips: the
// window's inner size and its report box's (at 60, 60).
struct StatsWindowRow {
    WinnerFamily family;
    const char *boxName;
    const char *caption; // the design caption; Pick 5 and Pick 6 take the report's
    QSize size;
    QSize box;
    bool horizontalBar; // every box has a vertical scroll bar
};

const StatsWindowRow StatsWindowTable[] = {
    {.family = WinnerFamily::Pick3, .boxName = "rtxtPick3PS", .caption = "Pick 3 Stats",
     .size = {4455, 3630}, .box = {4335, 3495}, .horizontalBar = false},
    {.family = WinnerFamily::Pick4, .boxName = "rtxtPick4PS", .caption = "Pick 4 Stats",
     .size = {5055, 3645}, .box = {4935, 3495}, .horizontalBar = true},
    {.family = WinnerFamily::Power, .boxName = "rtxtPowerPS", .caption = "PowerBall Stats",
     .size = {6030, 6570}, .box = {5895, 6435}, .horizontalBar = true},
    {.family = WinnerFamily::Pick5, .boxName = "rtxtPick5PS", .caption = "",
     .size = {4875, 5730}, .box = {4755, 5595}, .horizontalBar = true},
    {.family = WinnerFamily::Pick6, .boxName = "rtxtPick6PS", .caption = "",
     .size = {4875, 6915}, .box = {4755, 6795}, .horizontalBar = true},
};

const StatsWindowRow &rowOf(WinnerFamily family)
{
    return familyRow(StatsWindowTable, family);
}

// The report's face: the stand-in for MS Sans Serif at 8.5 points, in which
// the report's runs of blanks line its columns up.
constexpr qreal ReportPoints = 8.5;
// The stand-in runs wider than the face the windows were sized for: a report
// is narrowed (down to NarrowestReportStretch) until its widest line fits the
// box. Its columns stay in line: blanks and digits narrow alike.
// Pixels the widest line (the right-hand column headings) leaves free before
// the box's right edge, so that no heading touches it.
constexpr int RightMargin = 4;

// The report's font for a box of `room` pixels (the width its lines may take)
// and `height` pixels (the height they may take before a scroll bar comes):
// the widest stretch that fits. Only the lines that can be the widest are
// measured; a report whose candidate lines were fitted before in this run
// takes the stretch found then.
QFont reportFont(const QStringList &lines, int room, int height, int scrollBarWidth)
{
    QFont font = sansFont(ReportPoints);
    font.setKerning(false); // "11" and "7." kern in the stand-in: the columns would not line up
    const QStringList candidates = widestCandidates(lines, font);
    const QString key = QStringLiteral("%1/%2/%3/%4/%5\n")
                            .arg(font.key())
                            .arg(room)
                            .arg(height)
                            .arg(scrollBarWidth)
                            .arg(lines.size())
                        + widthKey(candidates, font);
    static QHash<QString, int> fitted;
    auto it = fitted.constFind(key);
    if (it == fitted.constEnd())
        it = fitted.insert(key, fittedReportStretch(candidates, lines.size(), font, room, height, scrollBarWidth));
    font.setStretch(*it);
    return font;
}

} // namespace

StatsWindow::StatsWindow(WinnerFamily family, TrackerSession &session, QWidget *parent)
    : QWidget(parent)
    , m_family(family)
    , m_session(session)
{
    const StatsWindowRow &row = rowOf(family);
    setObjectName(nameOf(family));
    setWindowTitle(QString::fromLatin1(row.caption));
    setClientSizeTwips(this, row.size.width(), row.size.height());
    setHintClears(this);

    // Black on white whatever the desktop's colours: a White mark of the Find
    // panel hides text and a Black one restores it.
    m_box = Kit::textDisplay(this, {.name = QString::fromLatin1(row.boxName),
                                    .untitled = QStringLiteral("Stats"),
                                    .twips = QRect(QPoint(60, 60), row.box),
                                    .font = sansFont(ReportPoints),
                                    .blackOnWhite = true,
                                    .hint = QString::fromLatin1(BoxHint),
                                    .copyMessage = QString::fromLatin1(CopyMessage)});
    m_box->setUndoRedoEnabled(false); // marks and reports are not for undoing
    m_box->document()->setDocumentMargin(2); // the narrow margin of a rich text box: every row shows
    m_box->setHorizontalScrollBarPolicy(row.horizontalBar ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    m_box->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFocusProxy(m_box);

    // The load tells the session the window is open; its reports, and the
    // Find/Highlight panel's requests for the report, come from there.
    m_session.setStatsOpen(true);
    connect(&m_session, &TrackerSession::reportReady, this, &StatsWindow::setReport);
    connect(&m_session, &TrackerSession::markAllRequested, this,
            [this](SessionText text, const QString &word, int from, HighlightStyle style) {
                if (text == SessionText::Report)
                    markAllInDisplay(m_box, word, from, style);
            });
    connect(&m_session, &TrackerSession::markSelectionRequested, this, [this](SessionText text, HighlightStyle style) {
        if (text == SessionText::Report)
            applyHighlight(m_box, style);
    });
    connect(&m_session, &TrackerSession::textFocusRequested, this, [this](SessionText text) {
        if (text == SessionText::Report)
            m_box->setFocus();
    });
}

const QString &StatsWindow::nameOf(WinnerFamily family)
{
    return trackerFamily(family).statsName;
}

QSize StatsWindow::designSize(WinnerFamily family)
{
    return rowOf(family).size;
}

QSize StatsWindow::boxSize(WinnerFamily family)
{
    return rowOf(family).box;
}

StatsWindow *StatsWindow::find(WinnerFamily family)
{
    return registry().find<StatsWindow>(nameOf(family));
}

void StatsWindow::setReport(const StatsReport &report)
{
    if (!report.caption.isEmpty())
        setWindowTitle(report.caption);
    // The widest line fits the box where the stand-in allows it.
    const int margins = 2 * int(std::ceil(m_box->document()->documentMargin()));
    const QRect room = m_box->contentsRect();
    m_box->setFont(reportFont(report.text.split(QLatin1Char('\n')), room.width() - margins - RightMargin,
                              room.height() - margins, m_box->verticalScrollBar()->sizeHint().width()));
    // document()->setPlainText: the new text keeps no format of an earlier mark.
    m_box->document()->setPlainText(report.text);
}

void StatsWindow::closeEvent(QCloseEvent *e)
{
    if (!m_unloaded) {
        m_unloaded = true;
        clearStatus();
        // Also on a tracker that is closing: it is still there while it
        // unloads this window.
        m_session.setStatsOpen(false);
        // Closed by its close box: the registry forgets it now, so the next
        // Compile click opens a fresh window.
        registry().unload(this);
    }
    QWidget::closeEvent(e);
}

void registerStatsWindows(const OpenSession &sessionOf)
{
    WindowRegistry &r = registry();
    for (const StatsWindowRow &row : StatsWindowTable) {
        const WinnerFamily family = row.family;
        r.registerFactory(StatsWindow::nameOf(family), {.placement = Placement::LeftEdgeCentredDown, .closeBox = true},
                          [family, sessionOf]() -> QWidget * {
                              TrackerSession *session = sessionOf(family);
                              return session ? new StatsWindow(family, *session) : nullptr;
                          });
    }
}
