/*
 * Tests the statistics reports compiled from a winner list. Pick 3 and Pick 4 get per-place digit
 * tallies, the Pick 5 and Pick 6 variants get per-number counts in two columns, and PowerBall gets
 * main-number and ball counts. Each report is seven lines of header (title, date and time, entry
 * count, column head) followed by the rows; PowerBall adds a blank line and a footer. Golden and
 * single-line checks write expected text compactly, with a brace count such as {5} for a run of
 * blanks, expanded by goldenText and expandBlanks. Other tests cover the table of report rows
 * behind compile and findStatsReportRowByEntry, plus FormatReportShare, FormatReportCount,
 * ReportTimeText and CountWinnerEntries.
 */
#include "common/ReportText.h"
#include "reports/StatsReports.h"
#include "state/ProgramState.h"
#include "tracker/WinnerGames.h"

#include <QtTest>

#include <vector>

namespace {

// 7 March 1997, 4:29:35 in the afternoon, in en_US.
const QDateTime Stamp(QDate(1997, 3, 7), QTime(16, 29, 35));
// Fixes the date and time formats of each report's third line to month/day/year and a 12-hour
// clock.
const QLocale EnUs(QLocale::English, QLocale::UnitedStates);

// A winner list whose first slots are `entries`, in order (gaps as empty texts).
WinnerList listOf(const QStringList &entries)
{
    // Entries past WinnerListSlots are dropped. Slots not given stay empty, so listOf({}) is an
    // empty list.
    WinnerList list;
    for (int i = 0; i < entries.size() && i < WinnerListSlots; ++i)
        list[i] = entries[i];
    return list;
}

StatsReport compile(const QString &entry, const WinnerList &list)
{
    // Reports are reached by their entry name through the same lookup the table test checks.
    const StatsReportRow *row = findStatsReportRowByEntry(entry);
    // An unknown name stops the whole test run rather than compiling some other report.
    if (!row)
        qFatal("no report row %s", qPrintable(entry));
    return CompileStats(*row, list, Stamp, EnUs);
}

// A list of one draw repeated, used to reach 75 entries or to tip a share over a rounding edge.
QStringList repeated(const QString &entry, int times) { return QStringList(times, entry); }

// A number with no occurrences: count 00 and share 000.0%, with three integer digits as in the
// Pick 5, Pick 6 and PowerBall rows.
const QString ZeroNumberCell = QStringLiteral("00{4}000.0%");
// PowerBall cells put the main count and share first, then the ball count and ball share in
// parentheses.
const QString ZeroPowerCell = QStringLiteral("00{2}(00){4}000.0%{2}(000.0%)");

} // namespace

class TestStatsReports : public QObject
{
    Q_OBJECT
private slots:
    void pick3Golden()
    {
        // Shares divide by entries times places, here 2 × 3 = 6. The digit 5 appears twice (2 / 6
        // = 33.3%) and every other digit seen once gives 1 / 6 = 16.7%.
        const StatsReport report = CompilePick3Stats(listOf({"123", "455"}), Stamp, EnUs);
        // Pick 3, Pick 4 and PowerBall reports carry no caption, unlike the numbered variants.
        QCOMPARE(report.caption, QString());
        QCOMPARE(report.text, goldenText({
            " Varnel 96",
            " Pick 3 Statistics",
            " 03/07/97{5}4:29:35 PM",
            " Number of entries: 2",
            "",
            " Number{7}1st #{5}2nd #{5}3rd #{6} Total Occurrences",
            "",
            "{5}0's{12}00{10}00{10}00{15}00{5}00.0%",
            "{5}1's{12}01{10}00{10}00{15}01{5}16.7%",
            "{5}2's{12}00{10}01{10}00{15}01{5}16.7%",
            "{5}3's{12}00{10}00{10}01{15}01{5}16.7%",
            "{5}4's{12}01{10}00{10}00{15}01{5}16.7%",
            "{5}5's{12}00{10}01{10}01{15}02{5}33.3%",
            "{5}6's{12}00{10}00{10}00{15}00{5}00.0%",
            "{5}7's{12}00{10}00{10}00{15}00{5}00.0%",
            "{5}8's{12}00{10}00{10}00{15}00{5}00.0%",
            "{5}9's{12}00{10}00{10}00{15}00{5}00.0%",
        }));
    }

    void pick4Golden()
    {
        // The second draw is cut short: 8 places in the divisor, shares add up to 75 %.
        const StatsReport report = CompilePick4Stats(listOf({"1234", "12"}), Stamp, EnUs);
        // "12" is read as its first two places and not padded with zeros, so 0 counts nowhere. The
        // digit 1 appears twice over 8 places, 2 / 8 = 25.0%.
        QCOMPARE(report.caption, QString());
        QCOMPARE(report.text, goldenText({
            " Varnel 96",
            " Pick 4 Statistics",
            " 03/07/97{5}4:29:35 PM",
            " Number of entries: 2",
            "",
            " Number{7}1st #{5}2nd #{5}3rd #{5}4th #{6} Total Occurrences",
            "",
            "{5}0's{12}00{10}00{10}00{10}00{15}00{5}00.0%",
            "{5}1's{12}02{10}00{10}00{10}00{15}02{5}25.0%",
            "{5}2's{12}00{10}02{10}00{10}00{15}02{5}25.0%",
            "{5}3's{12}00{10}00{10}01{10}00{15}01{5}12.5%",
            "{5}4's{12}00{10}00{10}00{10}01{15}01{5}12.5%",
            "{5}5's{12}00{10}00{10}00{10}00{15}00{5}00.0%",
            "{5}6's{12}00{10}00{10}00{10}00{15}00{5}00.0%",
            "{5}7's{12}00{10}00{10}00{10}00{15}00{5}00.0%",
            "{5}8's{12}00{10}00{10}00{10}00{15}00{5}00.0%",
            "{5}9's{12}00{10}00{10}00{10}00{15}00{5}00.0%",
        }));
    }

