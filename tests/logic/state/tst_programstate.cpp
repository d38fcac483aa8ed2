/*
 * Checks the ProgramState singleton's values after reset, that a Pick 5 variant code keeps its own
 * constants text, and the rows of the Pick 5 and Pick 6 variant tables. The variantText helper
 * reaches a text through gameFields, as the program does, so a test can write through it, switch
 * codes and read back. Only the slots that depend on state call ProgramState::reset.
 */
#include "state/GameVariants.h"
#include "state/Games.h"
#include "state/ProgramState.h"

#include <QtTest>

namespace {

// The constants text of the variant in force, as the program reaches it.
QString *variantText(ProgramState &s, Game game)
{
    // For Pick 5 and Pick 6 the list holds at most the one slot of the variant in force, and it is
    // empty when no variant is set.
    const QList<QString *> texts = gameFields(s, game).constants;
    return texts.isEmpty() ? nullptr : texts.first();
}

} // namespace

class TestProgramState : public QObject
{
    Q_OBJECT
private slots:
    void startsEmpty()
    {
        ProgramState::reset();
        const ProgramState &s = ProgramState::instance();
        QCOMPARE(s.LuckyNumber, 0.0f);
        QCOMPARE(s.Pick5Game, 0);
        QCOMPARE(s.Pick6Game, 0);
        QCOMPARE(s.CustomUpperLimit, 0);
        QVERIFY(s.Pick3Constants[0].isEmpty());
        for (const auto &list : s.WinnerLists)
            QVERIFY(!list.has_value());
    }

    void variantConstantsKeepTheirOwnSlot()
    {
        ProgramState::reset();
        ProgramState &s = ProgramState::instance();
        QVERIFY(variantText(s, Game::Pick5) == nullptr);
        s.Pick5Game = 20; // 5/35
        *variantText(s, Game::Pick5) = "0102";
        // Switching to another code must show that code's own, still empty slot, not the text just
        // written.
        s.Pick5Game = 25; // 5/40
        QVERIFY(variantText(s, Game::Pick5)->isEmpty());
        s.Pick5Game = 20;
        QCOMPARE(*variantText(s, Game::Pick5), QString("0102"));
        // 17 is a Pick 5 code, so Pick 6 has no slot for it.
        s.Pick6Game = 17;
        QVERIFY(variantText(s, Game::Pick6) == nullptr);
    }

    void variantTable_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("top");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::newRow("5/26") << 17 << 26 << "5/26" << "Pick526.vrn";
        QTest::newRow("5/42") << 26 << 42 << "5/42" << "Pick542.vrn";
        QTest::newRow("6/25") << 1 << 25 << "6/25" << "Pick625.vrn";
        QTest::newRow("6/49") << 13 << 49 << "6/49" << "Pick649.vrn";
        QTest::newRow("6/54") << 16 << 54 << "6/54" << "Pick654.vrn";
    }
    void variantTable()
    {
        QFETCH(int, code);
        QFETCH(int, top);
        QFETCH(QString, name);
        QFETCH(QString, file);
        // The split at 17 works because Pick 6 codes run 1 to 16 and Pick 5 codes run 17 to 26.
        const GameVariant *v = code >= 17 ? findPick5Variant(code) : findPick6Variant(code);
        QVERIFY(v);
        QCOMPARE(v->top, top);
        QCOMPARE(QString(v->name), name);
        QCOMPARE(QString(v->fileName), file);
        QCOMPARE(v->picks, code >= 17 ? 5 : 6);
    }

    void unknownCodesHaveNoRow()
    {
        QVERIFY(!findPick5Variant(0));
        QVERIFY(!findPick5Variant(16));
        QVERIFY(!findPick5Variant(27));
        QVERIFY(!findPick6Variant(0));
        QVERIFY(!findPick6Variant(17));
        // The sizes match the code ranges: 17 to 26 gives 10 rows, and 1 to 16 gives 16.
        QCOMPARE(pick5Variants().size(), size_t(10));
        QCOMPARE(pick6Variants().size(), size_t(16));
    }
};

QTEST_GUILESS_MAIN(TestProgramState)
#include "tst_programstate.moc"
