#pragma once

#include <QList>
#include <QStringView>

// The first index at or after `from` where `word` stands in `text` as a whole
// word, with the same upper and lower case: the match cuts no word of the text
// in two (where a letter or digit of its own begins or ends it, the text has
// no letter or digit right before or after it). -1 when there is none, and for
// an empty word.
int findWholeWord(QStringView text, QStringView word, int from);

// Every whole-word match of `word` in `text` from index `from` on, each found
// from one character after the start of the one before: the starts, in order
// (each match is `word.size()` characters long).
QList<int> wholeWordHits(QStringView text, QStringView word, int from);
