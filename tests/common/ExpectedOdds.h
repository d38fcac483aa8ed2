/*
 * Builds the exact lines the odds windows should show, as lists compared line for line with what a
 * window holds. Pick 3, Pick 4 and PowerBall are fixed lists. Each Pick 5 or Pick 6 variant is
 * built from one LottoRows entry, and each Keno spot count from KenoTable. Every list opens with
 * an empty line, and all but Keno keep another empty line before a closing note on rounding. Runs
 * of spaces are spelt out by count with blanks, so the spacing can be checked against the layout.
 */
#pragma once

// The odds windows' texts as the user reads them, typed from the program's
// odds tables: blank runs by count, figures as printed. Shared by the odds
// text test and the odds window test.

#include <QString>
#include <QStringList>

namespace ExpectedOdds {

// A run of n spaces; n of 0 gives an empty string.
inline QString blanks(int n) { return QString(n, QLatin1Char(' ')); }

// The closing note; powerBall puts four blanks before it, while pick3, pick4 and lotto type the
// same note inline after two blanks.
inline const QString RoundedOff = QStringLiteral("(Odds are rounded off and based on 1 game)");

// Spacing is typed exactly as the window prints it, so the figures need not share a column.
inline QStringList pick3()
{
    return {
        "",
        " Match 3 numbers in the same order  1000 to 1",
        " Match 3 numbers in any order       166 to 1",
        " Match 2 out of 3 identical numbers  333 to 1",
        "",
        "      Ways to win vary from state to state ",
        "  (Odds are rounded off and based on 1 game)",
    };
}

inline QStringList pick4()
{
    return {
        "",
        " Match 4 numbers in the same order 10,000 to 1",
        " Match 4 numbers in any order      416 to 1",
        " Match 3 out of 4 in same order     2500 to 1",
        "",
        "       Ways to win vary from state to state ",
        "  (Odds are rounded off and based on 1 game)",
    };
}

// With five blanks after each "+ PowerBall" caption and seventeen after each plain one, every
// figure starts at the same column: "Match 5 out of 5" is 16 characters and " + PowerBall" is 12
// more, so 28 + 5 = 16 + 17 = 33.
inline QStringList powerBall()
{
    const QString b1 = blanks(1), b5 = blanks(5), b17 = blanks(17);
    return {
        "",
        b1 + "Match 5 out of 5 + PowerBall" + b5 + "54,979,155 to 1",
        b1 + "Match 5 out of 5" + b17 + "1,249,525 to 1",
        b1 + "Match 4 out of 5 + PowerBall" + b5 + "274,895 to 1",
        b1 + "Match 4 out of 5" + b17 + "6,250 to 1",
        b1 + "Match 3 out of 5 + PowerBall" + b5 + "7,050 to 1",
        b1 + "Match 3 out of 5" + b17 + "160 to 1",
        b1 + "Match 2 out of 5 + PowerBall" + b5 + "556 to 1",
        b1 + "Match 1 out of 5 + PowerBall" + b5 + "120 to 1",
        b1 + "Match 0 out of 5 + PowerBall" + b5 + "84 to 1",
        "",
        blanks(4) + RoundedOff,
    };
}

// One Pick 5 or Pick 6 variant. picks is n; a, b and c are the figures that lotto() prints for
// matching n, n - 1 and n - 2 numbers.
struct LottoRow {
    int picks;
    int code;
    const char *caption;
    const char *a;
    const char *b;
    const char *c;
};

// Ten Pick 5 rows with codes 17 to 26, then sixteen Pick 6 rows with codes 1 to 16.
inline const LottoRow LottoRows[] = {
    {5, 17, "5/26 Odds", "65,780", "626", "31"},
    {5, 18, "5/32 Odds", "201,376", "1,491", "57"},
    {5, 19, "5/34 Odds", "278,256", "1,919", "68"},
    {5, 20, "5/35 Odds", "324,632", "2,164", "74"},
    {5, 21, "5/36 Odds", "376,992", "2,432", "81"},
    {5, 22, "5/37 Odds", "435,897", "2,724", "88"},
    {5, 23, "5/38 Odds", "501,942", "3,042", "95"},
    {5, 24, "5/39 Odds", "575,757", "3,387", "102"},
    {5, 25, "5/40 Odds", "658,008", "3,760", "110"},
    {5, 26, "5/42 Odds", "850,668", "4,598", "127"},
    {6, 1, "6/25 Odds", "177,100", "1,553", "69"},
    {6, 2, "6/30 Odds", "593,775", "4,123", "143"},
    {6, 3, "6/33 Odds", "1,107,568", "6,836", "210"},
    {6, 4, "6/36 Odds", "1,947,792", "10,821", "298"},
    {6, 5, "6/39 Odds", "3,262,623", "16,477", "411"},
    {6, 6, "6/40 Odds", "3,838,380", "18,815", "456"},
    {6, 7, "6/42 Odds", "5,245,786", "24,286", "555"},
    {6, 8, "6/44 Odds", "7,059,052", "30,960", "669"},
    {6, 9, "6/45 Odds", "8,145,060", "34,807", "732"},
    {6, 10, "6/46 Odds", "9,366,819", "39,028", "800"},
    {6, 11, "6/47 Odds", "10,737,573", "43,648", "872"},
    {6, 12, "6/48 Odds", "12,271,512", "48,696", "950"},
    {6, 13, "6/49 Odds", "13,983,816", "54,200", "1,032"},
    {6, 14, "6/50 Odds", "15,890,700", "60,192", "1,120"},
    {6, 15, "6/51 Odds", "18,009,460", "66,701", "1,212"},
    {6, 16, "6/54 Odds", "25,827,165", "89,677", "1,526"},
};

// The six lines of a Pick 5 or Pick 6 variant.
inline QStringList lotto(const LottoRow &row)
{
    const int n = row.picks;
    // For the 6/49 row, figureLine(6, "13,983,816") gives "    Match 6 out of 6       13,983,816
    // to 1": four blanks before the caption and seven before the figure.
    auto figureLine = [n](int matched, const char *figure) {
        return "    Match " + QString::number(matched) + " out of " + QString::number(n) + "       "
            + figure + " to 1";
    };
    // The figure lines run from matching all picks down to two fewer, then an empty line and the
    // note.
    return {"", figureLine(n, row.a), figureLine(n - 1, row.b), figureLine(n - 2, row.c), "",
            "  (Odds are rounded off and based on 1 game)"};
}

// The Keno figures as printed: one row per matched count (10 down to 0), one
// column per spot count (1 to 10); an empty cell has no line.
inline const char *const KenoTable[11][10] = {
    {"", "", "", "", "", "", "", "", "", "8,911,711"},
    {"", "", "", "", "", "", "", "", "1,380,690", "163,381"},
    {"", "", "", "", "", "", "", "230,115", "30,682", "7,384"},
    {"", "", "", "", "", "", "40,980", "6,232", "1,690", "621"},
    {"", "", "", "", "", "7,753", "1,366", "423", "175", "87"},
    {"", "", "", "", "1,551", "323", "116", "55", "31", "19.4"},
    {"", "", "", "326", "83", "35", "19.2", "12.3", "8.8", "6.8"},
    {"", "", "72", "23", "12", "7.7", "5.7", "4.7", "4.1", "3.7"},
    {"", "16.5", "7.2", "4.7", "3.7", "3.2", "3.1", "3.1", "3.2", "3.4"},
    {"4", "2.6", "2.3", "2.3", "2.5", "2.8", "3.2", "3.8", "4.5", "5.6"},
    {"1.3", "1.8", "2.5", "3.3", "4.4", "6", "8.2", "11.3", "15.7", "22"},
};

// The lines of the Keno odds for 1 to 10 spots: the empty line, then one line
// per matched count from all spots down to none.
inline QStringList keno(int spots)
{
    // The leading empty line that every odds list opens with.
    QStringList lines{""};
    // spots + 1 figure lines. For 1 spot: matched 1 reads row 9, column 0 ("4"), and matched 0
    // reads row 10, column 0 ("1.3").
    for (int matched = spots; matched >= 0; --matched) {
        // Row 10 - matched, because row 0 holds the count of 10; column spots - 1. spots must lie
        // in 1..10, or the indexes leave the table.
        const QString figure = QString::fromLatin1(KenoTable[10 - matched][spots - 1]);
        // A guard on the typed table. As shown it never fires, since row 10 - m holds figures from
        // column m - 1 on, and the loop only reaches m <= spots.
        if (figure.isEmpty())
            return {"a figure is missing from the typed table"};
        // "10 out of 10" is one character longer than any single-digit match count, so it takes
        // one blank less. Within one window spots is fixed, so every figure starts at the same
        // column.
        lines << " " + QString::number(matched) + " out of " + QString::number(spots)
                + blanks(matched == 10 ? 9 : 10) + figure + " to 1";
    }
    return lines;
}

// Singular only for one spot; 7 gives "Keno Odds for 7 Spots".
inline QString kenoCaption(int spots)
{
    return spots == 1 ? QStringLiteral("Keno Odds for 1 Spot")
                      : QStringLiteral("Keno Odds for %1 Spots").arg(spots);
}

} // namespace ExpectedOdds
