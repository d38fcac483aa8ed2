#include "tracker/WholeWords.h"

#include <algorithm>

namespace {

bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber();
}

} // namespace

int findWholeWord(QStringView text, QStringView word, int from)
{
    if (word.isEmpty())
        return -1;
    // A match is a whole word when it cuts no word of the text in two: where a
    // letter or digit of the match meets the text, the text has none.
    const bool wordStart = isWordCharacter(word.front());
    const bool wordEnd = isWordCharacter(word.back());
    for (qsizetype at = text.indexOf(word, std::max(from, 0)); at >= 0; at = text.indexOf(word, at + 1)) {
        const qsizetype end = at + word.size();
        const bool cutsBefore = wordStart && at > 0 && isWordCharacter(text[at - 1]);
        const bool cutsAfter = wordEnd && end < text.size() && isWordCharacter(text[end]);
        if (!cutsBefore && !cutsAfter)
            return int(at);
    }
    return -1;
}

QList<int> wholeWordHits(QStringView text, QStringView word, int from)
{
    QList<int> hits;
    for (int at = findWholeWord(text, word, from); at >= 0; at = findWholeWord(text, word, at + 1))
        hits.append(at);
    return hits;
}
