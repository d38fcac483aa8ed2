#include "common/ScriptedDraw.h"
#include "engine/RandomPick.h"

#include <QSet>
#include <QtTest>

#include <cmath>
#include <limits>

class TestRandomPick : public QObject
{
    Q_OBJECT
private slots:
    void roundsHalvesToEven_data()
    {
        QTest::addColumn<double>("fraction");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("expected");
        QTest::newRow("0 gives 0") << 0.0 << 9 << 0;
        QTest::newRow("4.5 -> 4") << 0.5 << 9 << 4;
        QTest::newRow("3.5 -> 4") << 0.5 << 7 << 4;
        QTest::newRow("2.5 -> 2") << 0.25 << 10 << 2;
        QTest::newRow("7.5 -> 8") << 0.75 << 10 << 8;
        QTest::newRow("0.5 -> 0") << 0.0625 << 8 << 0;
        QTest::newRow("1.5 -> 2") << 0.1875 << 8 << 2;
        QTest::newRow("7.5 -> 8 at the top") << 0.9375 << 8 << 8;
        QTest::newRow("just under a half") << 0.49 << 1 << 0;
        QTest::newRow("just over a half") << 0.51 << 1 << 1;
        QTest::newRow("largest fraction stays at N") << std::nextafter(1.0, 0.0) << 80 << 80;
        QTest::newRow("largest fraction, N 500") << std::nextafter(1.0, 0.0) << 500 << 500;
        QTest::newRow("40.5 -> 40") << 0.50625 << 80 << 40;
        QTest::newRow("22.5 -> 22") << 0.5 << 45 << 22;
    }
    void roundsHalvesToEven()
    {
        QFETCH(double, fraction);
        QFETCH(int, top);
        QFETCH(int, expected);
        QCOMPARE(RoundPick(fraction, top), expected);
    }

    void fractionsStayBelowOne()
    {
        RandomSource source;
        for (int i = 0; i < 100000; ++i) {
            source.reseed(7.0);
            const double r = source.nextFraction();
            QVERIFY(r >= 0.0 && r < 1.0);
        }
    }

    // N = 9: only 0..9 come; 0 and 9 about half as often as each of 1..8.
    void nineGivesEveryDigitEndsHalfAsOften_data()
    {
        QTest::addColumn<double>("seed");
        QTest::newRow("lucky 1234") << 1234.0;
        QTest::newRow("lucky 0") << 0.0;
        QTest::newRow("lucky 1.5") << 1.5;
    }
    void nineGivesEveryDigitEndsHalfAsOften()
    {
        QFETCH(double, seed);
        RandomSource source;
        const int draws = 180000; // expected: 10000 for each end, 20000 for each middle digit
        int counts[10] = {};
        for (int i = 0; i < draws; ++i) {
            const int v = source.pick(9, seed);
            QVERIFY2(v >= 0 && v <= 9, qPrintable(QString::number(v)));
            ++counts[v];
        }
        for (int d : {0, 9})
            QVERIFY2(counts[d] > 9000 && counts[d] < 11000, qPrintable(QString::number(counts[d])));
        for (int d = 1; d <= 8; ++d)
            QVERIFY2(counts[d] > 18500 && counts[d] < 21500, qPrintable(QString::number(counts[d])));
    }

    void programDrawsStayInRange_data()
    {
        QTest::addColumn<int>("top");
        for (int top : {9, 25, 45, 54, 80, 500})
            QTest::addRow("N %d", top) << top;
    }
    void programDrawsStayInRange()
    {
        QFETCH(int, top);
        const int before = top;
        QSet<int> seen;
        for (int i = 0; i < 20000; ++i) {
            const int v = RandomPick(top, i % 2 == 0, 4321.0f);
            QVERIFY(v >= 0 && v <= top);
            seen.insert(v);
        }
        QCOMPARE(top, before);
        if (top <= 80)
            QCOMPARE(seen.size(), top + 1); // every value comes
    }

