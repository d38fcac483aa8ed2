#include "generator_windows/GeneratorUi.h"

#include "platform/Placement.h"
#include "platform/Services.h"
#include "platform/StatusHints.h"
#include <QMainWindow> // before the registry header, which needs the complete types
#include <QMdiArea>
#include "platform/WindowRegistry.h"
#include "shell/MDIQuillaby.h"
#include "shell/ProgramDraw.h"
#include "state/ProgramState.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

void placeTwips(QWidget *w, const QRect &twips)
{
    setGeometryTwips(w, twips.x(), twips.y(), twips.width(), twips.height());
}

QFont sansFont(qreal pointSize, bool bold)
{
    QFont font = dialogFont(pointSize);
    font.setBold(bold);
    return font;
}

void setStateHint(QWidget *control, std::function<QString()> hint)
{
    onMouseMove(control, [hint = std::move(hint)] { setStatusText(hint()); });
}

DrawSetting currentDrawSetting()
{
    DrawSetting setting;
    setting.draw = programDraw();
    setting.luckyMode = luckyNumberMode();
    setting.luckyNumber = ProgramState::instance().LuckyNumber;
    return setting;
}

void activateChild(QWidget *window)
{
    if (QMdiSubWindow *sub = WindowRegistry::subWindowOf(window)) {
        if (QMdiArea *area = sub->mdiArea())
            area->setActiveSubWindow(sub);
    } else {
        window->activateWindow();
    }
    window->setFocus();
}
