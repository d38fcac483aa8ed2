/*
 * Checks the Custom generators: which of the eight members a lower limit, repeat flag and extra
 * flag select, the exact order of draws in a single pick and in a batch, the rules every
 * combination keeps under seeded draws, the golden batch reports, and the number formatting and
 * window widths. GenerateCustom returns one CustomPick of numbers and an optional extra.
 * GenerateCustomMultiple returns a CustomBatch whose text is a twelve-line header, a blank line
 * and one line per selection. Scripted draws fix every drawn value and are checked for leftovers.
 * Seeded draws feed parseSelections, which reads a batch back, and checkCombination, which checks
 * each line.
 */
#include "CustomDraws.h"
#include "common/ScriptedDraw.h"

#include "custom/CustomConstants.h"
#include "custom/CustomGenerators.h"

#include <QtTest>

#include <algorithm>

namespace {

// The constants of one test case: the one-digit texts (position 1 first), the
// two- and three-digit texts, and the three extra texts.
struct Constants {
    // One text per position, index 0 first; makeState copies at most ten of them.
    QStringList one;
    QString two;
    QString three;
    QStringList extras; // Custom1ExtraConstant, Custom2ExtraConstant, Custom3ExtraConstant
};

// Builds a record from the five set-up fields and the constants; extras missing from the list
// become empty texts through value().
ProgramState makeState(int lower, int repeat, int extra, int upper, int picks,
                       const Constants &c = {})
{
    ProgramState s;
    s.CustomLowerLimit = int16_t(lower);
    s.CustomRepeatAllowed = int16_t(repeat);
    s.CustomExtraNumber = int16_t(extra);
    s.CustomUpperLimit = int16_t(upper);
    s.CustomNumOfPicks = int16_t(picks);
    for (qsizetype i = 0; i < c.one.size() && i < 10; ++i)
        s.Custom1Constants[size_t(i)] = c.one.at(i);
    s.Custom2Constants = c.two;
    s.Custom3Constants = c.three;
    s.Custom1ExtraConstant = c.extras.value(0);
    s.Custom2ExtraConstant = c.extras.value(1);
    s.Custom3ExtraConstant = c.extras.value(2);
    return s;
}

// 7 March 2026, 4:29:35 PM: one-digit month and day show the locale's own form.
const QDateTime Stamp(QDate(2026, 3, 7), QTime(16, 29, 35));
// The English (US) locale fixes the date and time forms that the golden reports expect.
const QLocale EnUs(QLocale::English, QLocale::UnitedStates);

DrawSetting randomMode(const DrawFunction &draw)
{
    // The false flag selects random mode, whose reports say "random computer picks" rather than
    // naming a number.
    return DrawSetting{draw, false, 0.0f};
}

// The selections of a batch report: the numbers of each line and its extra
// number (-1 without one). Fails the test when a line does not have the form.
struct Selection {
    QList<int> numbers;
    int extra = -1;
};

QList<Selection> parseSelections(const QString &text, bool withExtra, int places, bool *ok)
{
    *ok = false;
    QList<Selection> result;
    QStringList lines = text.split(u'\n');
    if (lines.size() < 13 || !lines.at(12).isEmpty())
        return result;
    // With an extra number every line ends in a newline, which leaves an empty piece after the
    // last split, and that piece is dropped. Without one, the text ends in the last line's two
    // trailing spaces and has no final newline.
    if (withExtra) {
        if (!text.endsWith(u'\n'))
            return result;
        lines.removeLast();
    } else if (!text.endsWith(QLatin1String("  "))) {
        return result;
    }
    for (qsizetype i = 13; i < lines.size(); ++i) {
        QString line = lines.at(i);
        Selection sel;
        if (withExtra) {
            // The five-space match lands just before "(". In "1  3  4       (7)", left(open) keeps
            // "1  3  4  " with its two trailing spaces. mid skips the five spaces and the bracket
            // (open + 6) and drops the closing ")" (the extra 1 in the length).
            const qsizetype open = line.indexOf(QLatin1String("     ("));
            if (open < 0 || !line.endsWith(u')'))
                return result;
            const QString extra = line.mid(open + 6, line.size() - open - 7);
            if (extra.size() != places)
                return result;
            sel.extra = extra.toInt();
            line = line.left(open);
        }
        if (!line.endsWith(QLatin1String("  ")))
            return result;
        // Every number, and the extra too, must be exactly places wide, so a missing zero pad
        // fails the parse.
        for (const QString &number : line.split(QLatin1String("  "), Qt::SkipEmptyParts)) {
            if (number.size() != places)
                return result;
            sel.numbers.append(number.toInt());
        }
        result.append(sel);
    }
    *ok = true;
    return result;
}

// Every rule a Custom combination keeps, whatever was drawn.
void checkCombination(const ProgramState &s, const QList<int> &numbers, std::optional<int> extra)
{
    // Constant positions are compared with the constant only, so out-of-range values such as 999
    // pass. Free positions must lie in 0..top and avoid 0 when the member starts from 1. Without
    // repeats they must also differ from every earlier number, constants included; later positions
    // are not looked at.
    const CustomMember &m = CustomMemberFor(s);
    QCOMPARE(numbers.size(), qsizetype(s.CustomNumOfPicks));
    for (qsizetype j = 0; j < numbers.size(); ++j) {
        const int value = numbers.at(j);
        if (const auto constant = CustomPositionConstant(s, int(j) + 1)) {
            QCOMPARE(value, *constant);
            continue;
        }
        QVERIFY2(value >= 0 && value <= s.CustomUpperLimit, qPrintable(QString::number(value)));
        if (m.lowerLimit == 1)
            QVERIFY(value != 0);
        if (!m.repeatAllowed)
            QVERIFY2(!numbers.first(j).contains(value), "a drawn number repeats an earlier one");
    }
    // The extra exists exactly when the member has one. An extra constant must be copied as it is,
    // and a drawn extra keeps the range and non-zero rules. It is not compared with the line's
    // numbers.
    QCOMPARE(extra.has_value(), m.extraNumber);
    if (!extra)
        return;
    if (const auto constant = CustomExtraConstant(s)) {
        QCOMPARE(*extra, *constant);
    } else {
        QVERIFY(*extra >= 0 && *extra <= s.CustomUpperLimit);
        if (m.lowerLimit == 1)
            QVERIFY(*extra != 0);
    }
}

int placesFor(int upper)
{
    // The report width of a number: 1 place up to 9, 2 from 10, 3 from 100, matching the padding
    // of CustomReportNumber.
    return upper >= 100 ? 3 : upper >= 10 ? 2 : 1;
}

} // namespace

