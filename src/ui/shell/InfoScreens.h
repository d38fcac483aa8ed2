#pragma once

#include "platform/DialogKit.h"

#include <QStringList>
#include <QWidget>

class QLabel;
class QPushButton;
class QTextEdit;
class QTimer;

// The information screens: the welcome screen at start-up, the disclaimer
// (Help > Disclaimer), the about box (Help > About) and the exit screen.
// Each is loaded afresh every time it is shown and keeps nothing between
// showings.

// The copyright notice of the welcome screen and the about box.
extern const QString CopyrightNotice;

// A modal screen without a control box (a ButtonsOnlyDialog): it closes only
// through its own button or timer. Esc and the window manager's close
// (Alt+F4) do nothing; Enter clicks its button.
class FixedScreen : public ButtonsOnlyDialog
{
    Q_OBJECT
public:
    explicit FixedScreen(Qt::WindowFlags flags, QWidget *parent = nullptr);
};

// Welcome screen: centred on the screen, no title bar, no button. Its timer
// closes it after the screen time (services().screenTimeMs).
class frmWelcome : public FixedScreen
{
    Q_OBJECT
public:
    explicit frmWelcome(QWidget *parent = nullptr);

    QLabel *Panel3D3;
    QLabel *Image1;
    QLabel *SSPanel1;
    QLabel *pnlCopyright;
    QTimer *tmrWelcome;

protected:
    void unload() override;
};

// Disclaimer, titled "ATTENTION": the disclaimer text and an OK button.
class frmSplash : public FixedScreen
{
    Q_OBJECT
public:
    explicit frmSplash(QWidget *parent = nullptr);

    // The eight pieces of the disclaimer, in the order they are appended.
    static QStringList disclaimerPieces();

    QTextEdit *txtSplash;
    QPushButton *cmd3dOK;
};

// About box: centred on the screen, no title bar, an OK button.
class frmAbout : public FixedScreen
{
    Q_OBJECT
public:
    explicit frmAbout(QWidget *parent = nullptr);

    QLabel *Picture1;
    QLabel *Panel3D1;
    QLabel *SSPanel1;
    QLabel *pnlCopyright;
    QPushButton *cmdAboutOK;
};

// Exit screen: shown by the main window's unload, centred on the screen, no
// title bar. Its timer ends the program after the screen time.
class frmThanks : public QWidget
{
    Q_OBJECT
public:
    explicit frmThanks(QWidget *parent = nullptr);

    // The credit line under "Good Luck on Your Picks".
    static const QString CreditLine;

    QLabel *pnlThanks1; // "Varnel 96"
    QLabel *pnlThanks2; // "Good Luck on Your Picks"
    QLabel *pnlThanks3; // the credit line
    QTimer *tmrThanks;

protected:
    void closeEvent(QCloseEvent *event) override;
};
