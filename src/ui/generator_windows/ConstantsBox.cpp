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

// Where a click leaves the cursor, the number typed next goes whole. On its
// own, QLineEdit puts the cursor on the place between two positions nearest a
// click: in an empty two-digit field clicked right of its middle, on the
// field's second position, where "07" typed became "_0" (the 7 dropped, no
// sound); past the middle of a box's last position, after it, where nothing
// fits. So once a plain click is done, the cursor goes where
// cursorPlaceForClick says, within the field clicked as a text box puts it
// within its text. A click that selects (a drag, a double or triple click,
// Shift) keeps its selection, which typing replaces; the keys, Tab included,
// are left alone.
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
        if (type == QEvent::MouseButtonPress) {
            // Read before QLineEdit moves the cursor.
            m_pressedOn = positionUnder(box, static_cast<QMouseEvent *>(event)->position().toPoint());
            return false;
        }
        // The release: the press (and any move) has placed the cursor or made
        // a selection; QLineEdit's own release handling moves neither.
        const int pressedOn = std::exchange(m_pressedOn, -1);
        if (pressedOn < 0 || box->hasSelectedText())
            return false;
        const int digitAt = cursorPlaceForClick(box->inputMask().section(QLatin1Char(';'), 0, 0),
                                                box->displayText(), pressedOn);
        if (digitAt >= 0 && box->cursorPosition() != digitAt)
            box->setCursorPosition(digitAt);
        return false;
    }

private:
    // The position (character of the shown text) under `at`: Qt gives the
    // place between two positions nearest it, which lies after the position
    // when `at` is on its right half.
    static int positionUnder(QLineEdit *box, QPoint at)
    {
        const int nearest = box->cursorPositionAt(at);
        const QString shown = box->displayText();
        if (nearest <= 0 || nearest > shown.size())
            return std::max(nearest, 0);
        // On the right half of the position before `nearest` when half of that
        // position's width further left is still nearer its left side.
        const int half = qRound(QFontMetricsF(box->font()).horizontalAdvance(shown.at(nearest - 1)) / 2);
        return box->cursorPositionAt(at - QPoint(half, 0)) < nearest ? nearest - 1 : nearest;
    }

    int m_pressedOn = -1; // the position the left button went down on, until it is let go
};

} // namespace

int cursorPlaceForClick(const QString &mask, const QString &shown, int clickedOn)
{
    const qsizetype last = mask.lastIndexOf(QLatin1Char('0'));
    if (last < 0)
        return -1;
    // The digit position clicked: past the last field, the last position; on a
    // separator, the first of the field after it.
    qsizetype at = std::clamp<qsizetype>(clickedOn, 0, last);
    if (mask.at(at) != QLatin1Char('0'))
        at = mask.indexOf(QLatin1Char('0'), at);
    // Its field, and the field's last digit typed.
    qsizetype first = at;
    while (first > 0 && mask.at(first - 1) == QLatin1Char('0'))
        --first;
    qsizetype afterDigits = first;
    for (qsizetype i = first; i < mask.size() && mask.at(i) == QLatin1Char('0'); ++i)
        if (i < shown.size() && isAsciiDigit(shown.at(i)))
            afterDigits = i + 1;
    return int(std::min(at, afterDigits));
}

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
