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

    // Controls, named as the program names them (also their objectName).
    QLabel *Panel3D3() const { return m_Panel3D3; }
    QLabel *Image1() const { return m_Image1; }
    QLabel *SSPanel1() const { return m_SSPanel1; }
    QLabel *pnlCopyright() const { return m_pnlCopyright; }
    QTimer *tmrWelcome() const { return m_tmrWelcome; }

protected:
    void unload() override;

private:
    QLabel *m_Panel3D3 = nullptr;
    QLabel *m_Image1 = nullptr;
    QLabel *m_SSPanel1 = nullptr;
    QLabel *m_pnlCopyright = nullptr;
    QTimer *m_tmrWelcome = nullptr;
};

// Disclaimer, titled "ATTENTION": the disclaimer text and an OK button.
class frmSplash : public FixedScreen
{
    Q_OBJECT
public:
    explicit frmSplash(QWidget *parent = nullptr);

    // The eight pieces of the disclaimer, in the order they are appended.
    static QStringList disclaimerPieces();

    // Controls, named as the program names them (also their objectName).
    QTextEdit *txtSplash() const { return m_txtSplash; }
    QPushButton *cmd3dOK() const { return m_cmd3dOK; }

private:
    QTextEdit *m_txtSplash = nullptr;
    QPushButton *m_cmd3dOK = nullptr;
};

// About box: centred on the screen, no title bar, an OK button.
class frmAbout : public FixedScreen
{
    Q_OBJECT
public:
    explicit frmAbout(QWidget *parent = nullptr);

    // Controls, named as the program names them (also their objectName).
    QLabel *Picture1() const { return m_Picture1; }
    QLabel *Panel3D1() const { return m_Panel3D1; }
    QLabel *SSPanel1() const { return m_SSPanel1; }
    QLabel *pnlCopyright() const { return m_pnlCopyright; }
    QPushButton *cmdAboutOK() const { return m_cmdAboutOK; }

private:
    QLabel *m_Picture1 = nullptr;
    QLabel *m_Panel3D1 = nullptr;
    QLabel *m_SSPanel1 = nullptr;
    QLabel *m_pnlCopyright = nullptr;
    QPushButton *m_cmdAboutOK = nullptr;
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

    // Controls, named as the program names them (also their objectName).
    QLabel *pnlThanks1() const { return m_pnlThanks1; } // "Varnel 96"
    QLabel *pnlThanks2() const { return m_pnlThanks2; } // "Good Luck on Your Picks"
    QLabel *pnlThanks3() const { return m_pnlThanks3; } // the credit line
    QTimer *tmrThanks() const { return m_tmrThanks; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QLabel *m_pnlThanks1 = nullptr;
    QLabel *m_pnlThanks2 = nullptr;
    QLabel *m_pnlThanks3 = nullptr;
    QTimer *m_tmrThanks = nullptr;
};
