#include "generator_windows/ConstantsBox.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>

#include <algorithm>
#include <utility>

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// QChar::isDigit also says yes to the digits of other scripts.
class AsciiDigitsOnly : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &input, int &) const override
    {
        for (const QChar c : input)
            if (c.isDigit() && !isAsciiDigit(c))
                return Invalid;
        return Acceptable;
    }
};

// Where a click leaves the cursor, a digit can be typed. On its own, QLineEdit
// puts a click past the middle of a box's last position after that position,
// where nothing fits (in a one-digit box the digit typed next was dropped), and
// a click on the left half of a separator before the digit position on its
// left when the cursor was further right (after it when the cursor was on the
// left). So once a plain click is done, the cursor goes to the first digit
// position at or after the place clicked, or to the last digit position for a
// click past it. A click that selects (a drag, a double or triple click, Shift)
// keeps its selection; the keys, Tab included, are left alone.
class ClickPlacesCursorOnADigit : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const auto type = event->type();
        if ((type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease)
            || static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
            return false;
        auto *box = static_cast<QLineEdit *>(watched);
        const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
        if (type == QEvent::MouseButtonPress) {
            // The place between two positions nearest the press, as QLineEdit
            // reads it before it moves the cursor.
            m_pressedAt = box->cursorPositionAt(at);
            return false;
        }
        // The release: the press (and any move) has placed the cursor or made
        // a selection; QLineEdit's own release handling moves neither.
        const int pressedAt = std::exchange(m_pressedAt, -1);
        if (pressedAt < 0 || box->hasSelectedText())
            return false;
        // Each mask character is one position: "0" a digit, "-" a separator.
        const QString mask = box->inputMask().section(QLatin1Char(';'), 0, 0);
        int digitAt = int(mask.indexOf(QLatin1Char('0'), pressedAt));
        if (digitAt < 0)
            digitAt = int(mask.lastIndexOf(QLatin1Char('0')));
        if (digitAt >= 0 && box->cursorPosition() != digitAt)
            box->setCursorPosition(digitAt);
        return false;
    }

private:
    int m_pressedAt = -1; // where the left button went down, until it is let go
};

} // namespace

void setDigitMask(QLineEdit *box, const QString &mask)
{
    box->setInputMask(mask + QStringLiteral(";_"));
    box->setValidator(new AsciiDigitsOnly(box));
    // One filter per box, however often the mask is set.
    const QObjectList children = box->children();
    if (std::none_of(children.cbegin(), children.cend(),
                     [](const QObject *c) { return dynamic_cast<const ClickPlacesCursorOnADigit *>(c); }))
        box->installEventFilter(new ClickPlacesCursorOnADigit(box));
}

void fitMaskIntoBox(QLineEdit *box)
{
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->rect();
    option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    const QMargins margins = box->textMargins();
    // The contents less the line edit's own 2 pixels each side and the cursor,
    // and never more than the box less 4 pixels each side (a style with a
    // thin frame still leaves the mask some air).
    const int room = std::min(box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box).width()
                                  - margins.left() - margins.right() - 4 - 1,
                              box->width() - 8);
    const QString shown = box->inputMask().section(QLatin1Char(';'), 0, 0).replace(QLatin1Char('0'), QLatin1Char('_'));
    QFont font = box->font();
    while (font.pointSizeF() > 6.0 && QFontMetrics(font, box).horizontalAdvance(shown) > room)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    box->setFont(font);
}

QString ConstantsTextFromDisplay(const QString &displayText, QChar prompt)
{
    QString text;
    for (QChar c : displayText) {
        if (isAsciiDigit(c))
            text.append(c);
        else if (c == prompt)
            text.append(QLatin1Char(' '));
        // anything else is a separator of the mask: never stored
    }
    while (!text.isEmpty() && text.back() == QLatin1Char(' '))
        text.chop(1);
    return text;
}

QString ConstantsTextOf(const QLineEdit *box)
{
    return ConstantsTextFromDisplay(box->displayText());
}

void PlaceConstantsText(QLineEdit *box, const QString &text)
{
    box->clear();
    // The places of the digit positions, read off the empty box.
    const QString empty = box->displayText();
    QList<int> places;
    for (int i = 0; i < empty.size(); ++i)
        if (empty.at(i) == QLatin1Char('_'))
            places.append(i);
    for (int i = 0; i < text.size() && i < places.size(); ++i) {
        if (!isAsciiDigit(text.at(i)))
            continue;
        box->setCursorPosition(places[i]);
        box->insert(QString(text.at(i)));
    }
    box->setCursorPosition(0);
}
