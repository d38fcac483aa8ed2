#pragma once

#include "tracker/WinnerGames.h"

#include <QPointer>
#include <QSize>
#include <QWidget>

class QTextEdit;
class TrackerWindow;
struct StatsReport;

// A statistics window (frmPick3PrintStats, frmPick4PrintStats,
// frmPowerPrintStats, frmPick5PrintStats, frmPick6PrintStats): an MDI child
// with a close box whose one control, the report box, shows the frequency
// report its tracker's Compile button writes. A right mouse press on the box
// copies the whole report to the clipboard.
//
// Whether the window is open is told by the caption of its tracker's Compile
// button alone: the window's load sets it to "Refresh Stats", its unload (close
// box, the tracker's close, the program's end) back to "Compile Stats".
class StatsWindow : public QWidget
{
    Q_OBJECT
public:
    explicit StatsWindow(WinnerFamily family, QWidget *parent = nullptr);

    WinnerFamily family() const { return m_family; }
    QTextEdit *reportBox() const { return m_box; }

    // Writes a report: the caption it brings (Pick 5, Pick 6), then its text
    // whole, free of any mark of the Find panel.
    void setReport(const StatsReport &report);

    // The family's window: open(), loading it when it is not open, and shown
    // with its close box; find(), the open one or nullptr.
    static StatsWindow *open(WinnerFamily family);
    static StatsWindow *find(WinnerFamily family);

    // The window's registry name and its inner size and report box size in twips.
    static const QString &nameOf(WinnerFamily family);
    static QSize designSize(WinnerFamily family);
    static QSize boxSize(WinnerFamily family);

    static constexpr const char *CompileStats = "Compile Stats";
    static constexpr const char *RefreshStats = "Refresh Stats";
    static constexpr const char *NoEntriesTitle = "Whoops";
    static constexpr const char *NoEntriesMessage =
        "You have to enter at least 1 combination in order to get the stat info. Click on \"Add/Remove\" to do so.";
    static constexpr const char *CopyMessage = " A copy of the statistics was placed on the clipboard.";
    static constexpr const char *BoxHint = "Right click this part of the Stat window to copy the contents to the clipboard";

protected:
    void closeEvent(QCloseEvent *e) override;

private:

    WinnerFamily m_family;
    QTextEdit *m_box = nullptr;
    QPointer<TrackerWindow> m_tracker; // the tracker whose Compile button tells the window is open
    bool m_unloaded = false;
};

// Click of a tracker's Compile button ("Compile Stats" / "Refresh Stats"):
// with at least one draw in the current game's list, opens the family's
// statistics window when the caption says it is closed, writes the game's
// report into it and gives it the focus; with none, says "Whoops" and changes
// nothing. A Pick 5 or Pick 6 code outside its family does nothing.
void CompileStatsClick(TrackerWindow &tracker);

// Registers the five statistics windows and the five Find/Highlight panels
// with the window registry.
void registerStatsAndFindWindows();
