#include "state/Games.h"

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
        f.constants = {&state.PowerConstants, &state.PowerBallConstant};
        f.savedText = &state.PowerSavedText;
        break;
    case Game::Pick5:
        if (QString *text = state.currentPick5Constants())
            f.constants << text;
        f.variantCode = &state.Pick5Game;
        f.savedText = &state.Pick5SavedText;
        break;
    case Game::Pick6:
        if (QString *text = state.currentPick6Constants())
            f.constants << text;
        f.variantCode = &state.Pick6Game;
        f.savedText = &state.Pick6SavedText;
        break;
    case Game::Keno:
        f.constants << &state.KenoConstants;
        break;
    }
    return f;
}

bool GameFields::constantsOn() const
{
    for (const QString *text : constants)
        if (!text->isEmpty())
            return true;
    return false;
}
