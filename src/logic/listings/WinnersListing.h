#pragma once

#include "state/ProgramState.h"

#include <QDate>
#include <QLocale>
#include <QString>

struct WinnerGame;

// A stored entry shown through its game's mask ("0-0-0", "00-00-00-00-00 (00)", ...):
// a digit string is taken as a whole number, whose digits fill the mask's 0-positions
// from the right; positions without a digit show 0 and digits left over stand in
// front of the first position ("0123" in "0-0-0" is 123, shown "1-2-3"). An empty
// entry gives the empty text; an entry holding anything but the digits 0-9 is shown
// as it is, its control characters (line breaks, tabs) as blanks.
QString CombinationText(const QString &entry, const QString &mask);

// The listing date: month, day and two-digit year joined by the locale's date separator.
QString ListingDate(const QDate &date, const QLocale &locale = QLocale());

// The nineteen-line listing of slots 0..74 of `list` for `game`, dated `date`.
QString WinnersListing(const WinnerGame &game, const WinnerList &list, const QDate &date,
                       const QLocale &locale = QLocale());
