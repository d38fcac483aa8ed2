/*
 * Builds one generator window's multiple-selections controls from a layout and keeps them in step
 * with the check box. Ticking or unticking the box runs toggled(), which shows or hides the count
 * panel, bar panel and bar, then calls the window's callback. The count panel mirrors the bar, and
 * the hints read isOn() each time they are shown.
 */
#include "generator_windows/MultipleSelections.h"

#include "generator_windows/GeneratorGames.h"
#include "platform/DialogKit.h"
#include "platform/StatusHints.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>

#include <algorithm>

namespace {

// Widens a control whose caption would be cut off, moving it left where its
// parent ends.
void fitCaption(QWidget *w)
{
    const int needed = w->sizeHint().width();
    if (needed <= w->width())
        return;
    int x = w->x();
    // Keeps the widened control 2 px inside both parent edges: with needed 120, width 100, x 90
    // and parent width 200, x becomes min(90, 78) = 78.
    if (QWidget *parent = w->parentWidget())
        x = std::max(2, std::min(x, parent->width() - 2 - needed));
    w->setGeometry(x, w->y(), needed, w->height());
}

} // namespace

// Members are built in declaration order, so the frame exists before the check box and panels
// placed in it, and the bar panel before the bar it holds; reordering the fields would hand them a
// null parent.
MultipleSelections::MultipleSelections(QWidget *window, const MultipleSelectionsLayout &layout,
                                       std::function<void(bool on)> changed)
    : QObject(window)
    , frame(Kit::frame(window, layout.frameName, QString(), layout.frame, Kit::bold(8.25)))
    , check(Kit::checkBox(frame, layout.checkName, QString::fromLatin1(GeneratorTexts::CheckCaption), layout.check,
                          Kit::regular(8.25)))
    , countPanel(Kit::panel(frame, layout.countPanelName, QStringLiteral("2"), layout.countPanel, Kit::bold(8.25)))
    , barPanel(Kit::panel(frame, layout.barPanelName, QString(), layout.barPanel, Kit::bold(8.25)))
    , bar(Kit::bar(barPanel, layout.barName, layout.bar, 2, 25))
    , m_changed(std::move(changed))
{
    if (layout.fitCaption)
        fitCaption(check);
    bar->setAccessibleName(check->text()); // the bar sets the count of the multiple selections
    // Hidden until the check box is ticked, when toggled() shows them.
    countPanel->hide();
    barPanel->hide();
    bar->hide();

    // The hints are functions, not fixed texts, so they follow the current tick.
    setStateHint(frame, [this] {
        return isOn() ? QString::fromLatin1(GeneratorTexts::MultipleFrameHint) : QString();
    });
    setStateHint(check, [this] {
        return QString::fromLatin1(isOn() ? GeneratorTexts::CheckOnHint : GeneratorTexts::CheckOffHint);
    });

    // toggled: once per change of state, by a click or by code.
    connect(check, &QCheckBox::toggled, this, &MultipleSelections::toggled);
    // Clicks, keys and code change the value; sliderMoved also catches a drag that does not update
    // the value until release.
    auto follow = [this](int value) { countPanel->setText(QString::number(value)); };
    connect(bar, &QScrollBar::valueChanged, this, follow);
    connect(bar, &QScrollBar::sliderMoved, this, follow);
}

bool MultipleSelections::isOn() const
{
    return check->isChecked();
}

int MultipleSelections::count() const
{
    return bar->value();
}

void MultipleSelections::turnOff()
{
    if (check->isChecked())
        check->setChecked(false);
}

void MultipleSelections::toggled(bool on)
{
    bar->setVisible(on);
    countPanel->setVisible(on);
    barPanel->setVisible(on);
    // An empty callback is allowed; the controls still show or hide.
    if (m_changed)
        m_changed(on);
}
