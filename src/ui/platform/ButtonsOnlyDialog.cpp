#include "platform/ButtonsOnlyDialog.h"

#include "platform/FramelessWindows.h"
#include "platform/WindowRegistry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

ButtonsOnlyDialog::ButtonsOnlyDialog(QWidget *parent, Qt::WindowFlags flags) : QDialog(parent, flags)
{
    refuseMinimise(this); // modal: never minimised
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && now->window() == this)
            showDefaultLook();
    });
}

void ButtonsOnlyDialog::setEnterButton(QPushButton *button)
{
    m_enterButton = button;
    showDefaultLook();
}

void ButtonsOnlyDialog::showDefaultLook()
{
    // The button Enter would click looks like the default one, and no other:
    // the focused push button, else the Enter button. Only the look: Enter
    // is handled in keyPressEvent.
    QPushButton *look = qobject_cast<QPushButton *>(focusWidget());
    if (!look || look->window() != this)
        look = m_enterButton;
    for (QPushButton *b : findChildren<QPushButton *>())
        if (b != look && b->window() == this && b->isDefault())
            b->setDefault(false);
    if (look && !look->isDefault())
        look->setDefault(true);
}

void ButtonsOnlyDialog::onClick(QPushButton *button, std::function<void()> action)
{
    connect(button, &QPushButton::clicked, this, [this, action = std::move(action)] {
        if (!m_leaving)
            action();
    });
}

void ButtonsOnlyDialog::leave()
{
    if (m_leaving)
        return;
    m_leaving = true;
    if (registry().isOpen(this))
        registry().unload(this); // closes it: closeEvent runs the unload
    else
        close();
}

void ButtonsOnlyDialog::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        event->accept(); // no control box: Esc closes nothing
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // Reaches the dialog once per press: the focused control passed it on
        // (a text box after its returnPressed, a button that is not a default).
        event->accept();
        QPushButton *target = qobject_cast<QPushButton *>(focusWidget());
        if (!target || target->window() != this)
            target = m_enterButton;
        if (target && target->isEnabled() && !m_leaving)
            target->click();
        return;
    }
    default:
        QDialog::keyPressEvent(event);
    }
}

void ButtonsOnlyDialog::closeEvent(QCloseEvent *event)
{
    // Only leave() and the registry's unload close the dialog; the window
    // manager's close (Alt+F4) and any other close request are refused.
    if (!m_leaving && !registry().isUnloading(this)) {
        event->ignore();
        return;
    }
    m_leaving = true;
    event->accept(); // QDialog's own closeEvent would ask reject(), which does nothing
    if (!m_unloaded) {
        m_unloaded = true;
        unload();
    }
}
