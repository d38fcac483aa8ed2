/*
 * Provides two helpers for the generator windows. One snapshots the current draw together with the
 * Lucky Number mode and number from the program state; the other activates an MDI child.
 */
#include "generator_windows/GeneratorUi.h"

#include "platform/Placement.h"
#include "platform/Services.h"
#include "platform/StatusHints.h"
#include <QMainWindow> // before the registry header, which needs the complete types
#include <QMdiArea>
#include "platform/WindowRegistry.h"
#include "shell/ProgramDraw.h"
#include "state/ProgramState.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

DrawSetting currentDrawSetting()
{
    DrawSetting setting;
    setting.draw = programDraw();
    setting.luckyMode = ProgramState::instance().LuckyNumberMode;
    setting.luckyNumber = ProgramState::instance().LuckyNumber;
    return setting;
}

void activateChild(QWidget *window)
{
    // A window outside the MDI area is activated as a top-level window instead.
    if (QMdiSubWindow *sub = WindowRegistry::subWindowOf(window)) {
        if (QMdiArea *area = sub->mdiArea())
            area->setActiveSubWindow(sub);
    } else {
        window->activateWindow();
    }
    window->setFocus();
}
