#pragma once

#include <utility>

// How the windows live a load or save of a history file that waits for the lock
// another copy of the program holds on the history folder. The program goes on
// meanwhile: its windows paint and answer the window manager, the pointer shows that
// it is busy, and the status bar says what is waited for (a screen reader hears it
// there). Nothing the user does starts another load, save or close before the wait
// is over: keys and clicks are held until then, and a close that the window manager
// asks for is refused (asked again, it is done). The main window takes an end signal
// that comes meanwhile once the wait is over (ProgramEvents::historyWaitEnded).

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
