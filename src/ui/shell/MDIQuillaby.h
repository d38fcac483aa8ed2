#pragma once

#include <QMainWindow>

class QAction;
class QLabel;
class QMdiArea;
class QMenu;
class QStatusBar;

// The program's main window: the MDI area that holds the game windows, the
// menu bar with the program-wide switches, the accessories and help, and the
// status bar that shows the hint line (platform/StatusHints.h).
//
// Its menus and items are its own (private, built in createMenus() from one
// table); each has the program's name for it as its objectName ("mnuFileExit",
// ...). No other window calls it: it listens. The registry's windowLoaded
// gives its caption and, from the Main Menu's first load on, makes the items
// that start disabled usable; ProgramEvents tells it of Lucky Number mode
// (kept in ProgramState's LuckyNumberMode, which the Configure menu's check
// marks show) and of the Exit buttons, and the platform's EndSignals of an end
// signal (SIGTERM, SIGHUP, SIGINT), which it takes as the File menu's Exit.
// updateMenus() draws all of it.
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

    // What the Main Menu's load does to the menus: the items that start
    // disabled become usable.
    void enableMenuItems();

    QMdiArea *mdiArea() const { return m_mdi; }
    QLabel *statusLabel() const { return m_statusLabel; }

    // The failure messages of the three accessories.
    static QString calculatorMessage();
    static QString clockMessage();
    static QString wordPadMessage();

protected:
    // Shut-down: every child unloads first (each runs its own unload), then
    // the exit screen shows; it ends the program after the screen time. A
    // tracker that keeps its draws (its save at close failed or was declined)
    // stops the shut-down: the main window stays, and a later Exit starts it
    // again.
    void closeEvent(QCloseEvent *event) override;
    // The moments a waiting end signal's Exit may come: the window shows, or
    // the last modal window that blocked it closes (WindowUnblocked).
    bool event(QEvent *event) override;

private:
    // When an item can be used, and which check mark it shows.
    enum class Use { Always, AfterMainMenu };
    enum class Mark { None, RandomMode, LuckyMode, StatusShown, StatusHidden };
    struct Item {
        QAction *action;
        Use use;
        Mark mark;
    };

    void createMenus();
    void createStatusBar();
    void windowLoaded(const QString &name);
    void luckyNumberModeChanged();
    // The caption, the enabled items and the check marks, from what the main
    // window has heard and from ProgramState.
    void updateMenus();
    void mnuConfigNormal_Click();
    void mnuConfigNumber_Click();
    void mnuOptionStatusEnabled_Click();
    void mnuOptionStatusDisabled_Click();
    void startAccessory(const QString &fileName, const QString &failureMessage);
    void mnuHelpContents_Click();
    void mnuHelpDisclaimer_Click();
    void mnuHelpAbout_Click();
    // An end signal: the File menu's Exit, at once or once it may run.
    void endSignalArrived();
    void exitIfEndPending();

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
    QList<Item> m_items;
    QString m_caption;
    bool m_menusEnabled = false; // the Main Menu has loaded
    bool m_modeShown = false;    // the marks of the mode show once a mode is set
    bool m_statusShown = true;
    bool m_unloaded = false;
    bool m_endPending = false; // an end signal waits for its Exit
};