class TestCustomGenerators : public QObject
{
    Q_OBJECT

private slots:
    void memberChosenBySetup_data()
    {
        QTest::addColumn<int>("lower");
        QTest::addColumn<int>("repeat");
        QTest::addColumn<int>("extra");
        QTest::addColumn<QString>("single");
        QTest::addColumn<QString>("multiple");
        QTest::addColumn<int>("rule");
        // The rule depends only on lower limit and repeat: from 0 with repeats a fresh draw, from
        // 1 with repeats a non-zero redraw, and without repeats a distinct rule for each lower
        // limit. The extra flag changes only the names.
        const auto fresh = int(CustomFreeRule::FreshDraw);
        const auto nonZero = int(CustomFreeRule::NonZeroRedraw);
        const auto from0 = int(CustomFreeRule::DistinctFrom0);
        const auto from1 = int(CustomFreeRule::DistinctFrom1);
        QTest::newRow("0 repeat") << 0 << 1 << 0 << "GenerateCustomFrom0Repeat"
                                  << "GenerateCustomFrom0RepeatMultiple" << fresh;
        QTest::newRow("0 repeat extra") << 0 << 1 << 1 << "GenerateCustomFrom0RepeatExtra"
                                        << "GenerateCustomFrom0RepeatExtraMultiple" << fresh;
        QTest::newRow("0 no repeat") << 0 << 0 << 0 << "GenerateCustomFrom0NoRepeat"
                                     << "GenerateCustomFrom0NoRepeatMultiple" << from0;
        QTest::newRow("0 no repeat extra") << 0 << 0 << 1 << "GenerateCustomFrom0NoRepeatExtra"
                                           << "GenerateCustomFrom0NoRepeatExtraMultiple" << from0;
        QTest::newRow("1 repeat") << 1 << 1 << 0 << "GenerateCustomFrom1Repeat"
                                  << "GenerateCustomFrom1RepeatMultiple" << nonZero;
        QTest::newRow("1 repeat extra") << 1 << 1 << 1 << "GenerateCustomFrom1RepeatExtra"
                                        << "GenerateCustomFrom1RepeatExtraMultiple" << nonZero;
        QTest::newRow("1 no repeat") << 1 << 0 << 0 << "GenerateCustomFrom1NoRepeat"
                                     << "GenerateCustomFrom1NoRepeatMultiple" << from1;
        QTest::newRow("1 no repeat extra") << 1 << 0 << 1 << "GenerateCustomFrom1NoRepeatExtra"
                                           << "GenerateCustomFrom1NoRepeatExtraMultiple" << from1;
    }

    void memberChosenBySetup()
    {
        QFETCH(int, lower);
        QFETCH(int, repeat);
        QFETCH(int, extra);
        const CustomMember &m = CustomMemberFor(lower, repeat, extra);
        QTEST(QString::fromLatin1(m.singleName), "single");
        QTEST(QString::fromLatin1(m.multipleName), "multiple");
        QTEST(int(m.rule), "rule");
        QCOMPARE(m.lowerLimit, lower);
        QCOMPARE(m.repeatAllowed, repeat == 1);
        QCOMPARE(m.extraNumber, extra == 1);
    }

