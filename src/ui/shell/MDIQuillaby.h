#pragma once

#include <QMainWindow>

class QAction;
class QLabel;
class QMdiArea;
class QMenu;
class QStatusBar;

// Captions of the main window: set by the loads of the menus, the generator
// windows and the trackers.
extern const QString MenuCaption;
extern const QString NumberGeneratorCaption;
extern const QString StatisticTrackerCaption;

// The program's main window: the MDI area that holds the game windows, the
// menu bar with the program-wide switches, the accessories and help, and the
// status bar that shows the hint line (platform/StatusHints.h).
//
// Its menus and items are its own (private, built in createMenus()); each has
// the program's name for it as its objectName ("mnuFileExit", ...). Other
// windows reach the main window only through the shorthands below.
//
// Lucky Number mode lives in ProgramState (LuckyNumberMode): a draw reads it
// there, and the Configure menu's check marks show it.
class MDIQuillaby : public QMainWindow
{
    Q_OBJECT
public:
    explicit MDIQuillaby(QWidget *parent = nullptr);
    ~MDIQuillaby() override;

    // The start-up sequence: full screen, Random Numbers, the welcome screen
    // (modal, waits), the Main Menu, the help file's name; then the window
    // opens maximised.
    void load();

    // The Main Menu's load: enables the items that start disabled.
    void enableMenuItems();

    // Puts the check marks of Random Numbers and Lucky Number on the mode
    // ProgramState holds.
    void showLuckyNumberMode();

    QMdiArea *mdiArea() const { return m_mdi; }
    QLabel *statusLabel() const { return m_statusLabel; }

    // The failure messages of the three accessories.
    static QString calculatorMessage();
    static QString clockMessage();
    static QString wordPadMessage();

protected:
    // Shut-down: every child unloads first (each runs its own unload), then
    // the exit screen shows; it ends the program after the screen time.
    void closeEvent(QCloseEvent *event) override;

private:
    void createMenus();
    void createStatusBar();
    void mnuConfigNormal_Click();
    void mnuConfigNumber_Click();
    void mnuOptionStatusEnabled_Click();
    void mnuOptionStatusDisabled_Click();
    void startAccessory(const QString &fileName, const QString &failureMessage);
    void mnuHelpContents_Click();
    void mnuHelpDisclaimer_Click();
    void mnuHelpAbout_Click();

    // Menus and items, named as the program names them (also their objectName).
    QMenu *mnuFile, *mnuConfig, *mnuOptionStatus, *mnuAccessories, *mnuHelp;
    QAction *mnuFileExit;
    QAction *mnuConfigNormal, *mnuConfigNumber;
    QAction *mnuOptionStatusEnabled, *mnuOptionStatusDisabled;
    QAction *mnuOptionCalc, *mnuOptionSep2, *mnuOptionsClock, *mnuOptionSep3, *mnuOptionsWordPad;
    QAction *mnuHelpContents, *mnuHelpDisclaimer, *mnuHelpSep1, *mnuHelpAbout;
    QStatusBar *StatusBar;

    QMdiArea *m_mdi;
    QLabel *m_statusLabel;
    QObject *m_shortcutFilter;
    bool m_unloaded = false;
};

// Shorthands for the other windows; each does nothing to a main window when
// there is none (logic tests).
void setMainCaption(const QString &caption);
// The Main Menu's load: the main window's menu items that start disabled
// become usable.
void enableMainMenuItems();
// Lucky Number mode: sets ProgramState's LuckyNumberMode and shows it in the
// main window's menu.
void setLuckyNumberMode(bool on);
// Unloads the main window: the program's shut-down (Exit buttons).
void unloadMainWindow();
