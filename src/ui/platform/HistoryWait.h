#pragma once

#include <utility>

// How the windows live a load or save of a history file that waits for the lock
// another copy of the program holds on the history folder. The program goes on
// meanwhile: its windows paint and answer the window manager, the pointer shows that
// it is busy, and the status bar says what is waited for (a screen reader hears it
// there). Nothing starts another load, save, opening or close, nor changes a list,
// before the wait is over, by any route: the windows are disabled for its length
// (clicks, keys and accessibility actions on them are dropped, not kept for later),
// a close that the window manager asks for is refused, and the main window takes an
// end signal that comes meanwhile once the wait is over
// (ProgramEvents::historyWaitEnded). A wait is told of once, however many locks the
// load or save waits for; the windows come back as they were, focus included.

// Whether a load or save is waiting for the lock now.
bool historyWaitUnderway();

// Sets what a wait does for as long as it lives, and puts the quiet default (the
// thread sleeps) back when it goes.
class HistoryWaitScope
{
public:
    HistoryWaitScope();
    ~HistoryWaitScope();
    HistoryWaitScope(const HistoryWaitScope &) = delete;
    HistoryWaitScope &operator=(const HistoryWaitScope &) = delete;
};

// Runs a load or a save of a history file (a call of the logic) as above.
template<typename Call>
auto whileHistoryWaits(Call &&call)
{
    HistoryWaitScope scope;
    return std::forward<Call>(call)();
}