    // Code 17 selects the 5/26 variant. Here shares divide by the number of entries alone, 2, so a
    // number seen once shows 050.0% and 01, seen in both draws, shows 100.0%.
    void pick5EvenTopGolden()
    {
        // 5/26: "27" is above the top and counts nowhere; every row holds two cells.
        const auto report = CompilePick5Stats(17, listOf({"0102030405", "2601141327"}), Stamp, EnUs);
        QVERIFY(report.has_value());
        QCOMPARE(report->caption, QStringLiteral("Pick 5/26 Stats"));
        const QString z = ZeroNumberCell;
        QCOMPARE(report->text, goldenText({
            " Varnel 96",
            " 5/26 Statistics",
            " 03/07/97{5}4:29:35 PM",
            " Number of entries: 2",
            "",
            " Number{10}Occurrences{15}Number{10}Occurrences",
            "",
            "{4}1's{15}02{4}100.0%{18}14's{14}01{4}050.0%",
            "{4}2's{15}01{4}050.0%{18}15's{14}" + z,
            "{4}3's{15}01{4}050.0%{18}16's{14}" + z,
            "{4}4's{15}01{4}050.0%{18}17's{14}" + z,
            "{4}5's{15}01{4}050.0%{18}18's{14}" + z,
            "{4}6's{15}" + z + "{18}19's{14}" + z,
            "{4}7's{15}" + z + "{18}20's{14}" + z,
            "{4}8's{15}" + z + "{18}21's{14}" + z,
            "{4}9's{15}" + z + "{18}22's{14}" + z,
            "{4}10's{13}" + z + "{18}23's{14}" + z,
            "{4}11's{13}" + z + "{18}24's{14}" + z,
            "{4}12's{13}" + z + "{18}25's{14}" + z,
            "{4}13's{13}01{4}050.0%{18}26's{14}01{4}050.0%",
        }));
    }

    void pick5OddTopGolden()
    {
        // 5/35: thirds round to 033.3% and 066.7%; the last row holds 18 alone.
        const auto report = CompilePick5Stats(
            20, listOf({"0102030405", "0102353418", "0119202122"}), Stamp, EnUs);
        // Code 20 is 5/35. 35 numbers fill 18 rows, so the right column runs from 19 to 35 and the
        // last row has no right cell.
        QVERIFY(report.has_value());
        QCOMPARE(report->caption, QStringLiteral("Pick 5/35 Stats"));
        const QString z = ZeroNumberCell;
        const QString third = QStringLiteral("01{4}033.3%");
        QCOMPARE(report->text, goldenText({
            " Varnel 96",
            " 5/35 Statistics",
            " 03/07/97{5}4:29:35 PM",
            " Number of entries: 3",
            "",
            " Number{10}Occurrences{15}Number{10}Occurrences",
            "",
            "{4}1's{15}03{4}100.0%{18}19's{14}" + third,
            "{4}2's{15}02{4}066.7%{18}20's{14}" + third,
            "{4}3's{15}" + third + "{18}21's{14}" + third,
            "{4}4's{15}" + third + "{18}22's{14}" + third,
            "{4}5's{15}" + third + "{18}23's{14}" + z,
            "{4}6's{15}" + z + "{18}24's{14}" + z,
            "{4}7's{15}" + z + "{18}25's{14}" + z,
            "{4}8's{15}" + z + "{18}26's{14}" + z,
            "{4}9's{15}" + z + "{18}27's{14}" + z,
            "{4}10's{13}" + z + "{18}28's{14}" + z,
            "{4}11's{13}" + z + "{18}29's{14}" + z,
            "{4}12's{13}" + z + "{18}30's{14}" + z,
            "{4}13's{13}" + z + "{18}31's{14}" + z,
            "{4}14's{13}" + z + "{18}32's{14}" + z,
            "{4}15's{13}" + z + "{18}33's{14}" + z,
            "{4}16's{13}" + z + "{18}34's{14}" + third,
            "{4}17's{13}" + z + "{18}35's{14}" + third,
            "{4}18's{13}" + third,
        }));
    }

