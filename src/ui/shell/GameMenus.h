#pragma once

#include "state/Games.h"

#include <QWidget>

class QPushButton;
class QRadioButton;

// The Main Menu and the Pick 5 / Pick 6 sub menus: child windows of the main
// window, centred on it. Leaving one unloads it (never hides it) and then
// shows the next window; every click that leaves clears the status line at
// the end.

class frmOpeningChoices : public QWidget
{
    Q_OBJECT
public:
    explicit frmOpeningChoices(QWidget *parent = nullptr);

    // Controls, named as the program names them (also their objectName).
    QRadioButton *optChoicePick3() const { return m_optChoicePick3; }
    QRadioButton *optChoicePick4() const { return m_optChoicePick4; }
    QRadioButton *optChoicePick5() const { return m_optChoicePick5; }
    QRadioButton *optChoiceCash() const { return m_optChoiceCash; }
    QRadioButton *optChoicePower() const { return m_optChoicePower; }
    QRadioButton *optChoiceKeno() const { return m_optChoiceKeno; }
    QRadioButton *optChoiceCustom() const { return m_optChoiceCustom; }
    QPushButton *cmdChoiceQuit() const { return m_cmdChoiceQuit; }

private:
    QRadioButton *m_optChoicePick3 = nullptr;
    QRadioButton *m_optChoicePick4 = nullptr;
    QRadioButton *m_optChoicePick5 = nullptr;
    QRadioButton *m_optChoiceCash = nullptr;
    QRadioButton *m_optChoicePower = nullptr;
    QRadioButton *m_optChoiceKeno = nullptr;
    QRadioButton *m_optChoiceCustom = nullptr;

    QPushButton *m_cmdChoiceQuit = nullptr;

    // Unloads the Main Menu and shows `target` (a child window).
    void choose(const QString &target);
    void chooseCustom();
};

// One sub menu window for both games, driven by the variant table.
class GameSubMenu : public QWidget
{
    Q_OBJECT
public:
    explicit GameSubMenu(Game game, QWidget *parent = nullptr);

    Game game() const { return m_game; }
    QList<QRadioButton *> options() const { return m_options; }
    QPushButton *mainMenuButton() const { return m_mainMenu; }
    QPushButton *quitButton() const { return m_quit; }

private:
    // The option of `code` has become checked: stores the code, opens the game.
    void optionChosen(int code);
    void toMainMenu();

    Game m_game;
    QList<QRadioButton *> m_options;
    QPushButton *m_mainMenu;
    QPushButton *m_quit;
};

class frmPick5Menu : public GameSubMenu
{
    Q_OBJECT
public:
    explicit frmPick5Menu(QWidget *parent = nullptr) : GameSubMenu(Game::Pick5, parent) {}
};

class frmPick6Menu : public GameSubMenu
{
    Q_OBJECT
public:
    explicit frmPick6Menu(QWidget *parent = nullptr) : GameSubMenu(Game::Pick6, parent) {}
};
