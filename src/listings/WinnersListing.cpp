#include "listings/WinnersListing.h"

#include "state/DateTimeText.h"

#include "tracker/WinnerGames.h"

#include <array>

namespace {

constexpr int StoredSlots = 75; // slots 0..74 are listed; slot 75 is not
constexpr int Rows = 15;

bool isDigitString(const QString &text)
{
    for (const QChar ch : text)
        if (ch < u'0' || ch > u'9')
            return false;
    return true;
}

QString blanks(int count) { return QString(count, u' '); }

} // namespace

QString CombinationText(const QString &entry, const QString &mask)
{
    if (entry.isEmpty())
        return entry;
    if (!isDigitString(entry)) {
        // Any other text is shown as it is, but a control character (a line break
        // or a tab typed or pasted into the entry box) shows as a blank, so that a
        // row of the listing stays one line.
        QString text = entry;
        for (QChar &ch : text)
            if (ch < u' ' || ch == u'\x7f')
                ch = u' ';
        return text;
    }
    // The entry is a whole number: leading zeros beyond the mask's positions are no
    // digits of it (the mask shows its own zeros where no digit is left).
    qsizetype lead = 0;
    while (lead < entry.size() - 1 && entry[lead] == u'0')
        ++lead;
    const QString number = entry.mid(lead);
    QString text = mask;
    qsizetype digit = number.size();
    qsizetype firstPosition = -1;
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        if (text[i] != u'0')
            continue;
        firstPosition = i;
        if (digit > 0)
            text[i] = number[--digit];
    }
    if (digit > 0 && firstPosition >= 0)
        text.insert(firstPosition, number.left(digit));
    return text;
}

void StorePendingEntry(WinnerList &list, const QString &pending)
{
    for (int slot = 0; slot < StoredSlots; ++slot) {
        if (list[size_t(slot)].isEmpty()) {
            list[size_t(slot)] = pending;
            return;
        }
    }
}

QString ListingDate(const QDate &date, const QLocale &locale)
{
    return ReportDateText(date, locale);
}

QString WinnersListing(const WinnerGame &game, const WinnerList &list, const QDate &date,
                       const QLocale &locale)
{
    static const std::array<const char *, 5> heads = {"1 to 15", "16 to 30", "31 to 45",
                                                      "46 to 60", "61 to 75"};
    const ListingLayout &layout = *game.layout;
    const QString mask = QString::fromLatin1(layout.mask);

    std::array<QString, StoredSlots> cells;
    for (int j = 0; j < StoredSlots; ++j)
        cells[size_t(j)] = CombinationText(list[size_t(j)], mask);

    QString text = blanks(layout.titleIndent) + game.titleText + ListingDate(date, locale);
    text += u"\n\n";
    for (size_t k = 0; k < heads.size(); ++k)
        text += blanks(layout.headBlanks[k]) + QLatin1String(heads[k]);
    text += u"\n\n";
    for (int r = 0; r < Rows; ++r) {
        text += blanks(layout.rowLead) + cells[size_t(r)];
        for (int k = 1; k < 5; ++k)
            text += blanks(layout.gaps[size_t(k - 1)]) + cells[size_t(r + Rows * k)];
        if (r < Rows - 1)
            text += u'\n';
    }
    return text;
}

QString ShowWinners(const WinnerGame &game, WinnerList &list, const QString &pending,
                    const QDate &date, const QLocale &locale)
{
    StorePendingEntry(list, pending);
    return WinnersListing(game, list, date, locale);
}
