/*
 * Converts between a masked digit box's display and its stored constants text: reading keeps
 * digits, turns each prompt character into a blank and drops mask separators, while placing types
 * each digit into its digit position in the emptied box.
 */
#include "generator_windows/ConstantsBox.h"

#include <QLineEdit>

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

QString ConstantsTextFromDisplay(const QString &displayText, QChar prompt)
{
    QString text;
    for (QChar c : displayText) {
        if (isAsciiDigit(c))
            text.append(c);
        else if (c == prompt)
            text.append(QLatin1Char(' '));
        // anything else is a separator of the mask: never stored
    }
    // Trailing blanks carry no digit, so with prompt '_' the display "12-_5-__" reads as "12 5".
    while (!text.isEmpty() && text.back() == QLatin1Char(' '))
        text.chop(1);
    return text;
}

QString ConstantsTextOf(const QLineEdit *box)
{
    return ConstantsTextFromDisplay(box->displayText());
}

void PlaceConstantsText(QLineEdit *box, const QString &text)
{
    box->clear();
    // The places of the digit positions, read off the empty box.
    const QString empty = box->displayText();
    QList<int> places;
    for (int i = 0; i < empty.size(); ++i)
        if (empty.at(i) == QLatin1Char('_'))
            places.append(i);
    for (int i = 0; i < text.size() && i < places.size(); ++i) {
        if (!isAsciiDigit(text.at(i)))
            continue;
        box->setCursorPosition(places[i]);
        box->insert(QString(text.at(i)));
    }
    box->setCursorPosition(0);
}
