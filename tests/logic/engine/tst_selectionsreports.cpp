/*
 * Checks the full text of multi-selection reports for each game, and the helpers that build the
 * report's texts. Most cases feed a ScriptedDraw with a fixed list of draws through a DrawSetting
 * and compare the whole report with a golden text. They also check that every scripted draw was
 * used (remaining() is 0) and, where shown, that each recorded top matches the game's range. The
 * fixed Stamp and EnUs locale make the header lines repeatable, while the cases using
 * RandomPickDraw check only structure. A report has ten header lines (name, date and time,
 * constants state, selection count, blank, game name, blank, two source lines, blank), then one
 * line per selection from index 10.
 */
#include "common/ScriptedDraw.h"
#include "engine/EngineTexts.h"
#include "engine/Generators.h"
#include "engine/RandomPick.h"

#include <QtTest>

namespace {

// Fixed so the date, time and caption texts do not follow the machine's locale or clock; Stamp
// prints as 12/14/26 and 4:29:35 PM in the reports below.
const QLocale EnUs(QLocale::English, QLocale::UnitedStates);
const QDateTime Stamp(QDate(2026, 12, 14), QTime(16, 29, 35));

// Wraps a script in a DrawSetting. The lucky flag and number only change the report's source lines
// ("on the number ..."); the draws themselves come from the script. The tests read
// script.remaining() and script.tops() afterwards, so draws made through the setting must show on
// the script passed in.
DrawSetting scripted(const ScriptedDraw &script, bool luckyMode = false, float luckyNumber = 0.0f)
{
    return DrawSetting{script, luckyMode, luckyNumber};
}

// Appends a line feed after every part, the last included, so the expected text ends with one.
// Pick reports are compared this way, while Keno reports, which end in two spaces and no line
// feed, are spelled out in full.
QString lines(std::initializer_list<const char *> parts)
{
    QString text;
    for (const char *p : parts)
        text += QString::fromLatin1(p) + QLatin1Char('\n');
    return text;
}

} // namespace

class TestSelectionsReports : public QObject
{
    Q_OBJECT
private slots:
    // ---- golden reports -----------------------------------------------------
    void pick3Report()
    {
        // Pick 3 takes digits as they come: three selections use exactly nine draws, with the 0
        // and the repeated 9s kept.
        ScriptedDraw script{4, 0, 7, 9, 9, 9, 0, 5, 1};
        // Empty texts for all three positions mean no constants, so the third line reads Off and
        // the second source line names computer picks.
        const QString report = GeneratePick3Multiple(3, {"", "", ""}, scripted(script), Stamp, EnUs);
        QCOMPARE(report, lines({"Varnel 96",
                                "12/14/26     4:29:35 PM",
                                "Constants: Off",
                                "3 selections",
                                "",
                                "Pick 3",
                                "",
                                "All of the below are based",
                                "on random computer picks",
                                "",
                                "4 - 0 - 7",
                                "9 - 9 - 9",
                                "0 - 5 - 1"}));
        // Proves every scripted draw was consumed, no more and no fewer.
        QCOMPARE(script.remaining(), 0);
    }

    void pick4ReportWithConstantInLuckyMode()
    {
        // Position 3 is the constant 5, so each selection draws only three digits: 1, 2, 3 become
        // 1 - 2 - 5 - 3 and 0, 0, 9 become 0 - 0 - 5 - 9.
        ScriptedDraw script{1, 2, 3, 0, 0, 9};
        // Lucky mode with 1234.0f turns the second source line into "on the number 1234", printed
        // without a fraction.
        const QString report =
            GeneratePick4Multiple(2, {"", "", "5", ""}, scripted(script, true, 1234.0f), Stamp, EnUs);
        QCOMPARE(report, lines({"Varnel 96",
                                "12/14/26     4:29:35 PM",
                                "Constants: On",
                                "2 selections",
                                "",
                                "Pick 4",
                                "",
                                "All of the below are based",
                                "on the number 1234",
                                "",
                                "1 - 2 - 5 - 3",
                                "0 - 0 - 5 - 9"}));
        QCOMPARE(script.remaining(), 0);
    }

