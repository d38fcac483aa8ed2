#include "platform/NestedLoops.h"

#include <QList>

#include <utility>

namespace {

struct Loops {
    int running = 0;
    QList<std::function<void()>> waiting;
};

Loops &loops()
{
    static Loops l;
    return l;
}

} // namespace

NestedLoop::NestedLoop()
{
    ++loops().running;
}

NestedLoop::~NestedLoop()
{
    Loops &l = loops();
    if (--l.running > 0)
        return;
    // What was held back runs now; what that asks for in turn runs at once.
    while (!l.waiting.isEmpty() && l.running == 0)
        l.waiting.takeFirst()();
}

bool nestedLoopRunning()
{
    return loops().running > 0;
}

void afterNestedLoops(std::function<void()> then)
{
    if (loops().running == 0)
        then();
    else
        loops().waiting.append(std::move(then));
}
