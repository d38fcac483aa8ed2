/*
 * Formats the texts the engine's reports show: the lucky number and the source line that quotes
 * it, a short date and a long time built from the locale's formats, zero-padded numbers, and the
 * selection captions.
 */
#include "engine/EngineTexts.h"

QString LuckyNumberText(float luckyNumber)
{
    // 'g' with seven digits drops trailing zeros and switches to an exponent
    // only from 10^7 on, which a lucky number never reaches.
    QString text = QString::number(double(luckyNumber), 'g', 7);
    // A negative zero prints as "-0" and is shown as "0".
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

namespace {

// The first separator of the locale's short date format ("/" for en_US).
QString dateSeparator(const QLocale &locale)
{
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    bool quoted = false;
    // Quoted literals and pattern letters are skipped, and the first other non-blank character is
    // taken as the separator. For example, "M/d/yy" gives "/". With no such character, "/" is
    // used.
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == u'\'') {
            quoted = !quoted;
            continue;
        }
        if (quoted || c.isLetter())
            continue;
        if (!c.isSpace())
            return QString(c);
    }
    return QStringLiteral("/");
}

} // namespace

QString ReportDateText(const QDate &date, const QLocale &locale)
{
    const QString sep = dateSeparator(locale);
    // The order is always month, day, two-digit year, whatever order the locale uses. For example,
    // 4 July 1996 with "/" gives "07/04/96".
    return ZeroPadded(date.month(), 2) + sep + ZeroPadded(date.day(), 2) + sep
           + ZeroPadded(date.year() % 100, 2);
}

QString LongTimeWithoutZone(const QTime &time, const QLocale &locale)
{
    // Drop the zone letters (t, tt, ...) outside quotes, and the blanks or
    // brackets they leave behind.
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString kept;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == u'\'')
            quoted = !quoted;
        // Quote characters themselves are kept, so quoted literals still format as text, and a 't'
        // inside quotes stays.
        if (!quoted && c == u't')
            continue;
        kept += c;
    }
    // Brackets left empty by the dropped zone letters are removed, then blanks at either end are
    // trimmed. Blanks in the middle stay.
    kept.replace(QLatin1String("()"), QString());
    kept = kept.trimmed();
    return locale.toString(time, kept);
}

QString ZeroPadded(int number, int places)
{
    // The magnitude is taken in 64 bits so the most negative int can be negated. The sign goes
    // before the padding, so (-5, 3) gives "-005".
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
    // Only a count of exactly 1 spot takes the singular.
    return QString::number(count) + QStringLiteral(" Selections  ( ") + QString::number(spots)
           + (spots == 1 ? QStringLiteral(" Spot )") : QStringLiteral(" Spots )"));
}
