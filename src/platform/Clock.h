#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

// The clock, behind an interface tests replace with a fixed one, and the
// program's date and time texts. Tests also pin QLocale::setDefault(en_US).

class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

class SystemClock : public Clock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

// "mm/dd/yy" of the reports: month/day/two-digit year ("12/14/26" in en_US).
QString dateText(const QDate &date);
// The locale's short date (the Custom selections report).
QString shortDateText(const QDate &date, const QLocale &locale = QLocale());
// The locale's long time format without its time-zone part ("4:29:35 PM" in en_US).
QString timeText(const QTime &time, const QLocale &locale = QLocale());

// A date and a time that belong together: the clock is read once.
struct DateTimeStamp {
    QDateTime at;
    QString date;      // dateText
    QString shortDate; // shortDateText
    QString time;      // timeText
};
DateTimeStamp stampNow(const QLocale &locale = QLocale());
