#pragma once

#include "tracker/WinnerGames.h"

#include <QColor>
#include <QPointer>
#include <QString>
#include <QStringView>
#include <QWidget>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;
class TrackerWindow;

// ---- Finding and marking, apart from any window ------------------------------------

// The colours of the Find/Highlight panel. Every colour but Black underlines.
enum class HighlightColour { Red, Magenta, Blue, White, Black };

struct HighlightStyle {
    QColor colour;
    bool underline;
};
HighlightStyle highlightStyle(HighlightColour colour);

// The first index at or after `from` where `word` stands in `text` as a whole
// word, with the same upper and lower case: the match cuts no word of the text
// in two (where a letter or digit of its own begins or ends it, the text has
// no letter or digit right before or after it). -1 when there is none, and for
// an empty word.
int findWholeWord(QStringView text, QStringView word, int from);

// Auto Find's marking in a display, as one edit: from index `from` of its
// plain text on, gives every whole-word, case-sensitive match of `word` (each
// found from one character after the start of the one before) the style, then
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
// report. Marks are colour and underline only: the text never changes, so
// they count for no unsaved change, and every new listing or report is
// written without them.
class FindPanel : public QWidget
{
    Q_OBJECT
public:
    explicit FindPanel(WinnerFamily family, QWidget *parent = nullptr);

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

    static constexpr const char *RefreshStats = "Refresh Stats";

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    void statsToggled(bool checked);
    bool statsOpen() const;
    QTextEdit *statsDisplay() const;
    HighlightStyle chosenStyle() const;

    WinnerFamily m_family;
    QPointer<TrackerWindow> m_trackerWindow;
    QLineEdit *m_findBox = nullptr;
    QGroupBox *m_colourFrame = nullptr;
    QGroupBox *m_placeFrame = nullptr;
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
    // The start of the last match (-1 after a Find that found nothing) and the
    // index the next Find starts at; both 0 between searches.
    int m_findPos = 0;
    int m_findStart = 0;
    bool m_unloaded = false;
};

// Click of a tracker's Find/Highlight button: shows the family's panel (a new
// one with Red, Tracker and an empty find box holding the focus; an open one
// as the user left it) in front, with the focus.
void showFindPanel(TrackerWindow &tracker);

// Registers the five panels (Child, TopEdgeCentredAcross).
void registerFindPanels();
