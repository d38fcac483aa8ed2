/*
 * Builds the texts the games share: the lucky number, the line under a single pick, zero-padded
 * numbers and the selections-window captions.
 */
#include "engine/EngineTexts.h"

QString LuckyNumberText(float luckyNumber)
{
    // 'g' with seven digits drops trailing zeros and switches to an exponent
    // only from 10^7 on, which a lucky number never reaches.
    QString text = QString::number(double(luckyNumber), 'g', 7);
    // Negative zero formats as "-0"; it is shown as 0.
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}

QString SourceLine(bool luckyMode, float luckyNumber)
{
    if (luckyMode)
        return QStringLiteral("The above is a random computer pick based on the number ")
               + LuckyNumberText(luckyNumber);
    return QStringLiteral("The above is a random computer pick");
}

QString ZeroPadded(int number, int places)
{
    // The magnitude is widened to 64 bits before negating, so even the lowest int has one; the
    // sign goes back in front of the padding: -7 with 3 places gives "-007".
    QString digits = QString::number(number < 0 ? -qint64(number) : qint64(number));
    if (digits.size() < places)
        digits.prepend(QString(places - digits.size(), u'0'));
    return number < 0 ? QLatin1Char('-') + digits : digits;
}

QString Pick3SelectionsCaption(int count)
{
    return QString::number(count) + QStringLiteral(" selections");
}

QString SelectionsCaption(int count)
{
    return QString::number(count) + QStringLiteral(" Selections");
}

QString KenoSelectionsCaption(int count, int spots)
{
    return QString::number(count) + QStringLiteral(" Selections  ( ") + QString::number(spots)
           + (spots == 1 ? QStringLiteral(" Spot )") : QStringLiteral(" Spots )"));
}
