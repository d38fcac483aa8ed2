/*
 * Checks the Custom constants and set-up rules against hand-built ProgramState records: which
 * digit class an upper limit selects, how the stored one-, two- and three-digit texts map onto
 * positions 1 to 10, where the extra constant comes from, when a set-up OK is refused and whether
 * the stored constants outlive it, the summary texts, and what the OK and clear actions of the
 * constants dialogs store or empty. Each slot fills a record, calls one function, then compares
 * the returned outcome and the record's fields. setClass plants a constant of a chosen class, and
 * allEmpty checks that every constant field is empty.
 */
#include "custom/CustomConstants.h"
#include "custom/CustomSetup.h"

#include <QtTest>

namespace {

// Puts something into one class: "1" one-digit, "2" two-digit, "3"
// three-digit, each either at a position or only as the extra constant.
void setClass(ProgramState &s, int cls, bool extraOnly)
{
    // Class 1 writes "4" to index 4, which is position 5. Class 2 writes "0712", so positions 1
    // and 2 hold 7 and 12. Class 3 writes "045", so position 1 holds 45. Any other class number
    // leaves the record unchanged.
    switch (cls) {
    case 1:
        (extraOnly ? s.Custom1ExtraConstant : s.Custom1Constants[4]) = QStringLiteral("4");
        break;
    case 2:
        (extraOnly ? s.Custom2ExtraConstant : s.Custom2Constants) = QStringLiteral("0712");
        break;
    case 3:
        (extraOnly ? s.Custom3ExtraConstant : s.Custom3Constants) = QStringLiteral("045");
        break;
    }
}

// True only when all ten one-digit texts and the five other texts are empty strings; a text
// holding just a blank counts as set here.
bool allEmpty(const ProgramState &s)
{
    for (const QString &t : s.Custom1Constants) {
        if (!t.isEmpty())
            return false;
    }
    return s.Custom1ExtraConstant.isEmpty() && s.Custom2Constants.isEmpty()
           && s.Custom2ExtraConstant.isEmpty() && s.Custom3Constants.isEmpty()
           && s.Custom3ExtraConstant.isEmpty();
}

} // namespace

class TestCustomConstants : public QObject
{
    Q_OBJECT

private slots:
    void classForUpperLimit_data()
    {
        // The rows sit on both sides of each boundary: 9 and 10 switch from class 1 to class 2,
        // and 99 and 100 from class 2 to class 3.
        QTest::addColumn<int>("upper");
        QTest::addColumn<int>("cls");
        QTest::newRow("9") << 9 << 1;
        QTest::newRow("10") << 10 << 2;
        QTest::newRow("99") << 99 << 2;
        QTest::newRow("100") << 100 << 3;
        QTest::newRow("500") << 500 << 3;
    }

    void classForUpperLimit()
    {
        QFETCH(int, upper);
        QTEST(int(CustomClassForUpperLimit(upper)), "cls");
    }

    // Fields keep their places: blanks stand for a field left empty, and an
    // all-blank field is unset (drawn), never 0.
    void positionConstants_data()
    {
        QTest::addColumn<QString>("one");   // one-digit text of position 2
        QTest::addColumn<QString>("two");
        QTest::addColumn<QString>("three");
        QTest::addColumn<QList<int>>("expected"); // positions 1..4, -1 = free

        // The two-digit text is read in fields of two characters and the three-digit text in
        // fields of three, field k giving position k: "045007" splits into "045" and "007", so
        // positions 1 and 2 hold 45 and 7.
        QTest::newRow("nothing") << "" << "" << "" << QList<int>{-1, -1, -1, -1};
        QTest::newRow("two-digit leading zero") << "" << "0712" << "" << QList<int>{7, 12, -1, -1};
        QTest::newRow("two-digit gap") << "" << "  07" << "" << QList<int>{-1, 7, -1, -1};
        QTest::newRow("two-digit 00 is 0") << "" << "00" << "" << QList<int>{0, -1, -1, -1};
        QTest::newRow("two-digit half field") << "" << "071" << "" << QList<int>{7, 1, -1, -1};
        QTest::newRow("three-digit leading zeros") << "" << "" << "045007" << QList<int>{45, 7, -1, -1};
        QTest::newRow("three-digit gap") << "" << "" << "   999" << QList<int>{-1, 999, -1, -1};
        QTest::newRow("three-digit half field") << "" << "" << "0451" << QList<int>{45, 1, -1, -1};
        // Blanks inside a field are skipped: "1 2" spells 12, "  7" and "7  " 7.
        QTest::newRow("three-digit gap inside a field") << "" << "" << "1 2  77  " << QList<int>{12, 7, 7, -1};
        QTest::newRow("one-digit blank is unset") << " " << "" << "" << QList<int>{-1, -1, -1, -1};
        // The lookup order is one-digit, two-digit, three-digit. Position 2 takes the one-digit 8
        // over the two-digit 12, while position 1, empty in the one-digit texts, falls through to
        // the two-digit 7.
        QTest::newRow("one-digit before two-digit") << "8" << "0712" << "" << QList<int>{7, 8, -1, -1};
        // Position 1 is blank in the two-digit text, so it falls through to the three-digit 100;
        // position 2 takes the two-digit 33 over the three-digit 200.
        QTest::newRow("two-digit before three-digit") << "" << "  33" << "100200300" << QList<int>{100, 33, 300, -1};
    }

