#include "state/ProgramState.h"

QString *ProgramState::currentPick5Constants()
{
    const int slot = Pick5Game - 17;
    if (slot < 0 || slot >= int(Pick5Constants.size()))
        return nullptr;
    return &Pick5Constants[size_t(slot)];
}

QString *ProgramState::currentPick6Constants()
{
    const int slot = Pick6Game - 1;
    if (slot < 0 || slot >= int(Pick6Constants.size()))
        return nullptr;
    return &Pick6Constants[size_t(slot)];
}

ProgramState &ProgramState::instance()
{
    static ProgramState state;
    return state;
}

void ProgramState::reset()
{
    instance() = ProgramState{};
}
