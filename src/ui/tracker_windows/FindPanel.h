#pragma once

#include "tracker/WholeWords.h"
#include "tracker/WinnerGames.h"
#include "tracker_windows/TextMarks.h"
#include "tracker_windows/TrackerSession.h"

#include <QString>
#include <QWidget>

class QLineEdit;
class QPushButton;
class QRadioButton;

// A Find/Highlight panel (frmPick3High, frmPick4High, frmPowerHigh,
// frmPick5High, frmPick6High): a modeless MDI child of its tracker with which
// the user marks text in the tracker's listing or in the statistics window's
// report. It asks the session the tracker hands it (TrackerSession::markAll,
// markSelection), and the window that shows the text marks its own box; the
// window searched is brought forward by its registry name. Marks are colour
// and underline only: the text never changes, so they count for no unsaved
// change, and every new listing or report is written without them.
class FindPanel : public QWidget
{
    Q_OBJECT
public:
    // `session`: the session of the tracker that opens the panel (and unloads
    // it before the session goes).
    FindPanel(WinnerFamily family, TrackerSession &session, QWidget *parent = nullptr);

    WinnerFamily family() const { return m_family; }

    QLineEdit *findBox() const { return m_findBox; }
    QRadioButton *colourOption(HighlightColour colour) const;
    QRadioButton *trackerOption() const { return m_tracker; }
    QRadioButton *statsOption() const { return m_stats; }
    QPushButton *autoFindButton() const { return m_autoFind; }
    QPushButton *highlightButton() const { return m_highlight; }
    QPushButton *closeButton() const { return m_close; }

    // The panel's handlers, as its buttons (and Enter in the find box) run them.
    void autoFind();
    void manualHighlight();

    // The family's panel: the open one, or nullptr.
    static FindPanel *find(WinnerFamily family);
    static const QString &nameOf(WinnerFamily family);

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    void statsToggled(bool checked);
    bool statsOpen() const;
    HighlightStyle chosenStyle() const;

    WinnerFamily m_family;
    TrackerSession &m_session;
    QLineEdit *m_findBox = nullptr;
    QRadioButton *m_red = nullptr;
    QRadioButton *m_magenta = nullptr;
    QRadioButton *m_blue = nullptr;
    QRadioButton *m_white = nullptr;
    QRadioButton *m_black = nullptr;
    QRadioButton *m_tracker = nullptr;
    QRadioButton *m_stats = nullptr;
    QPushButton *m_autoFind = nullptr;
    QPushButton *m_highlight = nullptr;
    QPushButton *m_close = nullptr;
    bool m_unloaded = false;
};

// Registers the five panels (Child, TopEdgeCentredAcross). Asked for by name
// alone, a panel is made with the session of the family's open tracker
// (`sessionOf`); with no tracker open there is nothing to search and none is
// made.
void registerFindPanels(const OpenSession &sessionOf);