    // Exact draws of one single pick: first pass over the shown positions, then
    // the ten-position pass, then the extra number.
    void singlePickDrawOrder_data()
    {
        QTest::addColumn<int>("lower");
        QTest::addColumn<int>("repeat");
        QTest::addColumn<int>("extra");
        QTest::addColumn<int>("upper");
        QTest::addColumn<int>("picks");
        QTest::addColumn<QStringList>("one");
        QTest::addColumn<QString>("two");
        QTest::addColumn<QString>("three");
        QTest::addColumn<QStringList>("extras");
        QTest::addColumn<QList<int>>("script");
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<int>("extraNumber"); // -1: none
        QTest::addColumn<int>("left");

        // Traced for the first row: the first pass draws 1 and 2 for positions 1 and 2, then the
        // ten-position pass draws 3, 4 and eight 5s, so the pick is {3, 4} and all twelve draws
        // are used.
        const QStringList none;
        // Fresh draw: the first pass's draws are dropped, every position is drawn again.
        QTest::newRow("fresh draw drops the first pass")
            << 0 << 1 << 0 << 9 << 2 << none << "" << "" << none
            << QList<int>{1, 2, 3, 4, 5, 5, 5, 5, 5, 5, 5, 5} << QList<int>{3, 4} << -1 << 0;
        // Non-zero redraw: a non-zero first-pass draw stays; hidden positions hold 0 and are drawn.
        QTest::newRow("non-zero redraw keeps a first-pass draw")
            << 1 << 1 << 0 << 9 << 2 << none << "" << "" << none
            << QList<int>{0, 4, 0, 6, 1, 1, 1, 1, 1, 1, 1, 1} << QList<int>{6, 4} << -1 << 0;
        // From 0 without repeats: position 1 keeps its 0; later positions avoid earlier values.
        QTest::newRow("distinct from 0, position 1 keeps 0")
            << 0 << 0 << 0 << 9 << 3 << none << "" << "" << none
            << QList<int>{0, 0, 5, 0, 5, 3, 1, 2, 4, 6, 7, 8, 9} << QList<int>{0, 5, 3} << -1 << 0;
        // 1 to 9, nine picks: position 10 is never drawn (the last scripted draw stays unused).
        QTest::newRow("tenth-position stop")
            << 1 << 0 << 0 << 9 << 9 << none << "" << "" << none
            << QList<int>{9, 8, 7, 6, 5, 4, 3, 2, 1, 5} << QList<int>{9, 8, 7, 6, 5, 4, 3, 2, 1}
            << -1 << 1;
        // With a top of 10 the tenth position is drawn until it is free.
        QTest::newRow("top 10 draws position 10")
            << 1 << 0 << 0 << 10 << 1 << none << "" << "" << none
            << QList<int>{3, 1, 2, 4, 5, 6, 7, 8, 9, 3, 10} << QList<int>{3} << -1 << 0;
        // Fresh draw: one first-pass draw, then ten in the second pass (position 1 takes 4), then
        // the extra draws 0, which is kept from 0.
        QTest::newRow("extra from 0 keeps a drawn 0")
            << 0 << 1 << 1 << 9 << 1 << none << "" << "" << none
            << QList<int>{2, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0} << QList<int>{4} << 0 << 0;
        // Position 1 keeps its first-pass 2, positions 2 to 10 hold 0 and draw 1 each, then the
        // extra draws 0 twice before 7 passes: 13 draws.
        QTest::newRow("extra from 1 drawn again while 0")
            << 1 << 1 << 1 << 9 << 1 << none << "" << "" << none
            << QList<int>{2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 7} << QList<int>{2} << 7 << 0;
        // Position 2 holds 0, which no earlier position holds: it stays without a draw.
        QTest::newRow("extra from 0 without repeats")
            << 0 << 0 << 1 << 9 << 1 << none << "" << "" << none
            << QList<int>{5, 1, 2, 3, 4, 6, 7, 8, 9, 0} << QList<int>{5} << 0 << 0;
        // Position 1 is 5, positions 2 to 9 take 1 to 9 without the 5, and position 10 is not
        // drawn. The extra refuses 0 and takes 3 although a hidden position already holds 3.
        QTest::newRow("extra from 1 without repeats")
            << 1 << 0 << 1 << 9 << 1 << none << "" << "" << none
            << QList<int>{5, 1, 2, 3, 4, 6, 7, 8, 9, 0, 3} << QList<int>{5} << 3 << 0;
        // The two-digit extra constant "00" reads as 0 and is given even in a game from 1; only
        // the first pass and the nine hidden positions draw.
        QTest::newRow("extra constant 00 shown as 0 without a draw")
            << 1 << 1 << 1 << 50 << 1 << none << "" << "" << QStringList{"", "00", ""}
            << QList<int>{7, 1, 1, 1, 1, 1, 1, 1, 1, 1} << QList<int>{7} << 0 << 0;
        // The two-digit 7 is taken before the three-digit 300. After the dropped first-pass 7, ten
        // draws of 1 fill the positions.
        QTest::newRow("extra constant: first set class wins")
            << 0 << 1 << 1 << 9 << 1 << none << "" << "" << QStringList{"", "07", "300"}
            << QList<int>{7, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1} << QList<int>{1} << 7 << 0;
        // Lookup order one-digit, two-digit, three-digit; "003" gives 3.
        QTest::newRow("constants lookup across the classes")
            << 0 << 1 << 0 << 9 << 3 << QStringList{"4"} << "1112" << "100300003" << none
            << QList<int>{9, 9, 9, 1, 1, 1, 1, 1, 1, 1} << QList<int>{4, 12, 3} << -1 << 0;
        // Constants are never tested: two zeros in a game from 1; position 3 avoids 0.
        QTest::newRow("constant 0 and a repeated constant")
            << 1 << 0 << 0 << 9 << 3 << QStringList{"0", "0"} << "" << "" << none
            << QList<int>{5, 5, 0, 0, 5, 1, 2, 3, 4, 6, 7} << QList<int>{0, 0, 5} << -1 << 0;
        // Later positions are not looked at: a drawn 5 before a constant 5.
        QTest::newRow("drawn number may equal a later constant")
            << 1 << 0 << 0 << 9 << 3 << QStringList{"", "", "5"} << "" << "" << none
            << QList<int>{5, 5, 1, 2, 1, 3, 4, 6, 7, 8} << QList<int>{5, 2, 5} << -1 << 0;
        // The first pass's 42 is replaced by the constant. Position 2 keeps its 0, and positions 3
        // to 10 draw 1 to 8.
        QTest::newRow("three-digit constant 999 with top 100")
            << 0 << 0 << 0 << 100 << 1 << none << "" << "999" << none
            << QList<int>{42, 1, 2, 3, 4, 5, 6, 7, 8} << QList<int>{999} << -1 << 0;
        // A gap (blanks) in the two-digit text leaves position 1 drawn, never 0.
        QTest::newRow("gap in two-digit constants is drawn")
            << 1 << 1 << 0 << 50 << 2 << none << "  07" << "" << none
            << QList<int>{0, 30, 12, 1, 2, 3, 4, 5, 6, 7, 8} << QList<int>{12, 7} << -1 << 0;
    }

