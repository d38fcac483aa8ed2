#pragma once

#include <utility>

// What the windows do while a load or save of a history file waits for the lock
// another copy of the program holds: HistoryWait.cpp tells how, and why each way
// into a wait is closed.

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

// Runs a load or a save of a history file (a call of the logic) with the windows
// living its wait as HistoryWait.cpp tells.
template<typename Call>
auto whileHistoryWaits(Call &&call)
{
    HistoryWaitScope scope;
    return std::forward<Call>(call)();
}
