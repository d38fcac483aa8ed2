/*
 * Maps each fixed game to the ProgramState fields it owns, and resolves the Pick 5 / Pick 6
 * variant in force from its stored code.
 */
#include "state/Games.h"

#include "state/GameVariants.h"

GameFields gameFields(ProgramState &state, Game game)
{
    GameFields f;
    switch (game) {
    case Game::Pick3:
        for (QString &text : state.Pick3Constants)
            f.constants << &text;
        f.savedText = &state.Pick3SavedText;
        break;
    case Game::Pick4:
        for (QString &text : state.Pick4Constants)
            f.constants << &text;
        f.savedText = &state.Pick4SavedText;
        break;
    case Game::Power:
        // PowerBall's five-number text comes first and its single PowerBall text second, in the
        // order of the constants boxes.
        f.constants = {&state.PowerConstants, &state.PowerBallConstant};
        f.savedText = &state.PowerSavedText;
        break;
    case Game::Pick5:
        // An unknown code, such as the initial 0, leaves constants empty rather than pointing at
        // any slot.
        if (const GameVariant *variant = currentVariant(state, game))
            f.constants << &state.Pick5Constants.at(size_t(variant->constantsSlot));
        f.variantCode = &state.Pick5Game;
        f.savedText = &state.Pick5SavedText;
        break;
    case Game::Pick6:
        if (const GameVariant *variant = currentVariant(state, game))
            f.constants << &state.Pick6Constants.at(size_t(variant->constantsSlot));
        f.variantCode = &state.Pick6Game;
        f.savedText = &state.Pick6SavedText;
        break;
    case Game::Keno:
        // Keno has no variant and no tracker text, so both pointers stay nullptr.
        f.constants << &state.KenoConstants;
        break;
    }
    return f;
}

bool hasVariants(Game game)
{
    return game == Game::Pick5 || game == Game::Pick6;
}

const GameVariant *currentVariant(const ProgramState &state, Game game)
{
    if (game == Game::Pick5)
        return findPick5Variant(state.Pick5Game);
    if (game == Game::Pick6)
        return findPick6Variant(state.Pick6Game);
    return nullptr;
}

bool GameFields::constantsOn() const
{
    // An empty list, as for Pick 5 with no variant chosen, gives false.
    for (const QString *text : constants)
        if (!text->isEmpty())
            return true;
    return false;
}