    void singlePickDrawOrder()
    {
        QFETCH(int, lower);
        QFETCH(int, repeat);
        QFETCH(int, extra);
        QFETCH(int, upper);
        QFETCH(int, picks);
        QFETCH(QStringList, one);
        QFETCH(QString, two);
        QFETCH(QString, three);
        QFETCH(QStringList, extras);
        QFETCH(QList<int>, script);
        QFETCH(QList<int>, numbers);
        QFETCH(int, extraNumber);
        QFETCH(int, left);

        const ProgramState s = makeState(lower, repeat, extra, upper, picks, {one, two, three, extras});
        ScriptedDraw draw(script);
        const CustomPick pick = GenerateCustom(s, randomMode(draw));
        QCOMPARE(pick.numbers, numbers);
        QCOMPARE(pick.extra.value_or(-1), extraNumber);
        QCOMPARE(draw.remaining(), qsizetype(left));
        // The top handed to the draw function is recorded on each call; here it must always be the
        // set-up's upper limit.
        for (int top : draw.tops())
            QCOMPARE(top, upper);
    }

    void singlePickSourceLine()
    {
        ProgramState s = makeState(1, 0, 0, 50, 5);
        // A whole lucky number is written without decimals in the lucky-mode line.
        s.LuckyNumber = 7.0f;
        SeededDraw draw(1);
        QCOMPARE(GenerateCustom(s, DrawSetting{draw.function(), true, 7.0f}).sourceLine,
                 QStringLiteral("The above is a random computer pick based on the number 7"));
        QCOMPARE(GenerateCustom(s, randomMode(draw)).sourceLine,
                 QStringLiteral("The above is a random computer pick"));
    }