    // Code 1 is the 6/25 variant.
    void pick6Golden()
    {
        // 6/25 with a gap in slot 1; "26" is above the top; 25 repeated five times.
        const auto report = CompilePick6Stats(1, listOf({"010203040506", "", "252525252526"}), Stamp, EnUs);
        QVERIFY(report.has_value());
        QCOMPARE(report->caption, QStringLiteral("Pick 6/25 Stats"));
        const QString z = ZeroNumberCell;
        // The empty slot is not counted as an entry, so shares divide by 2. That makes 25, seen
        // five times, 5 / 2 = 250.0%.
        const QString half = QStringLiteral("01{4}050.0%");
        QCOMPARE(report->text, goldenText({
            " Varnel 96",
            " 6/25 Statistics",
            " 03/07/97{5}4:29:35 PM",
            " Number of entries: 2",
            "",
            " Number{10}Occurrences{15}Number{10}Occurrences",
            "",
            "{4}1's{15}" + half + "{18}14's{14}" + z,
            "{4}2's{15}" + half + "{18}15's{14}" + z,
            "{4}3's{15}" + half + "{18}16's{14}" + z,
            "{4}4's{15}" + half + "{18}17's{14}" + z,
            "{4}5's{15}" + half + "{18}18's{14}" + z,
            "{4}6's{15}" + half + "{18}19's{14}" + z,
            "{4}7's{15}" + z + "{18}20's{14}" + z,
            "{4}8's{15}" + z + "{18}21's{14}" + z,
            "{4}9's{15}" + z + "{18}22's{14}" + z,
            "{4}10's{13}" + z + "{18}23's{14}" + z,
            "{4}11's{13}" + z + "{18}24's{14}" + z,
            "{4}12's{13}" + z + "{18}25's{14}05{4}250.0%",
            "{4}13's{13}" + z,
        }));
    }

    void powerBallGolden()
    {
        // "46" and "00" count nowhere; the short third draw has no PowerBall.
        const StatsReport report =
            CompilePowerStats(listOf({"010203040506", "450946000745", "2324"}), Stamp, EnUs);
        QCOMPARE(report.caption, QString());
        const QString z = ZeroPowerCell;
        // The first five fields are mains and the sixth is the ball. Over 3 entries one main
        // occurrence is 033.3%.
        const QString main = QStringLiteral("01{2}(00){4}033.3%{2}(000.0%)");
        // Draw one's ball is 6, so 6 has a ball count of 01 and no main count.
        const QString ball = QStringLiteral("00{2}(01){4}000.0%{2}(033.3%)");
        // 45 numbers fill 23 rows, so 23 stands alone in the last row. The footer follows one
        // empty line.
        QStringList lines = {
            " Varnel 96",
            " PowerBall Statistics",
            " 03/07/97{5}4:29:35 PM",
            " Number of entries: 3",
            "",
            " Number{16}Occurrences{18}Number{16}Occurrences",
            "",
            "{4}1's{9}" + main + "{10}24's{7}" + main,
            "{4}2's{9}" + main + "{10}25's{7}" + z,
            "{4}3's{9}" + main + "{10}26's{7}" + z,
            "{4}4's{9}" + main + "{10}27's{7}" + z,
            "{4}5's{9}" + main + "{10}28's{7}" + z,
            "{4}6's{9}" + ball + "{10}29's{7}" + z,
            "{4}7's{9}" + main + "{10}30's{7}" + z,
            "{4}8's{9}" + z + "{10}31's{7}" + z,
            "{4}9's{9}" + main + "{10}32's{7}" + z,
            "{4}10's{7}" + z + "{10}33's{7}" + z,
            "{4}11's{7}" + z + "{10}34's{7}" + z,
            "{4}12's{7}" + z + "{10}35's{7}" + z,
            "{4}13's{7}" + z + "{10}36's{7}" + z,
            "{4}14's{7}" + z + "{10}37's{7}" + z,
            "{4}15's{7}" + z + "{10}38's{7}" + z,
            "{4}16's{7}" + z + "{10}39's{7}" + z,
            "{4}17's{7}" + z + "{10}40's{7}" + z,
            "{4}18's{7}" + z + "{10}41's{7}" + z,
            "{4}19's{7}" + z + "{10}42's{7}" + z,
            "{4}20's{7}" + z + "{10}43's{7}" + z,
            "{4}21's{7}" + z + "{10}44's{7}" + z,
            "{4}22's{7}" + z + "{10}45's{7}01{2}(01){4}033.3%{2}(033.3%)",
            "{4}23's{7}" + main,
            "",
            "{29}( ) represents PowerBall number occurrences",
        };
        QCOMPARE(report.text, goldenText(lines));
    }

    // One line of a report, for the edge cases of the tally, the count and the formats.
    void singleLines_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("draws");
        QTest::addColumn<int>("line"); // counted from 1
        QTest::addColumn<QString>("expected");

        const QString z = ZeroNumberCell;
        const QString zp = ZeroPowerCell;

