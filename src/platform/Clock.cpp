/*
 * Turns a reading of the services' clock into the program's date and time texts. stampNow reads
 * the clock once, so its date and time belong to the same moment.
 */
#include "platform/Clock.h"

#include "platform/Services.h"
#include "state/DateTimeText.h"

QString dateText(const QDate &date)
{
    return ReportDateText(date, QLocale());
}

QString shortDateText(const QDate &date, const QLocale &locale)
{
    return locale.toString(date, QLocale::ShortFormat);
}

QString timeText(const QTime &time, const QLocale &locale)
{
    return ReportTimeText(time, locale);
}

DateTimeStamp stampNow(const QLocale &locale)
{
    DateTimeStamp s;
    s.at = services().clock->now();
    // The report date always uses the default locale, not `locale`.
    s.date = dateText(s.at.date());
    s.shortDate = shortDateText(s.at.date(), locale);
    s.time = timeText(s.at.time(), locale);
    return s;
}