    void positionConstants()
    {
        QFETCH(QString, one);
        QFETCH(QString, two);
        QFETCH(QString, three);
        QFETCH(QList<int>, expected);
        ProgramState s;
        // Index 1 of the one-digit array is position 2, which is why the column comment names
        // position 2.
        s.Custom1Constants[1] = one;
        s.Custom2Constants = two;
        s.Custom3Constants = three;
        for (int k = 1; k <= 4; ++k)
            QCOMPARE(CustomPositionConstant(s, k).value_or(-1), expected.at(k - 1));
        // No row puts anything at position 10, so the lookup there must give no value.
        QVERIFY(!CustomPositionConstant(s, 10).has_value());
    }

    void extraConstant()
    {
        ProgramState s;
        // Each assignment below sets a class earlier in the lookup order, so the result switches
        // to it: three-digit 300, then two-digit "07" as 7, then one-digit "0" as 0, a set value
        // and not an absent one.
        QVERIFY(!CustomExtraConstant(s).has_value());
        s.Custom3ExtraConstant = QStringLiteral("300");
        QCOMPARE(CustomExtraConstant(s).value_or(-1), 300);
        s.Custom2ExtraConstant = QStringLiteral("07");
        QCOMPARE(CustomExtraConstant(s).value_or(-1), 7);
        s.Custom1ExtraConstant = QStringLiteral("0");
        QCOMPARE(CustomExtraConstant(s).value_or(-1), 0);
    }

    // The refusal test of the set-up's OK: ten different numbers from 1 to 9.
    void setupRefusal_data()
    {
        QTest::addColumn<int>("lower");
        QTest::addColumn<int>("upper");
        QTest::addColumn<bool>("repeat");
        QTest::addColumn<int>("picks");
        QTest::addColumn<bool>("refused");
        // Only this row is refused: 1 to 9 without repeats offers nine distinct values for ten
        // picks. Adding 0, allowing repeats, asking for nine picks or raising the top to 10 each
        // lift the refusal.
        QTest::newRow("1-9 no repeat 10 picks") << 1 << 9 << false << 10 << true;
        QTest::newRow("0-9 no repeat 10 picks") << 0 << 9 << false << 10 << false;
        QTest::newRow("1-9 no repeat 9 picks") << 1 << 9 << false << 9 << false;
        QTest::newRow("1-9 repeat 10 picks") << 1 << 9 << true << 10 << false;
        QTest::newRow("1-10 no repeat 10 picks") << 1 << 10 << false << 10 << false;
    }

