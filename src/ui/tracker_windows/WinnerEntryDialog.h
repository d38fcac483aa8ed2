#pragma once

#include "platform/DialogKit.h"
#include "tracker/WinnerEdits.h"
#include "tracker/WinnerGames.h"

#include <QPointer>

class QLabel;
class QLineEdit;
class QPushButton;
class TrackerSession;

// A winner Add/Remove dialog (frmPick3StatEntry, frmPick4StatEntry,
// frmPowerStatEntry, frmPick5StatEntry, frmPick6StatEntry), shown modally by
// its tracker's "Add/Remove" button. "Add" (or Enter, once) tests the typed
// draw, makes room in a full list and has the tracker store it and redraw;
// "Remove First" and "Remove Last" take the oldest or newest draw out. Only
// Add ever stores the box's text: what is typed and not added is dropped when
// the dialog closes.
//
// It closes through "Close" or its title bar's close box; Esc does nothing.
class WinnerEntryDialog : public ButtonsOnlyDialog
{
    Q_OBJECT
public:
    // `session`: the open tracker's (nullptr: the buttons edit nothing).
    WinnerEntryDialog(WinnerFamily family, TrackerSession *session, QWidget *parent = nullptr);

    WinnerFamily family() const { return m_family; }

    QLineEdit *entryBox() const { return m_box; }
    QPushButton *addButton() const { return m_add; }
    QPushButton *removeFirstButton() const { return m_removeFirst; }
    QPushButton *removeLastButton() const { return m_removeLast; }
    QPushButton *closeButton() const { return m_close; }

    static constexpr const char *EmptyMessage = EntryTexts::EmptyMessage;
    static constexpr const char *EmptyTitle = EntryTexts::EmptyTitle;
    static constexpr const char *EntryErrorTitle = EntryTexts::EntryErrorTitle;
    static constexpr const char *DigitsMessage = EntryTexts::DigitsMessage;
    static constexpr const char *NoteCaption = "Include a \"0\" in front of single digits";

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void add();
    void removeFirst();
    void removeLast();

    WinnerFamily m_family;
    QPointer<TrackerSession> m_session;
    QLineEdit *m_box = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_removeFirst = nullptr;
    QPushButton *m_removeLast = nullptr;
    QPushButton *m_close = nullptr;
};

// Registers the five Add/Remove dialogs with the window registry.
void registerWinnerEntryDialogs();