    void powerReportWithPowerBallConstant()
    {
        // Selection 1: 5, then 5 again (redrawn), 11, then 0 (redrawn), 23, 38, 41.
        // Selection 2: 45, 1, 2, 3, 4. The PowerBall is the constant 07: no draw.
        ScriptedDraw script{5, 5, 11, 0, 23, 38, 41, 45, 1, 2, 3, 4};
        // Only the PowerBall text is set, yet the constants line reads On; the main-number text is
        // empty, so all five main numbers are drawn.
        const QString report = GeneratePowerMultiple(2, "", "07", scripted(script), Stamp, EnUs);
        QCOMPARE(report, lines({"Varnel 96",
                                "12/14/26     4:29:35 PM",
                                "Constants: On",
                                "2 selections",
                                "",
                                "PowerBall",
                                "",
                                "All of the below are based",
                                "on random computer picks",
                                "",
                                "05 - 11 - 23 - 38 - 41     (07)",
                                "45 - 01 - 02 - 03 - 04     (07)"}));
        QCOMPARE(script.remaining(), 0);
        // Every draw, first draws and redraws alike, asks for the same top of 45.
        for (int top : script.tops())
            QCOMPARE(top, 45);
    }

    void pick5ReportWithGapInConstants()
    {
        // 5/35 (code 20, slot 3): position 1 drawn, position 2 the constant 12.
        std::array<QString, 10> pick5{};
        // Slot 3 belongs to code 20 (5/35); the two leading blanks leave position 1 unset and make
        // position 2 the constant 12.
        pick5[3] = "  12";
        pick5[0] = "0102030405"; // 5/26's constants play no part
        // Selection 1: 12 (may equal the later constant), [12], 12 and 0 redrawn
        // to 35, 3, 35 redrawn to 9. Selection 2: 1, [12], 2, 3, 4.
        ScriptedDraw script{12, 12, 0, 35, 3, 35, 9, 1, 2, 3, 4};
        // Pick 5 and Pick 6 return an optional because an unknown code yields no report; the lucky
        // number 123.45 prints with its two decimals.
        const std::optional<QString> report =
            GeneratePick5Multiple(20, 2, pick5, scripted(script, true, 123.45f), Stamp, EnUs);
        QVERIFY(report);
        QCOMPARE(*report, lines({"Varnel 96",
                                 "12/14/26     4:29:35 PM",
                                 "Constants: On",
                                 "2 selections",
                                 "",
                                 "5/35",
                                 "",
                                 "All of the below are based",
                                 "on the number 123.45",
                                 "",
                                 "12 - 12 - 35 - 03 - 09",
                                 "01 - 12 - 02 - 03 - 04"}));
        QCOMPARE(script.remaining(), 0);
        // Eleven draws, each with top 35: redraws use the same range as first draws.
        QCOMPARE(script.tops(), QList<int>(11, 35));
    }

    void pick6Report()
    {
        std::array<QString, 16> pick6{};
        pick6[12] = "0102"; // 6/49's constants do not turn 6/54's on
        // Code 16 is 6/54, so 54 is a valid draw; selection 1 redraws its 0 (seven draws) and
        // selection 2 redraws two repeated 54s (eight draws).
        ScriptedDraw script{54, 1, 0, 2, 53, 10, 9, 54, 54, 54, 1, 2, 3, 4, 5};
        const std::optional<QString> report = GeneratePick6Multiple(16, 2, pick6, scripted(script), Stamp, EnUs);
        QVERIFY(report);
        QCOMPARE(*report, lines({"Varnel 96",
                                 "12/14/26     4:29:35 PM",
                                 "Constants: Off",
                                 "2 selections",
                                 "",
                                 "6/54",
                                 "",
                                 "All of the below are based",
                                 "on random computer picks",
                                 "",
                                 "54 - 01 - 02 - 53 - 10 - 09",
                                 "54 - 01 - 02 - 03 - 04 - 05"}));
        QCOMPARE(script.remaining(), 0);
    }

    void kenoReportThreeSpotsWithConstant()
    {
        // Spot 2 is the constant 05; its own draw is still made and dropped.
        // Selection 1: 5 (equals the later constant: kept), 77 -> 05, 5 -> 0 -> 80.
        // Selection 2: 0 -> 7, 9 -> 05, 7 -> 6.
        ScriptedDraw script{5, 77, 5, 0, 80, 0, 7, 9, 7, 6};
        // Keno lines put two spaces after every number, the last included, and the report has no
        // final line feed; the caption shows both the selection count and the spot count.
        const QString report = GenerateKenoMultiple(2, 3, "  05", scripted(script), Stamp, EnUs);
        QCOMPARE(report, QStringLiteral("Varnel 96\n"
                                        "12/14/26     4:29:35 PM\n"
                                        "Constants: On\n"
                                        "2 selections (3 spots)\n"
                                        "\n"
                                        "Keno\n"
                                        "\n"
                                        "All of the below are based\n"
                                        "on random computer picks\n"
                                        "\n"
                                        "05  05  80  \n"
                                        "07  05  06  "));
        QCOMPARE(script.remaining(), 0);
        // Keno draws all use top 80, redraws included.
        for (int top : script.tops())
            QCOMPARE(top, 80);
    }

