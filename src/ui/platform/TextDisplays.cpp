#include "platform/TextDisplays.h"

#include "platform/Keyboard.h"
#include "platform/MessageService.h"
#include "platform/Placement.h"
#include "platform/StatusHints.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QRegion>

namespace Kit {

TextDisplay::TextDisplay(QWidget *parent) : QTextEdit(parent) {}

QRegion TextDisplay::outlineStrips() const
{
    const QRect area = viewport()->rect();
    return QRegion(area).subtracted(QRegion(area.adjusted(2, 2, -2, -2)));
}

void TextDisplay::paintEvent(QPaintEvent *event)
{
    QTextEdit::paintEvent(event);
    if (!hasFocus())
        return;
    // An outline in the highlight colour, two pixels wide, the text left
    // clear (the style's own focus rectangle tints the whole area).
    QPainter painter(viewport());
    QPen pen(palette().color(QPalette::Active, QPalette::Highlight), 2);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(viewport()->rect()).adjusted(1, 1, -1, -1));
}

// A read-only box repaints only what its text control asks (the cursor's or
// the selection's rectangle) when the focus comes or goes: the outline's
// strips are added to that, and the text beneath is not painted again.
void TextDisplay::focusInEvent(QFocusEvent *event)
{
    QTextEdit::focusInEvent(event);
    viewport()->update(outlineStrips());
}

void TextDisplay::focusOutEvent(QFocusEvent *event)
{
    QTextEdit::focusOutEvent(event);
    viewport()->update(outlineStrips());
}

// Scrolling moves the painted pixels, the outline's with the text's: where
// the outline went is painted again, and so is where it stays.
void TextDisplay::scrollContentsBy(int dx, int dy)
{
    QTextEdit::scrollContentsBy(dx, dy);
    if (!hasFocus())
        return;
    const QRegion strips = outlineStrips();
    viewport()->update(strips.united(strips.translated(isRightToLeft() ? -dx : dx, dy)));
}

namespace {

// The copy of a text display, by the right button on its text or from the
// keyboard while it has the focus: Shift+F10 or the Menu key, the keys that
// stand for the right button. Ctrl+C is left alone (the main window's
// calculator). The Menu key also comes as a context-menu request from the
// keyboard after its key press: that one is swallowed, so a press copies once.
class DisplayCopy : public QObject
{
public:
    DisplayCopy(QTextEdit *box, const QString &message)
        : QObject(box), m_box(box), m_viewport(box->viewport()), m_message(message)
    {
    }

    static bool isCopyKey(const QKeyEvent *key)
    {
        const Qt::KeyboardModifiers mods =
            key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        return (key->key() == Qt::Key_Menu && mods == Qt::NoModifier)
            || (key->key() == Qt::Key_F10 && mods == Qt::ShiftModifier);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (watched == m_viewport
            && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick
                || type == QEvent::MouseButtonRelease)
            && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
            if (type == QEvent::MouseButtonPress)
                copy();
            return true;
        }
        if (watched == m_box) {
            if ((type == QEvent::KeyPress || type == QEvent::ShortcutOverride)
                && isCopyKey(static_cast<QKeyEvent *>(event))) {
                event->accept(); // an override accepted: no shortcut takes the key
                if (type == QEvent::KeyPress && !static_cast<QKeyEvent *>(event)->isAutoRepeat())
                    copy();
                return true;
            }
            if (type == QEvent::KeyRelease && isCopyKey(static_cast<QKeyEvent *>(event)))
                return true;
        }
        if ((watched == m_box || watched == m_viewport) && type == QEvent::ContextMenu) {
            event->accept(); // the right button's or the Menu key's: already copied
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void copy()
    {
        QClipboard *clipboard = QGuiApplication::clipboard();
        clipboard->clear();
        clipboard->setText(m_box->toPlainText());
        showMessage(MessageIcon::Information, QStringLiteral("Copy Made"), m_message);
    }

    QTextEdit *m_box;
    QObject *m_viewport; // compared only: events reach it while the box is being destroyed
    QString m_message;
};

void copyOnRightButton(QTextEdit *box, const QString &message)
{
    auto *filter = new DisplayCopy(box, message);
    box->viewport()->installEventFilter(filter);
    box->installEventFilter(filter);
}

} // namespace

QTextEdit *textDisplay(QWidget *window, const TextDisplaySpec &spec)
{
    auto *box = new TextDisplay(window);
    box->setObjectName(spec.name);
    nameAfterCaption(box, window, spec.untitled);
    if (spec.font)
        box->setFont(*spec.font);
    box->setReadOnly(true);
    box->setAcceptRichText(false);
    box->setLineWrapMode(QTextEdit::NoWrap);
    box->setContextMenuPolicy(Qt::NoContextMenu);
    box->setTabChangesFocus(true);
    if (spec.blackOnWhite) {
        QPalette palette = box->palette();
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            palette.setColor(group, QPalette::Base, Qt::white);
            palette.setColor(group, QPalette::Text, Qt::black);
        }
        box->setPalette(palette);
    }
    placeTwips(box, spec.twips);
    setHint(box, spec.hint); // on its viewport
    copyOnRightButton(box, spec.copyMessage);
    return box;
}

} // namespace Kit