    void setupRefusal()
    {
        QFETCH(int, lower);
        QFETCH(int, upper);
        QFETCH(bool, repeat);
        QFETCH(int, picks);
        QFETCH(bool, refused);
        ProgramState s;
        // The aggregate order is upper limit, lower limit, repeat, picks, extra, so the top comes
        // first in the braces.
        const CustomSetup setup{upper, lower, repeat, picks, true};
        QCOMPARE(ApplyCustomSetup(s, setup).refused, refused);
        // The fields hold the chosen values, refused or not.
        QCOMPARE(int(s.CustomLowerLimit), lower);
        QCOMPARE(int(s.CustomUpperLimit), upper);
        QCOMPARE(int(s.CustomRepeatAllowed), repeat ? 1 : 0);
        QCOMPARE(int(s.CustomNumOfPicks), picks);
        // The set-up's extra flag is true in every row and is stored as 1.
        QCOMPARE(int(s.CustomExtraNumber), 1);
    }

    // Stored constants survive a new set-up only when their class fits the new
    // upper limit; otherwise every Custom constant is emptied.
    void constantsSurviveSetup_data()
    {
        QTest::addColumn<int>("cls");
        QTest::addColumn<bool>("extraOnly");
        QTest::addColumn<int>("upper");
        QTest::addColumn<bool>("kept");
        for (int cls = 1; cls <= 3; ++cls) {
            for (int upper : {9, 10, 99, 100, 500}) {
                // A constant is expected to survive exactly when its class equals the one the new
                // top selects: class 2 is kept with 50 and emptied with 9 or 100.
                const bool fits = int(CustomClassForUpperLimit(upper)) == cls;
                QTest::addRow("class %d, upper %d", cls, upper) << cls << false << upper << fits;
            }
            // In the extra-only rows, tops 9, 50 and 250 select classes 1, 2 and 3, so each keeps
            // its own extra constant; 50 for class 1, and 9 for classes 2 and 3, empty it.
            QTest::addRow("class %d extra only, own limit", cls)
                << cls << true << (cls == 1 ? 9 : cls == 2 ? 50 : 250) << true;
            QTest::addRow("class %d extra only, other limit", cls)
                << cls << true << (cls == 1 ? 50 : 9) << false;
        }
    }

    void constantsSurviveSetup()
    {
        QFETCH(int, cls);
        QFETCH(bool, extraOnly);
        QFETCH(int, upper);
        QFETCH(bool, kept);
        ProgramState s;
        setClass(s, cls, extraOnly);
        // The copy is taken before the set-up so the kept case can compare every constant field
        // unchanged.
        const ProgramState before = s;
        QCOMPARE(CustomConstantsSurvive(s, upper), kept);
        // With repeats allowed and five picks this set-up is never refused, so only the constants
        // decide constantsOn.
        const CustomSetupOutcome outcome = ApplyCustomSetup(s, CustomSetup{upper, 1, true, 5, false});
        QCOMPARE(outcome.constantsOn, kept);
        if (kept) {
            QCOMPARE(s.Custom1Constants, before.Custom1Constants);
            QCOMPARE(s.Custom1ExtraConstant, before.Custom1ExtraConstant);
            QCOMPARE(s.Custom2Constants, before.Custom2Constants);
            QCOMPARE(s.Custom2ExtraConstant, before.Custom2ExtraConstant);
            QCOMPARE(s.Custom3Constants, before.Custom3Constants);
            QCOMPARE(s.Custom3ExtraConstant, before.Custom3ExtraConstant);
        } else {
            QVERIFY(allEmpty(s));
        }
    }

    // A refused set-up judges the constants against its upper limit 9 too.
    void refusedSetupStillJudgesConstants()
    {
        ProgramState s;
        setClass(s, 2, false);
        // Ten picks from 1 to 9 without repeats is refused, yet the two-digit constant is still
        // judged against the top 9 and emptied.
        const CustomSetupOutcome outcome = ApplyCustomSetup(s, CustomSetup{9, 1, false, 10, false});
        QVERIFY(outcome.refused);
        QVERIFY(!outcome.constantsOn);
        QVERIFY(allEmpty(s));
        // The next OK with a two-digit limit finds nothing to keep.
        QVERIFY(!ApplyCustomSetup(s, CustomSetup{50, 1, false, 10, false}).constantsOn);

        ProgramState one;
        setClass(one, 1, false);
        // A one-digit constant fits the top 9, so it stays although the same set-up is refused.
        const CustomSetupOutcome kept = ApplyCustomSetup(one, CustomSetup{9, 1, false, 10, false});
        QVERIFY(kept.refused);
        QVERIFY(kept.constantsOn);
        QCOMPARE(one.Custom1Constants[4], QStringLiteral("4"));
    }

