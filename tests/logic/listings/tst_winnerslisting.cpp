/*
 * Tests the text a tracker shows for a winner list: how CombinationText formats one stored entry
 * against a game's mask, how ListingDate writes the date, how StoreWinner files a pending entry
 * into a WinnerList, and how WinnersListing lays the list out as a title line, a column head and
 * fifteen rows of five columns. A test builds a WinnerList and calls storeAndList, which stores
 * before it lists, so the listing already shows the new entry. The test then compares either whole
 * texts or line lengths. Expected texts are assembled from literal cells joined by runs of blanks
 * from sp, and compareLines reports the first line that differs.
 */
#include "listings/WinnersListing.h"
#include "tracker/WinnerEdits.h"
#include "state/ProgramState.h"
#include "tracker/WinnerGames.h"

#include <QtTest>

namespace {

// A tracker's redraw after Add: the draw stored in the first empty slot, then the listing.
QString storeAndList(const WinnerGame &game, WinnerList &list, const QString &pending, const QDate &date,
                     const QLocale &locale)
{
    // StoreWinner runs first so the returned text already holds the pending entry. As pendingEntry
    // shows, an empty pending text changes nothing, and a list with no free slot drops the entry.
    StoreWinner(list, pending);
    return WinnersListing(game, list, date, locale);
}

// Every listing in these tests gets this date and locale, so each title ends in the same date
// text.
const QDate Today(2026, 12, 14); // "12/14/26"
const QLocale US(QLocale::English, QLocale::UnitedStates);

// A run of n blanks. Expected listings are literal cells joined by such runs, so each number is
// the exact gap in that row.
QString sp(int n) { return QString(n, u' '); }

// Maps a family label from the data tables to its game. Any label not matched falls through to the
// last return, which is how "Pick 6" is reached.
const WinnerGame &gameOf(const QString &family)
{
    if (family == "Pick 3")
        return pick3Game();
    if (family == "Pick 4")
        return pick4Game();
    if (family == "PowerBall")
        return powerGame();
    if (family == "Pick 5")
        return *findPick5Game(22); // 5/37
    return *findPick6Game(13);     // 6/49
}

// Hands CombinationText the same layout mask that lineLengths passes for the game, so a cell
// tested here matches a cell in the listing.
QString maskOf(const QString &family) { return QString(gameOf(family).layout->mask); }

// Compares two texts line by line, so that a failure names the line and shows both.
void compareLines(const QString &actual, const QString &expected)
{
    // QString::split keeps empty parts by default, so blank lines and rows of blanks take part as
    // lines of their own.
    const QStringList a = actual.split(u'\n');
    const QStringList e = expected.split(u'\n');
    // Only the lines both texts share are compared first, so a difference on an early line is
    // named there rather than showing up as a size mismatch.
    for (qsizetype i = 0; i < qMin(a.size(), e.size()); ++i)
        QVERIFY2(a[i] == e[i], qPrintable(QStringLiteral("line %1:\n  actual   [%2]\n  expected [%3]")
                                              .arg(i + 1).arg(a[i], e[i])));
    // Once all shared lines agree, a missing or surplus line at the end fails here on the count.
    QCOMPARE(a.size(), e.size());
    QCOMPARE(actual, expected);
}

} // namespace

// Each private slot is a test. QtTest runs a slot's _data partner first, and the partner fills the
// rows that the slot reads with QFETCH.
class TestWinnersListing : public QObject
{
    Q_OBJECT
private slots:
    // The rows show how CombinationText treats an entry. Short entries are padded with leading
    // zeros ("7" becomes "0-0-7"), and leading zeros of a long entry are dropped first ("0123"
    // becomes "1-2-3"). The extra leading digits of a long entry go into the first field ("12345"
    // becomes "123-4-5"). An entry with any character other than an ASCII digit is returned
    // unsplit.
    void combinationText_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("cell");

