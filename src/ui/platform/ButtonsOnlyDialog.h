#pragma once

#include <QDialog>

#include <functional>

class QPushButton;

// ---------------------------------------------------------------------------
// ButtonsOnlyDialog: a dialog without a control box. It closes only through
// its own buttons (or its own timer) and through the window registry's unload:
//   - Esc does nothing; neither does the window manager's close (Alt+F4) nor
//     any other close() that is not an unload.
//   - Enter clicks the focused push button; anywhere else it clicks the
//     dialog's Enter button (setEnterButton), if it has one. Either way once:
//     the dialog handles Enter itself and no button is an auto-default
//     button, so Qt's own default-button handling never clicks a second time.
//     The button Enter would click, and only that one, looks like the default
//     button: the focused push button, else the Enter button. Build the
//     buttons with Kit::button() (platform/DialogKit.h).
//   - leave() is the buttons' way out: it unloads the dialog. Actions
//     connected with onClick() never run once the dialog is leaving.
//   - unload() runs once, when the dialog really closes (leave(), the
//     registry's unload, the program's shut-down).
//   - It is modal, and never minimised: a window manager's minimise shows it
//     again (refuseMinimise in platform/FramelessWindows.h). A dialog with a
//     caption but no control box draws its own title bar (drawOwnTitleBar in
//     platform/TitleBars.h), so that a window manager draws no buttons on it.
// ---------------------------------------------------------------------------
class ButtonsOnlyDialog : public QDialog
{
    Q_OBJECT
public:
    // Leaving: a dialog has left once leave() or the unload has begun.
    bool isLeaving() const { return m_leaving; }

    // The button Enter clicks while the focus is not on a push button; it is
    // drawn as the default button.
    void setEnterButton(QPushButton *button);

public slots:
    // Esc: a dialog without a control box is not cancelled by a key.
    void reject() override {}

protected:
    ButtonsOnlyDialog(QWidget *parent, Qt::WindowFlags flags);

    // Runs `action` when the button is clicked, unless the dialog is leaving.
    void onClick(QPushButton *button, std::function<void()> action);

    // Closes the dialog: through the window registry when it holds the
    // dialog (which then forgets and deletes it), else by closing it.
    void leave();

    // The dialog's unload handling; runs once, as the dialog closes.
    virtual void unload() {}

    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void showDefaultLook();

    QPushButton *m_enterButton = nullptr;
    bool m_leaving = false;
    bool m_unloaded = false;
};
