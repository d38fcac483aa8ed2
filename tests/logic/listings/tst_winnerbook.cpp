/*
 * Tests WinnerBook, the per-family editor of a list of winning draws, through QtTest. Each case
 * builds a ProgramState and a WinnerBook over a temporary folder, loads the family's .vrn file (or
 * finds none), then edits, saves or restores and compares the list, the file's bytes and changed()
 * with what is expected. add_data drives add's acceptance and refusals family by family, while the
 * other slots walk through loading, the edits, the 75-draw limit, save conflicts and variant
 * switching. The book reads the ProgramState it was given, so a variant set on the state after
 * construction changes which game and list it uses.
 */
#include "listings/WinnerBook.h"
#include "listings/WinnersListing.h"
#include "state/ProgramState.h"
#include "tracker/WinnerGames.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Two dates one day apart: changed() compares a dated listing, so a book unchanged on Today still
// counts as changed on Tomorrow.
const QDate Today(2024, 3, 9);
const QDate Tomorrow(2024, 3, 10);

// Collects the non-empty entries among the first 75 slots, in order, so lists are compared by
// their draws alone; slot 75 is left out here and checked on its own in editsAndChanged.
QStringList used(const WinnerList &list)
{
    QStringList out;
    for (int slot = 0; slot < 75; ++slot)
        if (!list[size_t(slot)].isEmpty())
            out << list[size_t(slot)];
    return out;
}

} // namespace

class TestWinnerBook : public QObject
{
    Q_OBJECT
private slots:
    // Add's check, per family: what is stored, or the refusal the dialog shows.
    void add_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<QString>("typed");
        // An empty title means add must accept the entry; otherwise title, text and clearsBox
        // describe the refusal it must return.
        QTest::addColumn<QString>("title"); // empty: stored
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("clearsBox");

