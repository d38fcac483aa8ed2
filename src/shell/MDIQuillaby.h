#pragma once

#include <QMainWindow>
#include <QPointer>

class QAction;
class QLabel;
class QMdiArea;
class QMenu;
class QStatusBar;

// Captions of the main window: set by the loads of the menus, the generator
// windows and the trackers.
inline const QString MenuCaption = QStringLiteral("Varnel 96");
inline const QString NumberGeneratorCaption = QStringLiteral("Varnel 96 (Number Generator)");
inline const QString StatisticTrackerCaption = QStringLiteral("Varnel 96 (Statistic-Tracker)");

// The program's main window: the MDI area that holds the game windows, the
// menu bar with the program-wide switches, the accessories and help, and the
// status bar that shows the hint line (platform/StatusHints.h).
//
// Lucky Number mode is the check mark of mnuConfigNumber and nothing else;
// read it through luckyNumberMode() at the moment of a draw.
class MDIQuillaby : public QMainWindow
{
    Q_OBJECT
public:
    explicit MDIQuillaby(QWidget *parent = nullptr);
    ~MDIQuillaby() override;

    // The one main window, or nullptr when none exists (logic tests).
    static MDIQuillaby *instance();

    // The start-up sequence: full screen, Random Numbers, the welcome screen
    // (modal, waits), the Main Menu, the help file's name; then the window
    // opens maximised.
    void load();

    // The Main Menu's load: enables the items that start disabled.
    void enableMenuItems();

    bool isLuckyNumberMode() const;
    // Puts the check mark on mnuConfigNumber (on) or mnuConfigNormal (off) and
    // takes it off the other.
    void setLuckyNumberMode(bool on);

    QMdiArea *mdiArea() const { return m_mdi; }
    QStatusBar *statusBarWidget() const { return StatusBar; }
    QLabel *statusLabel() const { return m_statusLabel; }

    // Menus and items, named as the program names them (also their objectName).
    QMenu *mnuFile, *mnuConfig, *mnuOptionStatus, *mnuAccessories, *mnuHelp;
    QAction *mnuFileExit;
    QAction *mnuConfigNormal, *mnuConfigNumber;
    QAction *mnuOptionStatusEnabled, *mnuOptionStatusDisabled;
    QAction *mnuOptionCalc, *mnuOptionSep2, *mnuOptionsClock, *mnuOptionSep3, *mnuOptionsWordPad;
    QAction *mnuHelpContents, *mnuHelpDisclaimer, *mnuHelpSep1, *mnuHelpAbout;
    QStatusBar *StatusBar;

    // The failure messages of the three accessories.
    static QString calculatorMessage();
    static QString clockMessage();
    static QString wordPadMessage();

protected:
    // Shut-down: every child unloads first (each runs its own unload), then
    // the exit screen shows; it ends the program after the screen time.
    void closeEvent(QCloseEvent *event) override;

private:
    void mnuConfigNormal_Click();
    void mnuConfigNumber_Click(bool checkedByQt);
    void mnuOptionStatusEnabled_Click();
    void mnuOptionStatusDisabled_Click();
    void startAccessory(const QString &fileName, const QString &failureMessage);
    void mnuHelpContents_Click();
    void mnuHelpDisclaimer_Click();
    void mnuHelpAbout_Click();

    QMdiArea *m_mdi;
    QLabel *m_statusLabel;
    QObject *m_shortcutFilter;
    bool m_unloaded = false;
    static QPointer<MDIQuillaby> s_instance;
};

// Shorthands for the other windows; each does nothing without a main window.
void setMainCaption(const QString &caption);
// Lucky Number mode: the check mark of mnuConfigNumber (false without a main window).
bool luckyNumberMode();
void setLuckyNumberMode(bool on);
// Unloads the main window: the program's shut-down (Exit buttons).
void unloadMainWindow();