    void resetGivesBackTheSetup()
    {
        ProgramState s;
        const CustomSetup setup{120, 0, true, 7, true};
        // The outcome is ignored; only the stored fields matter when the set-up is read back.
        ApplyCustomSetup(s, setup);
        const CustomSetup back = CustomSetupFrom(s);
        QCOMPARE(back.upperLimit, 120);
        QCOMPARE(back.lowerLimit, 0);
        QCOMPARE(back.repeatAllowed, true);
        QCOMPARE(back.numOfPicks, 7);
        QCOMPARE(back.extraNumber, true);

        // The dialog's initial state, which "Default" restores.
        const CustomSetup defaults;
        QCOMPARE(defaults.upperLimit, 50);
        QCOMPARE(defaults.lowerLimit, 1);
        QCOMPARE(defaults.repeatAllowed, false);
        QCOMPARE(defaults.numOfPicks, 5);
        QCOMPARE(defaults.extraNumber, false);
    }

    void summaryTexts()
    {
        ProgramState s;
        // Lower limit 0, top 500, one pick and an extra number; with repeats off the summary gives
        // the no-repeat text.
        ApplyCustomSetup(s, CustomSetup{500, 0, false, 1, true});
        CustomSetupSummary t = CustomSummaryTexts(s);
        QCOMPARE(t.numberRange, QStringLiteral("Number Range: 0 - 500"));
        QCOMPARE(t.picks, QStringLiteral("Number of Picks: 1"));
        QCOMPARE(t.repeat, QStringLiteral("No Repeating Numbers"));
        QCOMPARE(t.extraStatus, QStringLiteral("Extra Number Included"));
        // The default set-up: 1 to 50, five picks, no repeats, no extra number.
        ApplyCustomSetup(s, CustomSetup{});
        t = CustomSummaryTexts(s);
        QCOMPARE(t.numberRange, QStringLiteral("Number Range: 1 - 50"));
        QCOMPARE(t.picks, QStringLiteral("Number of Picks: 5"));
        QCOMPARE(t.repeat, QStringLiteral("No Repeating Numbers"));
        QCOMPARE(t.extraStatus, QStringLiteral("No Extra Number"));
        ApplyCustomSetup(s, CustomSetup{50, 1, true, 5, false});
        QCOMPARE(CustomSummaryTexts(s).repeat, QStringLiteral("Numbers can Repeat"));
    }

    // "OK" of the one-digit dialog: stores the boxes, empties the other two
    // classes (also when it refuses) and asks for the notice without repeats.
    void oneDigitOk()
    {
        ProgramState s;
        s.CustomUpperLimit = 9;
        s.CustomRepeatAllowed = 0;
        setClass(s, 2, false);
        setClass(s, 3, true);
        // Box index 2 is position 3 and index 5 is position 6, as the lookups below check.
        std::array<QString, 10> boxes;
        boxes[2] = QStringLiteral("4");
        boxes[5] = QStringLiteral("8");
        // With top 9 and repeats off, the accepted OK asks for the notice. Storing the one-digit
        // class empties the two-digit positions and the three-digit extra planted above.
        CustomConstantsOk ok = StoreCustom1Constants(s, boxes, QString());
        QVERIFY(!ok.refused);
        QVERIFY(ok.repeatNotice);
        QCOMPARE(s.Custom1Constants[2], QStringLiteral("4"));
        QCOMPARE(s.Custom1Constants[5], QStringLiteral("8"));
        QCOMPARE(CustomPositionConstant(s, 3).value_or(-1), 4);
        QCOMPARE(CustomPositionConstant(s, 6).value_or(-1), 8);
        QVERIFY(s.Custom2Constants.isEmpty());
        QVERIFY(s.Custom3ExtraConstant.isEmpty());

        // Only the extra box: accepted.
        ok = StoreCustom1Constants(s, {}, QStringLiteral("7"));
        QVERIFY(!ok.refused);
        QVERIFY(ok.repeatNotice);
        // The empty boxes replace the earlier ones, so position 3 no longer holds 4.
        QCOMPARE(s.Custom1Constants[2], QString());

        s.CustomRepeatAllowed = 1;
        // With repeats allowed, the same boxes ask for no notice.
        QVERIFY(!StoreCustom1Constants(s, boxes, QString()).repeatNotice);

        // Nothing typed (blank boxes count as nothing): refused, stored empty,
        // the other classes emptied all the same.
        setClass(s, 3, false);
        std::array<QString, 10> blanks;
        blanks[0] = QStringLiteral(" ");
        ok = StoreCustom1Constants(s, blanks, QString());
        QVERIFY(ok.refused);
        // A refused OK never asks for the notice.
        QVERIFY(!ok.repeatNotice);
        QVERIFY(allEmpty(s));
    }

