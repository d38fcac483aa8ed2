#pragma once

#include <QString>

// Reads the leading number of a text as the lucky-number window understands
// it: leading blanks are skipped, then an optional sign, digits, an optional
// decimal point with further digits and an optional exponent ("e" or "E",
// optional sign, digits). Reading stops at the first character that does not
// fit; a text with no leading number gives 0.
//
//   "12ab" -> 12     "1.5" -> 1.5     "1e7" -> 10000000    "7abc" -> 7
//   "abc", "", "nan", "inf", "." -> 0     "0x10" -> 0      "1e" -> 1
//
// Only the ASCII digits '0'..'9' count as digits. The reading is our own; no
// library conversion is used, so notations such as "nan", "inf" or hex never
// pass. A number too large for a double gives +/- infinity (callers check
// the range before they use the value).
double ReadLuckyNumber(const QString &text);