    // Whatever is drawn: constants kept, 0 refused from 1, no repeats without
    // repetition, every number in range; single picks and every selection of a batch.
    void rulesHoldWhateverIsDrawn_data()
    {
        QTest::addColumn<int>("lower");
        QTest::addColumn<int>("repeat");
        QTest::addColumn<int>("extra");
        QTest::addColumn<int>("upper");
        QTest::addColumn<int>("picks");
        QTest::addColumn<QStringList>("one");
        QTest::addColumn<QString>("two");
        QTest::addColumn<QString>("three");
        QTest::addColumn<QStringList>("extras");

        for (const CustomMember &m : CustomMembers) {
            const int lower = m.lowerLimit;
            const int rep = m.repeatAllowed ? 1 : 0;
            const int ext = m.extraNumber ? 1 : 0;
            const QByteArray name = m.singleName;
            // From 1 without repeats only nine values exist, so nine picks are the most that can
            // be asked; the other members take ten.
            const int fullPicks = (lower == 1 && !m.repeatAllowed) ? 9 : 10;
            QTest::addRow("%s 9 no constants", name.constData())
                << lower << rep << ext << 9 << fullPicks << QStringList() << "" << "" << QStringList();
            // The one-digit constants include a repeated 3 and a 0, which checkCombination accepts
            // because constants are not tested; "5" is the extra constant.
            QTest::addRow("%s 9 one-digit", name.constData())
                << lower << rep << ext << 9 << fullPicks << QStringList{"", "3", "", "0", "", "", "", "", "", "3"}
                << "" << "" << QStringList{"5"};
            QTest::addRow("%s 10 ten picks", name.constData())
                << lower << rep << ext << 10 << 10 << QStringList() << "" << "" << QStringList();
            // The two-digit fields give position 2 the 7 and position 4 the 33; "12" is the
            // two-digit extra.
            QTest::addRow("%s 50 two-digit", name.constData())
                << lower << rep << ext << 50 << 5 << QStringList() << "  07  33" << ""
                << QStringList{"", "12"};
            // The three-digit fields give position 2 the 45 and position 3 the 999, above the top;
            // "000" is an extra constant of 0.
            QTest::addRow("%s 500 three-digit", name.constData())
                << lower << rep << ext << 500 << 10 << QStringList() << "" << "   045999" << QStringList{"", "", "000"};
            QTest::addRow("%s 100 one pick", name.constData())
                << lower << rep << ext << 100 << 1 << QStringList() << "" << "" << QStringList();
        }
    }

    void rulesHoldWhateverIsDrawn()
    {
        QFETCH(int, lower);
        QFETCH(int, repeat);
        QFETCH(int, extra);
        QFETCH(int, upper);
        QFETCH(int, picks);
        QFETCH(QStringList, one);
        QFETCH(QString, two);
        QFETCH(QString, three);
        QFETCH(QStringList, extras);

        const ProgramState s = makeState(lower, repeat, extra, upper, picks, {one, two, three, extras});
        // The seed is derived from the row's set-up, so each row draws its own reproducible
        // sequence.
        SeededDraw draw(quint64(lower * 1000 + repeat * 100 + extra * 10 + upper + picks));
        for (int round = 0; round < 200; ++round) {
            const CustomPick pick = GenerateCustom(s, randomMode(draw));
            checkCombination(s, pick.numbers, pick.extra);
            // Stops at the first failing pick so that one broken rule does not repeat its failure
            // two hundred times.
            if (QTest::currentTestFailed())
                return;
        }
        for (int round = 0; round < 10; ++round) {
            const CustomBatch batch = GenerateCustomMultiple(s, 25, randomMode(draw), Stamp, EnUs);
            bool ok = false;
            const QList<Selection> selections =
                parseSelections(batch.text, extra == 1, placesFor(upper), &ok);
            QVERIFY2(ok, qPrintable(batch.text));
            QCOMPARE(selections.size(), 25);
            for (const Selection &sel : selections) {
                checkCombination(s, sel.numbers,
                                 extra == 1 ? std::optional<int>(sel.extra) : std::nullopt);
                if (QTest::currentTestFailed())
                    return;
            }
        }
    }

    // A record that was never set up (top 0) must not hang any member: the
    // redraw loops end when no number of the range could pass.
    void neverSetUpDoesNotHang()
    {
        for (const CustomMember &m : CustomMembers) {
            // With top 0, 0 is the only value. From 1, or without repeats, no value can pass, so
            // the redraw loops must give up and leave 0. The budget of 10000 draws turns an
            // endless loop into a fatal stop instead of a hang.
            const ProgramState s = makeState(m.lowerLimit, m.repeatAllowed, m.extraNumber, 0, 3);
            SeededDraw draw(11, 10000);
            QCOMPARE(GenerateCustom(s, randomMode(draw)).numbers, (QList<int>{0, 0, 0}));
            const CustomBatch batch = GenerateCustomMultiple(s, 2, randomMode(draw), Stamp, EnUs);
            QVERIFY(batch.text.contains(QStringLiteral("0  0  0  ")));
        }
    }

    // Full ranges without repeats: every combination is a permutation.
    void fullRangeIsAPermutation_data()
    {
        QTest::addColumn<int>("lower");
        QTest::addColumn<int>("picks");
        QTest::newRow("0 to 9, ten picks") << 0 << 10;
        QTest::newRow("1 to 9, nine picks") << 1 << 9;
    }

