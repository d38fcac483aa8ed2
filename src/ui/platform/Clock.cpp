/*
 * Gives a date the locale's short format; times take the reports' time text.
 */
#include "platform/Clock.h"

#include "state/DateTimeText.h"

QString shortDateText(const QDate &date, const QLocale &locale)
{
    return locale.toString(date, QLocale::ShortFormat);
}

QString timeText(const QTime &time, const QLocale &locale)
{
    return ReportTimeText(time, locale);
}
