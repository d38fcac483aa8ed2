#pragma once

#include "tracker/WinnerGames.h"
#include "tracker/WinnerHistory.h"

#include <QDate>
#include <QWidget>

class QLabel;
class QPushButton;
class QTextEdit;
class TrackerSession;
struct TrackerFamily;

// A tracker window (frmPick3Analyzer, frmPick4Stats, frmPowerStats,
// frmPick5Stats, frmPick6Stats): an MDI child that shows its game's winner list
// as the five-column listing and keeps it in step with the history file.
//
// The window holds no data of its own: its session's book is the game's
// WinnerList and the saved copy that tells unsaved changes. The listing is a
// view of the book, redrawn whenever the session says the list changed; the
// Compile caption is a view of whether the statistics window is open. Pick 5
// and Pick 6 take the current variant (Pick5Game, Pick6Game) at every step.
//
// Every unload, by "Return to Game" or at the program's end, asks to save
// when the display differs from the saved copy, then unloads the family's
// statistics window and Find/Highlight panel and shows the generator again
// (not while the program ends). Only the user's No to that question lets
// typed draws go: when the save it asked for fails, or its replace of a file
// changed elsewhere is declined, the window refuses the unload and stays open
// with its draws (a shut-down under way stops there; see WindowRegistry).
// While its history file is read or written (a load or save waiting for another
// copy's lock, say), or a handler of its own runs (one that waits for its
// Add/Remove dialog or a message box), it refuses every close.
class TrackerWindow : public QWidget
{
    Q_OBJECT
public:
    explicit TrackerWindow(WinnerFamily family, QWidget *parent = nullptr);
    ~TrackerWindow() override;

    WinnerFamily family() const { return m_family; }
    const TrackerFamily &spec() const;

    // The listing display (read-only).
    QTextEdit *display() const { return m_display; }
    QPushButton *addRemoveButton() const { return m_add; }
    QPushButton *compileButton() const { return m_compile; }
    QPushButton *findButton() const { return m_find; }
    QPushButton *clearAllButton() const { return m_clear; }
    QPushButton *restoreButton() const { return m_restore; }
    QPushButton *saveButton() const { return m_save; }
    QPushButton *returnButton() const { return m_return; }
    QLabel *modifiedPanel() const { return m_modified; }

    // The current game (Pick 5 / Pick 6: by the variant code) and its list;
    // nullptr for a code outside the family.
    const WinnerGame *currentGame() const;
    WinnerList *currentList() const;

    // The game and what the tracker's windows share.
    TrackerSession *session() const { return m_session; }

    // Redraws the listing of the current game's list: a clean text, free of
    // highlight marks.
    void showListing();

    // The Compile and Find/Highlight clicks.
    void compileStats();
    void showFindPanel();

    // The family's tracker: the open one, or nullptr.
    static TrackerWindow *find(WinnerFamily family);

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    void buildControls();
    void load();
    // Reads or writes the history file (a call of the book) as whileHistoryWaits
    // does; meanwhile the window refuses to close (closeEvent).
    template<typename Call>
    auto withFile(Call &&call);

    void showModified(const WinnerGame &game);
    void setListing(const QString &text);
    void fitListingFont();
    enum class SaveCall { Button, Closing };
    bool saveWinners(const WinnerGame &game, SaveCall call);
    void showCompileCaption(bool statsOpen);
    // What failed: the opening's load, a Restore Entries, a save.
    enum class Failed { Load, Restore, Save };
    void reportFailure(const char *title, const HistoryFileError &error, Failed what, const QString &more = {});

    // Runs `handler` on the button's click, counted while it runs: meanwhile the
    // window refuses to close (closeEvent).
    void onClick(QPushButton *button, void (TrackerWindow::*handler)());
    void addRemoveClicked();
    void clearAllClicked();
    void restoreClicked();
    void saveClicked();

    WinnerFamily m_family;
    TrackerSession *m_session = nullptr;
    QDate m_shownOn; // the date of the listing on view
    QTextEdit *m_display = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_compile = nullptr;
    QPushButton *m_find = nullptr;
    QPushButton *m_clear = nullptr;
    QPushButton *m_restore = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_return = nullptr;
    QLabel *m_modified = nullptr;
    bool m_unloaded = false;
    bool m_closing = false; // the close question, or the save it asked for, is under way
    int m_fileWork = 0;     // loads and saves of the history file under way (withFile)
    int m_handlers = 0;     // its buttons' handlers under way (onClick)
};

// Registers the five trackers with the window registry, and with them the
// windows each tracker opens (Add/Remove dialogs, statistics windows,
// Find/Highlight panels): asked for by name alone, one of those is made with
// the session of the family's open tracker, and none while no tracker of the
// family is open.
void registerTrackerWindows();