    void twoAndThreeDigitOk()
    {
        ProgramState s;
        s.CustomUpperLimit = 50;
        s.CustomRepeatAllowed = 0;
        setClass(s, 1, false);
        setClass(s, 1, true);
        // Storing the two-digit class empties both one-digit fields planted above, the positions
        // and the extra. Unlike the one-digit OK, it asks for no notice here although repeats are
        // off.
        CustomConstantsOk ok = StoreCustom2Constants(s, QStringLiteral("07"), QString());
        QVERIFY(!ok.refused);
        QVERIFY(!ok.repeatNotice);
        QCOMPARE(s.Custom2Constants, QStringLiteral("07"));
        QVERIFY(!CustomClassHolds(s, CustomConstantsClass::OneDigit));

        // A gap keeps its place; blanks at the end carry nothing.
        StoreCustom2Constants(s, QStringLiteral("07    12      "), QStringLiteral("  "));
        // The stored text keeps its inner blanks and drops the trailing ones. The fields "07", "
        // ", "  ", "12" put 12 at position 4 and leave position 2 unset, and a blank extra box
        // stores an empty extra.
        QCOMPARE(s.Custom2Constants, QStringLiteral("07    12"));
        QCOMPARE(s.Custom2ExtraConstant, QString());
        QCOMPARE(CustomPositionConstant(s, 4).value_or(-1), 12);
        QVERIFY(!CustomPositionConstant(s, 2).has_value());

        // Storing the three-digit class empties the two-digit text stored before.
        ok = StoreCustom3Constants(s, QStringLiteral("045"), QStringLiteral("300"));
        QVERIFY(!ok.refused);
        QCOMPARE(s.Custom3Constants, QStringLiteral("045"));
        QCOMPARE(s.Custom3ExtraConstant, QStringLiteral("300"));
        QVERIFY(!CustomClassHolds(s, CustomConstantsClass::TwoDigit));

        // A refused OK leaves every Custom constant empty.
        ok = StoreCustom2Constants(s, QString(), QStringLiteral("  "));
        QVERIFY(ok.refused);
        QVERIFY(allEmpty(s));
        setClass(s, 2, false);
        // Blank text with no extra is refused too, and it empties the two-digit class planted just
        // before.
        QVERIFY(StoreCustom3Constants(s, QStringLiteral("   "), QString()).refused);
        QVERIFY(allEmpty(s));
    }

    // "Off/Cancel" empties its own class only; the Custom window's "Main Menu" all three.
    void clearing()
    {
        ProgramState s;
        setClass(s, 1, false);
        setClass(s, 2, true);
        setClass(s, 3, false);
        QVERIFY(AnyCustomConstantSet(s));
        // Clearing one class leaves the other two untouched; ClearCustomConstants then empties all
        // six fields.
        ClearCustomConstantsClass(s, CustomConstantsClass::TwoDigit);
        QVERIFY(!CustomClassHolds(s, CustomConstantsClass::TwoDigit));
        QVERIFY(CustomClassHolds(s, CustomConstantsClass::OneDigit));
        QVERIFY(CustomClassHolds(s, CustomConstantsClass::ThreeDigit));
        ClearCustomConstants(s);
        QVERIFY(allEmpty(s));
        QVERIFY(!AnyCustomConstantSet(s));
    }
};

QTEST_GUILESS_MAIN(TestCustomConstants)
#include "tst_customconstants.moc"
