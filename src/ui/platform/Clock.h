#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

// The clock, behind an interface tests replace with a fixed one, and the date
// and time texts of a file's time on view. Tests also pin
// QLocale::setDefault(en_US). The reports' date and time texts are in
// state/DateTimeText.h.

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

// The locale's short date ("12/14/26", "3/5/96" in en_US).
QString shortDateText(const QDate &date, const QLocale &locale = QLocale());
// The locale's long time format without its time-zone part ("4:29:35 PM" in en_US).
QString timeText(const QTime &time, const QLocale &locale = QLocale());