        // Pick 3 and Pick 4
        QTest::newRow("pick3 one draw 777") << "CompilePick3Stats" << QStringList{"777"} << 15
                                           << "{5}7's{12}01{10}01{10}01{15}03{5}100.0%";
        // One "777" puts a 7 in every place, so the total is 3 and the share 3 / 3 = 100.0%.
        QTest::newRow("pick3 other digits zero") << "CompilePick3Stats" << QStringList{"777"} << 8
                                                << "{5}0's{12}00{10}00{10}00{15}00{5}00.0%";
        QTest::newRow("pick3 75 entries count") << "CompilePick3Stats" << repeated("777", 75) << 4
                                               << " Number of entries: 75";
        // At 75 entries the total reaches 225 and the count widens to three digits instead of
        // being cut.
        QTest::newRow("pick3 75 entries total in three digits")
            << "CompilePick3Stats" << repeated("777", 75) << 15 << "{5}7's{12}75{10}75{10}75{15}225{5}100.0%";
        // The letter is skipped but its place still counts in the divisor, so 1 is 1 / 3 = 33.3%.
        QTest::newRow("pick3 letter inside") << "CompilePick3Stats" << QStringList{"1x3"} << 9
                                            << "{5}1's{12}01{10}00{10}00{15}01{5}33.3%";
        QTest::newRow("pick3 letter adds nothing to 3") << "CompilePick3Stats" << QStringList{"1x3"} << 11
                                                       << "{5}3's{12}00{10}00{10}01{15}01{5}33.3%";
        // Only the first three places are read, so the fourth and fifth characters add nothing.
        QTest::newRow("pick3 long entry reads three places")
            << "CompilePick3Stats" << QStringList{"12344"} << 12 << "{5}4's{12}00{10}00{10}00{15}00{5}00.0%";
        QTest::newRow("pick3 non-ASCII digit counts nowhere")
            << "CompilePick3Stats" << QStringList{QString::fromUtf8("1\u06633")} << 11
            << "{5}3's{12}00{10}00{10}01{15}01{5}33.3%";
        // A blank entry is still an entry, so 7 is 3 / (2 × 3) = 50.0%.
        QTest::newRow("pick3 blank entry still divides")
            << "CompilePick3Stats" << QStringList{"   ", "777"} << 15 << "{5}7's{12}01{10}01{10}01{15}03{5}50.0%";
        // 1 / 16 is 6.25 %, and the half rounds away from zero to 06.3%. The next row shows 15 /
        // 16 = 93.75 % going to 93.8%.
        QTest::newRow("pick4 half rounds up 6.25") << "CompilePick4Stats"
                                                  << QStringList{"1000", "0000", "0000", "0000"} << 9
                                                  << "{5}1's{12}01{10}00{10}00{10}00{15}01{5}06.3%";
        QTest::newRow("pick4 half rounds up 93.75") << "CompilePick4Stats"
                                                   << QStringList{"1000", "0000", "0000", "0000"} << 8
                                                   << "{5}0's{12}03{10}04{10}04{10}04{15}15{5}93.8%";
        // 7/80 is 8.75 %; as a single-precision share it falls just below the half.
        QTest::newRow("pick4 8.75 rounds up") << "CompilePick4Stats"
                                             << (repeated("1222", 7) + repeated("2222", 13)) << 9
                                             << "{5}1's{12}07{10}00{10}00{10}00{15}07{5}08.8%";
        // An empty list counts 0 entries and shows zero shares rather than failing on the zero
        // divisor.
        QTest::newRow("pick3 empty list count") << "CompilePick3Stats" << QStringList{} << 4
                                               << " Number of entries: 0";
        QTest::newRow("pick3 empty list last row") << "CompilePick3Stats" << QStringList{} << 17
                                                  << "{5}9's{12}00{10}00{10}00{15}00{5}00.0%";

        // Pick 5
        QTest::newRow("5/34 single draw") << "CompilePick534Stats" << QStringList{"0102030405"} << 8
                                         << "{4}1's{15}01{4}100.0%{18}18's{14}" + z;
        // 7 is in 3 of 12 draws, so its share is 3 / 12 = 025.0%.
        QTest::newRow("5/26 three of twelve hold 7")
            << "CompilePick526Stats" << (repeated("0107080910", 3) + repeated("0102030405", 9)) << 14
            << "{4}7's{15}03{4}025.0%{18}20's{14}" + z;
        // 1 / 16 = 6.25 % rounds up to 006.3% in the three-digit form as well.
        QTest::newRow("5/26 one of sixteen rounds up")
            << "CompilePick526Stats" << (QStringList{"0701020304"} + repeated("0102030405", 15)) << 14
            << "{4}7's{15}01{4}006.3%{18}20's{14}" + z;
        QTest::newRow("5/26 fifteen of sixteen") << "CompilePick526Stats"
                                                << (QStringList{"0701020304"} + repeated("0102030405", 15))
                                                << 12 << "{4}5's{15}15{4}093.8%{18}18's{14}" + z;
        // Each repeat counts, so five 07 fields in one draw give 5 / 1 = 500.0%.
        QTest::newRow("5/26 repeats give 500%") << "CompilePick526Stats" << QStringList{"0707070707"} << 14
                                               << "{4}7's{15}05{4}500.0%{18}20's{14}" + z;
        // The second draw holds only out-of-range fields yet still divides, so 1 shows 1 / 2 =
        // 050.0%.
        QTest::newRow("5/26 00 and 27 still divide") << "CompilePick526Stats"
                                                    << QStringList{"0102030405", "0027262800"} << 8
                                                    << "{4}1's{15}01{4}050.0%{18}14's{14}" + z;
        QTest::newRow("5/26 26 counts, 27 and 28 do not")
            << "CompilePick526Stats" << QStringList{"0102030405", "0027262800"} << 20
            << "{4}13's{13}" + z + "{18}26's{14}01{4}050.0%";
        // The empty slot is skipped in the count, so four slots hold 3 entries.
        QTest::newRow("5/26 gap in the list counts on")
            << "CompilePick526Stats" << QStringList{"0102030405", "0102030405", "", "2626262626"} << 4
            << " Number of entries: 3";
        // Five 26 fields over 3 entries give 5 / 3 = 166.7%.
        QTest::newRow("5/26 entry after the gap is tallied")
            << "CompilePick526Stats" << QStringList{"0102030405", "0102030405", "", "2626262626"} << 20
            << "{4}13's{13}" + z + "{18}26's{14}05{4}166.7%";
        // "0102030" yields the complete fields 01, 02 and 03, each counted once.
        QTest::newRow("5/26 short entry counts complete fields")
            << "CompilePick526Stats" << QStringList{"0102030"} << 10 << "{4}3's{15}01{4}100.0%{18}16's{14}" + z;
        QTest::newRow("5/26 field cut to one character")
            << "CompilePick526Stats" << QStringList{"0102030"} << 8 << "{4}1's{15}01{4}100.0%{18}14's{14}" + z;
        // Only five fields are read, so 06 in the sixth field is never counted.
        QTest::newRow("5/26 long entry reads five fields")
            << "CompilePick526Stats" << QStringList{"010203040506"} << 13 << "{4}6's{15}" + z + "{18}19's{14}" + z;
        // Fields made of a blank and a digit count as no number at all.
        QTest::newRow("5/26 one-digit field is no number")
            << "CompilePick526Stats" << QStringList{" 1 2 3 4 5"} << 8 << "{4}1's{15}" + z + "{18}14's{14}" + z;

