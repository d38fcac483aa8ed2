#include "generator_windows/ConstantsBox.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>

#include <algorithm>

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

} // namespace

void setDigitMask(QLineEdit *box, const QString &mask)
{
    box->setInputMask(mask + QStringLiteral(";_"));
    box->setValidator(new AsciiDigitsOnly(box));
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
