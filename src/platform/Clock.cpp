#include "platform/Clock.h"

#include "platform/Services.h"

namespace {

// The format without its time-zone fields ("t", "tt", "ttt", "tttt") and the
// blanks around them; quoted text is kept as it is.
QString withoutTimeZone(const QString &format)
{
    QString out;
    bool quoted = false;
    for (int i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == u'\'') {
            quoted = !quoted;
            out += c;
        } else if (!quoted && c == u't') {
            while (i + 1 < format.size() && format.at(i + 1) == u't')
                ++i;
            while (out.endsWith(u' '))
                out.chop(1);
        } else {
            out += c;
        }
    }
    return out.trimmed();
}

} // namespace

QString dateText(const QDate &date)
{
    return date.toString(QStringLiteral("MM/dd/yy"));
}

QString shortDateText(const QDate &date, const QLocale &locale)
{
    return locale.toString(date, QLocale::ShortFormat);
}

QString timeText(const QTime &time, const QLocale &locale)
{
    return locale.toString(time, withoutTimeZone(locale.timeFormat(QLocale::LongFormat)));
}

DateTimeStamp stampNow(const QLocale &locale)
{
    DateTimeStamp s;
    s.at = services().clock->now();
    s.date = dateText(s.at.date());
    s.shortDate = shortDateText(s.at.date(), locale);
    s.time = timeText(s.at.time(), locale);
    return s;
}
