#include "listings/WinnersListing.h"

#include "state/DateTimeText.h"
#include "state/TextBlanks.h"

#include "tracker/WinnerGames.h"

#include <algorithm>
#include <array>

namespace {

constexpr int Rows = 15;

bool isDigitString(const QString &text)
{
    for (const QChar ch : text)
        if (ch < u'0' || ch > u'9')
            return false;
    return true;
}

// CombinationText written straight into `out`.
void appendCombination(QString &out, const QString &entry, QStringView mask)
{
    if (entry.isEmpty())
        return;
    if (!isDigitString(entry)) {
        // Any other text is shown as it is, but a control character (a line break
        // or a tab typed or pasted into the entry box) shows as a blank, so that a
        // row of the listing stays one line.
        for (const QChar ch : entry)
            out.append(ch < u' ' || ch == u'\x7f' ? QChar(u' ') : ch);
        return;
    }
    // The entry is a whole number: leading zeros beyond the mask's positions are no
    // digits of it (the mask shows its own zeros where no digit is left).
    qsizetype lead = 0;
    while (lead < entry.size() - 1 && entry[lead] == u'0')
        ++lead;
    const QStringView number = QStringView(entry).mid(lead);
    const qsizetype positions = mask.count(u'0');
    // The digits fill the positions from the right; those left over stand in
    // front of the first position.
    const qsizetype leftOver = positions > 0 && number.size() > positions ? number.size() - positions : 0;
    qsizetype fromRight = positions; // positions still to come, this one included
    for (const QChar ch : mask) {
        if (ch != u'0') {
            out.append(ch);
            continue;
        }
        if (fromRight == positions)
            out.append(number.first(leftOver));
        --fromRight;
        const qsizetype digit = number.size() - 1 - fromRight;
        out.append(digit >= 0 ? number[digit] : QChar(u'0'));
    }
}

} // namespace

QString CombinationText(const QString &entry, const QString &mask)
{
    QString text;
    text.reserve(mask.size() + entry.size());
    appendCombination(text, entry, mask);
    return text;
}

QString ListingDate(const QDate &date, const QLocale &locale)
{
    return ReportDateText(date, locale);
}

QString WinnersListing(const WinnerGame &game, const WinnerList &list, const QDate &date,
                       const QLocale &locale)
{
    static constexpr std::array<QLatin1StringView, 5> heads = {
        QLatin1StringView("1 to 15"), QLatin1StringView("16 to 30"), QLatin1StringView("31 to 45"),
        QLatin1StringView("46 to 60"), QLatin1StringView("61 to 75")};
    const ListingLayout &layout = *game.layout;
    const QString mask = QString::fromLatin1(layout.mask); // one per listing

    // Room for the whole listing at once: every cell as wide as its mask (an odd
    // entry may be wider; the text then grows as usual).
    qsizetype rowWidth = layout.rowLead + 5 * mask.size();
    for (int gap : layout.gaps)
        rowWidth += gap;
    QString text;
    text.reserve(layout.titleIndent + game.titleText.size() + 16 + 80 + Rows * (rowWidth + 1));

    appendBlanks(text, layout.titleIndent);
    text += game.titleText;
    text += ListingDate(date, locale);
    text += u"\n\n";
    for (size_t k = 0; k < heads.size(); ++k) {
        appendBlanks(text, layout.headBlanks[k]);
        text += heads[k];
    }
    text += u"\n\n";
    for (int r = 0; r < Rows; ++r) {
        appendBlanks(text, layout.rowLead);
        appendCombination(text, list[size_t(r)], mask);
        for (int k = 1; k < 5; ++k) {
            appendBlanks(text, layout.gaps[size_t(k - 1)]);
            appendCombination(text, list[size_t(r + Rows * k)], mask);
        }
        if (r < Rows - 1)
            text += u'\n';
    }
    return text;
}
