#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

// The time text of every dated report: the locale's long time format without
// its time-zone part ("4:29:35 PM" in en_US).
QString ReportTimeText(const QTime &time, const QLocale &locale);

// The first separator of the locale's short date format ("/" in en_US).
QString DateSeparator(const QLocale &locale);

// Month, day and two-digit year, two digits each, joined by the locale's date
// separator ("03/07/97" in en_US).
QString ReportDateText(const QDate &date, const QLocale &locale);
