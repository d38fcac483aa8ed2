#include "platform/MessageService.h"

#include "platform/Services.h"
#include "platform/TitleBars.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace {

// The program's message box. A Yes/No question must be answered: Esc and the
// window's close do nothing there. (Told that it has no escape button, QMessageBox
// still makes the No button one when the box is shown, so that Esc would answer No.)
class ProgramMessageBox : public QMessageBox
{
public:
    explicit ProgramMessageBox(QWidget *parent) : QMessageBox(parent)
    {
        refuseMinimise(this); // modal: never minimised
    }
    bool mustBeAnswered = false;

    // Its buttons are plain text, as every button the program draws (the
    // style would give OK, Yes and No icons).
    void plainButtons()
    {
        for (QAbstractButton *button : buttons())
            button->setIcon(QIcon());
    }

    // Wide enough for its title in a window manager's title bar: an empty
    // item as wide as the title needs, under the buttons, so that the box
    // sizes itself to the title where that is wider than its text.
    void roomForTitle()
    {
        auto *grid = qobject_cast<QGridLayout *>(layout());
        if (!grid)
            return;
        int needed = messageBoxWidthForTitle(windowTitle());
        if (const QScreen *s = screen())
            needed = std::min(needed, s->availableGeometry().width());
        const QMargins margins = grid->contentsMargins();
        grid->addItem(new QSpacerItem(needed - margins.left() - margins.right(), 0, QSizePolicy::Fixed,
                                      QSizePolicy::Minimum),
                      grid->rowCount() - 1, 0, 1, grid->columnCount());
    }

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
        box.plainButtons();
        box.roomForTitle();
        box.exec();
        return MessageAnswer::Ok;
    }
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(defaultButton == MessageAnswer::No ? QMessageBox::No : QMessageBox::Yes);
    box.plainButtons();
    box.roomForTitle();
    // Without a Cancel button Esc does nothing: the question must be answered.
    box.setEscapeButton(static_cast<QAbstractButton *>(nullptr));
    box.mustBeAnswered = true;
    const int answer = box.exec();
    return answer == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

int messageBoxWidthForTitle(const QString &title)
{
    // The desktop's title face, or the program's own title bars' face where
    // that is wider; bold, as window managers write titles.
    int needed = 0;
    for (QFont face : {QFontDatabase::systemFont(QFontDatabase::TitleFont), QApplication::font("QMdiSubWindowTitleBar")}) {
        face.setBold(true);
        const QFontMetrics metrics(face);
        const int titleBarHeight = metrics.height() + 6;
        needed = std::max(needed, metrics.horizontalAdvance(title) + 5 * titleBarHeight);
    }
    return needed;
}

void QtMessageService::beep()
{
    QApplication::beep();
}