    void fullRangeIsAPermutation()
    {
        QFETCH(int, lower);
        QFETCH(int, picks);
        QList<int> all;
        // The expected sorted list is every value from the lower limit to 9: 0..9 for ten picks
        // and 1..9 for nine.
        for (int v = lower; v <= 9; ++v)
            all.append(v);
        for (int extra = 0; extra <= 1; ++extra) {
            const ProgramState s = makeState(lower, 0, extra, 9, picks);
            SeededDraw draw(quint64(7 + extra));
            for (int round = 0; round < 50; ++round) {
                QList<int> numbers = GenerateCustom(s, randomMode(draw)).numbers;
                std::sort(numbers.begin(), numbers.end());
                QCOMPARE(numbers, all);
            }
            const CustomBatch batch = GenerateCustomMultiple(s, 25, randomMode(draw), Stamp, EnUs);
            bool ok = false;
            const QList<Selection> selections = parseSelections(batch.text, extra == 1, 1, &ok);
            QVERIFY(ok);
            QCOMPARE(selections.size(), 25);
            for (Selection sel : selections) {
                std::sort(sel.numbers.begin(), sel.numbers.end());
                QCOMPARE(sel.numbers, all);
            }
        }
    }

    // Batch draw order: the row is carried from one selection to the next, so
    // positions filled once are not drawn again while they pass their test.
    void batchCarriesTheRow()
    {
        const ProgramState s = makeState(1, 1, 0, 9, 1);
        // Selection 1: position 1 draws 4 and the nine other positions draw 1. Selection 2:
        // position 1 draws 0, is redrawn as 6, and the carried 1s pass untouched. Selection 3: the
        // draw of 2 is non-zero and stays. That makes thirteen draws in all.
        ScriptedDraw draw({4, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 6, 2});
        const CustomBatch batch = GenerateCustomMultiple(s, 3, randomMode(draw), Stamp, EnUs);
        QVERIFY(batch.text.endsWith(QStringLiteral("on random computer picks\n\n4  \n6  \n2  ")));
        QCOMPARE(draw.remaining(), 0);
    }

    // The extra number is worked out at every position; the last one is written.
    void batchWorksTheExtraOutAtEveryPosition_data()
    {
        QTest::addColumn<QStringList>("extras");
        QTest::addColumn<QList<int>>("script");
        QTest::addColumn<QString>("line");
        // Position 1's pass draws 1, fills positions 2 to 10 with 2 and draws an extra 5. Position
        // 2 draws 3 with extra 6. Position 3 draws 4, and its extra refuses 0 and takes 7, which
        // is written.
        QTest::newRow("drawn") << QStringList()
                               << QList<int>{1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 5, 3, 6, 4, 0, 7}
                               << "1  3  4       (7)\n";
        // The extra constant 8 takes no draws, leaving only the positions' own draws.
        QTest::newRow("constant") << QStringList{"8"}
                                  << QList<int>{1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 4}
                                  << "1  3  4       (8)\n";
    }

    void batchWorksTheExtraOutAtEveryPosition()
    {
        QFETCH(QStringList, extras);
        QFETCH(QList<int>, script);
        QFETCH(QString, line);
        const ProgramState s = makeState(1, 1, 1, 9, 3, {{}, {}, {}, extras});
        ScriptedDraw draw(script);
        const CustomBatch batch = GenerateCustomMultiple(s, 1, randomMode(draw), Stamp, EnUs);
        QVERIFY2(batch.text.endsWith(QStringLiteral("on random computer picks\n\n") + line),
                 qPrintable(batch.text));
        QCOMPARE(draw.remaining(), 0);
    }

    // Golden report: 1 to 50 with repeats and an extra number, a gap and a
    // two-digit constant at position 2, random mode.
    void goldenTwoDigitWithExtra()
    {
        const ProgramState s = makeState(1, 1, 1, 50, 3, {{}, QStringLiteral("  07"), {}, {}});
        // Selection 1: position 1 draws 0 then 12, positions 3 to 10 draw eight values, and the
        // extra refuses 0 and takes 9. Position 2's pass draws 40 in the constant's place with
        // extra 20. Position 3 draws 0 then 44, with extra 3. Selection 2: the own draws are 50, 2
        // and 9, with extras 0, 0 and 1, then 10, then 49; only the last extra is written.
        ScriptedDraw draw({0, 12, 33, 5, 1, 2, 3, 4, 5, 6, 0, 9, 40, 20, 0, 44, 3,
                           50, 0, 0, 1, 2, 10, 9, 49});
        const CustomBatch batch = GenerateCustomMultiple(s, 2, randomMode(draw), Stamp, EnUs);
        const QString expected = QStringLiteral(
            "Varnel 96\n"
            "3/7/26     4:29:35 PM\n"
            "Constants: On\n"
            "Number of selections: 2\n"
            "\n"
            "Number range: 1 - 50\n"
            "Number of picks: 3\n"
            "Numbers repeat: Yes\n"
            "Extra number: Yes\n"
            "\n"
            "All of the below are based\n"
            "on random computer picks\n"
            "\n"
            "12  07  44       (03)\n"
            "50  07  09       (49)\n");
        QCOMPARE(batch.text, expected);
        QCOMPARE(draw.remaining(), 0);
        // Two-place numbers with an extra number give these widths, the same as the 99-with-extra
        // row of selectionsWidths.
        QCOMPARE(batch.widths.window, 3800);
        QCOMPARE(batch.widths.box, 3600);
    }

