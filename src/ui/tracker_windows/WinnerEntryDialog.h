#pragma once

#include "platform/DialogKit.h"
#include "tracker/WinnerGames.h"
#include "tracker_windows/TrackerSession.h"

#include <QPointer>

class QLabel;
class QLineEdit;
class QPushButton;

// A winner Add/Remove dialog (frmPick3StatEntry, frmPick4StatEntry,
// frmPowerStatEntry, frmPick5StatEntry, frmPick6StatEntry), shown modally by
// its tracker's "Add/Remove" button, which hands it the tracker's session.
// "Add" (or Enter, once) has the session test the typed draw and store it in
// the book, making room in a full list; "Remove First" and "Remove Last" take
// the oldest or newest draw out. The tracker follows the session's
// listChanged and redraws. Only Add ever stores the box's text: what is typed
// and not added is dropped when the dialog closes.
//
// It closes through "Close" or its title bar's close box; Esc does nothing.
class WinnerEntryDialog : public ButtonsOnlyDialog
{
    Q_OBJECT
public:
    // `session`: the session of the tracker that opens the dialog.
    WinnerEntryDialog(WinnerFamily family, TrackerSession &session, QWidget *parent = nullptr);

    WinnerFamily family() const { return m_family; }

    QLineEdit *entryBox() const { return m_box; }
    QPushButton *addButton() const { return m_add; }
    QPushButton *removeFirstButton() const { return m_removeFirst; }
    QPushButton *removeLastButton() const { return m_removeLast; }
    QPushButton *closeButton() const { return m_close; }

    static constexpr const char *NoteCaption = "Include a \"0\" in front of single digits";

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void add();
    void removeFirst();
    void removeLast();

    WinnerFamily m_family;
    QPointer<TrackerSession> m_session; // the tracker's: it closes this dialog as it closes
    QLineEdit *m_box = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_removeFirst = nullptr;
    QPushButton *m_removeLast = nullptr;
    QPushButton *m_close = nullptr;
};

// Registers the five Add/Remove dialogs with the window registry. Asked for by
// name alone, a dialog is made with the session of the family's open tracker
// (`sessionOf`); with no tracker open there is no list to edit and none is
// made.
void registerWinnerEntryDialogs(const OpenSession &sessionOf);