        // Pick 6
        QTest::newRow("6/49 single draw") << "CompilePick649Stats" << QStringList{"010203040506"} << 13
                                         << "{4}6's{15}01{4}100.0%{18}31's{14}" + z;
        // Entries of 10, 11 and 13 characters are all counted as entries, whatever their length.
        QTest::newRow("6/49 10, 11 and 13 characters: entries")
            << "CompilePick649Stats" << QStringList{"0102030405", "01020304050", "0102030405061"} << 4
            << " Number of entries: 3";
        // All three entries hold a 05 in the fifth field, so 5 is 3 / 3 = 100.0%.
        QTest::newRow("6/49 10, 11 and 13 characters: five fields")
            << "CompilePick649Stats" << QStringList{"0102030405", "01020304050", "0102030405061"} << 12
            << "{4}5's{15}03{4}100.0%{18}30's{14}" + z;
        // Only the 13-character entry has a complete sixth field, so 6 is 1 / 3 = 033.3%.
        QTest::newRow("6/49 10, 11 and 13 characters: sixth field")
            << "CompilePick649Stats" << QStringList{"0102030405", "01020304050", "0102030405061"} << 13
            << "{4}6's{15}01{4}033.3%{18}31's{14}" + z;
        QTest::newRow("6/49 seventh field never read")
            << "CompilePick649Stats" << QStringList{"01020304050607"} << 14 << "{4}7's{15}" + z + "{18}32's{14}" + z;
        // Six equal fields in one draw give 6 / 1 = 600.0%.
        QTest::newRow("6/49 six equal fields") << "CompilePick649Stats" << QStringList{"090909090909"} << 16
                                              << "{4}9's{15}06{4}600.0%{18}34's{14}" + z;
        QTest::newRow("6/25 26 counts nowhere") << "CompilePick625Stats" << QStringList{"010203040526"} << 20
                                               << "{4}13's{13}" + z;
        // 75 draws × 6 fields of 54 give a count of 450, so the count widens to three digits, and
        // the share is 450 / 75 = 600.0%.
        QTest::newRow("6/54 75 entries of one draw")
            << "CompilePick654Stats" << repeated("545454545454", 75) << 34
            << "{4}27's{13}" + z + "{18}54's{14}450{4}600.0%";
        QTest::newRow("6/54 empty list last row") << "CompilePick654Stats" << QStringList{} << 34
                                                 << "{4}27's{13}" + z + "{18}54's{14}" + z;

