#include "platform/MessageService.h"

#include "platform/Services.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

MessageAnswer showMessage(MessageIcon icon, const QString &title, const QString &text,
                          MessageButtons buttons)
{
    return showMessage(icon, title, text, buttons,
                       buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Yes);
}

MessageAnswer showMessage(MessageIcon icon, const QString &title, const QString &text,
                          MessageButtons buttons, MessageAnswer defaultButton)
{
    const QString shownTitle = title.isEmpty() ? ProgramTitle : title;
    return services().messages->show(icon, shownTitle, text, buttons, defaultButton);
}

void beep()
{
    services().messages->beep();
}

MessageAnswer QtMessageService::show(MessageIcon icon, const QString &title, const QString &text,
                                     MessageButtons buttons, MessageAnswer defaultButton)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title);
    box.setText(text);
    switch (icon) {
    case MessageIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MessageIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MessageIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MessageIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    }
    if (buttons == MessageButtons::Ok) {
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
        box.exec();
        return MessageAnswer::Ok;
    }
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(defaultButton == MessageAnswer::No ? QMessageBox::No : QMessageBox::Yes);
    // Without a Cancel button Esc does nothing: the question must be answered.
    box.setEscapeButton(static_cast<QAbstractButton *>(nullptr));
    const int answer = box.exec();
    return answer == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

void QtMessageService::beep()
{
    QApplication::beep();
}