    // Golden report: 0 to 9 with repeats, no extra number, Lucky Number mode.
    // Each line of the script is one pass: the position's own draw, then the
    // nine free positions 1, 3, 4, ..., 10 (position 2 holds the constant 3).
    // The pass's draw, not the position's own draw, is written.
    void goldenOneDigitLucky()
    {
        // Index 1 of the one-digit texts is position 2, which holds the constant 3.
        ProgramState s = makeState(0, 1, 0, 9, 3, {{QString(), QStringLiteral("3")}, {}, {}, {}});
        s.LuckyNumber = 1.5f;
        const QList<QList<int>> passes = {
            {5, 8, 1, 1, 1, 1, 1, 1, 1, 1}, // position 1 writes 8
            {9, 2, 2, 2, 2, 2, 2, 2, 2, 2}, // position 2 writes the constant 3
            {4, 1, 6, 2, 2, 2, 2, 2, 2, 2}, // position 3 writes 6
            {7, 0, 1, 1, 1, 1, 1, 1, 1, 1}, // selection 2: position 1 writes 0
            {7, 7, 7, 7, 7, 7, 7, 7, 7, 7}, // the constant 3 again
            {6, 5, 9, 5, 5, 5, 5, 5, 5, 5}, // position 3 writes 9
        };
        QList<int> script;
        for (const QList<int> &pass : passes)
            script += pass;
        ScriptedDraw draw(script);
        // Lucky mode with 1.5, so the report names the number instead of random picks. From 0 with
        // repeats the fresh-draw rule redraws every free position in each pass.
        const CustomBatch batch = GenerateCustomMultiple(s, 2, DrawSetting{draw, true, s.LuckyNumber}, Stamp, EnUs);
        const QString expected = QStringLiteral(
            "Varnel 96\n"
            "3/7/26     4:29:35 PM\n"
            "Constants: On\n"
            "Number of selections: 2\n"
            "\n"
            "Number range: 0 - 9\n"
            "Number of picks: 3\n"
            "Numbers repeat: Yes\n"
            "Extra number: No\n"
            "\n"
            "All of the below are based\n"
            "on the number 1.5\n"
            "\n"
            "8  3  6  \n"
            "0  3  9  ");
        QCOMPARE(batch.text, expected);
        QCOMPARE(draw.remaining(), 0);
        // Widths for a one-place top without an extra number, as in the 9 row of selectionsWidths.
        QCOMPARE(batch.widths.window, 2500);
        QCOMPARE(batch.widths.box, 2300);
    }

    // Golden report: 0 to 250 without repeats, with an extra number; a blank
    // first field and 999 at position 2 of the three-digit text. The row is
    // carried into selection 2, whose first two passes draw nothing; its
    // position 3 draws 250 again (equal to position 1), then 0, which bumps the
    // carried 0 of hidden position 4.
    void goldenThreeDigit()
    {
        const ProgramState s = makeState(0, 0, 1, 250, 3, {{}, {}, QStringLiteral("   999"), {}});
        // Selection 1: position 1 draws 7 and position 3 keeps its 0. Position 4 draws 7, taken by
        // position 1, and then 42; positions 5 to 10 take 100 to 105, and the extra draws 0.
        // Position 2's pass draws 5 and extra 250. Position 3 draws 42, which bumps position 4 to
        // 0, and its extra is 0.
        ScriptedDraw draw({7, 7, 42, 100, 101, 102, 103, 104, 105, 0, // selection 1, position 1
                           5, 250,                                      // position 2
                           42, 0, 0,                                    // position 3
                           250, 1,                                      // selection 2, position 1
                           3, 2,                                        // position 2
                           250, 0, 8, 17});                             // position 3
        const CustomBatch batch = GenerateCustomMultiple(s, 2, randomMode(draw), Stamp, EnUs);
        const QString expected = QStringLiteral(
            "Varnel 96\n"
            "3/7/26     4:29:35 PM\n"
            "Constants: On\n"
            "Number of selections: 2\n"
            "\n"
            "Number range: 0 - 250\n"
            "Number of picks: 3\n"
            "Numbers repeat: No\n"
            "Extra number: Yes\n"
            "\n"
            "All of the below are based\n"
            "on random computer picks\n"
            "\n"
            "007  999  042       (000)\n"
            "250  999  000       (017)\n");
        QCOMPARE(batch.text, expected);
        QCOMPARE(draw.remaining(), 0);
        // Every draw was asked for with the top 250.
        for (int top : draw.tops())
            QCOMPARE(top, 250);
        QCOMPARE(batch.widths.window, 4800);
        QCOMPARE(batch.widths.box, 4600);
    }

