#pragma once

#include <QString>

class QLineEdit;

// The constants boxes are masked entry boxes: digit positions ("0" in the
// mask: a digit or nothing, never "+" or "-"), separators "-" between the
// fields, the prompt "_" on every unfilled position.
//
// The "0" mask on its own also lets digits of other scripts in (U+0663 and the
// like), which no reader of the stored text understands: the stored text would
// drop them and pull every later digit one place forward. The boxes refuse
// them, so only '0' to '9' are ever typed.
//
// The stored text keeps every typed digit at its field position: the digits in
// position order without separators, an unfilled position in front of a later
// typed digit kept as a blank, and nothing after the last typed digit. A box
// typed without gaps therefore gives exactly its digits ("0712", "7"), and a
// gap stays a gap ("  07" sets only the second field; "7 12" reads the first
// field as 7 and the second as 12). A field of blanks only is unset (drawn).

// Makes `box` a constants box for `mask` ("0" per digit position, "-"
// between the fields): the mask with its prompt, the check that takes
// '0' to '9' only, and a plain click that leaves the cursor where the number
// typed next goes into the field clicked whole (cursorPlaceForClick).
void setDigitMask(QLineEdit *box, const QString &mask);

// Where a plain click on position `clickedOn` of a box (a character of the
// shown text `shown`; past its end, the last one) leaves the cursor: in the
// field clicked (on a separator, the field after it; past the last field, the
// last field), on the position clicked, but never past the field's first
// position after its last digit. So in an empty field the number typed next
// starts at its first position, after "1_" the typing goes on after the 1, and
// a digit clicked is the one a digit typed replaces. -1 for a mask without a
// digit position.
int cursorPlaceForClick(const QString &mask, const QString &shown, int clickedOn);

// Shrinks the box's font, a quarter point at a time, until the whole mask
// (every field with its prompts and separators) fits the box's width: the
// long boxes were laid out for a narrower dialog font than ours, and the
// dialog keeps its designed size.
void fitMaskIntoBox(QLineEdit *box);

// The stored text of a box, from what it shows (QLineEdit::displayText()).
QString ConstantsTextFromDisplay(const QString &displayText, QChar prompt = QLatin1Char('_'));

// Writes a stored text back into a box: each digit at its own position, from
// the first field on; blanks stay unfilled.
void PlaceConstantsText(QLineEdit *box, const QString &text);

// The stored text of a box.
QString ConstantsTextOf(const QLineEdit *box);