        // Forty digits show there is no length limit: everything beyond the last fields piles into
        // the first one.
        const QString forty = "1234567890123456789012345678901234567890";
        QTest::newRow("3 plain") << "Pick 3" << "123" << "1-2-3";
        QTest::newRow("3 zeros") << "Pick 3" << "000" << "0-0-0";
        QTest::newRow("3 leading zero") << "Pick 3" << "012" << "0-1-2";
        QTest::newRow("3 short two") << "Pick 3" << "12" << "0-1-2";
        QTest::newRow("3 short one") << "Pick 3" << "7" << "0-0-7";
        QTest::newRow("3 long") << "Pick 3" << "12345" << "123-4-5";
        QTest::newRow("3 long with leading zeros") << "Pick 3" << "0123" << "1-2-3";
        QTest::newRow("3 long zeros") << "Pick 3" << "00000" << "0-0-0";
        // "001000" loses its two leading zeros and leaves "1000". The last two digits become
        // fields, so the cell is "10-0-0".
        QTest::newRow("3 long, zeros inside") << "Pick 3" << "001000" << "10-0-0";
        QTest::newRow("3 forty digits") << "Pick 3" << forty
                                        << "12345678901234567890123456789012345678-9-0";
        QTest::newRow("3 empty") << "Pick 3" << "" << "";
        QTest::newRow("3 letters") << "Pick 3" << "1a3" << "1a3";
        QTest::newRow("3 blank") << "Pick 3" << " 12" << " 12";
        QTest::newRow("3 sign") << "Pick 3" << "-12" << "-12";
        // Line breaks, tabs and carriage returns come back as blanks, so a cell can never break a
        // listing row.
        QTest::newRow("3 line break shows as a blank") << "Pick 3" << "1\n2" << "1 2";
        QTest::newRow("3 tab and CR show as blanks") << "Pick 3" << "\t1\r" << " 1 ";
        // Arabic-Indic digits are not treated as digits and come back untouched, just like
        // letters.
        QTest::newRow("3 arabic-indic digits") << "Pick 3" << QString::fromUtf8("\u0661\u0662\u0663")
                                               << QString::fromUtf8("\u0661\u0662\u0663");
        QTest::newRow("4 plain") << "Pick 4" << "1234" << "1-2-3-4";
        QTest::newRow("4 leading zeros") << "Pick 4" << "0012" << "0-0-1-2";
        QTest::newRow("4 short") << "Pick 4" << "5" << "0-0-0-5";
        QTest::newRow("4 long") << "Pick 4" << "123456" << "123-4-5-6";
        QTest::newRow("5 leading zeros") << "Pick 5" << "0109121924" << "01-09-12-19-24";
        QTest::newRow("5 nine digits") << "Pick 5" << "109121924" << "01-09-12-19-24";
        QTest::newRow("5 short") << "Pick 5" << "12" << "00-00-00-00-12";
        QTest::newRow("5 long") << "Pick 5" << "990109121924" << "9901-09-12-19-24";
        QTest::newRow("5 long with leading zeros") << "Pick 5" << "000109121924" << "01-09-12-19-24";
        QTest::newRow("5 forty digits") << "Pick 5" << forty
                                        << "12345678901234567890123456789012-34-56-78-90";
        QTest::newRow("6 plain") << "Pick 6" << "010912192430" << "01-09-12-19-24-30";
        QTest::newRow("6 zeros") << "Pick 6" << "000000000000" << "00-00-00-00-00-00";
        QTest::newRow("6 short") << "Pick 6" << "1" << "00-00-00-00-00-01";
        QTest::newRow("6 forty digits") << "Pick 6" << forty
                                        << "123456789012345678901234567890-12-34-56-78-90";
        QTest::newRow("6 letters") << "Pick 6" << "01-09-12" << "01-09-12";
        // In the PowerBall mask the last two digits go in parentheses after five two-digit fields.
        QTest::newRow("P plain") << "PowerBall" << "010912243022" << "01-09-12-24-30 (22)";
        // "22" is padded in front, so the five main fields are zeros and 22 stays as the ball.
        QTest::newRow("P short") << "PowerBall" << "22" << "00-00-00-00-00 (22)";
        // Thirteen digits leave one extra digit, which joins the first field: "123". With one
        // leading zero, the next row drops to twelve digits and comes out normal.
        QTest::newRow("P long") << "PowerBall" << "1234567890123" << "123-45-67-89-01 (23)";
        QTest::newRow("P long with leading zero") << "PowerBall" << "0010912243022"
                                                  << "01-09-12-24-30 (22)";
        QTest::newRow("P forty digits") << "PowerBall" << forty
                                        << "123456789012345678901234567890-12-34-56-78 (90)";
        QTest::newRow("P empty") << "PowerBall" << "" << "";
    }

    void combinationText()
    {
        QFETCH(QString, family);
        QFETCH(QString, entry);
        QFETCH(QString, cell);
        QCOMPARE(CombinationText(entry, maskOf(family)), cell);
    }

    // ListingDate writes a two-digit month, day and year with the locale's separator. The German
    // and Dutch rows show the month stays first.
    void listingDate_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");
        QTest::newRow("en_US") << QDate(2026, 12, 14) << US << "12/14/26";
        QTest::newRow("two-digit fields") << QDate(2005, 3, 7) << US << "03/07/05";
        QTest::newRow("year 2000") << QDate(2000, 1, 31) << US << "01/31/00";
        QTest::newRow("de_DE keeps the month first")
            << QDate(2005, 3, 7) << QLocale(QLocale::German, QLocale::Germany) << "03.07.05";
        QTest::newRow("nl_NL") << QDate(2005, 3, 7) << QLocale(QLocale::Dutch, QLocale::Netherlands)
                               << "03-07-05";
    }

    void listingDate()
    {
        QFETCH(QDate, date);
        QFETCH(QLocale, locale);
        QFETCH(QString, text);
        QCOMPARE(ListingDate(date, locale), text);
    }

    // StoreWinner writes the pending text, unchecked, into the first empty slot among slots 0 to
    // 74.
    void pendingEntry()
    {
        WinnerList list;
        StoreWinner(list, "");
        QVERIFY(list[0].isEmpty());
        StoreWinner(list, "12"); // stored as it is, unchecked
        QCOMPARE(list[0], QString("12"));

        list[1] = "";
        list[2] = "345";
        StoreWinner(list, "678"); // the first empty slot, a gap before the others
        QCOMPARE(list[1], QString("678"));
        // Only one slot is filled per call, so slot 3 stays empty.
        QVERIFY(list[3].isEmpty());

        for (auto &slot : list)
            slot = "999";
        // Slot 75 is the only empty slot but lies outside the searched range, so "111" is dropped.
        list[75] = "";
        StoreWinner(list, "111"); // full: slot 75 is never used
        QVERIFY(list[75].isEmpty());
        QVERIFY(std::all_of(list.begin(), list.begin() + 75, [](const QString &s) { return s == "999"; }));
    }

    // The whole-text lengths follow from the parts plus 18 newlines. For Pick 3, 76 + 93 + 15 × 74
    // + 18 = 1297 for the empty listing, and 76 + 93 + 15 × 99 + 18 = 1672 when full.
    void lineLengths_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QList<int>>("lengths"); // title, head, empty row, full row, whole empty, whole 75

        QTest::newRow("Pick 3") << "Pick 3" << "123" << QList<int>{76, 93, 74, 99, 1297, 1672};
        QTest::newRow("Pick 4") << "Pick 4" << "1234" << QList<int>{79, 99, 67, 102, 1201, 1726};
        QTest::newRow("PowerBall") << "PowerBall" << "010203040506"
                                   << QList<int>{97, 143, 21, 116, 573, 1998};
        QTest::newRow("Pick 5") << "Pick 5" << "0102030405" << QList<int>{79, 111, 21, 91, 523, 1573};
        QTest::newRow("Pick 6") << "Pick 6" << "010203040506"
                                << QList<int>{91, 134, 21, 106, 558, 1833};
    }

    void lineLengths()
    {
        QFETCH(QString, family);
        QFETCH(QString, entry);
        QFETCH(QList<int>, lengths);
        const WinnerGame &game = gameOf(family);

        WinnerList list;
        const QString empty = storeAndList(game, list, "", Today, US);
        QCOMPARE(empty.size(), lengths[4]);
        // Title, blank, head, blank and fifteen rows make 19 lines, joined with no trailing
        // newline.
        QCOMPARE(empty.count(u'\n'), 18);
        QVERIFY(!empty.endsWith(u'\n'));
        QStringList lines = empty.split(u'\n');
        QCOMPARE(lines.size(), 19);
        QCOMPARE(lines[0].size(), lengths[0]);
        QVERIFY(lines[1].isEmpty());
        QCOMPARE(lines[2].size(), lengths[1]);
        QVERIFY(lines[3].isEmpty());
        for (int r = 4; r < 19; ++r)
            QCOMPARE(lines[r], sp(lengths[2]));
        QVERIFY(std::all_of(list.begin(), list.end(), [](const QString &s) { return s.isEmpty(); }));

        // Filling slots 0 to 74 leaves slot 75 empty, so the pending "999" finds no slot.
        for (int i = 0; i < 75; ++i)
            list[size_t(i)] = entry;
        const QString full = storeAndList(game, list, "999", Today, US); // full: nothing stored
        QVERIFY(list[75].isEmpty());
        QCOMPARE(full.size(), lengths[5]);
        lines = full.split(u'\n');
        QCOMPARE(lines.size(), 19);
        // A row is its fixed gaps plus the texts of its cells, for Pick 3 74 + 5 × 5 = 99.
        // Equal-length entries therefore give rows of equal length.
        for (int r = 4; r < 19; ++r)
            QCOMPARE(lines[r].size(), lengths[3]);
        // When the fifth column holds an entry the row ends right after it, so the text ends with
        // the 75th entry's cell.
        QVERIFY(full.endsWith(CombinationText(entry, game.layout->mask)));
    }

    // One whole listing per family, written out from the family's runs of blanks.
    void pick3Listing()
    {
        // Slot i appears in column i / 15, row i % 15, so slot 15 heads the second column.
        WinnerList list;
        list[0] = "123";
        list[2] = "000";
        list[3] = "45678";
        list[15] = "987";
        // The pending "12" lands in the gap at slot 1 and shows as "0-1-2".
        const QString text = storeAndList(pick3Game(), list, "12", Today, US);
        QCOMPARE(list[1], QString("12")); // the pending entry fills the gap

        // Empty cells add no text, only their gaps. The first row is 22 + 13 × 4 = 74 blanks plus
        // two five-character cells.
        QString e = sp(28) + "These are the past Pick 3 Winners as of 12/14/26\n\n"
            + sp(21) + "1 to 15" + sp(9) + "16 to 30" + sp(8) + "31 to 45" + sp(8) + "46 to 60"
            + sp(8) + "61 to 75\n\n"
            + sp(22) + "1-2-3" + sp(13) + "9-8-7" + sp(13) + sp(13) + sp(13) + "\n"
            + sp(22) + "0-1-2" + sp(52) + "\n"
            + sp(22) + "0-0-0" + sp(52) + "\n"
            + sp(22) + "456-7-8" + sp(52);
        for (int r = 4; r < 15; ++r)
            e += "\n" + sp(74);
        compareLines(text, e);
    }

    void pick4Listing()
    {
        WinnerList list;
        list[0] = "1234";
        list[15] = "0012";
        list[16] = "12a4";
        list[30] = "9999";
        list[45] = "5678";
        list[60] = "0";
        list[74] = "4321";
        // No pending entry here, so the listing is built directly from the list as set above.
        const QString text = WinnersListing(pick4Game(), list, Today, US);

        // An empty first cell contributes only its gap, so the "12a4" row is 20 + 11 blanks before
        // the cell and 36 after.
        QString e = sp(31) + "These are the past Pick 4 Winners as of 12/14/26\n\n"
            + sp(20) + "1 to 15" + sp(10) + "16 to 30" + sp(10) + "31 to 45" + sp(10) + "46 to 60"
            + sp(10) + "61 to 75\n\n"
            + sp(20) + "1-2-3-4" + sp(11) + "0-0-1-2" + sp(12) + "9-9-9-9" + sp(12) + "5-6-7-8"
            + sp(12) + "0-0-0-0\n"
            + sp(20) + sp(11) + "12a4" + sp(36) + "\n";
        for (int r = 2; r < 14; ++r)
            e += sp(67) + "\n";
        // Slot 74 is row 15 of column 5, so the text ends with "4-3-2-1".
        e += sp(67) + "4-3-2-1";
        compareLines(text, e);
    }

    void powerListing()
    {
        WinnerList list;
        list[0] = "010912243022";
        list[14] = "123456789012";
        list[29] = "45";
        // The empty pending text fills nothing. Slot 14 and slot 29 both fall in the last row, in
        // columns 1 and 2.
        const QString text = storeAndList(powerGame(), list, "", Today, US);

        QString e = sp(46) + "These are the past PowerBall Winners as of 12/14/26\n\n"
            + sp(10) + "1 to 15" + sp(25) + "16 to 30" + sp(23) + "31 to 45" + sp(23) + "46 to 60"
            + sp(23) + "61 to 75\n\n"
            + " 01-09-12-24-30 (22)" + sp(20) + "\n";
        for (int r = 1; r < 14; ++r)
            e += sp(21) + "\n";
        // "45" is padded to twelve digits, so its mains are zeros and 45 becomes the ball.
        e += " 12-34-56-78-90 (12)     00-00-00-00-00 (45)" + sp(15);
        compareLines(text, e);
    }

    void pick5Listing()
    {
        WinnerList list;
        // Slots 0 to 15 fill all of column 1 and the first row of column 2.
        for (int i = 0; i < 16; ++i)
            list[size_t(i)] = "0109121924";
        // Slot 31 is column 3, row 2, and "2" is padded to "00-00-00-00-02". The empty slot 16
        // before it leaves a double gap of 10 blanks.
        list[31] = "2";
        const QString text = storeAndList(*findPick5Game(22), list, "", Today, US);

        QString e = sp(28) + "These are the past Pick 5/37 Winners as of 12/14/26\n\n"
            + sp(7) + "1 to 15" + sp(17) + "16 to 30" + sp(16) + "31 to 45" + sp(16) + "46 to 60"
            + sp(16) + "61 to 75\n\n"
            + " 01-09-12-19-24     01-09-12-19-24" + sp(15) + "\n"
            + " 01-09-12-19-24" + sp(10) + "00-00-00-00-02" + sp(10) + "\n";
        for (int r = 2; r < 15; ++r)
            e += " 01-09-12-19-24" + sp(20) + (r < 14 ? "\n" : "");
        compareLines(text, e);
    }

    void pick6Listing()
    {
        WinnerList list;
        list[0] = "010203040506";
        list[1] = "070809101112";
        list[2] = "131415161718";
        // The pending entry follows the three stored ones into slot 3, the first empty slot.
        const QString text = storeAndList(*findPick6Game(13), list, "010912192430", Today, US);
        QCOMPARE(list[3], QString("010912192430"));

        QString e = sp(40) + "These are the past Pick 6/49 Winners as of 12/14/26\n\n"
            + sp(10) + "1 to 15" + sp(22) + "16 to 30" + sp(21) + "31 to 45" + sp(21) + "46 to 60"
            + sp(21) + "61 to 75\n\n"
            + " 01-02-03-04-05-06" + sp(20) + "\n"
            + " 07-08-09-10-11-12" + sp(20) + "\n"
            + " 13-14-15-16-17-18" + sp(20) + "\n"
            + " 01-09-12-19-24-30" + sp(20);
        for (int r = 4; r < 15; ++r)
            e += "\n" + sp(21);
        compareLines(text, e);
    }

    // The list stays empty, so only the title line carries information. Its trimmed text must be
    // the game's titleText followed directly by the date.
    void listingShowsOnlyItsOwnList()
    {
        // Every Pick 5 and Pick 6 game titles its listing with its own label.
        WinnerList list;
        for (const WinnerGame &game : winnerGames()) {
            const QString first = WinnersListing(game, list, Today, US).section(u'\n', 0, 0);
            QCOMPARE(first.trimmed(), game.titleText + "12/14/26");
        }
    }
};

// Runs the slots without a GUI application. The .moc include is needed because the Q_OBJECT class
// is declared in this .cpp.
QTEST_GUILESS_MAIN(TestWinnersListing)
#include "tst_winnerslisting.moc"
