/*
 * Program-wide signals on one heap instance that is never deleted; setting Lucky Number mode
 * writes ProgramState before announcing it.
 */
#include "platform/ProgramEvents.h"

#include "state/ProgramState.h"

void ProgramEvents::setLuckyNumberMode(bool on)
{
    ProgramState::instance().LuckyNumberMode = on;
    emit luckyNumberModeChanged(on);
}

void ProgramEvents::requestExit()
{
    emit exitRequested();
}

ProgramEvents &programEvents()
{
    static ProgramEvents *events = new ProgramEvents; // lives for the whole run
    return *events;
}
