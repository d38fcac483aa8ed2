#pragma once

#include "tracker/WholeWords.h"
#include "tracker/WinnerGames.h"

#include <QColor>
#include <QString>
#include <QStringView>
#include <QWidget>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;
class TrackerSession;

// ---- Finding and marking, apart from any window ------------------------------------

// The colours of the Find/Highlight panel. Every colour but Black underlines.
enum class HighlightColour { Red, Magenta, Blue, White, Black };

struct HighlightStyle {
    QColor colour;
    bool underline;
};
HighlightStyle highlightStyle(HighlightColour colour);

// Auto Find's marking in a display, as one edit: from index `from` of its
// plain text on, gives every whole-word, case-sensitive match of `word`
// (wholeWordHits) the style, then
// the selection standing at the end once more: the last match, which then
// stands selected, or, with no match, whatever was selected before. The text
// is read once, the document laid out once and the cursor moved at most once.
// Returns the start of the last match, or -1 when there is none.
int markAllInDisplay(QTextEdit *display, const QString &word, int from, HighlightStyle style);

// Gives the display's current selection the style: underline on or off, then
// the colour. A selection of length 0 shows no change.
void applyHighlight(QTextEdit *display, HighlightStyle style);

// ---- The panel ------------------------------------------------------------------------

// A Find/Highlight panel (frmPick3High, frmPick4High, frmPowerHigh,
// frmPick5High, frmPick6High): a modeless MDI child of its tracker with which
// the user marks text in the tracker's listing or in the statistics window's
// report, both reached through the session the tracker hands it. Marks are
// colour and underline only: the text never changes, so they count for no
// unsaved change, and every new listing or report is written without them.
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
    QTextEdit *statsDisplay() const;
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
// alone, a panel is made for the family's open tracker, with its session; with
// no tracker open there is nothing to search and none is made.
void registerFindPanels();
