#pragma once

#include "state/Games.h"
#include "state/ProgramState.h"

#include <QString>

#include <array>
#include <span>

struct GameVariant;

// The five families of tracked games (Pick3, Pick4, Power, Pick5, Pick6: every
// game but Keno). Every game of a family shares its entry length, its mask,
// the layout of its listing and its tracker's saved text.
using WinnerFamily = Game;

// How a family shows its winner list: the mask of a cell and the runs of
// blanks of the five-column listing.
struct ListingLayout {
    const char *mask;             // "0-0-0": every 0 is a digit position
    int entryLength;              // digits of one WinnerEntry (3, 4, 12, 10, 12)
    int titleIndent;              // blanks before the title text
    std::array<int, 5> headBlanks; // blanks before "1 to 15" .. "61 to 75"
    int rowLead;                  // blanks at the start of every row
    std::array<int, 4> gaps;      // blanks before cells 2, 3, 4 and 5 of a row
};

// The family's listing layout, which also gives the length of its entries
// (Keno, which has none, is given Pick 3's).
const ListingLayout &listingLayout(WinnerFamily family);

// One of the 29 tracked games: the one table of the winner lists. Tables of other
// areas (the statistics reports) point at its rows for the game itself.
struct WinnerGame {
    WinnerFamily family;
    int code;             // Pick5Game 17..26 or Pick6Game 1..16; 0 for Pick 3, Pick 4, PowerBall
    int winnerList;       // index into ProgramState::WinnerLists (Pick3WinnersIndex ..)
    int picks;            // numbers of one draw: 3 and 4 digits, 5 or 6 numbers; PowerBall
                          // its 5 main numbers (the PowerBall follows them)
    int top;              // highest number of a draw: 9 for the digit games, 45 PowerBall
    QString label;        // "Pick 3", "Pick 4", "PowerBall", "Pick 5/26", "Pick 6/25"
    QString fileName;     // history file, bare name: "Pick3.vrn"
    QString titleText;    // "These are the past Pick 3 Winners as of "
    const ListingLayout *layout;
    const GameVariant *variant; // the Pick 5 / Pick 6 variant row; nullptr otherwise
};

// The 29 games in the order of their winner lists: winnerGames()[i].winnerList == i.
std::span<const WinnerGame> winnerGames();

const WinnerGame &pick3Game();
const WinnerGame &pick4Game();
const WinnerGame &powerGame();
// The game of a Pick 5 (17..26) or Pick 6 (1..16) code; nullptr for any other code,
// and the caller then does nothing.
const WinnerGame *findPick5Game(int code);
const WinnerGame *findPick6Game(int code);

// The family's current game: the fixed game, or the row of Pick5Game / Pick6Game
// (nullptr for a code outside the family).
const WinnerGame *currentWinnerGame(const ProgramState &state, WinnerFamily family);

// The game's list in the record, or nullptr while its tracker has not created it.
WinnerList *winnerListOf(ProgramState &state, const WinnerGame &game);
// The tracker's saved copy of its display (one per family).
QString &savedTextOf(ProgramState &state, WinnerFamily family);
