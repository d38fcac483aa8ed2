#include "platform/MessageService.h"

#include "platform/Services.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

namespace {

// The program's message box. A Yes/No question must be answered: Esc and the
// window's close do nothing there. (Told that it has no escape button, QMessageBox
// still makes the No button one when the box is shown, so that Esc would answer No.)
class ProgramMessageBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;
    bool mustBeAnswered = false;

protected:
    void keyPressEvent(QKeyEvent *e) override
    {
        if (mustBeAnswered && e->matches(QKeySequence::Cancel)) {
            e->accept();
            return;
        }
        QMessageBox::keyPressEvent(e);
    }
    void closeEvent(QCloseEvent *e) override
    {
        // Only a click of Yes or No ends a question (its own close after the click
        // sends this box no close event).
        if (mustBeAnswered) {
            e->ignore();
            return;
        }
        QMessageBox::closeEvent(e);
    }
};

} // namespace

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
    ProgramMessageBox box(QApplication::activeWindow());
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
    box.mustBeAnswered = true;
    const int answer = box.exec();
    return answer == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

void QtMessageService::beep()
{
    QApplication::beep();
}
