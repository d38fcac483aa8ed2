#pragma once

#include <functional>

// The event loops the program runs inside a handler: a modal window's (a message
// box, a dialog shown modally) and a history wait's pauses. While one runs, the
// handler that started it is still on the stack, and so may be the handlers of
// other windows below it; what such a loop deletes, a handler may still use once
// the loop returns. So no window is deleted while any of them runs
// (WindowRegistry holds its deletes back with afterNestedLoops).

// Marks a nested loop for as long as it lives: made just before the loop runs,
// gone once it has returned.
class NestedLoop
{
public:
    NestedLoop();
    ~NestedLoop();
    NestedLoop(const NestedLoop &) = delete;
    NestedLoop &operator=(const NestedLoop &) = delete;
};

// Whether a nested loop is running now.
bool nestedLoopRunning();

// Runs `then` at once when no nested loop runs, else as soon as the outermost
// has returned (in the handler that started it, which goes on afterwards), in
// the order they were asked for.
void afterNestedLoops(std::function<void()> then);
