/*
 * Tests the single-pick generators and the two helpers they build on. ConstantField reads one
 * fixed-width constant out of a text, and DrawFreePosition redraws until a value is neither 0 nor
 * already taken. Data-driven slots feed a ScriptedDraw with exact draws, then compare the numbers,
 * the source line, the count of draws used and the tops the script recorded. Later slots cover the
 * Pick 5 and Pick 6 variant codes, each of which chooses both the range and the single slot of
 * constants read. A final slot runs the real RandomPickDraw source many times to check ranges and
 * uniqueness.
 */
#include "common/ScriptedDraw.h"
#include "engine/Constants.h"
#include "engine/EngineTexts.h"
#include "engine/Generators.h"
#include "engine/RandomPick.h"

#include <QtTest>

#include <limits>

using Numbers = QList<int>;
using Script = QList<int>;

namespace {

DrawSetting scripted(const ScriptedDraw &script, bool luckyMode = false, float luckyNumber = 0.0f)
{
    return DrawSetting{script, luckyMode, luckyNumber};
}

// The source line every non-lucky single pick must carry.
const QString RandomLine = QStringLiteral("The above is a random computer pick");

} // namespace

class TestSinglePicks : public QObject
{
    Q_OBJECT
private slots:
    // ---- reading a constant ------------------------------------------------
    void readsConstantPieces_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("expected"); // -1: unset, drawn
        // Fields are counted from 1 and are width characters long, so field 2 of width 2 starts at
        // the third character.
        QTest::newRow("07") << "07" << 1 << 2 << 7;
        QTest::newRow("single digit 7") << "7" << 1 << 2 << 7;
        QTest::newRow("blank then 7") << " 7" << 1 << 2 << 7;
        QTest::newRow("7 then blank") << "7 " << 1 << 2 << 7;
        // 00 is a set constant of 0, distinct from an unset field, and the reader applies no range
        // check, as 99 shows.
        QTest::newRow("00 is a constant 0") << "00" << 1 << 2 << 0;
        QTest::newRow("99 kept above any range") << "99" << 1 << 2 << 99;
        // A field of only blanks is unset, while the same text's second field gives 5.
        QTest::newRow("two blanks: unset") << "  05" << 1 << 2 << -1;
        QTest::newRow("after a gap") << "  05" << 2 << 2 << 5;
        QTest::newRow("empty text") << "" << 1 << 2 << -1;
        // A text shorter than the fields reads what is there: "123" gives 12, then 3 from the cut
        // field, then nothing.
        QTest::newRow("three characters, field 1") << "123" << 1 << 2 << 12;
        QTest::newRow("three characters, field 2 cut short") << "123" << 2 << 2 << 3;
        QTest::newRow("three characters, field 3 beyond the end") << "123" << 3 << 2 << -1;
        QTest::newRow("Keno field 10") << "01020304050607080910" << 10 << 2 << 10;
        QTest::newRow("Keno field 11 never set") << "01020304050607080910" << 11 << 2 << -1;
        QTest::newRow("one-digit text") << "5" << 1 << 1 << 5;
        QTest::newRow("blank one-digit text") << " " << 1 << 1 << -1;
        // A field that is not blank but holds no digit reads as 0, not as unset.
        QTest::newRow("no digit after the blank") << " x" << 1 << 2 << 0;
        // A blank between two digits of a wider field is skipped, not an end.
        QTest::newRow("three-character field with a gap inside") << "1 2" << 1 << 3 << 12;
        // "0070 5" splits into "007" and "0 5"; the second field skips its inner blank to give 5.
        QTest::newRow("three-character field 2 with a gap inside") << "0070 5" << 2 << 3 << 5;
        // Positions or widths below 1, and offsets far past the end however large position times
        // width is, must all give unset.
        QTest::newRow("no position below 1") << "0102" << std::numeric_limits<int>::min() << 2 << -1;
        QTest::newRow("no width below 1") << "0102" << 1 << std::numeric_limits<int>::min() << -1;
        QTest::newRow("far position, widest field") << "0102" << std::numeric_limits<int>::max()
                                                    << std::numeric_limits<int>::max() << -1;
    }
    void readsConstantPieces()
    {
        QFETCH(QString, text);
        QFETCH(int, position);
        QFETCH(int, width);
        QFETCH(int, expected);
        const std::optional<int> value = ConstantField(text, position, width);
        // A row expecting -1 demands no value; any other row demands exactly that value.
        QCOMPARE(value.has_value(), expected >= 0);
        if (value)
            QCOMPARE(*value, expected);
    }

    // ---- drawing a free position ---------------------------------------------
    void drawFreePosition_data()
    {
        QTest::addColumn<int>("top");
        QTest::addColumn<Numbers>("earlier");
        QTest::addColumn<Script>("draws");
        QTest::addColumn<int>("expected");
        QTest::newRow("first draw free") << 45 << Numbers{} << Script{9} << 9;
        QTest::newRow("0 refused") << 45 << Numbers{} << Script{0, 0, 1} << 1;
        // DrawFreePosition keeps drawing until a value is nonzero and not in earlier: with earlier
        // {3, 4}, the draws 4, 3, 0, 5 take four draws and return 5.
        QTest::newRow("earlier numbers refused") << 45 << Numbers{3, 4} << Script{4, 3, 0, 5} << 5;
        QTest::newRow("a constant 0 earlier changes nothing") << 9 << Numbers{0} << Script{0, 2} << 2;
        // No value of 1..top is free: the loop must not spin for ever.
        QTest::newRow("range used up") << 3 << Numbers{1, 2, 3} << Script{2} << 2;
        // With top 0 the first draw, even 0, is returned after a single draw.
        QTest::newRow("empty range") << 0 << Numbers{} << Script{0} << 0;
    }
    void drawFreePosition()
    {
        QFETCH(int, top);
        QFETCH(Numbers, earlier);
        QFETCH(Script, draws);
        QFETCH(int, expected);
        ScriptedDraw script(draws);
        QCOMPARE(DrawFreePosition(top, earlier, script), expected);
        // A remaining() of 0 pins the exact number of draws each row takes.
        QCOMPARE(script.remaining(), 0);
    }

    void kenoSpotsStayWithinTen()
    {
        ScriptedDraw script{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        // Eleven spots are cut to ten, which uses exactly the ten scripted draws; zero spots draws
        // nothing from the empty script.
        QCOMPARE(GenerateKenoSingle(11, "", scripted(script)).numbers.size(), 10);
        ScriptedDraw none{};
        QCOMPARE(GenerateKenoSingle(0, "", scripted(none)).numbers.size(), 0);
    }

    // ---- Pick 3 and Pick 4 -------------------------------------------------
    void pick3_data()
    {
        QTest::addColumn<QStringList>("constants");
        QTest::addColumn<Script>("draws");
        QTest::addColumn<Numbers>("expected");
        // Pick 3 digits are drawn with top 9 and taken as they come: 0 and repeats are never
        // redrawn.
        QTest::newRow("all drawn, 0 and repeats taken as they come")
            << QStringList{"", "", ""} << Script{0, 9, 0} << Numbers{0, 9, 0};
        QTest::newRow("all constant, nothing drawn") << QStringList{"1", "2", "3"} << Script{} << Numbers{1, 2, 3};
        // A constant position skips its draw, so the middle constant uses only two draws.
        QTest::newRow("middle constant") << QStringList{"", "5", ""} << Script{5, 5} << Numbers{5, 5, 5};
        QTest::newRow("constant 0") << QStringList{"0", "", ""} << Script{4, 4} << Numbers{0, 4, 4};
        // A text of one blank counts as unset, so that position is drawn.
        QTest::newRow("blank text is drawn") << QStringList{" ", "", "8"} << Script{3, 1} << Numbers{3, 1, 8};
    }
    void pick3()
    {
        QFETCH(QStringList, constants);
        QFETCH(Script, draws);
        QFETCH(Numbers, expected);
        ScriptedDraw script(draws);
        // Pick 3 takes one text per position, unlike the PowerBall and Keno texts that pack
        // fixed-width fields.
        const SinglePick pick = GeneratePick3Single({constants[0], constants[1], constants[2]}, scripted(script));
        QCOMPARE(pick.numbers, expected);
        QCOMPARE(pick.sourceLine, RandomLine);
        QCOMPARE(script.remaining(), 0);
        for (int top : script.tops())
            QCOMPARE(top, 9);
    }

    void pick4KeepsConstantsInPlace()
    {
        ScriptedDraw script{9, 0, 9};
        // Position 3 is the constant 7, so three draws fill positions 1, 2 and 4 in order; lucky
        // mode adds 123, printed without a fraction, to the source line.
        const SinglePick pick = GeneratePick4Single({"", "", "7", ""}, scripted(script, true, 123.0f));
        QCOMPARE(pick.numbers, (Numbers{9, 0, 7, 9}));
        QCOMPARE(pick.sourceLine, QStringLiteral("The above is a random computer pick based on the number 123"));
        QCOMPARE(script.tops(), (QList<int>{9, 9, 9}));
    }

    // ---- PowerBall ----------------------------------------------------------
    void power_data()
    {
        QTest::addColumn<QString>("powerConstants");
        QTest::addColumn<QString>("powerBallConstant");
        QTest::addColumn<Script>("draws");
        QTest::addColumn<Numbers>("expected");
        // Main numbers refuse 0 and earlier numbers, but the PowerBall refuses only 0, so it may
        // repeat the main number 3.
        QTest::newRow("0 and earlier repeats redrawn; PowerBall may equal a main number")
            << "" << "" << Script{0, 3, 3, 4, 5, 6, 7, 3} << Numbers{3, 4, 5, 6, 7, 3};
        QTest::newRow("PowerBall redrawn only while 0") << "" << "" << Script{1, 2, 3, 4, 5, 0, 0, 45}
                                                       << Numbers{1, 2, 3, 4, 5, 45};
        // "        07" puts 07 in position 5; position 1's draw of 7 stands because only earlier
        // positions are compared.
        QTest::newRow("a drawn number may equal a later constant")
            << "        07" << "" << Script{7, 8, 9, 10, 11} << Numbers{7, 8, 9, 10, 7, 11};
        // "0045" sets positions 1 and 2 to 0 and 45. Position 3 redraws 45 (taken earlier) and
        // then 0 before taking 44, while the PowerBall draw of 45 is kept.
        QTest::newRow("00 kept; a draw equal to the constant 45 is redrawn")
            << "0045" << "" << Script{45, 0, 44, 1, 2, 45} << Numbers{0, 45, 44, 1, 2, 45};
        // Constants are never range checked: 99 stands for both a main number and the PowerBall.
        QTest::newRow("99 kept above the range") << "99" << "99" << Script{1, 2, 3, 4} << Numbers{99, 1, 2, 3, 4, 99};
        // Two equal constants are both kept, and position 3's draw of 5 is refused because 5 is
        // already taken.
        QTest::newRow("equal constants both kept") << "0505" << "05" << Script{5, 6, 7, 8} << Numbers{5, 5, 6, 7, 8, 5};
        QTest::newRow("short text: 12, then 3, rest drawn")
            << "123" << "" << Script{12, 3, 40, 41, 42, 12} << Numbers{12, 3, 40, 41, 42, 12};
        // Position 3 is 09 and the PowerBall text of two blanks is unset. Position 4's draw of 9
        // is refused against the constant, and the PowerBall 3 may repeat position 5.
        QTest::newRow("gap in the text keeps positions") << "    09" << "  " << Script{1, 2, 9, 10, 3, 3}
                                                        << Numbers{1, 2, 9, 10, 3, 3};
    }
    void power()
    {
        QFETCH(QString, powerConstants);
        QFETCH(QString, powerBallConstant);
        QFETCH(Script, draws);
        QFETCH(Numbers, expected);
        ScriptedDraw script(draws);
        const SinglePick pick = GeneratePowerSingle(powerConstants, powerBallConstant, scripted(script));
        QCOMPARE(pick.numbers, expected);
        QCOMPARE(script.remaining(), 0);
        // The PowerBall is drawn with the same top of 45 as the main numbers.
        for (int top : script.tops())
            QCOMPARE(top, 45);
    }

    // ---- Keno ---------------------------------------------------------------
    void keno_data()
    {
        QTest::addColumn<int>("spots");
        QTest::addColumn<QString>("constants");
        QTest::addColumn<Script>("draws");
        QTest::addColumn<Numbers>("expected");
        // Keno's single pick first draws once per spot, then puts constants in place, then redraws
        // 0s and repeats. Here one spot draws 0 and then 17 in the second pass, and constants past
        // the spot count are ignored.
        QTest::newRow("one spot, later constants play no part")
            << 1 << "  020304050607080910" << Script{0, 17} << Numbers{17};
        // The first-pass draw of 12 is still made and is then replaced by the constant 33.
        QTest::newRow("one spot, its constant replaces the first-pass draw") << 1 << "33" << Script{12}
                                                                            << Numbers{33};
        // The first pass gives 0, 5, 5; the second pass turns spot 1's 0 into 9 and spot 3's
        // repeated 5 into 6.
        QTest::newRow("second pass redraws 0 and repeats")
            << 3 << "" << Script{0, 5, 5, 9, 5, 6} << Numbers{9, 5, 6};
        // Spot 1 keeps 33 even though spot 2's constant is 33, since each spot is compared only
        // with earlier spots.
        QTest::newRow("drawn spot may equal a later constant") << 2 << "  33" << Script{33, 1} << Numbers{33, 33};
        // "0440" gives spots 4 and 40. Spot 3's first-pass 40 repeats spot 2, and its redraw of 4
        // repeats spot 1, so 5 is taken.
        QTest::newRow("a spot after a constant is compared with it")
            << 3 << "0440" << Script{1, 2, 40, 4, 5} << Numbers{4, 40, 5};
        QTest::newRow("ten spots, no constants, draw order")
            << 10 << "" << Script{80, 1, 79, 2, 78, 3, 77, 4, 76, 5} << Numbers{80, 1, 79, 2, 78, 3, 77, 4, 76, 5};
    }
    void keno()
    {
        QFETCH(int, spots);
        QFETCH(QString, constants);
        QFETCH(Script, draws);
        QFETCH(Numbers, expected);
        ScriptedDraw script(draws);
        const SinglePick pick = GenerateKenoSingle(spots, constants, scripted(script));
        QCOMPARE(pick.numbers, expected);
        QCOMPARE(script.remaining(), 0);
        for (int top : script.tops())
            QCOMPARE(top, 80);
    }

    // The single pick draws every spot first, the batch finishes each spot in
    // turn: the same draws end up in other places.
    void kenoSingleAndBatchDifferForTheSameDraws()
    {
        ScriptedDraw single{0, 5, 9};
        // The first pass gives 0 and 5; the second pass replaces spot 1's 0 with 9, giving 9, 5.
        QCOMPARE(GenerateKenoSingle(2, "", scripted(single)).numbers, (Numbers{9, 5}));
        ScriptedDraw batch{0, 5, 9};
        const QString report = GenerateKenoMultiple(1, 2, "", scripted(batch), QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)),
                                                    QLocale(QLocale::English, QLocale::UnitedStates));
        // The batch finishes spot 1 (0 redrawn to 5) before drawing spot 2, so its line reads 05
        // then 09 after the blank header line.
        QVERIFY2(report.endsWith(QStringLiteral("\n\n05  09  ")), qPrintable(report));
    }

    // ---- Pick 5 and Pick 6 variants ----------------------------------------
    void variantConstantsAreNotCheckedOrCompared()
    {
        std::array<QString, 10> pick5{};
        pick5[0] = "  40"; // 5/26: 40 lies above 26
        ScriptedDraw script{1, 2, 3, 4};
        // Code 17 is 5/26 and reads slot 0. The constant 40 is kept outside the range, and the
        // four draws all use top 26.
        const std::optional<SinglePick> pick = GeneratePick5Single(17, pick5, scripted(script));
        QVERIFY(pick);
        QCOMPARE(pick->numbers, (Numbers{1, 40, 2, 3, 4}));
        QCOMPARE(script.tops(), (QList<int>{26, 26, 26, 26}));

        pick5[0] = "  07";
        // Position 1's 7 stands before the constant. Positions 3 to 5 each refuse 7 (and position
        // 3 also a 0) because 7 is taken, giving 7, 7, 8, 9, 10 from eight draws.
        ScriptedDraw sevens{7, 7, 0, 8, 7, 9, 7, 10};
        const std::optional<SinglePick> again = GeneratePick5Single(17, pick5, scripted(sevens));
        QCOMPARE(again->numbers, (Numbers{7, 7, 8, 9, 10}));
        QCOMPARE(sevens.remaining(), 0);
    }

    void variantReadsOnlyItsOwnSlot()
    {
        std::array<QString, 16> pick6{};
        pick6[12] = "010203040506"; // 6/49
        ScriptedDraw script{48, 47, 46, 45, 44, 43};
        const std::optional<SinglePick> pick = GeneratePick6Single(12, pick6, scripted(script, true, 7.0f)); // 6/48
        // Code 12 does not read the filled 6/49 slot, so all six positions are drawn in order.
        QCOMPARE(pick->numbers, (Numbers{48, 47, 46, 45, 44, 43}));
        QCOMPARE(pick->sourceLine, QStringLiteral("The above is a random computer pick based on the number 7"));
    }

    void everyVariantDrawsWithItsTop()
    {
        for (const GameVariant &v : pick5Variants()) {
            // Six draws are scripted but a Pick 5 variant uses only the first five; remaining() is
            // not checked here.
            ScriptedDraw script{1, 2, 3, 4, 5, 6};
            std::array<QString, 10> constants{};
            const std::optional<SinglePick> pick = GeneratePick5Single(v.code, constants, scripted(script));
            QVERIFY(pick);
            QCOMPARE(pick->numbers, (Numbers{1, 2, 3, 4, 5}));
            // Each draw uses the variant's own top.
            QCOMPARE(script.tops(), QList<int>(5, v.top));
        }
        for (const GameVariant &v : pick6Variants()) {
            ScriptedDraw script{1, 2, 3, 4, 5, 6};
            std::array<QString, 16> constants{};
            const std::optional<SinglePick> pick = GeneratePick6Single(v.code, constants, scripted(script));
            QVERIFY(pick);
            QCOMPARE(pick->numbers, (Numbers{1, 2, 3, 4, 5, 6}));
            QCOMPARE(script.tops(), QList<int>(6, v.top));
        }
    }

    void unknownVariantCodeDoesNothing_data()
    {
        QTest::addColumn<bool>("pick5");
        QTest::addColumn<int>("code");
        // Codes 0, 16 and 27 are not Pick 5 variants, and 0, 17 and -1 are not Pick 6 variants.
        QTest::newRow("Pick 5, none chosen") << true << 0;
        QTest::newRow("Pick 5, a Pick 6 code") << true << 16;
        QTest::newRow("Pick 5, 27") << true << 27;
        QTest::newRow("Pick 6, none chosen") << false << 0;
        QTest::newRow("Pick 6, a Pick 5 code") << false << 17;
        QTest::newRow("Pick 6, -1") << false << -1;
    }
    void unknownVariantCodeDoesNothing()
    {
        QFETCH(bool, pick5);
        QFETCH(int, code);
        ScriptedDraw none{}; // any draw would throw
        const QDateTime stamp(QDate(2026, 1, 2), QTime(3, 4, 5));
        if (pick5) {
            // Both the single and the batch generator return an empty optional for a code outside
            // their game; the batch call relies on a default for the locale.
            QVERIFY(!GeneratePick5Single(code, {}, scripted(none)));
            QVERIFY(!GeneratePick5Multiple(code, 5, {}, scripted(none), stamp));
        } else {
            QVERIFY(!GeneratePick6Single(code, {}, scripted(none)));
            QVERIFY(!GeneratePick6Multiple(code, 5, {}, scripted(none), stamp));
        }
        // No top was recorded, so the generators stop before any draw.
        QCOMPARE(none.tops().size(), 0);
    }

    // With the real source: numbers in range, no repeats among drawn numbers.
    void realDrawsKeepTheRules()
    {
        const DrawSetting setting{RandomPickDraw(true, 77.0f), true, 77.0f};
        // Repeating 200 times exercises the redraw paths with real random values.
        for (int round = 0; round < 200; ++round) {
            const SinglePick power = GeneratePowerSingle("", "", setting);
            for (int i = 0; i < 5; ++i) {
                QVERIFY(power.numbers[i] >= 1 && power.numbers[i] <= 45);
                // first(i) holds the numbers before position i, so each main number must differ
                // from all earlier ones; the PowerBall at index 5 is not checked.
                QVERIFY(!power.numbers.first(i).contains(power.numbers[i]));
            }
            const SinglePick keno = GenerateKenoSingle(10, "", setting);
            QCOMPARE(QSet<int>(keno.numbers.begin(), keno.numbers.end()).size(), 10);
            // Code 1 is 6/25; with no constants all six numbers are drawn and must be distinct.
            const SinglePick six = *GeneratePick6Single(1, {}, setting); // 6/25
            QCOMPARE(QSet<int>(six.numbers.begin(), six.numbers.end()).size(), 6);
            for (int n : six.numbers)
                QVERIFY(n >= 1 && n <= 25);
        }
    }
};

QTEST_GUILESS_MAIN(TestSinglePicks)
#include "tst_singlepicks.moc"