        const QString empty = "You gotta enter some numbers for this to work";
        const QString digits = "Enter only numbers; no spaces, hyphens or other characters allowed.";
        QTest::newRow("pick3 stored") << int(WinnerFamily::Pick3) << "123" << "" << "" << false;
        QTest::newRow("pick3 empty") << int(WinnerFamily::Pick3) << "" << "Uh-Oh" << empty << false;
        QTest::newRow("pick3 short") << int(WinnerFamily::Pick3) << "12" << "Entry Error"
                                     << "You haven't entered enough digits (there must be a total of 3)." << false;
        QTest::newRow("pick3 letter") << int(WinnerFamily::Pick3) << "1a3" << "Entry Error"
                                      << digits + " For example, enter 1-2-3 simply as 123." << true;
        // Digits of another script are no digits here.
        QTest::newRow("pick4 arabic-indic") << int(WinnerFamily::Pick4) << QString::fromUtf8("12\u0663\u0664")
                                            << "Entry Error" << digits + " For example, enter 1-2-3-4 simply as 1234."
                                            << true;
        QTest::newRow("power stored") << int(WinnerFamily::Power) << "010912243022" << "" << "" << false;
        // A blank inside twelve digits gets the digit-count message rather than the
        // wrong-characters one, and the box is kept.
        QTest::newRow("power long blank") << int(WinnerFamily::Power) << "0109122430 22" << "Entry Error"
                                          << "You haven't entered enough digits (there must be a total of 12 which "
                                             "includes a \"0\" in front of single digits). The PowerBall must be "
                                             "the LAST two entered."
                                          << false;
        QTest::newRow("pick5 hyphens") << int(WinnerFamily::Pick5) << "01-09-1219" << "Entry Error"
                                       << digits + " For example, enter 01-09-12-19-24 simply as 0109121924." << true;
        // Ten digits are enough for Pick 5 but not for Pick 6 under variant 13.
        QTest::newRow("pick6 short") << int(WinnerFamily::Pick6) << "0109121924" << "Entry Error"
                                     << "You haven't entered enough digits (there must be a total of 12 which "
                                        "includes a \"0\" in front of single digits)."
                                     << false;
        QTest::newRow("pick6 stored") << int(WinnerFamily::Pick6) << "010912192430" << "" << "" << false;
    }
    void add()
    {
        QFETCH(int, family);
        QFETCH(QString, typed);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(bool, clearsBox);

        ProgramState state;
        // Both variants are set to codes that have a game; with an unknown code the book has no
        // list at all (see variants).
        state.Pick5Game = 22;
        state.Pick6Game = 13;
        WinnerBook book(state, WinnerFamily(family));
        QTemporaryDir folder;
        // Loading from a folder without the file succeeds and leaves the list empty.
        QVERIFY(!book.load(folder.path(), Today));
        book.add("0"); // refused in every family: the list stays empty
        QVERIFY(used(*book.list()).isEmpty());

        // No refusal means the entry was stored.
        const auto refusal = book.add(typed);
        if (title.isEmpty()) {
            QVERIFY(!refusal);
            QCOMPARE(used(*book.list()), QStringList{typed});
            QVERIFY(book.changed(Today));
        } else {
            QVERIFY(refusal);
            QCOMPARE(refusal->title, title);
            QCOMPARE(refusal->text, text);
            QCOMPARE(refusal->clearsBox, clearsBox);
            QVERIFY(used(*book.list()).isEmpty());
            QVERIFY(!book.changed(Today));
        }
    }

    // Remove First / Remove Last, a full list dropping its oldest draw, Clear
    // All, and whether the listing differs from the saved one along the way.
    void editsAndChanged()
    {
        ProgramState state;
        WinnerBook book(state, WinnerFamily::Pick3);
        QTemporaryDir folder;
        QFile file(QDir(folder.path()).filePath("Pick3.vrn"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Draws are written one per line, each ending in CRLF, as the book writes them.
        file.write("111\r\n222\r\n333\r\n");
        file.close();

        QVERIFY(!book.load(folder.path(), Today));
        QCOMPARE(used(*book.list()), (QStringList{"111", "222", "333"}));
        // A load records the listing in the state as the saved one, so savedTextOf matches the
        // book's own listing.
        QCOMPARE(savedTextOf(state, WinnerFamily::Pick3), book.listing(Today));
        QVERIFY(!book.changed(Today));
        QVERIFY(book.changed(Tomorrow)); // the listing is dated

        book.removeFirst();
        QCOMPARE(used(*book.list()), (QStringList{"222", "333"}));
        QVERIFY(book.changed(Today));
        book.removeLast();
        QCOMPARE(used(*book.list()), QStringList{"222"});
        QVERIFY(!book.add("444"));
        QCOMPARE(used(*book.list()), (QStringList{"222", "444"}));

        // 75 draws: the next one drops the oldest.
        book.clear();
        QVERIFY(used(*book.list()).isEmpty());
        // Stores 100 to 174, filling slots 0 to 74.
        for (int n = 0; n < 75; ++n)
            QVERIFY(!book.add(QString::number(100 + n)));
        QCOMPARE(used(*book.list()).size(), 75);
        // With 75 draws, 999 pushes out 100, so the list now runs from 101 to 999 and still holds
        // 75.
        QVERIFY(!book.add("999"));
        const QStringList full = used(*book.list());
        QCOMPARE(full.size(), 75);
        QCOMPARE(full.first(), QString("101"));
        QCOMPARE(full.last(), QString("999"));
        QVERIFY((*book.list())[75].isEmpty()); // never written

        // Removing from an empty list changes nothing.
        book.clear();
        book.removeFirst();
        book.removeLast();
        QVERIFY(used(*book.list()).isEmpty());
    }

    // Restore reads the file again; Save writes the list and makes it the
    // saved one; a file changed elsewhere is replaced only when told to.
    void restoreAndSave()
    {
        ProgramState state;
        WinnerBook book(state, WinnerFamily::Pick4);
        QTemporaryDir folder;
        const QString path = QDir(folder.path()).filePath("Pick4.vrn");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("1234\r\n");
        file.close();
        QVERIFY(!book.load(folder.path(), Today));

        QVERIFY(!book.add("5678"));
        QVERIFY(book.changed(Today));
        // Restore reads the file again, dropping the unsaved 5678, so the book matches the saved
        // listing once more.
        QVERIFY(!book.restore(folder.path(), Today));
        QCOMPARE(used(*book.list()), QStringList{"1234"});
        QVERIFY(!book.changed(Today));

        QVERIFY(!book.add("5678"));
        // Save writes the list and makes it the saved one, so changed() turns false.
        QVERIFY(!book.save(folder.path(), Today));
        QVERIFY(!book.changed(Today));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("1234\r\n5678\r\n"));
        file.close();

        // Someone else writes the file: the next save refuses and leaves it.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("0000\r\n");
        file.close();
        QVERIFY(!book.add("9999"));
        // The file no longer holds what the book last loaded or saved, so the save refuses with
        // changedOnDisk, leaves the file as it is and keeps the book changed.
        const auto refused = book.save(folder.path(), Today);
        QVERIFY(refused && refused->changedOnDisk);
        QVERIFY(book.changed(Today));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("0000\r\n"));
        file.close();
        // Replace writes the book's list over the other writer's 0000.
        QVERIFY(!book.save(folder.path(), Today, WhenChanged::Replace));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("1234\r\n5678\r\n9999\r\n"));
        file.close();

        // forget clears the saved listing this family keeps in the state.
        book.forget();
        QCOMPARE(savedTextOf(state, WinnerFamily::Pick4), QString());
    }

    // A file of more than 75 entries is refused whole: the list opens empty.
    void tooLongFileOpensEmpty()
    {
        ProgramState state;
        WinnerBook book(state, WinnerFamily::Pick3);
        QTemporaryDir folder;
        QFile file(QDir(folder.path()).filePath("Pick3.vrn"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 76 entries, one more than the list can hold.
        for (int n = 0; n < 76; ++n)
            file.write(QByteArray::number(100 + n) + "\r\n");
        file.close();
        const auto error = book.load(folder.path(), Today);
        QVERIFY(error);
        QCOMPARE(error->fileName, QString("Pick3.vrn"));
        QVERIFY(used(*book.list()).isEmpty());
        // The refused load leaves nothing unsaved.
        QVERIFY(!book.changed(Today));
    }

    // Pick 5 and Pick 6 follow the current variant; a code outside the family
    // has no game and no list, and every edit does nothing.
    void variants()
    {
        ProgramState state;
        // 99 names no Pick 5 game, so the book has neither game nor list.
        state.Pick5Game = 99;
        WinnerBook book(state, WinnerFamily::Pick5);
        QTemporaryDir folder;
        QVERIFY(!book.game());
        QVERIFY(!book.load(folder.path(), Today));
        QVERIFY(!book.list());
        // Without a list, add does nothing and returns no refusal.
        QVERIFY(!book.add("0102030405"));
        book.removeFirst();
        QCOMPARE(book.listing(Today), QString());

        // The same book follows the state's new variant without being built again.
        state.Pick5Game = 22;
        QCOMPARE(book.game()->fileName, QString("Pick537.vrn"));
        QVERIFY(!book.load(folder.path(), Today));
        QVERIFY(!book.add("0102030405"));
        // The listing is the one WinnersListing builds from the variant's game and the book's
        // list.
        QCOMPARE(book.listing(Today), WinnersListing(*findPick5Game(22), *book.list(), Today));
    }
};

QTEST_APPLESS_MAIN(TestWinnerBook)
#include "tst_winnerbook.moc"
