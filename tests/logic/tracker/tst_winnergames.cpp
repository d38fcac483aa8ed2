/*
 * Checks the table returned by winnerGames() row by row against fixed expectations, then the
 * lookups built on that table. It checks findPick5Game and findPick6Game by variant code, the
 * fixed Pick 3, Pick 4 and Power rows, the current game read from a ProgramState, the entry
 * lengths and the per-game list and saved-text storage inside ProgramState. The data-driven test
 * indexes the table with each row's position, so table order, the winnerList field and the index
 * must all agree. Pick 5 rows use codes 17..26 and Pick 6 rows use codes 1..16, and both finders
 * return null outside those ranges.
 */
#include "state/GameVariants.h"
#include "state/ProgramState.h"
#include "tracker/WinnerGames.h"

#include <QtTest>

class TestWinnerGames : public QObject
{
    Q_OBJECT
private slots:
    // Each data row holds the table index, family, variant code, file name, title prefix, entry
    // mask, number of picks and highest number. The family column is an int, so each WinnerFamily
    // is converted when it is added and is compared as an int.
    void everyGameHasItsRow_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<int>("picks");
        QTest::addColumn<int>("top");

        // Rows are named after their file name, so a failing row is reported as, for example,
        // "Pick532.vrn". Pick 3, Pick 4 and Power take code 0 because they have no variant.
        const auto add = [](int index, WinnerFamily family, int code, const char *file,
                            const char *title, const char *mask, int picks, int top) {
            QTest::addRow("%s", file) << index << int(family) << code << QString(file)
                                      << QString(title) << QString(mask) << picks << top;
        };
        add(0, WinnerFamily::Pick3, 0, "Pick3.vrn", "These are the past Pick 3 Winners as of ", "0-0-0", 3, 9);
        add(1, WinnerFamily::Pick4, 0, "Pick4.vrn", "These are the past Pick 4 Winners as of ", "0-0-0-0", 4, 9);
        // Power's mask has five two-digit fields plus a bracketed sixth, yet picks is 5, so the
        // bracketed number is not counted among the picks.
        add(2, WinnerFamily::Power, 0, "Power.vrn", "These are the past PowerBall Winners as of ",
            "00-00-00-00-00 (00)", 5, 45);
        const char *p5 = "00-00-00-00-00";
        // Table rows 3..12 take Pick 5 codes 17..26 in order, so row = code - 14; for example,
        // code 18 is row 4, Pick532.vrn.
        add(3, WinnerFamily::Pick5, 17, "Pick526.vrn", "These are the past Pick 5/26 Winners as of ", p5, 5, 26);
        add(4, WinnerFamily::Pick5, 18, "Pick532.vrn", "These are the past Pick 5/32 Winners as of ", p5, 5, 32);
        add(5, WinnerFamily::Pick5, 19, "Pick534.vrn", "These are the past Pick 5/34 Winners as of ", p5, 5, 34);
        add(6, WinnerFamily::Pick5, 20, "Pick535.vrn", "These are the past Pick 5/35 Winners as of ", p5, 5, 35);
        add(7, WinnerFamily::Pick5, 21, "Pick536.vrn", "These are the past Pick 5/36 Winners as of ", p5, 5, 36);
        add(8, WinnerFamily::Pick5, 22, "Pick537.vrn", "These are the past Pick 5/37 Winners as of ", p5, 5, 37);
        add(9, WinnerFamily::Pick5, 23, "Pick538.vrn", "These are the past Pick 5/38 Winners as of ", p5, 5, 38);
        add(10, WinnerFamily::Pick5, 24, "Pick539.vrn", "These are the past Pick 5/39 Winners as of ", p5, 5, 39);
        add(11, WinnerFamily::Pick5, 25, "Pick540.vrn", "These are the past Pick 5/40 Winners as of ", p5, 5, 40);
        add(12, WinnerFamily::Pick5, 26, "Pick542.vrn", "These are the past Pick 5/42 Winners as of ", p5, 5, 42);
        const char *p6 = "00-00-00-00-00-00";
        // Table rows 13..28 take Pick 6 codes 1..16 in order, so row = code + 12; for example,
        // code 16 is row 28, Pick654.vrn.
        add(13, WinnerFamily::Pick6, 1, "Pick625.vrn", "These are the past Pick 6/25 Winners as of ", p6, 6, 25);
        add(14, WinnerFamily::Pick6, 2, "Pick630.vrn", "These are the past Pick 6/30 Winners as of ", p6, 6, 30);
        add(15, WinnerFamily::Pick6, 3, "Pick633.vrn", "These are the past Pick 6/33 Winners as of ", p6, 6, 33);
        add(16, WinnerFamily::Pick6, 4, "Pick636.vrn", "These are the past Pick 6/36 Winners as of ", p6, 6, 36);
        add(17, WinnerFamily::Pick6, 5, "Pick639.vrn", "These are the past Pick 6/39 Winners as of ", p6, 6, 39);
        add(18, WinnerFamily::Pick6, 6, "Pick640.vrn", "These are the past Pick 6/40 Winners as of ", p6, 6, 40);
        add(19, WinnerFamily::Pick6, 7, "Pick642.vrn", "These are the past Pick 6/42 Winners as of ", p6, 6, 42);
        add(20, WinnerFamily::Pick6, 8, "Pick644.vrn", "These are the past Pick 6/44 Winners as of ", p6, 6, 44);
        add(21, WinnerFamily::Pick6, 9, "Pick645.vrn", "These are the past Pick 6/45 Winners as of ", p6, 6, 45);
        add(22, WinnerFamily::Pick6, 10, "Pick646.vrn", "These are the past Pick 6/46 Winners as of ", p6, 6, 46);
        add(23, WinnerFamily::Pick6, 11, "Pick647.vrn", "These are the past Pick 6/47 Winners as of ", p6, 6, 47);
        add(24, WinnerFamily::Pick6, 12, "Pick648.vrn", "These are the past Pick 6/48 Winners as of ", p6, 6, 48);
        add(25, WinnerFamily::Pick6, 13, "Pick649.vrn", "These are the past Pick 6/49 Winners as of ", p6, 6, 49);
        add(26, WinnerFamily::Pick6, 14, "Pick650.vrn", "These are the past Pick 6/50 Winners as of ", p6, 6, 50);
        add(27, WinnerFamily::Pick6, 15, "Pick651.vrn", "These are the past Pick 6/51 Winners as of ", p6, 6, 51);
        add(28, WinnerFamily::Pick6, 16, "Pick654.vrn", "These are the past Pick 6/54 Winners as of ", p6, 6, 54);
    }

    void everyGameHasItsRow()
    {
        QFETCH(int, index);
        QFETCH(int, family);
        QFETCH(int, code);
        QFETCH(QString, file);
        QFETCH(QString, title);
        QFETCH(QString, mask);
        QFETCH(int, picks);
        QFETCH(int, top);

        // The size is compared first, so a table shorter than WinnerListCount fails here instead
        // of being indexed past its end below.
        QCOMPARE(winnerGames().size(), size_t(WinnerListCount));
        const WinnerGame &game = winnerGames()[size_t(index)];
        // winnerList must equal the row's own position, because it is also the index into
        // state.WinnerLists that the later tests use.
        QCOMPARE(game.winnerList, index);
        QCOMPARE(int(game.family), family);
        QCOMPARE(game.code, code);
        QCOMPARE(game.fileName, file);
        QCOMPARE(game.titleText, title);
        QCOMPARE(QString(game.layout->mask), mask);
        QCOMPARE(game.picks, picks);
        QCOMPARE(game.top, top);

        // A Pick 5 / Pick 6 row is the variant row of the same code, found by that code.
        if (family == int(WinnerFamily::Pick5)) {
            // Comparing addresses rather than values proves that the finder returns the table
            // entry itself, and that its variant matches the variant found by the same code.
            QCOMPARE(findPick5Game(code), &game);
            QCOMPARE(game.variant, findPick5Variant(code));
        } else if (family == int(WinnerFamily::Pick6)) {
            QCOMPARE(findPick6Game(code), &game);
            QCOMPARE(game.variant, findPick6Variant(code));
        } else {
            QVERIFY(game.variant == nullptr);
        }
    }

    void fixedGamesAndUnknownCodes()
    {
        QCOMPARE(pick3Game().fileName, QString("Pick3.vrn"));
        QCOMPARE(pick4Game().fileName, QString("Pick4.vrn"));
        QCOMPARE(powerGame().fileName, QString("Power.vrn"));
        // Pick 5 is probed just outside its range (16 and 27) and at zero, a negative and a large
        // code; Pick 6 is probed at its borders 0 and 17 and the same kinds of outliers. Every one
        // of these must give null.
        for (int code : {0, 1, 16, 27, -17, 32767})
            QVERIFY2(findPick5Game(code) == nullptr, qPrintable(QString::number(code)));
        for (int code : {0, 17, 26, -1, 32767})
            QVERIFY2(findPick6Game(code) == nullptr, qPrintable(QString::number(code)));
    }

    void currentGameOfEachFamily()
    {
        // A default ProgramState has no Pick 5 or Pick 6 variant chosen, so those two families
        // give null, while the fixed families always give their single row.
        ProgramState state;
        QCOMPARE(currentWinnerGame(state, WinnerFamily::Pick3), &pick3Game());
        QCOMPARE(currentWinnerGame(state, WinnerFamily::Pick4), &pick4Game());
        QCOMPARE(currentWinnerGame(state, WinnerFamily::Power), &powerGame());
        QVERIFY(currentWinnerGame(state, WinnerFamily::Pick5) == nullptr); // no variant chosen
        QVERIFY(currentWinnerGame(state, WinnerFamily::Pick6) == nullptr);
        state.Pick5Game = 18;
        state.Pick6Game = 16;
        QCOMPARE(currentWinnerGame(state, WinnerFamily::Pick5)->fileName, QString("Pick532.vrn"));
        QCOMPARE(currentWinnerGame(state, WinnerFamily::Pick6)->fileName, QString("Pick654.vrn"));
        // Each code is valid only for the other family (16 is Pick 6, 17 is Pick 5), so both nulls
        // show that each family checks only its own code range.
        state.Pick5Game = 16;
        state.Pick6Game = 17;
        QVERIFY(currentWinnerGame(state, WinnerFamily::Pick5) == nullptr);
        QVERIFY(currentWinnerGame(state, WinnerFamily::Pick6) == nullptr);
    }

    void entryLengthsByFamily()
    {
        // entryLength counts digits without separators. The mask "00-00-00-00-00 (00)" has six
        // two-digit fields, giving 12 for Power; Pick 5 has 5 × 2 = 10 and Pick 6 has 6 × 2 = 12.
        QCOMPARE(pick3Game().layout->entryLength, 3);
        QCOMPARE(pick4Game().layout->entryLength, 4);
        QCOMPARE(powerGame().layout->entryLength, 12);
        QCOMPARE(findPick5Game(17)->layout->entryLength, 10);
        QCOMPARE(findPick6Game(1)->layout->entryLength, 12);
    }

    void listsAndSavedTextsInTheRecord()
    {
        // The WinnerLists slots start empty, so winnerListOf gives null until the game's slot is
        // emplaced.
        ProgramState state;
        const WinnerGame &g532 = *findPick5Game(18);
        QVERIFY(winnerListOf(state, g532) == nullptr); // not created until its tracker loads
        state.WinnerLists[size_t(g532.winnerList)].emplace();
        WinnerList *list = winnerListOf(state, g532);
        QVERIFY(list != nullptr);
        (*list)[0] = "0102030405";
        // Pick526WinnersIndex + 1 is expected to be the 5/32 row's slot. Reading "0102030405"
        // there shows that winnerListOf points into the state's own storage.
        QCOMPARE((*state.WinnerLists[Pick526WinnersIndex + 1])[0], QString("0102030405"));
        // Emplacing one variant's slot leaves its neighbour 5/26 still absent.
        QVERIFY(winnerListOf(state, *findPick5Game(17)) == nullptr);

        // savedTextOf returns a reference to one ProgramState field per family. Writing a distinct
        // value through each family proves that no two families share a field.
        savedTextOf(state, WinnerFamily::Pick3) = "3";
        savedTextOf(state, WinnerFamily::Pick4) = "4";
        savedTextOf(state, WinnerFamily::Power) = "P";
        savedTextOf(state, WinnerFamily::Pick5) = "5";
        savedTextOf(state, WinnerFamily::Pick6) = "6";
        QCOMPARE(state.Pick3SavedText, QString("3"));
        QCOMPARE(state.Pick4SavedText, QString("4"));
        QCOMPARE(state.PowerSavedText, QString("P"));
        QCOMPARE(state.Pick5SavedText, QString("5"));
        QCOMPARE(state.Pick6SavedText, QString("6"));
    }
};

QTEST_GUILESS_MAIN(TestWinnerGames)
#include "tst_winnergames.moc"
