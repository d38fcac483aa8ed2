/*
 * Tests LoadWinners and SaveWinners, which read and write one game's history file as lines of
 * Latin-1 text in a history folder. init empties the temporary folder before every test; each test
 * then writes bytes or fills a list, runs a load and/or a save, and inspects both the file's bytes
 * and the list's slots. Both calls return an optional error holding the file name and a reason, so
 * a call negated with ! means success. Loading fills slots from items split at line ends and
 * commas, honouring quotes. Saving writes the non-empty slots 0..74, each followed by CR LF and
 * quoted where needed, and refuses text the file cannot hold. Some tests fork a child so that
 * changes to the user, the working folder or the mounts stay out of the test process.
 */
#include "state/ProgramState.h"
#include "tracker/WinnerGames.h"
#include "tracker/WinnerHistory.h"

#include <QtTest>

#include "common/FileBytes.h"
#include "common/OtherUser.h"

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Slots 0..74 as a list, trailing empty slots dropped, for readable comparisons.
QStringList used(const WinnerList &list)
{
    // Only slots 0..74 are copied, so slot 75 never shows up. Trailing empties are then dropped,
    // so a list such as {"1111","2222","","","","old5",""...} compares as six items.
    QStringList out(list.begin(), list.begin() + 75);
    while (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    return out;
}

} // namespace