        // PowerBall
        QTest::newRow("power ball equal to a main number")
            << "CompilePowerStats" << QStringList{"070102030407"} << 14
            << "{4}7's{9}01{2}(01){4}100.0%{2}(100.0%){10}30's{7}" + zp;
        // A ball counts only in the parenthesized cell, so 6 shows main 00 at 000.0% and ball (01)
        // at (100.0%).
        QTest::newRow("power single draw ball 6") << "CompilePowerStats" << QStringList{"010203040506"} << 13
                                                 << "{4}6's{9}00{2}(01){4}000.0%{2}(100.0%){10}29's{7}" + zp;
        // Five main 09 fields and a ball 09 give main 05 at 500.0% and ball (01) at (100.0%).
        QTest::newRow("power five equal mains") << "CompilePowerStats" << QStringList{"090909090909"} << 16
                                               << "{4}9's{9}05{2}(01){4}500.0%{2}(100.0%){10}32's{7}" + zp;
        // Ten digits make five mains and no ball. With two entries, 1 (found in both) is 2 / 2 =
        // 100.0%.
        QTest::newRow("power ten digits have no ball")
            << "CompilePowerStats" << QStringList{"0102030405", "464600010245"} << 8
            << "{4}1's{9}02{2}(00){4}100.0%{2}(000.0%){10}24's{7}" + zp;
        // 45 appears only as the ball of the second draw, so it shows (01) and (050.0%) of 2
        // entries.
        QTest::newRow("power 46 and 00 count nowhere")
            << "CompilePowerStats" << QStringList{"0102030405", "464600010245"} << 29
            << "{4}22's{7}" + zp + "{10}45's{7}00{2}(01){4}000.0%{2}(050.0%)";
        // From 10's on, the blanks after the label drop from 9 to 7. The five 10 mains plus the
        // ball 10 give 05 and (01).
        QTest::newRow("power gap falls to 7 at row 10")
            << "CompilePowerStats" << QStringList{"101010101010"} << 17
            << "{4}10's{7}05{2}(01){4}500.0%{2}(100.0%){10}33's{7}" + zp;
        QTest::newRow("power empty list last row") << "CompilePowerStats" << QStringList{} << 30
                                                  << "{4}23's{7}" + zp;
        QTest::newRow("power empty line before footer") << "CompilePowerStats" << QStringList{} << 31 << "";
    }

    void singleLines()
    {
        QFETCH(QString, entry);
        QFETCH(QStringList, draws);
        QFETCH(int, line);
        QFETCH(QString, expected);
        // The list comes from listOf, so the expected line reflects exactly the draws in the row's
        // data.
        const QStringList lines = compile(entry, listOf(draws)).text.split(QLatin1Char('\n'));
        // Guards the at() call below, since line is counted from 1 and a short report would run
        // past its end.
        QVERIFY(line <= lines.size());
        QCOMPARE(lines.at(line - 1), expandBlanks(expected));
    }

    // Slot 75 sits past the 75 counted slots.
    void slot75NeverCounts()
    {
        WinnerList list;
        list[0] = "0102030405";
        list[75] = "0101010101";
        const QStringList lines = compile("CompilePick526Stats", list).text.split('\n');
        // If slot 75 were counted, there would be 2 entries and 1 would appear six times.
        QCOMPARE(lines.at(3), QStringLiteral(" Number of entries: 1"));
        QCOMPARE(lines.at(7), expandBlanks("{4}1's{15}01{4}100.0%{18}14's{14}" + ZeroNumberCell));
        QCOMPARE(CountWinnerEntries(list), 1);

        // Every slot, 75 included, holds "123", yet only 75 entries are counted.
        WinnerList full;
        full.fill(QStringLiteral("123"));
        QCOMPARE(CountWinnerEntries(full), 75);
    }

    // Digit reports end on a two-digit share, the numbered variants on a three-digit share, and
    // PowerBall on its footer line.
    void textEndsWithTheLastLine_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("ending");
        QTest::newRow("pick3") << "CompilePick3Stats" << "00.0%";
        QTest::newRow("pick4") << "CompilePick4Stats" << "00.0%";
        QTest::newRow("power") << "CompilePowerStats" << "( ) represents PowerBall number occurrences";
        QTest::newRow("5/42") << "CompilePick542Stats" << "000.0%";
        QTest::newRow("6/51") << "CompilePick651Stats" << "000.0%";
    }

    void textEndsWithTheLastLine()
    {
        QFETCH(QString, entry);
        QFETCH(QString, ending);
        // A one-character draw gives each report at least one entry without filling any row.
        const QString text = compile(entry, listOf({"5"})).text;
        QVERIFY(text.endsWith(ending));
        // Lines are joined with bare newlines only.
        QVERIFY(!text.contains('\r'));
        QVERIFY(text.contains(QStringLiteral("\n\n Number")));   // empty line 5
        QVERIFY(text.contains(QStringLiteral("Occurrences\n\n"))); // empty line 7
    }

    // Row count and last-row shape of every Pick 5 and Pick 6 variant.
    void variantShapes_data()
    {
        // Rows are the top halved and rounded up. lastRight is the top when the top is even, and 0
        // when the last row holds its left number alone (for example 35 gives 18 rows).
        QTest::addColumn<int>("picks");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("lastRight"); // number in the last row's right cell; 0: left cell alone
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("entry");
        struct V { int picks, code, top, rows, lastRight; };
        // Pick 5 codes run from 17 to 26 and Pick 6 codes from 1 to 16. With Pick 3, Pick 4 and
        // PowerBall these 26 variants make 29 reports.
        const V variants[] = {
            {5, 17, 26, 13, 26}, {5, 18, 32, 16, 32}, {5, 19, 34, 17, 34}, {5, 20, 35, 18, 0},
            {5, 21, 36, 18, 36}, {5, 22, 37, 19, 0},  {5, 23, 38, 19, 38}, {5, 24, 39, 20, 0},
            {5, 25, 40, 20, 40}, {5, 26, 42, 21, 42},
            {6, 1, 25, 13, 0},   {6, 2, 30, 15, 30},  {6, 3, 33, 17, 0},   {6, 4, 36, 18, 36},
            {6, 5, 39, 20, 0},   {6, 6, 40, 20, 40},  {6, 7, 42, 21, 42},  {6, 8, 44, 22, 44},
            {6, 9, 45, 23, 0},   {6, 10, 46, 23, 46}, {6, 11, 47, 24, 0},  {6, 12, 48, 24, 48},
            {6, 13, 49, 25, 0},  {6, 14, 50, 25, 50}, {6, 15, 51, 26, 0},  {6, 16, 54, 27, 54},
        };
        for (const V &v : variants) {
            const QString name = QStringLiteral("%1/%2").arg(v.picks).arg(v.top);
            // The entry name joins picks and top, for example "CompilePick526Stats", the name the
            // table must know.
            QTest::newRow(qPrintable(name))
                << v.picks << v.code << v.top << v.rows << v.lastRight << "Pick " + name + " Stats"
                << name + " Statistics" << QStringLiteral("CompilePick%1%2Stats").arg(v.picks).arg(v.top);
        }
    }

    void variantShapes()
    {
        QFETCH(int, picks);
        QFETCH(int, code);
        QFETCH(int, top);
        QFETCH(int, rows);
        QFETCH(int, lastRight);
        QFETCH(QString, caption);
        QFETCH(QString, title);
        QFETCH(QString, entry);

        // Pick 5 reads 01 to 05 and Pick 6 reads 01 to 06 from this draw. Each is counted once, so
        // row 1 shows 1 at 100.0%.
        const WinnerList list = listOf({"0102030405060708"});
        const auto report = picks == 5 ? CompilePick5Stats(code, list, Stamp, EnUs)
                                       : CompilePick6Stats(code, list, Stamp, EnUs);
        QVERIFY(report.has_value());
        QCOMPARE(report->caption, caption);
        const QStringList lines = report->text.split('\n');
        QCOMPARE(lines.at(1), " " + title);
        // Seven header lines plus one line per row; the numbered variants have no footer.
        QCOMPARE(lines.size(), 7 + rows);
        // The entry name must find the row whose game has this top, tying the name to the variant.
        QCOMPARE(findStatsReportRowByEntry(entry)->game->top, top);

        // Row 1 holds 1 and rows + 1.
        QCOMPARE(lines.at(7), expandBlanks("{4}1's{15}01{4}100.0%{18}" + QString::number(rows + 1)
                                           + "'s{14}" + ZeroNumberCell));
        // The left cell of the last row holds a count of 0 unless the draw holds it.
        const QString leftCount = rows <= picks ? QStringLiteral("01{4}100.0%") : ZeroNumberCell;
        // Every rows value here is at least 13, so the label has two digits and takes {13} instead
        // of {15}.
        QString last = "{4}" + QString::number(rows) + "'s{13}" + leftCount;
        // An odd top leaves lastRight at 0, and the line ends after the left cell.
        if (lastRight)
            last += "{18}" + QString::number(lastRight) + "'s{14}" + ZeroNumberCell;
        QCOMPARE(lines.last(), expandBlanks(last));
    }

    // Pick 5 codes outside 17 to 26 and Pick 6 codes outside 1 to 16 give an empty optional
    // instead of a report.
    void unknownVariantCodesGiveNoReport()
    {
        const WinnerList list = listOf({"0102030405"});
        for (int code : {0, 1, 16, 27, -1})
            QVERIFY2(!CompilePick5Stats(code, list, Stamp, EnUs).has_value(), qPrintable(QString::number(code)));
        for (int code : {0, 17, 26, -1})
            QVERIFY2(!CompilePick6Stats(code, list, Stamp, EnUs).has_value(), qPrintable(QString::number(code)));
    }

    void tableHoldsTheTwentyNineReports()
    {
        // Each report row follows the game of the same index in winnerGames, one per winner list.
        const auto rows = statsReportRows();
        const auto games = winnerGames();
        QCOMPARE(int(rows.size()), int(WinnerListCount));
        QStringList entries;
        for (int i = 0; i < int(rows.size()); ++i) {
            // Each report points at the tracker's row of its game, in the same order.
            QCOMPARE(rows[i].game, &games[size_t(i)]);
            // A row's game names its own index as its winner list, so index, list and report
            // agree.
            QCOMPARE(rows[i].game->winnerList, i);
            QCOMPARE(findStatsReportRow(i), &rows[i]);
            QCOMPARE(&statsReportRowOf(games[size_t(i)]), &rows[i]);
            QCOMPARE(findStatsReportRowByEntry(rows[i].entry), &rows[i]);
            const WinnerFamily family = rows[i].game->family;
            // Pick 3 and Pick 4 use the digit layout, PowerBall its own, and every other family
            // the two-column number layout.
            const StatsReportLayout layout = family == WinnerFamily::Pick3 || family == WinnerFamily::Pick4
                                                 ? StatsReportLayout::Digits
                                             : family == WinnerFamily::Power ? StatsReportLayout::PowerBall
                                                                             : StatsReportLayout::Numbers;
            QCOMPARE(int(rows[i].layout), int(layout));
            entries << rows[i].entry;
        }
        // Entry names are distinct, so each one finds exactly one report.
        entries.removeDuplicates();
        QCOMPARE(entries.size(), 29);
        QCOMPARE(rows[Pick3WinnersIndex].entry, QStringLiteral("CompilePick3Stats"));
        QCOMPARE(rows[Pick3WinnersIndex].title, QStringLiteral("Pick 3 Statistics"));
        QCOMPARE(rows[Pick3WinnersIndex].caption, QString());
        QCOMPARE(rows[Pick4WinnersIndex].entry, QStringLiteral("CompilePick4Stats"));
        QCOMPARE(rows[Pick4WinnersIndex].title, QStringLiteral("Pick 4 Statistics"));
        QCOMPARE(rows[Pick4WinnersIndex].caption, QString());
        QCOMPARE(rows[PowerWinnersIndex].entry, QStringLiteral("CompilePowerStats"));
        QCOMPARE(rows[PowerWinnersIndex].title, QStringLiteral("PowerBall Statistics"));
        QCOMPARE(rows[PowerWinnersIndex].caption, QString());
        QCOMPARE(rows[Pick526WinnersIndex].entry, QStringLiteral("CompilePick526Stats"));
        // Index Pick625WinnersIndex + 15 is the sixteenth Pick 6 variant, the one with top 54.
        QCOMPARE(rows[Pick625WinnersIndex + 15].entry, QStringLiteral("CompilePick654Stats"));
        QCOMPARE(findPick5StatsReportRow(18)->game, findPick5Game(18));
        QCOMPARE(findPick6StatsReportRow(13)->caption, QStringLiteral("Pick 6/49 Stats"));
        QCOMPARE(findPick6StatsReportRow(13)->game, findPick6Game(13));
        // Indexes outside 0 to 28 give no row.
        QVERIFY(findStatsReportRow(29) == nullptr);
        QVERIFY(findStatsReportRow(-1) == nullptr);
        QVERIFY(findStatsReportRowByEntry(u"CompilePick527Stats") == nullptr);
    }

    // The share is count / divisor × 100 with one decimal. Its integer part is zero-padded to
    // digits places, and halves round away from zero.
    void formats_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("divisor");
        QTest::addColumn<int>("digits");
        QTest::addColumn<QString>("expected");
        QTest::newRow("0.05 digit share") << 1 << 20 << 2 << "05.0%";
        QTest::newRow("1/3 digit share") << 1 << 3 << 2 << "33.3%";
        QTest::newRow("2/3 rounds up") << 2 << 3 << 3 << "066.7%";
        QTest::newRow("all digit share") << 6 << 6 << 2 << "100.0%";
        QTest::newRow("0.2 number share") << 1 << 5 << 3 << "020.0%";
        // 1 / 225 is about 0.44 %, so the integer part is all zeros: 00.4%.
        QTest::newRow("1/225 below one per cent") << 1 << 225 << 2 << "00.4%";
        QTest::newRow("zero") << 0 << 7 << 3 << "000.0%";
        // A zero divisor gives a zero share instead of failing.
        QTest::newRow("no entries") << 0 << 0 << 2 << "00.0%";
        QTest::newRow("6.25 away from zero") << 1 << 16 << 2 << "06.3%";
        QTest::newRow("1/12 of a number share") << 1 << 12 << 3 << "008.3%";
        // Shares are not capped at 100 %; 450 / 75 = 600.0%.
        QTest::newRow("450/75") << 450 << 75 << 3 << "600.0%";
        QTest::newRow("just under a half") << 1 << 299 << 2 << "00.3%"; // 0.3344... %
    }

    void formats()
    {
        QFETCH(int, count);
        QFETCH(int, divisor);
        QFETCH(int, digits);
        QFETCH(QString, expected);
        QCOMPARE(FormatReportShare(count, divisor, digits), expected);
    }

    void counts()
    {
        // Counts take at least two digits and grow past that, so 225 keeps all three.
        QCOMPARE(FormatReportCount(0), QStringLiteral("00"));
        QCOMPARE(FormatReportCount(7), QStringLiteral("07"));
        QCOMPARE(FormatReportCount(12), QStringLiteral("12"));
        QCOMPARE(FormatReportCount(225), QStringLiteral("225"));
    }

    void timeText_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("expected");
        // In en_US the hour has no leading zero and AM or PM follows. de_DE uses a 24-hour clock.
        QTest::newRow("en_US afternoon") << EnUs << QTime(16, 29, 35) << "4:29:35 PM";
        QTest::newRow("en_US morning") << EnUs << QTime(9, 5, 7) << "9:05:07 AM";
        QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << QTime(16, 29, 35) << "16:29:35";
    }

    void timeText()
    {
        QFETCH(QLocale, locale);
        QFETCH(QTime, time);
        QFETCH(QString, expected);
        QCOMPARE(ReportTimeText(time, locale), expected);
    }

    void dateIsMonthDayYear()
    {
        // Minutes must not stand where the month belongs.
        const QDateTime stamp(QDate(2026, 12, 14), QTime(9, 41, 2));
        // A time whose minutes could pass for a month puts the order of date fields to the test.
        const QStringList lines = CompilePick3Stats(listOf({"123"}), stamp, EnUs).text.split('\n');
        // The third line holds the month/day/year date, five blanks, then the 12-hour time with
        // seconds.
        QCOMPARE(lines.at(2), expandBlanks(" 12/14/26{5}9:41:02 AM"));
    }
};

QTEST_GUILESS_MAIN(TestStatsReports)
#include "tst_statsreports.moc"
