#pragma once

#include <QString>

class QLineEdit;

// A masked constants box: "0" per digit position ("+" and "-" are refused,
// Enter is never held back by an unfilled position), "-" separators, the
// prompt "_". The "0" mask on its own also lets digits of other scripts in
// (U+0663 and the like), which no reader of the stored text understands: the
// box refuses them, so only '0' to '9' are ever typed.
void setDigitMask(QLineEdit *box, const QString &mask);

// Shrinks the box's font, a quarter point at a time, until the whole mask
// (every field with its prompts and separators) fits the box's width: the
// long boxes were laid out for a narrower dialog font than ours.
void fitMaskIntoBox(QLineEdit *box);