class TestWinnerHistory : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString folder() const { return m_dir.path(); }
    // m_dir lives as long as the test object, so one folder serves every test and data row, and
    // init empties it each time.
    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    // QtTest calls init before every test function and data row. Hidden entries and directories
    // are removed too, so a leftover such as the Pick3.vrn directory cannot change the next
    // result.
    void init()
    {
        QVERIFY(m_dir.isValid());
        QDir d(folder());
        for (const QString &name : d.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
            QFileInfo fi(d.filePath(name));
            if (fi.isDir())
                QDir(fi.filePath()).removeRecursively();
            else
                QFile::remove(fi.filePath());
        }
    }

    void loadSplitsItems_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("items");

        QTest::newRow("0 bytes") << QByteArray() << QStringList();
        QTest::newRow("lines saved by the program") << QByteArray("123\r\n456\r\n789\r\n")
                                                    << QStringList{"123", "456", "789"};
        QTest::newRow("last line without CR LF") << QByteArray("123\r\n456")
                                                 << QStringList{"123", "456"};
        // An empty line still takes a slot, so "456" lands in slot 2 and slot 1 is left empty.
        QTest::newRow("empty line makes a gap") << QByteArray("123\r\n\r\n456\r\n")
                                                << QStringList{"123", "", "456"};
        QTest::newRow("comma splits a line") << QByteArray("12,34\r\n567\r\n")
                                             << QStringList{"12", "34", "567"};
        // LF, a lone CR and CR LF each end one line; if CR LF counted as two endings, an empty
        // item would appear between "3" and "4".
        QTest::newRow("LF and lone CR end lines") << QByteArray("1\n2\r3\r\n4")
                                                  << QStringList{"1", "2", "3", "4"};
        QTest::newRow("quotes come off, comma inside stays")
            << QByteArray("\"12,34\"\r\n\"5\"\r\n") << QStringList{"12,34", "5"};
        // The quoted "1""2" becomes 1"2, while in the unquoted 12""34 the doubled quote disappears
        // entirely, giving 1234.
        QTest::newRow("doubled quote inside quotes is one quote")
            << QByteArray("\"1\"\"2\"\r\n12\"\"34\r\n") << QStringList{"1\"2", "1234"};
        QTest::newRow("unclosed quote ends at the line end")
            << QByteArray("\"1,2\r\n3\r\n") << QStringList{"1,2", "3"};
        // Loading neither checks length nor trims spaces or tabs, and it accepts non-digits.
        QTest::newRow("long and non-digit lines unchanged")
            << QByteArray("1234567890123\r\nab c\r\n 12 \r\n\t9\r\n")
            << QStringList{"1234567890123", "ab c", " 12 ", "\t9"};
        // Each byte becomes the character with the same code, so bytes from 0x80 to 0xFF survive
        // as Latin-1 text.
        QTest::newRow("Latin-1 bytes") << QByteArray("\xe9\xff\x80\r\n")
                                       << QStringList{QString::fromLatin1("\xe9\xff\x80")};
    }

    void loadSplitsItems()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, items);
        writeBytes(path("Pick3.vrn"), bytes);
        WinnerList list;
        QVERIFY(!LoadWinners(pick3Game(), folder(), list));
        QCOMPARE(used(list), items);
        // The bytes on disk are compared with the original, so a load that rewrote or normalised
        // the file would fail here.
        QCOMPARE(readBytes(path("Pick3.vrn")), bytes); // loading never changes the file
    }

    void loadTakesAtMost75Items()
    {
        // Empty lines after the 75th item lose nothing (more items: tst_historysafety).
        QByteArray bytes;
        // Items 100..174 fill slots 0..74 exactly (slot 74 = 100 + 74). The five empty lines that
        // follow must not reach slot 75.
        for (int i = 0; i < 75; ++i)
            bytes += QByteArray::number(100 + i) + "\r\n";
        bytes += "\r\n\r\n\r\n\r\n\r\n";
        writeBytes(path("Pick3.vrn"), bytes);
        WinnerList list;
        QVERIFY(!LoadWinners(pick3Game(), folder(), list));
        QCOMPARE(list[0], QString("100"));
        QCOMPARE(list[74], QString("174"));
        QVERIFY(list[75].isEmpty());
    }

    void loadLeavesSlotsBehindTheItemsAlone()
    {
        writeBytes(path("Pick4.vrn"), "1111\r\n2222\r\n");
        WinnerList list;
        // The file has two items, so slots 0 and 1 are overwritten and slot 5 keeps "old5". Load
        // writes only as many slots as the file has items.
        list[1] = "old1";
        list[5] = "old5";
        QVERIFY(!LoadWinners(pick4Game(), folder(), list));
        QCOMPARE(used(list), (QStringList{"1111", "2222", "", "", "", "old5"}));
    }

    void missingFileIsCreatedEmpty()
    {
        WinnerList list;
        // A missing file is created with 0 bytes and loads as an empty history, not as an error.
        QVERIFY(!LoadWinners(powerGame(), folder(), list));
        QVERIFY(QFileInfo(path("Power.vrn")).isFile());
        QCOMPARE(QFileInfo(path("Power.vrn")).size(), 0);
        QVERIFY(used(list).isEmpty());
    }

    void emptyFolderIsTheCurrentFolder()
    {
        // An empty folder string means the working folder. Results are kept in bools and checked
        // only after the working folder is restored, so a failure cannot leave the process inside
        // the temporary folder.
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(folder()));
        WinnerList list;
        list[0] = "321";
        const bool saved = !SaveWinners(pick3Game(), QString(), list);
        WinnerList loaded;
        const bool loadedOk = !LoadWinners(pick3Game(), QString(), loaded);
        QDir::setCurrent(before);
        QVERIFY(saved);
        QVERIFY(loadedOk);
        QCOMPARE(readBytes(path("Pick3.vrn")), QByteArray("321\r\n"));
        QCOMPARE(used(loaded), QStringList{"321"});
    }

    void unopenableFileIsReportedAndLeavesTheList()
    {
        // A directory named Pick3.vrn cannot be opened as a file, so the load must report it. The
        // list keeps "123" and the directory is left in place.
        QVERIFY(QDir(folder()).mkdir("Pick3.vrn"));
        WinnerList list;
        list[0] = "123";
        auto error = LoadWinners(pick3Game(), folder(), list);
        QVERIFY(error.has_value());
        QCOMPARE(error->fileName, QString("Pick3.vrn"));
        QVERIFY(!error->reason.isEmpty());
        QCOMPARE(used(list), QStringList{"123"});
        QVERIFY(QFileInfo(path("Pick3.vrn")).isDir());

        // A folder that does not exist: nothing is created, nothing changes.
        error = LoadWinners(pick3Game(), path("missing"), list);
        QVERIFY(error.has_value());
        QCOMPARE(error->fileName, QString("Pick3.vrn"));
        QCOMPARE(used(list), QStringList{"123"});
        QVERIFY(!QFileInfo::exists(path("missing")));
    }

    void onlyTheChosenVariantsFile()
    {
        // Code 18 is Pick532.vrn. Loading creates that file and saving rewrites it, and no other
        // variant's file appears.
        const WinnerGame *game = findPick5Game(18);
        QVERIFY(game);
        WinnerList list;
        QVERIFY(!LoadWinners(*game, folder(), list));
        list[0] = "0102030405";
        QVERIFY(!SaveWinners(*game, folder(), list));
        QCOMPARE(QDir(folder()).entryList(QDir::Files), QStringList{"Pick532.vrn"});
    }

    void saveWritesEntriesWithCrLf()
    {
        WinnerList list;
        list[0] = "123";
        list[1] = "456";
        list[2] = "789";
        list[3] = "000";
        list[4] = "012";
        QVERIFY(!SaveWinners(pick3Game(), folder(), list));
        const QByteArray bytes = readBytes(path("Pick3.vrn"));
        // Five entries of 3 digits plus CR LF give 5 × 5 = 25 bytes.
        QCOMPARE(bytes.size(), 25);
        QCOMPARE(bytes, QByteArray("123\r\n456\r\n789\r\n000\r\n012\r\n"));

        // An empty list replaces the file by one of 0 bytes.
        QVERIFY(!SaveWinners(pick3Game(), folder(), WinnerList{}));
        QVERIFY(QFileInfo::exists(path("Pick3.vrn")));
        QCOMPARE(readBytes(path("Pick3.vrn")), QByteArray());
    }

    void saveKeepsEntriesBehindAGap()
    {
        // Loading gives "123", "" and "456"; saving skips the empty slot, so the gap is closed on
        // disk.
        writeBytes(path("Pick3.vrn"), "123\r\n\r\n456\r\n");
        WinnerList list;
        QVERIFY(!LoadWinners(pick3Game(), folder(), list));
        QVERIFY(!SaveWinners(pick3Game(), folder(), list));
        QCOMPARE(readBytes(path("Pick3.vrn")), QByteArray("123\r\n456\r\n"));
    }

    void saveNeverWritesSlot75()
    {
        WinnerList list;
        // Slots 0..75 hold 100..175. Only 75 lines are written, ending at 174, so slot 75's "175"
        // is never saved.
        for (int i = 0; i < 76; ++i)
            list[size_t(i)] = QString::number(100 + i);
        QVERIFY(!SaveWinners(pick3Game(), folder(), list));
        const QByteArray bytes = readBytes(path("Pick3.vrn"));
        QCOMPARE(bytes.count("\r\n"), 75);
        QVERIFY(bytes.endsWith("174\r\n"));
        QVERIFY(!bytes.contains("175"));
    }

    void saveThenLoadGivesTheSameSlots()
    {
        // Code 13 is Pick649.vrn. Each entry is "0102030405" plus i in two digits, so slot 0 is
        // "010203040500", and its 12 digits plus CR LF are the 14 bytes checked at the end.
        const WinnerGame &game = *findPick6Game(13);
        WinnerList saved;
        for (int i = 0; i < 75; ++i)
            saved[size_t(i)] = QStringLiteral("0102030405") + QString::asprintf("%02d", i);
        saved[3] = QString::fromLatin1("\xe9t\xe9 9"); // any Latin-1 text comes back as it was
        QVERIFY(!SaveWinners(game, folder(), saved));
        WinnerList loaded;
        QVERIFY(!LoadWinners(game, folder(), loaded));
        QCOMPARE(used(loaded), used(saved));
        QVERIFY(loaded[75].isEmpty());
        QCOMPARE(readBytes(path("Pick649.vrn")).mid(0, 14), QByteArray("010203040500\r\n"));
    }

    void entriesWithCommaOrQuoteComeBackWhole()
    {
        // Text the entry box let through (a refused Add, then Remove First) may hold
        // a comma or a quote; saving and loading must not split or change it.
        WinnerList saved;
        saved[0] = "123";
        saved[1] = "1,2";
        saved[2] = "4\"5";
        saved[3] = "\"";
        saved[4] = "789";
        QVERIFY(!SaveWinners(pick3Game(), folder(), saved));
        // "1,2" is quoted, 4"5 becomes "4""5", and a lone quote becomes """" (the quote doubled
        // inside quotes). Entries without a comma or a quote are written bare.
        QCOMPARE(readBytes(path("Pick3.vrn")),
                 QByteArray("123\r\n\"1,2\"\r\n\"4\"\"5\"\r\n\"\"\"\"\r\n789\r\n"));
        WinnerList loaded;
        QVERIFY(!LoadWinners(pick3Game(), folder(), loaded));
        QCOMPARE(used(loaded), used(saved));
    }

    void failedSaveIsReportedAndChangesNothing()
    {
        // A directory at the file's path: the write fails even for root.
        QVERIFY(QDir(folder()).mkpath("Pick4.vrn/inside"));
        WinnerList list;
        list[0] = "1234";
        const auto error = SaveWinners(pick4Game(), folder(), list);
        QVERIFY(error.has_value());
        QCOMPARE(error->fileName, QString("Pick4.vrn"));
        QVERIFY(!error->reason.isEmpty());
        QVERIFY(QFileInfo(path("Pick4.vrn/inside")).isDir());
        // No half-written or temporary file is left beside it.
        QCOMPARE(QDir(folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"Pick4.vrn"});
    }

    // A history folder that cannot be used is named as the folder, with what to do
    // about it, in a load's and a save's reason alike: the file is not blamed. Run in
    // a process of its own, which may change its folder and its user.
    void folderAtFaultIsNamed_data()
    {
        QTest::addColumn<QString>("fault");
        // The missing case never creates draws. The start-folder case creates it, enters it and
        // removes it inside the child. The cannot-be-entered case creates it with its x permission
        // then removed.
        QTest::newRow("missing") << "missing";
        QTest::newRow("the start folder removed before the start") << "start folder removed";
        QTest::newRow("a folder that cannot be entered") << "cannot be entered";
    }
    void folderAtFaultIsNamed()
    {
        QFETCH(QString, fault);
        // The user and makeFolderFor come from OtherUser.h. Only the cannot-be-entered case uses
        // them: to own the top folder in the parent, and in the child to become that user.
        const Unprivileged user;
        std::optional<QTemporaryDir> top;
        if (fault == "cannot be entered") {
            makeFolderFor(user, top);
            if (!top)
                QSKIP("Neither the temporary folder nor the build folder can be entered by the user "
                      "the test runs as here.");
            QVERIFY(user.own(top->path()));
        } else {
            top.emplace();
        }
        // draws is never created by the parent; only the child makes it, for the two cases that
        // need it.
        const QString folder = QDir(top->path()).filePath("draws");
        const QByteArray path = QFile::encodeName(folder);
        // The same text is expected from both the load and the save. The removed start folder is
        // reported as not existing, just like the missing one.
        const QString expected = fault == "cannot be entered"
            ? QStringLiteral("Its folder \"%1\" cannot be entered: Permission denied. The folder's owner can let "
                             "you in (its x permission), or start Varnel 96 in a folder of your own.")
                  .arg(folder)
            : QStringLiteral("Its folder \"%1\" does not exist. Make it again, or start Varnel 96 in a folder that "
                             "exists.")
                  .arg(folder);

        // The pipe carries the child's two reasons back to the parent. Forking keeps the chdir,
        // rmdir and change of user out of the test process.
        int out[2];
        QCOMPARE(::pipe(out), 0);
        const pid_t pid = ::fork();
        if (pid == 0) {
            HistoryFolder history(folder);
            if (fault == "start folder removed") {
                // The child creates draws, makes it the working folder and removes it, so
                // HistoryFolder::current() refers to a folder that no longer exists. Exit code 2
                // marks a failed setup.
                if (::mkdir(path.constData(), 0700) != 0 || ::chdir(path.constData()) != 0 || ::rmdir(path.constData()) != 0)
                    ::_exit(2);
                history = HistoryFolder::current();
            } else if (fault == "cannot be entered") {
                // Held open while it may be entered, as at start-up; then closed to its user.
                if (!user.become() || ::mkdir(path.constData(), 0700) != 0 || history.descriptor() < 0
                    || ::chmod(path.constData(), 0600) != 0)
                    ::_exit(2);
            }
            WinnerList list;
            const auto load = LoadWinners(pick3Game(), history, list);
            // The slot is filled so the save has an entry to write even though the load failed.
            list[0] = "123";
            const auto save = SaveWinners(pick3Game(), history, list);
            ::chmod(path.constData(), 0700);
            // A successful call is written as <loaded> or <saved>, which cannot match expected.
            // The child exits with 0 only when the whole message was written, and with 3
            // otherwise.
            const QByteArray said = (load ? load->reason : QString("<loaded>")).toUtf8() + '\n'
                + (save ? save->reason : QString("<saved>")).toUtf8();
            ::_exit(::write(out[1], said.constData(), size_t(said.size())) == said.size() ? 0 : 3);
        }
        ::close(out[1]);
        // The parent has closed its write end, so read returns 0 once the child exits, which ends
        // the loop.
        QByteArray said;
        char buffer[4096];
        for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
            said.append(buffer, n);
        ::close(out[0]);
        int status = 0;
        QCOMPARE(::waitpid(pid, &status, 0), pid);
        // A non-zero status means the child's setup failed (2) or its write was short (3).
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
        // Splitting on '\n' yields exactly two parts, the load's reason and then the save's, as
        // long as neither reason contains a line feed.
        QCOMPARE(QString::fromUtf8(said).split('\n'), (QStringList{expected, expected}));
    }

    // Where there is no /proc (a container, a chroot), a folder renamed while the
    // program runs is still followed: files are reached from the folder's
    // descriptor, never through /proc. Run in a child with /proc hidden from it.
    void renamedFolderIsFollowedWithoutProc()
    {
        if (::geteuid() != 0)
            QSKIP("Only root may hide /proc from a process of its own (a mount namespace of its own).");
        QTemporaryDir top;
        QVERIFY(top.isValid());
        const QByteArray folder = QFile::encodeName(top.path()) + "/draws";
        const QByteArray renamed = QFile::encodeName(top.path()) + "/renamed";
        QCOMPARE(::mkdir(folder.constData(), 0755), 0);
        writeBytes(QFile::decodeName(folder) + "/Pick3.vrn", "123\r\n");
        const pid_t pid = ::fork();
        if (pid == 0) {
            // The child makes a mount namespace of its own, marks every mount private so the
            // unmount does not spread outside it, and detaches /proc. If /proc/self/fd can still
            // be reached, it exits with 77 and the parent skips the test.
            if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
                || ::umount2("/proc", MNT_DETACH) != 0 || ::access("/proc/self/fd", F_OK) == 0)
                ::_exit(77);
            // The folder is opened by path before the rename. After the rename only this
            // HistoryFolder can still reach it.
            const HistoryFolder history = HistoryFolder::fromBytes(folder);
            WinnerList list;
            // The same seen object is passed to the load and to the save of the same file.
            HistoryFileSeen seen;
            if (LoadWinners(pick3Game(), history, list, &seen) || list[0] != "123")
                ::_exit(1);
            // The folder is renamed between the load and the save, so the path used at start no
            // longer exists. Exit codes 1, 2 and 3 mark a failed load, rename or save.
            if (::rename(folder.constData(), renamed.constData()) != 0)
                ::_exit(2);
            list[1] = "456";
            ::_exit(SaveWinners(pick3Game(), history, list, &seen) ? 3 : 0);
        }
        int status = 0;
        QCOMPARE(::waitpid(pid, &status, 0), pid);
        QVERIFY(WIFEXITED(status));
        if (WEXITSTATUS(status) == 77)
            QSKIP("No mount namespace of its own can be made here to hide /proc.");
        QCOMPARE(WEXITSTATUS(status), 0);
        // Both entries are in the file under the new name, so the save followed the folder.
        QCOMPARE(readBytes(QFile::decodeName(renamed) + "/Pick3.vrn"), QByteArray("123\r\n456\r\n"));
    }

    void entryTheFileCannotHoldIsRefusedAndTheOldFileKept_data()
    {
        QTest::addColumn<QString>("entry");
        // The euro sign has no Latin-1 byte. A line feed or a carriage return would split the
        // entry into two lines when it is read back.
        QTest::newRow("outside Latin-1") << QString::fromUtf8("1\u20ac2"); // no byte can hold it
        QTest::newRow("line feed") << QString("1\n2");  // would read back as two entries
        QTest::newRow("carriage return") << QString("1\r2");
    }

    void entryTheFileCannotHoldIsRefusedAndTheOldFileKept()
    {
        QFETCH(QString, entry);
        // The old file holds "123". Slot 0's valid "456" must not be written either: the refused
        // entry stops the whole save, and its reason quotes that entry.
        writeBytes(path("Pick3.vrn"), "123\r\n");
        WinnerList list;
        list[0] = "456";
        list[1] = entry;
        const auto error = SaveWinners(pick3Game(), folder(), list);
        QVERIFY(error.has_value());
        QCOMPARE(error->fileName, QString("Pick3.vrn"));
        QVERIFY(error->reason.contains(entry));
        QCOMPARE(readBytes(path("Pick3.vrn")), QByteArray("123\r\n"));
    }
};

QTEST_GUILESS_MAIN(TestWinnerHistory)
#include "tst_winnerhistory.moc"