    void headerLines()
    {
        // Only an extra constant, in a member without an extra number: Constants: On.
        ProgramState s = makeState(1, 0, 0, 50, 1, {{}, {}, {}, {"", "07"}});
        s.LuckyNumber = 123.45f;
        SeededDraw draw(3);
        const QLocale german(QLocale::German, QLocale::Germany);
        // German locale and 25 selections: the stamp takes the German date and 24-hour time forms.
        // Without an extra number the text has no final newline, giving 38 lines.
        const CustomBatch batch = GenerateCustomMultiple(s, 25, randomMode(draw), Stamp, german);
        const QStringList lines = batch.text.split(u'\n');
        QCOMPARE(lines.size(), 13 + 25);
        QCOMPARE(lines.at(1), QStringLiteral("07.03.26     16:29:35"));
        QCOMPARE(lines.at(2), QStringLiteral("Constants: On"));
        QCOMPARE(lines.at(3), QStringLiteral("Number of selections: 25"));
        QCOMPARE(lines.at(11), QStringLiteral("on random computer picks"));
        QCOMPARE(lines.at(12), QString());

        const ProgramState off = makeState(1, 0, 0, 50, 1);
        // makeState leaves LuckyNumber unset, and the lucky-mode report shows 0. With no constants
        // at all, the header reads Constants: Off.
        const QString text = GenerateCustomMultiple(off, 2, DrawSetting{draw.function(), true, off.LuckyNumber}, Stamp, EnUs).text;
        QCOMPARE(text.split(u'\n').at(2), QStringLiteral("Constants: Off"));
        QCOMPARE(text.split(u'\n').at(11), QStringLiteral("on the number 0"));
    }

    void reportNumber_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("upper");
        QTest::addColumn<QString>("text");
        QTest::newRow("one place") << 7 << 9 << "7";
        QTest::newRow("one place zero") << 0 << 9 << "0";
        QTest::newRow("two places") << 7 << 10 << "07";
        QTest::newRow("two places zero") << 0 << 50 << "00";
        QTest::newRow("two places full") << 42 << 99 << "42";
        QTest::newRow("three places") << 7 << 250 << "007";
        QTest::newRow("three places 42") << 42 << 100 << "042";
        QTest::newRow("three places zero") << 0 << 500 << "000";
        QTest::newRow("three places full") << 123 << 500 << "123";
        // Constants keep all their digits: 999 stays over a three-place top and 12 over a
        // one-place top. Padding is only added, never cut.
        QTest::newRow("constant above the range") << 999 << 100 << "999";
        QTest::newRow("two-digit constant in a one-place game") << 12 << 9 << "12";
    }

    void reportNumber()
    {
        QFETCH(int, number);
        QFETCH(int, upper);
        QTEST(CustomReportNumber(number, upper), "text");
    }

    void selectionsWidths_data()
    {
        QTest::addColumn<int>("upper");
        QTest::addColumn<bool>("extra");
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("box");
        // In every row the box is 200 narrower than the window.
        QTest::newRow("9") << 9 << false << 2500 << 2300;
        QTest::newRow("9 extra") << 9 << true << 2800 << 2600;
        QTest::newRow("10") << 10 << false << 3200 << 3000;
        QTest::newRow("99 extra") << 99 << true << 3800 << 3600;
        QTest::newRow("100") << 100 << false << 4100 << 3900;
        QTest::newRow("500 extra") << 500 << true << 4800 << 4600;
    }

    void selectionsWidths()
    {
        QFETCH(int, upper);
        QFETCH(bool, extra);
        const CustomSelectionsWidths w = CustomSelectionsWidthsFor(upper, extra);
        QTEST(w.window, "window");
        QTEST(w.box, "box");
        // The batch sets the same widths whatever the number of picks.
        SeededDraw draw(5);
        // One pick and ten picks must give the same widths, so the widths follow only the top and
        // the extra flag.
        for (int picks : {1, 10}) {
            const ProgramState s = makeState(0, 1, extra ? 1 : 0, upper, picks);
            const CustomBatch batch = GenerateCustomMultiple(s, 2, randomMode(draw), Stamp, EnUs);
            QTEST(batch.widths.window, "window");
            QTEST(batch.widths.box, "box");
        }
    }
};

QTEST_GUILESS_MAIN(TestCustomGenerators)
#include "tst_customgenerators.moc"
