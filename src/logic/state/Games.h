#pragma once

#include "state/ProgramState.h"

#include <QList>
#include <QString>

#include <cstdint>

// The fixed games of the program (the Custom game has windows and state of its
// own). Every part of the program names a game with this one enum: the
// generators, their constants, selections and odds windows, the winner lists
// and trackers (five families: Keno has no tracker) and the sub menus.
enum class Game { Pick3, Pick4, Power, Pick5, Pick6, Keno };

struct GameVariant;

// A game's fields in ProgramState: the one mapping from a game to the state
// that belongs to it.
struct GameFields {
    // The constants texts in the order of the constants dialog's boxes: the
    // three and four positions of Pick 3 and Pick 4, PowerBall's five numbers
    // and its PowerBall, Keno's ten numbers, and the one text of the Pick 5 /
    // Pick 6 variant in force (none while no variant, or an unknown code, is
    // chosen).
    QList<QString *> constants;
    // Pick5Game / Pick6Game: the variant in force; nullptr for the others.
    int16_t *variantCode = nullptr;
    // The tracker's saved text (Pick3SavedText ...); nullptr for Keno.
    QString *savedText = nullptr;

    // Whether any constant is set.
    bool constantsOn() const;
};

GameFields gameFields(ProgramState &state, Game game);

// Whether the game is played in variants (Pick 5 and Pick 6, chosen by
// Pick5Game / Pick6Game).
bool hasVariants(Game game);

// The Pick 5 / Pick 6 variant in force (Pick5Game, Pick6Game): the one place
// that reads the code. nullptr for the other games, and while no variant, or
// a code outside the game's table, is chosen.
const GameVariant *currentVariant(const ProgramState &state, Game game);
