#include "platform/MessageService.h"

#include "platform/FramelessWindows.h"
#include "platform/NestedLoops.h"
#include "platform/Services.h"
#include "platform/TitleBars.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>

namespace {

// The program's message box. A Yes/No question must be answered: Esc and the
// window's close do nothing there. (Told that it has no escape button, QMessageBox
// still makes the No button one when the box is shown, so that Esc would answer No.)
// It draws its own title bar: a window manager would add its close, minimise
// and maximise buttons.
class ProgramMessageBox : public QMessageBox
{
public:
    explicit ProgramMessageBox(QWidget *parent) : QMessageBox(parent)
    {
        refuseMinimise(this); // modal: never minimised
    }
    bool mustBeAnswered = false;

    // Its title bar: the caption, and a close box where the box can be
    // closed (an OK box: the close box does what OK does). No window
    // manager's title bar, so no minimise or maximise button.
    void drawTitleBar(MessageButtons buttons)
    {
        drawOwnTitleBar(this, titleBarKind(buttons));
    }

    // Its buttons are plain text, as every button the program draws (the
    // style would give OK, Yes and No icons).
    void plainButtons()
    {
        for (QAbstractButton *button : buttons())
            button->setIcon(QIcon());
    }

    // Wide enough for its whole title in its title bar: an empty item as wide
    // as the title needs, under the buttons, so that the box sizes itself to
    // the title where that is wider than its text.
    void roomForTitle(MessageButtons buttons)
    {
        auto *grid = qobject_cast<QGridLayout *>(layout());
        if (!grid)
            return;
        int needed = messageBoxWidthForTitle(windowTitle(), buttons);
        if (const QScreen *s = screen())
            needed = std::min(needed, s->availableGeometry().width());
        const QMargins margins = grid->contentsMargins() + contentsMargins();
        grid->addItem(new QSpacerItem(needed - margins.left() - margins.right(), 0, QSizePolicy::Fixed,
                                      QSizePolicy::Minimum),
                      grid->rowCount() - 1, 0, 1, grid->columnCount());
    }

protected:
    void showEvent(QShowEvent *e) override
    {
        // Sized, and placed as a dialog with a window manager's frame would be.
        QMessageBox::showEvent(e);
        if (!e->spontaneous())
            move(centredPlace());
    }

    // Centred on the window it is shown over (else on the screen), and on the
    // screen where it fits.
    QPoint centredPlace() const
    {
        const QWidget *over = parentWidget() ? parentWidget()->window() : nullptr;
        const QScreen *where = over ? over->screen() : screen();
        const QRect area = where ? where->availableGeometry() : QRect(QPoint(), size());
        const QRect around = over ? over->geometry() : area;
        const QPoint centre = around.topLeft() + QPoint(around.width() / 2, around.height() / 2);
        const QPoint place = centre - QPoint(width() / 2, height() / 2);
        return {std::max(area.left(), std::min(place.x(), area.right() + 1 - width())),
                std::max(area.top(), std::min(place.y(), area.bottom() + 1 - height()))};
    }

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
    box.drawTitleBar(buttons);
    const bool question = buttons != MessageButtons::Ok;
    box.setStandardButtons(question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok);
    box.setDefaultButton(!question                            ? QMessageBox::Ok
                         : defaultButton == MessageAnswer::No ? QMessageBox::No
                                                              : QMessageBox::Yes);
    box.plainButtons();
    box.roomForTitle(buttons);
    const NestedLoop nested;
    if (!question) {
        box.exec();
        return MessageAnswer::Ok;
    }
    // The question must be answered (mustBeAnswered): the box swallows Esc
    // itself (setting no escape button alone would not: see ProgramMessageBox)
    // and refuses its close; its drawn title bar has no close box.
    box.setEscapeButton(static_cast<QAbstractButton *>(nullptr));
    box.mustBeAnswered = true;
    const int answer = box.exec();
    return answer == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

TitleBarKind titleBarKind(MessageButtons buttons)
{
    return buttons == MessageButtons::Ok ? TitleBarKind::CaptionAndCloseBox : TitleBarKind::Caption;
}

int messageBoxWidthForTitle(const QString &title, MessageButtons buttons)
{
    return windowWidthForCaption(titleBarKind(buttons), title);
}

void QtMessageService::beep()
{
    QApplication::beep();
}
