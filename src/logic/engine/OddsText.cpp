/*
 * Builds the odds window's text for each game from fixed string tables: oddsText() finds the game
 * in OddsRows and calls that row's builder with the selector. Pick 3, Pick 4 and PowerBall each
 * return one constant text. Pick 5 and Pick 6 share lotto(), and Keno indexes KenoFigures by spot
 * count and matched count. The lotto and Keno builders start from the design caption and size and
 * change them only when the selector is found.
 */
#include "engine/OddsText.h"

#include "state/GameVariants.h"
#include "state/TableLookup.h"

namespace {

// Runs of spaces pad the columns so the figures line up when the lines are printed one under
// another.
QString blanks(int n) { return QString(n, QLatin1Char(' ')); }

const QString RoundedOff = QStringLiteral("(Odds are rounded off and based on 1 game)");

// Figures A, B and C of a Pick 5 or Pick 6 variant, by code.
struct VariantFigures {
    int code;
    const char *a;
    const char *b;
    const char *c;
};

// Each row holds the odds of matching all, all but one and all but two numbers; lotto() prints a,
// b and c in that order and finds the row by its code.
constexpr VariantFigures Pick5Figures[] = {
    {17, "65,780", "626", "31"},
    {18, "201,376", "1,491", "57"},
    {19, "278,256", "1,919", "68"},
    {20, "324,632", "2,164", "74"},
    {21, "376,992", "2,432", "81"},
    {22, "435,897", "2,724", "88"},
    {23, "501,942", "3,042", "95"},
    {24, "575,757", "3,387", "102"},
    {25, "658,008", "3,760", "110"},
    {26, "850,668", "4,598", "127"},
};

constexpr VariantFigures Pick6Figures[] = {
    {1, "177,100", "1,553", "69"},
    {2, "593,775", "4,123", "143"},
    {3, "1,107,568", "6,836", "210"},
    {4, "1,947,792", "10,821", "298"},
    {5, "3,262,623", "16,477", "411"},
    {6, "3,838,380", "18,815", "456"},
    {7, "5,245,786", "24,286", "555"},
    {8, "7,059,052", "30,960", "669"},
    {9, "8,145,060", "34,807", "732"},
    {10, "9,366,819", "39,028", "800"},
    {11, "10,737,573", "43,648", "872"},
    {12, "12,271,512", "48,696", "950"},
    {13, "13,983,816", "54,200", "1,032"},
    {14, "15,890,700", "60,192", "1,120"},
    {15, "18,009,460", "66,701", "1,212"},
    {16, "25,827,165", "89,677", "1,526"},
};

// Keno figures by spot count, from all spots matched down to none.
constexpr const char *KenoFigures[10][11] = {
    {"4", "1.3"},
    {"16.5", "2.6", "1.8"},
    {"72", "7.2", "2.3", "2.5"},
    {"326", "23", "4.7", "2.3", "3.3"},
    {"1,551", "83", "12", "3.7", "2.5", "4.4"},
    {"7,753", "323", "35", "7.7", "3.2", "2.8", "6"},
    {"40,980", "1,366", "116", "19.2", "5.7", "3.1", "3.2", "8.2"},
    {"230,115", "6,232", "423", "55", "12.3", "4.7", "3.1", "3.8", "11.3"},
    {"1,380,690", "30,682", "1,690", "175", "31", "8.8", "4.1", "3.2", "4.5", "15.7"},
    {"8,911,711", "163,381", "7,384", "621", "87", "19.4", "6.8", "3.7", "3.4", "5.6", "22"},
};

// Turns a table figure into an odds phrase, so "626" becomes "626 to 1".
QString toOne(const char *figure) { return QString::fromLatin1(figure) + QStringLiteral(" to 1"); }

OddsText pick3()
{
    return {QStringLiteral("Pick 3 Odds"), 3495, 1395, {
        QString(),
        blanks(1) + "Match 3 numbers in the same order" + blanks(2) + "1000 to 1",
        blanks(1) + "Match 3 numbers in any order" + blanks(7) + "166 to 1",
        blanks(1) + "Match 2 out of 3 identical numbers" + blanks(2) + "333 to 1",
        QString(),
        blanks(6) + "Ways to win vary from state to state" + blanks(1),
        blanks(2) + RoundedOff,
    }};
}

OddsText pick4()
{
    return {QStringLiteral("Pick 4 Odds"), 3495, 1410, {
        QString(),
        blanks(1) + "Match 4 numbers in the same order" + blanks(1) + "10,000 to 1",
        blanks(1) + "Match 4 numbers in any order" + blanks(6) + "416 to 1",
        blanks(1) + "Match 3 out of 4 in same order" + blanks(5) + "2500 to 1",
        QString(),
        blanks(7) + "Ways to win vary from state to state" + blanks(1),
        blanks(2) + RoundedOff,
    }};
}

OddsText powerBall()
{
    // Both fillers are 17 characters wide, so the figures start in the same column whether or not
    // the line names the PowerBall.
    const QString withBall = QStringLiteral(" + PowerBall") + blanks(5);
    const QString without = blanks(17);
    return {QStringLiteral("PowerBall Odds"), 3765, 2400, {
        QString(),
        blanks(1) + "Match 5 out of 5" + withBall + "54,979,155 to 1",
        blanks(1) + "Match 5 out of 5" + without + "1,249,525 to 1",
        blanks(1) + "Match 4 out of 5" + withBall + "274,895 to 1",
        blanks(1) + "Match 4 out of 5" + without + "6,250 to 1",
        blanks(1) + "Match 3 out of 5" + withBall + "7,050 to 1",
        blanks(1) + "Match 3 out of 5" + without + "160 to 1",
        blanks(1) + "Match 2 out of 5" + withBall + "556 to 1",
        blanks(1) + "Match 1 out of 5" + withBall + "120 to 1",
        blanks(1) + "Match 0 out of 5" + withBall + "84 to 1",
        QString(),
        blanks(4) + RoundedOff,
    }};
}

// Pick 5 and Pick 6: one procedure over the two variant tables.
OddsText lotto(int picks, int code)
{
    // With an unknown code the design caption and size stay, and the text holds only the empty
    // line and the rounded-off note added below.
    OddsText odds{QStringLiteral("Odds"), 3480, 1215, {}};
    const GameVariant *variant = picks == 5 ? findPick5Variant(code) : findPick6Variant(code);
    const std::span<const VariantFigures> figures =
        picks == 5 ? std::span<const VariantFigures>(Pick5Figures) : std::span<const VariantFigures>(Pick6Figures);
    // The code must appear in both the variant table and its figures table; if either lookup
    // fails, no figure lines are written.
    const VariantFigures *row = findRow(figures, code, &VariantFigures::code);
    if (variant && row) {
        odds.caption = QString::fromLatin1(variant->name) + QStringLiteral(" Odds");
        odds.lines << QString();
        const char *fig[3] = {row->a, row->b, row->c};
        // Counts down from all picks matched: for Pick 6 code 13 this prints Match 6, 5 and 4 out
        // of 6 with 13,983,816, 54,200 and 1,032 to 1.
        for (int i = 0; i < 3; ++i)
            odds.lines << blanks(4) + QStringLiteral("Match %1 out of %2").arg(picks - i).arg(picks)
                              + blanks(7) + toOne(fig[i]);
    }
    odds.lines << QString() << blanks(2) + RoundedOff;
    return odds;
}

OddsText keno(int spots)
{
    // The design height is the one-spot height, the spots bar's design value.
    OddsText odds{QStringLiteral("Keno Odds"), 2745, 1000, {QString()}};
    // Returns before KenoFigures is indexed, since it has only ten rows, for one to ten spots.
    if (spots < 1 || spots > 10)
        return odds;
    // Height grows by 200 twips per spot: one spot gives 1000, the design height, and ten spots
    // give 2800.
    odds.heightTwips = 800 + 200 * spots;
    // Writes spots + 1 lines, and column spots - matched puts "all matched" in column 0: three
    // spots read KenoFigures[2][0..3], that is 72, 7.2, 2.3 and 2.5.
    for (int matched = spots; matched >= 0; --matched) {
        const QString what = QStringLiteral("%1 out of %2").arg(matched).arg(spots);
        // "10 out of 10" is one character longer than "9 out of 10", so one blank fewer keeps
        // ten-spot figures aligned.
        odds.lines << blanks(1) + what + blanks(matched == 10 ? 9 : 10)
                          + toOne(KenoFigures[spots - 1][spots - matched]);
    }
    odds.caption = spots == 1 ? QStringLiteral("Keno Odds for 1 Spot")
                              : QStringLiteral("Keno Odds for %1 Spots").arg(spots);
    return odds;
}

// Each game's odds by its selector (ignored by the games with one text).
struct OddsRow {
    Game game;
    // The lambdas in OddsRows capture nothing, so they convert to this plain function pointer and
    // the table can stay constexpr.
    OddsText (*odds)(int selector);
};

constexpr OddsRow OddsRows[] = {
    {.game = Game::Pick3, .odds = [](int) { return pick3(); }},
    {.game = Game::Pick4, .odds = [](int) { return pick4(); }},
    {.game = Game::Power, .odds = [](int) { return powerBall(); }},
    {.game = Game::Pick5, .odds = [](int code) { return lotto(5, code); }},
    {.game = Game::Pick6, .odds = [](int code) { return lotto(6, code); }},
    {.game = Game::Keno, .odds = [](int spots) { return keno(spots); }},
};

} // namespace

OddsText oddsText(Game game, int selector)
{
    // A game with no row gives a value-initialised OddsText: empty caption, no lines and zero
    // size.
    const OddsRow *row = findRow(OddsRows, game, &OddsRow::game);
    return row ? row->odds(selector) : OddsText{};
}