    // The same seed before every draw: the draws still spread out, and a loop
    // that waits for ten different numbers from 1..80 ends.
    void sameSeedKeepsDrawsMoving_data()
    {
        QTest::addColumn<bool>("luckyMode");
        QTest::addColumn<float>("luckyNumber");
        for (float lucky : {0.0f, 1.0f, 7.0f, 1.5f, 123.45f, 999999.0f, -1.0f})
            QTest::addRow("lucky %g", double(lucky)) << true << lucky;
        // Random mode within one tick of the clock: the clock reads the same.
        QTest::newRow("random, frozen clock") << false << 0.0f;
    }
    void sameSeedKeepsDrawsMoving()
    {
        QFETCH(bool, luckyMode);
        QFETCH(float, luckyNumber);
        const double frozenClock = 36000.0;

        QSet<int> values;
        for (int i = 0; i < 200; ++i)
            values.insert(RandomPick(80, luckyMode, luckyNumber, frozenClock));
        QVERIFY2(values.size() > 10, qPrintable(QString::number(values.size())));

        QSet<int> distinct;
        int draws = 0;
        while (distinct.size() < 10) {
            QVERIFY2(++draws < 10000, "ten different numbers never came");
            const int v = RandomPick(80, luckyMode, luckyNumber, frozenClock);
            if (v != 0)
                distinct.insert(v);
        }
    }

    void luckyNumberDecidesTheDraws()
    {
        auto run = [](float lucky) {
            RandomSource source;
            QList<int> draws;
            for (int i = 0; i < 20; ++i)
                draws.append(source.pick(80, double(lucky)));
            return draws;
        };
        QCOMPARE(run(1234.0f), run(1234.0f));  // same start, same number, same draws
        QVERIFY(run(1234.0f) != run(1235.0f)); // another number, other draws
        QVERIFY(run(1.5f) != run(1.0f));
    }

    void newLuckyNumberChangesProgramDraws()
    {
        // Two program-wide sources cannot be compared from one start, so two
        // copies of the same state stand in for "the same moment".
        RandomSource a;
        for (int i = 0; i < 5; ++i)
            a.pick(80, 1234.0);
        RandomSource b = a;
        QList<int> da, db;
        for (int i = 0; i < 20; ++i) {
            da.append(a.pick(80, 1234.0));
            db.append(b.pick(80, 4321.0));
        }
        QVERIFY(da != db);
    }

    // Lucky Number mode seeds with the lucky number whatever the clock says;
    // random mode with the clock reading. Copies of the program's source at the
    // same moment show which seed went in.
    void eachModeSeedsFromItsOwnNumber()
    {
        RandomSource expectLucky = programRandomSource();
        for (int i = 0; i < 20; ++i)
            QCOMPARE(RandomPick(80, true, 5.0f, 1000.0 + i), expectLucky.pick(80, 5.0));
        RandomSource expectClock = programRandomSource();
        for (int i = 0; i < 20; ++i)
            QCOMPARE(RandomPick(80, false, 5.0f, 1000.0 + i), expectClock.pick(80, 1000.0 + i));
    }

    // The program's draws: Lucky Number mode through the lucky number alone,
    // random mode through the clock (milliseconds since the epoch, read anew).
    void programDrawFunctions()
    {
        RandomSource expect = programRandomSource();
        const DrawFunction lucky = RandomPickDraw(true, 5.0f);
        for (int i = 0; i < 20; ++i)
            QCOMPARE(lucky(45), expect.pick(45, 5.0));

        const double before = double(QDateTime::currentMSecsSinceEpoch());
        const double reading = RandomPickClock();
        const double after = double(QDateTime::currentMSecsSinceEpoch());
        QVERIFY2(reading >= before - 50 && reading <= after + 50,
                 qPrintable(QString("%1 not in %2..%3").arg(reading).arg(before).arg(after)));
        // A draw between two equal readings (one tick of the clock) was seeded
        // with that reading.
        const DrawFunction random = RandomPickDraw(false, 5.0f);
        int checked = 0;
        for (int i = 0; i < 1000 && checked < 20; ++i) {
            RandomSource copy = programRandomSource();
            const double tick = RandomPickClock();
            const int drawn = random(45);
            if (RandomPickClock() != tick)
                continue;
            QCOMPARE(drawn, copy.pick(45, tick));
            ++checked;
        }
        QCOMPARE(checked, 20);
    }

    void scriptedDrawFailsLoudly()
    {
        ScriptedDraw script{3, 9};
        DrawFunction draw = script;
        QCOMPARE(draw(9), 3);
        QCOMPARE(script.remaining(), 1);
        QVERIFY_THROWS_EXCEPTION(ScriptedDrawError, draw(5)); // 9 lies above the top 5
        QVERIFY_THROWS_EXCEPTION(ScriptedDrawError, draw(9)); // ran out
        QCOMPARE(script.tops(), (QList<int>{9, 5, 9}));
    }
};

QTEST_GUILESS_MAIN(TestRandomPick)
#include "tst_randompick.moc"
