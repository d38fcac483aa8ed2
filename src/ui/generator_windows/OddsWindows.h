#pragma once

#include "engine/OddsText.h"

#include <QStringList>
#include <QWidget>

class QMdiSubWindow;

// The odds window of a fixed game: frmPick3odds, frmPick4Odds, frmPick5Odds,
// frmPick6Odds, frmPowerOdds, frmKenoOdds (their registry names and object
// names). One class serves all six; the lines, caption and size come from
// oddsText().
//
// The window prints its lines on its own surface (and prints them again
// whenever it is uncovered), each line's figure ("1000 to 1") at one x for
// the whole window (the widest text before a figure and the blanks after
// it), writes its hint when the mouse moves over it, and unloads itself as
// soon as it loses the focus. A screen reader gets the caption as its name
// and the printed lines, one a line, as its description and as its children
// (static texts). Open one through the window registry:
// registry().show(WindowNames::Pick3Odds) and so on.
//
// Pick 5 and Pick 6 take the variant in force (ProgramState Pick5Game,
// Pick6Game) when the window loads. Keno takes the spot count the Keno window
// hands over (showKenoOdds(spots), as its odds button does); loaded by its
// name alone, it takes the open Keno window's count (GeneratorWindow::
// spotCount()), else 1.
class OddsWindow : public QWidget
{
    Q_OBJECT
public:
    // Loads the window: caption, size and lines for the game and selector
    // (variant code or spot count, as oddsText() takes it).
    OddsWindow(Game game, int selector, QWidget *parent = nullptr);

    Game game() const { return m_game; }
    // The lines the window prints, one per text line, blanks included: the
    // text as it stands, whatever x its figures are painted at.
    const QStringList &printedLines() const { return m_lines; }

    // The registry name of a game's odds window ("frmPick3odds", ...).
    static QString windowName(Game game);
    // The status-bar hint of a game's odds window.
    static QString hint(Game game);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void subWindowActivated(QMdiSubWindow *active);
    void unloadSelf();

    Game m_game;
    QStringList m_lines;
};

// Registers the six odds windows' factories with the window registry.
void registerOddsWindows();

// Shows frmKenoOdds for the given spot count (1 to 10), whatever the spots bar
// reads. Returns the window (nullptr during shut-down).
OddsWindow *showKenoOdds(int spots);
