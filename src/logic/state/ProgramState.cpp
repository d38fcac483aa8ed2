/*
 * One static state record, created on first use; reset() reassigns defaults.
 */
#include "state/ProgramState.h"

ProgramState &ProgramState::instance()
{
    static ProgramState state;
    return state;
}

void ProgramState::reset()
{
    instance() = ProgramState{};
}
