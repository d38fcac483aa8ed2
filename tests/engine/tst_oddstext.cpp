/*
 * Checks the odds texts the engine builds for each game: the caption, the window size in twips and
 * the printed lines. The data-driven tests feed expected values from tables typed as the program
 * prints them, and the *InFull tests spell whole lines out, so a mistake in a test's own line
 * builder cannot hide a wrong text. Codes or spot counts outside a game's table must give the bare
 * caption and no figures.
 */
#include "engine/OddsText.h"

#include <QtTest>

// Expected texts are typed from the program's odds tables as the user reads
// them: blank runs by count, texts and figures as printed.
namespace {

// A run of n blanks, so expected lines can state their padding as a count.
QString b(int n) { return QString(n, ' '); }

// The closing line of each table; the caller sets its indent (four blanks for PowerBall, two in
// the Pick 3, Pick 4 and lotto lines typed out).
const QString RoundedOff = "(Odds are rounded off and based on 1 game)";

} // namespace

// Each pair of slots is a Qt data-driven test: the _data slot adds rows and the slot of the same
// name runs once per row, reading each column with QFETCH under the name given to addColumn.
class TestOddsText : public QObject
{
    Q_OBJECT
private slots:
    void fixedGames_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QStringList>("lines");

        QTest::newRow("Pick 3") << int(OddsGame::Pick3) << "Pick 3 Odds" << 3495 << 1395
            << QStringList{
                   "",
                   " Match 3 numbers in the same order  1000 to 1",
                   " Match 3 numbers in any order       166 to 1",
                   " Match 2 out of 3 identical numbers  333 to 1",
                   "",
                   "      Ways to win vary from state to state ",
                   "  (Odds are rounded off and based on 1 game)",
               };
        QTest::newRow("Pick 4") << int(OddsGame::Pick4) << "Pick 4 Odds" << 3495 << 1410
            << QStringList{
                   "",
                   " Match 4 numbers in the same order 10,000 to 1",
                   " Match 4 numbers in any order      416 to 1",
                   " Match 3 out of 4 in same order     2500 to 1",
                   "",
                   "       Ways to win vary from state to state ",
                   "  (Odds are rounded off and based on 1 game)",
               };
        QTest::newRow("PowerBall") << int(OddsGame::PowerBall) << "PowerBall Odds" << 3765 << 2400
            << QStringList{
                   "",
                   b(1) + "Match 5 out of 5 + PowerBall" + b(5) + "54,979,155 to 1",
                   b(1) + "Match 5 out of 5" + b(17) + "1,249,525 to 1",
                   b(1) + "Match 4 out of 5 + PowerBall" + b(5) + "274,895 to 1",
                   b(1) + "Match 4 out of 5" + b(17) + "6,250 to 1",
                   b(1) + "Match 3 out of 5 + PowerBall" + b(5) + "7,050 to 1",
                   b(1) + "Match 3 out of 5" + b(17) + "160 to 1",
                   b(1) + "Match 2 out of 5 + PowerBall" + b(5) + "556 to 1",
                   b(1) + "Match 1 out of 5 + PowerBall" + b(5) + "120 to 1",
                   b(1) + "Match 0 out of 5 + PowerBall" + b(5) + "84 to 1",
                   "",
                   b(4) + RoundedOff,
               };
    }
    void fixedGames()
    {
        QFETCH(int, game);
        QFETCH(QString, caption);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QStringList, lines);
        // The selector means nothing to these games.
        for (int selector : {0, 5, 24}) {
            const OddsText odds = oddsText(OddsGame(game), selector);
            QCOMPARE(odds.caption, caption);
            QCOMPARE(odds.widthTwips, width);
            QCOMPARE(odds.heightTwips, height);
            QCOMPARE(odds.lines, lines);
        }
    }

    void lottoVariants_data()
    {
        QTest::addColumn<int>("picks");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("c");
        // The caption also serves as the row name, and that name must be unique among the rows.
        auto row = [](int picks, int code, const char *caption, const char *a, const char *b,
                      const char *c) {
            QTest::newRow(caption) << picks << code << QString(caption) << QString(a) << QString(b)
                                   << QString(c);
        };
        // Pick 5 codes run 17 to 26 and Pick 6 codes 1 to 16; columns a, b and c are the odds for
        // matching all picks, one fewer and two fewer.
        row(5, 17, "5/26 Odds", "65,780", "626", "31");
        row(5, 18, "5/32 Odds", "201,376", "1,491", "57");
        row(5, 19, "5/34 Odds", "278,256", "1,919", "68");
        row(5, 20, "5/35 Odds", "324,632", "2,164", "74");
        row(5, 21, "5/36 Odds", "376,992", "2,432", "81");
        row(5, 22, "5/37 Odds", "435,897", "2,724", "88");
        row(5, 23, "5/38 Odds", "501,942", "3,042", "95");
        row(5, 24, "5/39 Odds", "575,757", "3,387", "102");
        row(5, 25, "5/40 Odds", "658,008", "3,760", "110");
        row(5, 26, "5/42 Odds", "850,668", "4,598", "127");
        row(6, 1, "6/25 Odds", "177,100", "1,553", "69");
        row(6, 2, "6/30 Odds", "593,775", "4,123", "143");
        row(6, 3, "6/33 Odds", "1,107,568", "6,836", "210");
        row(6, 4, "6/36 Odds", "1,947,792", "10,821", "298");
        row(6, 5, "6/39 Odds", "3,262,623", "16,477", "411");
        row(6, 6, "6/40 Odds", "3,838,380", "18,815", "456");
        row(6, 7, "6/42 Odds", "5,245,786", "24,286", "555");
        row(6, 8, "6/44 Odds", "7,059,052", "30,960", "669");
        row(6, 9, "6/45 Odds", "8,145,060", "34,807", "732");
        row(6, 10, "6/46 Odds", "9,366,819", "39,028", "800");
        row(6, 11, "6/47 Odds", "10,737,573", "43,648", "872");
        row(6, 12, "6/48 Odds", "12,271,512", "48,696", "950");
        row(6, 13, "6/49 Odds", "13,983,816", "54,200", "1,032");
        row(6, 14, "6/50 Odds", "15,890,700", "60,192", "1,120");
        row(6, 15, "6/51 Odds", "18,009,460", "66,701", "1,212");
        row(6, 16, "6/54 Odds", "25,827,165", "89,677", "1,526");
    }
    void lottoVariants()
    {
        QFETCH(int, picks);
        QFETCH(int, code);
        QFETCH(QString, caption);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, c);
        const QString n = QString::number(picks);
        const QString m1 = QString::number(picks - 1);
        const QString m2 = QString::number(picks - 2);
        // Every variant shares one layout: four blanks, the match text, seven blanks, the figure.
        // For code 22 the first figure line is "    Match 5 out of 5       435,897 to 1".
        const QStringList expected{
            "",
            "    Match " + n + " out of " + n + "       " + a + " to 1",
            "    Match " + m1 + " out of " + n + "       " + b + " to 1",
            "    Match " + m2 + " out of " + n + "       " + c + " to 1",
            "",
            "  (Odds are rounded off and based on 1 game)",
        };
        // The width and height are the same for every variant, so only the caption and lines tell
        // the codes apart.
        const OddsText odds = oddsText(picks == 5 ? OddsGame::Pick5 : OddsGame::Pick6, code);
        QCOMPARE(odds.caption, caption);
        QCOMPARE(odds.widthTwips, 3480);
        QCOMPARE(odds.heightTwips, 1215);
        QCOMPARE(odds.lines, expected);
    }

    void lottoEdgeLinesInFull()
    {
        // Code 26 is the last Pick 5 row and 14 is a Pick 6 row, each compared with its full
        // literal line.
        const OddsText p542 = oddsText(OddsGame::Pick5, 26);
        QCOMPARE(p542.lines.at(1), QString("    Match 5 out of 5       850,668 to 1"));
        QCOMPARE(p542.lines.at(2), QString("    Match 4 out of 5       4,598 to 1"));
        QCOMPARE(p542.lines.at(3), QString("    Match 3 out of 5       127 to 1"));
        QCOMPARE(oddsText(OddsGame::Pick6, 14).lines.at(1),
                 QString("    Match 6 out of 6       15,890,700 to 1"));
    }

    // A code of the other family or outside the table: design caption, no figures.
    void lottoUnknownCode_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<int>("code");
        // 13 is a valid Pick 6 code and 17 a valid Pick 5 code: each must be refused by the other
        // family. 27 lies just past the last Pick 5 code.
        QTest::newRow("Pick 5, no variant") << int(OddsGame::Pick5) << 0;
        QTest::newRow("Pick 5, a Pick 6 code") << int(OddsGame::Pick5) << 13;
        QTest::newRow("Pick 5, 27") << int(OddsGame::Pick5) << 27;
        QTest::newRow("Pick 6, no variant") << int(OddsGame::Pick6) << 0;
        QTest::newRow("Pick 6, a Pick 5 code") << int(OddsGame::Pick6) << 17;
        QTest::newRow("Pick 6, negative") << int(OddsGame::Pick6) << -1;
    }
    void lottoUnknownCode()
    {
        QFETCH(int, game);
        QFETCH(int, code);
        const OddsText odds = oddsText(OddsGame(game), code);
        QCOMPARE(odds.caption, QString("Odds"));
        QCOMPARE(odds.widthTwips, 3480);
        QCOMPARE(odds.heightTwips, 1215);
        // Only the blank line and the rounded-off line remain; the size stays that of the known
        // variants.
        QCOMPARE(odds.lines, (QStringList{"", "  (Odds are rounded off and based on 1 game)"}));
    }

    void keno_data()
    {
        QTest::addColumn<int>("spots");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("figures"); // all matched down to none

        // The Keno table as printed: one row per matched count (10 down to 0),
        // one column per spot count (1 to 10).
        const QStringList table[11] = {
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
        for (int spots = 1; spots <= 10; ++spots) {
            QStringList figures;
            // Row 10 - matched turns the matched count into a table row. For 2 spots: matched 2
            // reads table[8][1] = "16.5", matched 1 reads table[9][1] = "2.6", matched 0 reads
            // table[10][1] = "1.8".
            for (int matched = spots; matched >= 0; --matched)
                figures << table[10 - matched][spots - 1];
            // One spot takes the singular "Spot"; the caption is also the row name.
            const QString caption = spots == 1 ? QString("Keno Odds for 1 Spot")
                                               : QString("Keno Odds for %1 Spots").arg(spots);
            QTest::newRow(qPrintable(caption)) << spots << caption << figures;
        }
    }
    void keno()
    {
        QFETCH(int, spots);
        QFETCH(QString, caption);
        QFETCH(QStringList, figures);
        // Keno lines start with one blank line and have no rounded-off line after the figures.
        QStringList expected{""};
        for (int i = 0; i < figures.size(); ++i) {
            // An empty figure means the row and column arithmetic in keno_data landed on a blank
            // cell.
            QVERIFY(!figures[i].isEmpty());
            const int matched = spots - i;
            const QString head = QString(" %1 out of %2").arg(matched).arg(spots);
            // "10" is one character longer than the other counts, so it gets one blank fewer: " 10
            // out of 10" plus 9 blanks and " 9 out of 10" plus 10 are both 22 characters.
            expected << head + b(matched == 10 ? 9 : 10) + figures[i] + " to 1";
        }
        const OddsText odds = oddsText(OddsGame::Keno, spots);
        QCOMPARE(odds.caption, caption);
        QCOMPARE(odds.widthTwips, 2745);
        // 200 twips per spot over a base of 800: 1 spot gives 1000 and 10 spots give 2800.
        QCOMPARE(odds.heightTwips, 800 + 200 * spots);
        QCOMPARE(odds.lines, expected);
        // One line per matched count from spots down to 0, plus the leading blank: 10 spots give
        // 12 lines.
        QCOMPARE(odds.lines.size(), spots + 2);
    }

    void kenoEdgeLinesInFull()
    {
        // The smallest and largest spot counts, with the 9-blank padding of "10 out of 10" written
        // out in full.
        const OddsText one = oddsText(OddsGame::Keno, 1);
        QCOMPARE(one.heightTwips, 1000);
        QCOMPARE(one.lines, (QStringList{"", " 1 out of 1          4 to 1", " 0 out of 1          1.3 to 1"}));
        const OddsText ten = oddsText(OddsGame::Keno, 10);
        QCOMPARE(ten.heightTwips, 2800);
        QCOMPARE(ten.lines.at(1), QString(" 10 out of 10         8,911,711 to 1"));
        QCOMPARE(ten.lines.at(2), QString(" 9 out of 10          163,381 to 1"));
        QCOMPARE(ten.lines.last(), QString(" 0 out of 10          22 to 1"));
    }

    void kenoCountOutOfRange_data()
    {
        QTest::addColumn<int>("spots");
        // One below and one above the 1 to 10 spot range, and a negative count.
        QTest::newRow("0") << 0;
        QTest::newRow("11") << 11;
        QTest::newRow("-3") << -3;
    }
    void kenoCountOutOfRange()
    {
        QFETCH(int, spots);
        const OddsText odds = oddsText(OddsGame::Keno, spots);
        QCOMPARE(odds.caption, QString("Keno Odds"));
        QCOMPARE(odds.widthTwips, 2745);
        // An out-of-range count gets the height of 1 spot (800 + 200) and only the blank line.
        QCOMPARE(odds.heightTwips, 1000);
        QCOMPARE(odds.lines, QStringList{""});
    }
};

// Runs the tests with a QCoreApplication, as oddsText needs no widgets.
QTEST_GUILESS_MAIN(TestOddsText)
#include "tst_oddstext.moc"
