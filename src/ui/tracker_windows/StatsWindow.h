#pragma once

#include "tracker/WinnerGames.h"
#include "tracker_windows/TrackerSession.h"

#include <QSize>
#include <QWidget>

class QTextEdit;
struct StatsReport;

// A statistics window (frmPick3PrintStats, frmPick4PrintStats,
// frmPowerPrintStats, frmPick5PrintStats, frmPick6PrintStats): an MDI child
// with a close box whose one control, the report box, shows the frequency
// report its tracker's Compile button writes, handed over by the tracker's
// session. A right mouse press on the box copies the whole report to the
// clipboard.
//
// The tracker opens it and hands it its session. The window's load tells the
// session the statistics are open; its unload (close box, the tracker's close,
// the program's end) tells it they are closed. While open it answers the
// session's Find/Highlight requests for the report on its own report box. The
// tracker unloads it before the session goes.
class StatsWindow : public QWidget
{
    Q_OBJECT
public:
    // `session`: the session of the tracker that opens the window.
    StatsWindow(WinnerFamily family, TrackerSession &session, QWidget *parent = nullptr);

    WinnerFamily family() const { return m_family; }
    QTextEdit *reportBox() const { return m_box; }

    // Writes a report: the caption it brings (Pick 5, Pick 6), then its text
    // whole, free of any mark of the Find panel.
    void setReport(const StatsReport &report);

    // The family's open window, or nullptr.
    static StatsWindow *find(WinnerFamily family);

    // The window's registry name and its inner size and report box size in twips.
    static const QString &nameOf(WinnerFamily family);
    static QSize designSize(WinnerFamily family);
    static QSize boxSize(WinnerFamily family);

    static constexpr const char *CopyMessage = " A copy of the statistics was placed on the clipboard.";
    static constexpr const char *BoxHint = "Right click this part of the Stat window to copy the contents to the clipboard";

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    WinnerFamily m_family;
    TrackerSession &m_session;
    QTextEdit *m_box = nullptr;
    bool m_unloaded = false;
};

// Registers the five statistics windows with the window registry. Asked for by
// name alone, a window is made with the session of the family's open tracker
// (`sessionOf`); with no tracker open there is nothing to show and none is
// made.
void registerStatsWindows(const OpenSession &sessionOf);
