#include "custom_windows/CustomWindows.h"

#include "platform/Placement.h"
#include "platform/WindowRegistry.h"

#include <QMdiSubWindow>
#include <QTextEdit>

namespace {
// The window as designed (twips); a batch sets both widths for its range.
constexpr int DesignWidth = 1635;
constexpr int DesignHeight = 5115;
} // namespace

frmCustomMultiple::frmCustomMultiple(QWidget *parent)
    : SelectionsWindow(WindowNames::CustomMultiple, QStringLiteral("rtxtCustomMultiple"),
                       QSize(DesignWidth, DesignHeight), parent)
{
}

frmCustomMultiple *frmCustomMultiple::open(SelectionsOwner *owner)
{
    return qobject_cast<frmCustomMultiple *>(openByName(WindowNames::CustomMultiple, owner));
}

void frmCustomMultiple::setWidths(const CustomSelectionsWidths &widths)
{
    // Height and place stay; the MDI frame grows or shrinks with the window.
    QMdiSubWindow *sub = WindowRegistry::subWindowOf(this);
    const int frameExtra = sub ? sub->width() - width() : 0;
    setFixedWidth(twipsToPixels(widths.window));
    if (sub)
        sub->setFixedWidth(width() + frameExtra);
    box()->setFixedWidth(twipsToPixels(widths.box));
}
