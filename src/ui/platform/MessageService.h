#pragma once

#include <QString>

class QWidget;
enum class TitleBarKind;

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

// A message box's title bar, which the box draws itself: the caption and a
// close box on an OK box (which the close box closes as OK does), the caption
// alone on a Yes/No question (which must be answered).
TitleBarKind titleBarKind(MessageButtons buttons);

// The width a message box needs for its whole title in its title bar.
int messageBoxWidthForTitle(const QString &title, MessageButtons buttons);

// The real service: QMessageBox centred over the active window,
// QApplication::beep(). The box draws its own title bar (titleBarKind()) and
// asks the window manager for none; it is at least messageBoxWidthForTitle()
// wide; its buttons carry no icons; a window manager's minimise shows it again.
class QtMessageService : public MessageService
{
public:
    MessageAnswer show(MessageIcon icon, const QString &title, const QString &text,
                       MessageButtons buttons, MessageAnswer defaultButton) override;
    void beep() override;
};