    void kenoReportOneSpot()
    {
        // Constants of spot 3 only: line 3 is on, yet the one spot is drawn.
        ScriptedDraw script{0, 80, 3};
        // The text's first two positions are blank, so only spot 3 is a constant. With one spot
        // the draws are 0, redrawn to 80, and then 3, and the caption uses the singular "spot".
        const QString report = GenerateKenoMultiple(2, 1, "    09", scripted(script, true, 7.0f), Stamp, EnUs);
        QCOMPARE(report, QStringLiteral("Varnel 96\n"
                                        "12/14/26     4:29:35 PM\n"
                                        "Constants: On\n"
                                        "2 selections (1 spot)\n"
                                        "\n"
                                        "Keno\n"
                                        "\n"
                                        "All of the below are based\n"
                                        "on the number 7\n"
                                        "\n"
                                        "80  \n"
                                        "03  "));
        QCOMPARE(script.remaining(), 0);
    }

    // ---- report rules -------------------------------------------------------
    void constantsLineLooksAtWholeTexts_data()
    {
        QTest::addColumn<QString>("power");
        QTest::addColumn<QString>("powerBall");
        QTest::addColumn<QString>("expected");
        // Each row sets one text or none; the PowerBall text alone is enough to turn the line On.
        QTest::newRow("none") << "" << "" << "Constants: Off";
        QTest::newRow("PowerBall only") << "" << "09" << "Constants: On";
        QTest::newRow("main numbers only") << "01" << "" << "Constants: On";
    }
    void constantsLineLooksAtWholeTexts()
    {
        QFETCH(QString, power);
        QFETCH(QString, powerBall);
        QFETCH(QString, expected);
        // The real source serves here because only the constants line is checked and the drawn
        // values do not matter.
        const DrawSetting setting{RandomPickDraw(true, 3.0f), true, 3.0f};
        const QStringList out = GeneratePowerMultiple(2, power, powerBall, setting, Stamp, EnUs).split('\n');
        // Index 2 is the third report line, the constants state.
        QCOMPARE(out.at(2), expected);
    }

    void allConstantGivesEqualLines()
    {
        // An empty script has nothing to give, so this case only passes if an all-constant variant
        // never draws.
        ScriptedDraw none{};
        // Code 13 reads index 12, whose twelve characters fill all six positions; the other slots
        // stay empty.
        const QStringList out =
            GeneratePick6Multiple(13, 25, {QString(), QString(), QString(), QString(), QString(), QString(),
                                            QString(), QString(), QString(), QString(), QString(), QString(),
                                            "010203040506"},
                                  scripted(none), Stamp, EnUs)
                ->split('\n');
        QCOMPARE(out.size(), 10 + 25 + 1); // the last line feed leaves an empty piece
        // Indexes 10 to 34 are the 25 selection lines, all identical since every position is
        // fixed.
        for (int i = 10; i < 35; ++i)
            QCOMPARE(out.at(i), QStringLiteral("01 - 02 - 03 - 04 - 05 - 06"));
        QCOMPARE(out.last(), QString());
    }

    // Every variant names itself on line 6 and draws 1..N without repeats.
    void everyVariantReport()
    {
        const DrawSetting setting{RandomPickDraw(true, 42.0f), true, 42.0f};
        // Each variant gets 25 selections with no constants, so all five numbers on each line are
        // drawn.
        for (const GameVariant &v : pick5Variants()) {
            const QStringList out = GeneratePick5Multiple(v.code, 25, {}, setting, Stamp, EnUs)->split('\n');
            QCOMPARE(out.at(5), QString::fromLatin1(v.name));
            for (int i = 10; i < 35; ++i) {
                const QStringList numbers = out.at(i).split(QStringLiteral(" - "));
                QCOMPARE(numbers.size(), 5);
                // A set drops duplicates, so a size of 5 proves the five numbers differ.
                QCOMPARE(QSet<QString>(numbers.begin(), numbers.end()).size(), 5);
                for (const QString &n : numbers) {
                    // Numbers are printed with two digits, so 1 appears as 01.
                    QCOMPARE(n.size(), 2);
                    // Each number must lie in 1..v.top for its own variant.
                    QVERIFY(n.toInt() >= 1 && n.toInt() <= v.top);
                }
            }
        }
        for (const GameVariant &v : pick6Variants()) {
            // Pick 6 variants are checked only for their name and for six numbers on the first
            // selection line.
            const QStringList out = GeneratePick6Multiple(v.code, 2, {}, setting, Stamp, EnUs)->split('\n');
            QCOMPARE(out.at(5), QString::fromLatin1(v.name));
            QCOMPARE(out.at(10).split(QStringLiteral(" - ")).size(), 6);
        }
    }

