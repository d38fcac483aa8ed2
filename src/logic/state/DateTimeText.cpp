/*
 * Formats report dates and times for a locale: dates as two-digit month, day and year joined by
 * the first separator of the locale's short date format, times in its long time format with the
 * time zone field removed.
 */
#include "state/DateTimeText.h"

namespace {

QString twoDigits(int n)
{
    return QString::number(n).rightJustified(2, QLatin1Char('0'));
}

} // namespace

// The first separator of the locale's short date format ("/" for en_US).
QString DateSeparator(const QLocale &locale)
{
    // Quoted text and format letters are skipped, so "dd.MM.yyyy" gives "."; a format without a
    // separator gives "/".
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    bool quoted = false;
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

QString ReportDateText(const QDate &date, const QLocale &locale)
{
    const QString sep = DateSeparator(locale);
    return twoDigits(date.month()) + sep + twoDigits(date.day()) + sep
           + twoDigits(date.year() % 100);
}

QString ReportTimeText(const QTime &time, const QLocale &locale)
{
    // Drop the zone ('t' outside quotes) and the blanks or brackets that set it apart.
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString out;
    bool quoted = false;
    bool dropLeading = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
            out += c;
            continue;
        }
        // Quoted text and other characters are copied with their quotes, so toString still reads
        // them as literals.
        if (quoted || c != QLatin1Char('t')) {
            if (dropLeading && c.isSpace())
                continue;
            dropLeading = false;
            out += c;
            continue;
        }
        // A run of 't' is one zone field; it goes with a "(" just before and a ")" just after,
        // plus the blanks before it: "h:mm:ss AP t" becomes "h:mm:ss AP".
        while (i + 1 < format.size() && format.at(i + 1) == QLatin1Char('t'))
            ++i;
        if (out.endsWith(QLatin1Char('(')) && i + 1 < format.size() && format.at(i + 1) == QLatin1Char(')')) {
            out.chop(1);
            ++i;
        }
        while (!out.isEmpty() && out.back().isSpace())
            out.chop(1);
        // When the zone led the format, the blanks after it are skipped too.
        dropLeading = out.isEmpty();
    }
    return locale.toString(time, out);
}
