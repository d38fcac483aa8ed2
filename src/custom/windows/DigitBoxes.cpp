/*
 * Sets up the masked constants boxes. One function gives a box its digit mask and a validator that
 * refuses digits outside '0' to '9'. The other shrinks the box's font until the mask, as shown,
 * fits the box's text area.
 */
#include "custom/windows/DigitBoxes.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>

namespace {

class AsciiDigitsOnly : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &input, int &) const override
    {
        // The mask decides which positions take digits. This check only refuses characters that
        // count as digits but are not ASCII '0' to '9'.
        for (const QChar c : input)
            if (c.isDigit() && (c < QLatin1Char('0') || c > QLatin1Char('9')))
                return Invalid;
        return Acceptable;
    }
};

} // namespace

void setDigitMask(QLineEdit *box, const QString &mask)
{
    // The ";_" suffix makes '_' the prompt shown in every unfilled position.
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
    // The contents less the line edit's own 2 pixels each side and the cursor.
    const qreal room = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box).width()
                       - margins.left() - margins.right() - 4 - 1;
    // Only the part of the mask before ';' is measured, with each '0' drawn as its '_' prompt. For
    // example, "000-000" is measured as "___-___".
    const QString shown = box->inputMask().section(QLatin1Char(';'), 0, 0).replace(QLatin1Char('0'), QLatin1Char('_'));
    QFont font = box->font();
    // The loop stops at 6 points even if the mask still does not fit.
    while (font.pointSizeF() > 6.0 && QFontMetricsF(font).horizontalAdvance(shown) > room)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    box->setFont(font);
}
