#pragma once

#include <QString>

class QWidget;

// Message boxes and the system beep, behind an interface tests replace.

enum class MessageIcon { None, Information, Exclamation, Question, Critical };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

class MessageService
{
public:
    virtual ~MessageService() = default;
    // Shows a modal box and returns the button the user chose. `title` is the
    // box's caption as shown (showMessage() has already put "Varnel 96" in for
    // an empty one). `defaultButton` is the button Enter chooses: Ok for an Ok
    // box, Yes or No for a Yes/No box.
    virtual MessageAnswer show(MessageIcon icon, const QString &title, const QString &text,
                               MessageButtons buttons, MessageAnswer defaultButton) = 0;
    // The system beep.
    virtual void beep() = 0;
};

// The one call windows use: a box with no title of its own (empty title) is
// titled "Varnel 96". The default button is Ok for Ok boxes and Yes for
// Yes/No boxes unless given.
MessageAnswer showMessage(MessageIcon icon, const QString &title, const QString &text,
                          MessageButtons buttons = MessageButtons::Ok);
MessageAnswer showMessage(MessageIcon icon, const QString &title, const QString &text,
                          MessageButtons buttons, MessageAnswer defaultButton);
// Sounds the system beep through the service.
void beep();

// The width a message box needs for its title in a window manager's title bar,
// as the desktop's own message boxes were sized: the title in the bold title
// face (the desktop's, or the program's title bars' where that is wider), and room for the window manager's icon and buttons (five squares of
// the title bar's height: an icon, three buttons and the space between).
int messageBoxWidthForTitle(const QString &title);

// The real service: QMessageBox over the active window, QApplication::beep().
// The box is at least messageBoxWidthForTitle() wide; its buttons carry no
// icons; a window manager's minimise shows it again.
class QtMessageService : public MessageService
{
public:
    MessageAnswer show(MessageIcon icon, const QString &title, const QString &text,
                       MessageButtons buttons, MessageAnswer defaultButton) override;
    void beep() override;
};