    void realKenoBatchHasTenDifferentSpots()
    {
        // Non-lucky real source: only the layout and uniqueness can be checked, since the values
        // are random.
        const DrawSetting setting{RandomPickDraw(false, 0.0f), false, 0.0f};
        const QString report = GenerateKenoMultiple(25, 10, "", setting, Stamp, EnUs);
        // Keno's last line ends with its two-space separator and no line feed.
        QVERIFY(report.endsWith(QStringLiteral("  ")));
        const QStringList out = report.split('\n');
        // Without a final line feed, the split gives exactly 10 header pieces and 25 selection
        // lines.
        QCOMPARE(out.size(), 10 + 25);
        QCOMPARE(out.at(3), QStringLiteral("25 selections (10 spots)"));
        QCOMPARE(out.at(9), QString());
        for (int i = 10; i < 35; ++i) {
            // SkipEmptyParts drops the empty piece after the trailing separator, leaving just the
            // ten spots.
            const QStringList spots = out.at(i).split(QStringLiteral("  "), Qt::SkipEmptyParts);
            QCOMPARE(spots.size(), 10);
            QCOMPARE(QSet<QString>(spots.begin(), spots.end()).size(), 10);
        }
    }

    // ---- texts ----------------------------------------------------------------
    void luckyNumberText_data()
    {
        QTest::addColumn<float>("lucky");
        QTest::addColumn<QString>("expected");
        QTest::newRow("7") << 7.0f << "7";
        QTest::newRow("1.5") << 1.5f << "1.5";
        QTest::newRow("123.45") << 123.45f << "123.45";
        QTest::newRow("0") << 0.0f << "0";
        QTest::newRow("999999") << 999999.0f << "999999";
        // Seven significant digits at most: 12345.678 rounds to 12345.68, while 1234567 keeps all
        // seven digits and whole values show no fraction.
        QTest::newRow("seven digits at most") << 12345.678f << "12345.68";
        QTest::newRow("1234567") << 1234567.0f << "1234567";
        QTest::newRow("0.1") << 0.1f << "0.1";
    }
    void luckyNumberText()
    {
        QFETCH(float, lucky);
        QFETCH(QString, expected);
        QCOMPARE(LuckyNumberText(lucky), expected);
        // The single pick's source line is one sentence ending in the same number text; without
        // lucky mode the number is left out entirely.
        QCOMPARE(SourceLine(true, lucky), "The above is a random computer pick based on the number " + expected);
        QCOMPARE(SourceLine(false, lucky), QStringLiteral("The above is a random computer pick"));
    }

    void dateAndTimeTexts()
    {
        // Month, day and two-digit year with slashes; the hour has no leading zero on a 12-hour
        // clock, so midnight reads 12:00:00 AM.
        QCOMPARE(ReportDateText(QDate(2001, 2, 3), EnUs), QStringLiteral("02/03/01"));
        QCOMPARE(ReportTimeText(QTime(9, 5, 7), EnUs), QStringLiteral("9:05:07 AM"));
        QCOMPARE(ReportTimeText(QTime(0, 0, 0), EnUs), QStringLiteral("12:00:00 AM"));
        // Another locale: its own separator and time form, no zone.
        const QLocale de(QLocale::German, QLocale::Germany);
        // The German locale still puts the month first (February 3 gives 02.03.01); only the
        // separator changes, and its time is 24-hour with no AM/PM.
        QCOMPARE(ReportDateText(QDate(2001, 2, 3), de), QStringLiteral("02.03.01"));
        QCOMPARE(ReportTimeText(QTime(16, 29, 35), de), QStringLiteral("16:29:35"));
    }

    void selectionsCaptions()
    {
        // Pick 3's caption is lower case. The general and Keno captions capitalise, and Keno adds
        // the spot count in spaced parentheses, singular for one. These forms differ from the
        // report's own caption line "2 selections (3 spots)".
        QCOMPARE(Pick3SelectionsCaption(7), QStringLiteral("7 selections"));
        QCOMPARE(SelectionsCaption(7), QStringLiteral("7 Selections"));
        QCOMPARE(KenoSelectionsCaption(12, 7), QStringLiteral("12 Selections  ( 7 Spots )"));
        QCOMPARE(KenoSelectionsCaption(7, 1), QStringLiteral("7 Selections  ( 1 Spot )"));
    }
};

// Runs the slots without creating a GUI application.
QTEST_GUILESS_MAIN(TestSelectionsReports)
#include "tst_selectionsreports.moc"
