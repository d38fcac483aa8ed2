/*
 * Checks oddsText(game, selector) against the ExpectedOdds tables: the caption, the window size in
 * twips and the text lines. Pick 3, Pick 4 and PowerBall must give the same result for any
 * selector. Pick 5 and Pick 6 take a variant code listed in LottoRows. Keno takes a spot count
 * from 1 to 10. Codes or counts outside these give fixed fallback output.
 */
#include "engine/OddsText.h"

#include "common/ExpectedOdds.h"

#include <QtTest>

using namespace ExpectedOdds;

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

        // Each fixed game has its own caption, width, height and line list; only the selector
        // varies in the test.
        QTest::newRow("Pick 3") << int(Game::Pick3) << "Pick 3 Odds" << 3495 << 1395 << pick3();
        QTest::newRow("Pick 4") << int(Game::Pick4) << "Pick 4 Odds" << 3495 << 1410 << pick4();
        QTest::newRow("PowerBall") << int(Game::Power) << "PowerBall Odds" << 3765 << 2400
                                   << powerBall();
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
            const OddsText odds = oddsText(Game(game), selector);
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
        QTest::addColumn<QStringList>("lines");
        // There is one row per LottoRows entry, named by its caption. The row's picks value later
        // chooses between the two lotto families.
        for (const LottoRow &row : LottoRows)
            QTest::newRow(row.caption) << row.picks << row.code << QString(row.caption) << lotto(row);
    }
    void lottoVariants()
    {
        QFETCH(int, picks);
        QFETCH(int, code);
        QFETCH(QString, caption);
        QFETCH(QStringList, lines);
        // A picks value of 5 maps to Pick5, and any other value maps to Pick6. Every variant of
        // either family shares the size 3480 by 1215.
        const OddsText odds = oddsText(picks == 5 ? Game::Pick5 : Game::Pick6, code);
        QCOMPARE(odds.caption, caption);
        QCOMPARE(odds.widthTwips, 3480);
        QCOMPARE(odds.heightTwips, 1215);
        QCOMPARE(odds.lines, lines);
    }

    // These lines are pinned as literal text so that the indentation and thousands separators are
    // checked independently of the ExpectedOdds builder. Code 26 is a Pick 5 variant and code 14 a
    // Pick 6 one.
    void lottoEdgeLinesInFull()
    {
        const OddsText p542 = oddsText(Game::Pick5, 26);
        QCOMPARE(p542.lines.at(1), QString("    Match 5 out of 5       850,668 to 1"));
        QCOMPARE(p542.lines.at(2), QString("    Match 4 out of 5       4,598 to 1"));
        QCOMPARE(p542.lines.at(3), QString("    Match 3 out of 5       127 to 1"));
        QCOMPARE(oddsText(Game::Pick6, 14).lines.at(1),
                 QString("    Match 6 out of 6       15,890,700 to 1"));
    }

    // A code of the other family or outside the table: design caption, no figures.
    void lottoUnknownCode_data()
    {
        // Code 0 names no variant. Codes 13 and 17 belong to the other family, and 27 and -1 lie
        // outside the table. All of them share the lotto size and the two-line fallback.
        QTest::addColumn<int>("game");
        QTest::addColumn<int>("code");
        QTest::newRow("Pick 5, no variant") << int(Game::Pick5) << 0;
        QTest::newRow("Pick 5, a Pick 6 code") << int(Game::Pick5) << 13;
        QTest::newRow("Pick 5, 27") << int(Game::Pick5) << 27;
        QTest::newRow("Pick 6, no variant") << int(Game::Pick6) << 0;
        QTest::newRow("Pick 6, a Pick 5 code") << int(Game::Pick6) << 17;
        QTest::newRow("Pick 6, negative") << int(Game::Pick6) << -1;
    }
    void lottoUnknownCode()
    {
        QFETCH(int, game);
        QFETCH(int, code);
        const OddsText odds = oddsText(Game(game), code);
        QCOMPARE(odds.caption, QString("Odds"));
        QCOMPARE(odds.widthTwips, 3480);
        QCOMPARE(odds.heightTwips, 1215);
        QCOMPARE(odds.lines, (QStringList{"", "  (Odds are rounded off and based on 1 game)"}));
    }

    void keno_data()
    {
        QTest::addColumn<int>("spots");
        // Each spot count from 1 to 10 becomes its own row, named by its Keno caption.
        for (int spots = 1; spots <= 10; ++spots)
            QTest::newRow(qPrintable(kenoCaption(spots))) << spots;
    }
    void keno()
    {
        QFETCH(int, spots);
        const OddsText odds = oddsText(Game::Keno, spots);
        QCOMPARE(odds.caption, kenoCaption(spots));
        QCOMPARE(odds.widthTwips, 2745);
        // The height grows by 200 twips per spot from a base of 800, so 1 spot gives 1000 and 10
        // spots give 2800. The lines are a leading blank line plus one line per match count, from
        // all spots down to 0, which makes spots + 2 lines.
        QCOMPARE(odds.heightTwips, 800 + 200 * spots);
        QCOMPARE(odds.lines, ExpectedOdds::keno(spots));
        QCOMPARE(odds.lines.size(), spots + 2);
    }

    void kenoEdgeLinesInFull()
    {
        const OddsText one = oddsText(Game::Keno, 1);
        QCOMPARE(one.heightTwips, 1000);
        // With one spot there are just two match lines, for matching 1 and matching 0, after the
        // blank first line.
        QCOMPARE(one.lines, (QStringList{"", " 1 out of 1          4 to 1", " 0 out of 1          1.3 to 1"}));
        const OddsText ten = oddsText(Game::Keno, 10);
        QCOMPARE(ten.heightTwips, 2800);
        QCOMPARE(ten.lines.at(1), QString(" 10 out of 10         8,911,711 to 1"));
        QCOMPARE(ten.lines.at(2), QString(" 9 out of 10          163,381 to 1"));
        QCOMPARE(ten.lines.last(), QString(" 0 out of 10          22 to 1"));
    }

    // Spot counts below 1 or above 10 fall outside the Keno tables.
    void kenoCountOutOfRange_data()
    {
        QTest::addColumn<int>("spots");
        QTest::newRow("0") << 0;
        QTest::newRow("11") << 11;
        QTest::newRow("-3") << -3;
    }
    void kenoCountOutOfRange()
    {
        QFETCH(int, spots);
        const OddsText odds = oddsText(Game::Keno, spots);
        // An out-of-range count gives the generic caption and the one-spot height of 1000, with
        // only a blank line and no figures.
        QCOMPARE(odds.caption, QString("Keno Odds"));
        QCOMPARE(odds.widthTwips, 2745);
        QCOMPARE(odds.heightTwips, 1000);
        QCOMPARE(odds.lines, QStringList{""});
    }
};

QTEST_GUILESS_MAIN(TestOddsText)
#include "tst_oddstext.moc"
