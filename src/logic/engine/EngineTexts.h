#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

#include "state/DateTimeText.h"

// The lucky number as text: its shortest decimal form with at most seven
// significant digits, no leading blank (7, 1.5, 123.45).
QString LuckyNumberText(float luckyNumber);

// The line under a single pick: "The above is a random computer pick", in
// Lucky Number mode followed by " based on the number " and the lucky number.
QString SourceLine(bool luckyMode, float luckyNumber);

// A number with at least `places` digits, padded with leading zeros (7 -> "07").
QString ZeroPadded(int number, int places);

// Captions of the selections windows: "7 selections" (Pick 3),
// "7 Selections" (Pick 4, Pick 5, Pick 6, PowerBall),
// "12 Selections  ( 7 Spots )" / "12 Selections  ( 1 Spot )" (Keno).
QString Pick3SelectionsCaption(int count);
QString SelectionsCaption(int count);
QString KenoSelectionsCaption(int count, int spots);
