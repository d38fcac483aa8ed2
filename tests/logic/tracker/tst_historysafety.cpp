// The history files hold draws a user cannot get back: no full disk, read-only file,
// crash or strange thing at the file's path may lose one, and the caller always hears
// of a failure.

#include "state/ProgramState.h"
#include "tracker/WinnerGames.h"
#include "tracker/WinnerHistory.h"

#include <QtTest>

#include "common/FileBytes.h"

#include <csignal>
#include <cstring>
#include <ctime>

#include <fcntl.h>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

WinnerList listOf(int count, int first)
{
    WinnerList list;
    for (int i = 0; i < count; ++i)
        list[size_t(i)] = QString::number(first + i).rightJustified(3, u'0');
    return list;
}

mode_t modeOf(const QString &path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode : 0;
}

// Ends the test process when a call blocks instead of returning (a pipe opened for
// reading waits for a writer for ever).
struct HangGuard {
    HangGuard() { ::alarm(20); }
    ~HangGuard() { ::alarm(0); }
};

// Runs `work` in a child process and returns its exit code (-signal when killed).
template<typename Work>
int inChild(Work work)
{
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(work());
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

} // namespace

class TestHistorySafety : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString folder() const { return m_dir.path(); }
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QString pick3Path() const { return path(pick3Game().fileName); }

    // Sets the last-modified time of the entry `name` (not of what a link names) back.
    bool backdate(const QString &name, int seconds) const
    {
        const struct timespec times[2] = {{0, UTIME_OMIT}, {::time(nullptr) - seconds, 0}};
        return ::utimensat(AT_FDCWD, QFile::encodeName(path(name)).constData(), times, AT_SYMLINK_NOFOLLOW) == 0;
    }

    // Whether the folder's file system makes files without a name (O_TMPFILE).
    bool unnamedFilesWork() const
    {
        const int fd = ::open(QFile::encodeName(folder()).constData(), O_TMPFILE | O_WRONLY, 0600);
        if (fd < 0)
            return false;
        ::close(fd);
        return true;
    }

    // Everything in the folder but the names given: leftovers of a save.
    QStringList othersThan(const QStringList &names) const
    {
        QStringList others;
        for (const QString &name : QDir(folder()).entryList(
                 QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
            if (!names.contains(name))
                others << name;
        }
        return others;
    }

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        QDir d(folder());
        for (const QString &name :
             d.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
            const QString p = d.filePath(name);
            ::chmod(QFile::encodeName(p).constData(), 0700);
            if (QFileInfo(p).isDir() && !QFileInfo(p).isSymLink())
                QDir(p).removeRecursively();
            else
                QFile::remove(p);
        }
    }

    void fullDiskFailsAndKeepsTheOldFile()
    {
        // The disk is "full" after 200 bytes: the child's writes past that fail (EFBIG).
        const QByteArray old = "100\r\n101\r\n102\r\n103\r\n104\r\n105\r\n106\r\n107\r\n108\r\n109\r\n";
        writeBytes(pick3Path(), old);
        int fds[2];
        QCOMPARE(::pipe(fds), 0);
        const int code = inChild([&] {
            ::close(fds[0]);
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{200, 200};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                return 3;
            const auto error = SaveWinners(pick3Game(), folder(), listOf(75, 200));
            if (!error)
                return 1;
            const QByteArray text = (error->fileName + u'|' + error->reason).toUtf8();
            return ::write(fds[1], text.constData(), size_t(text.size())) == text.size() ? 0 : 2;
        });
        ::close(fds[1]);
        QFile report;
        QVERIFY(report.open(fds[0], QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
        const QString said = QString::fromUtf8(report.readAll());
        QCOMPARE(code, 0); // 1: the save said it was done
        QCOMPARE(said.section(u'|', 0, 0), QString("Pick3.vrn"));
        QVERIFY2(said.contains(qt_error_string(EFBIG)), qPrintable(said));
        QCOMPARE(readBytes(pick3Path()), old);
        QCOMPARE(othersThan({"Pick3.vrn"}), QStringList());
    }

    void fileSizeLimitFailsTheSaveInsteadOfEndingTheProgram()
    {
        // Started under "ulimit -f 1" with the signal's default handling: the program's
        // start-up lets the 1,050-byte save fail (EFBIG) and say so; the process lives on.
        const QByteArray old = "010203040506\r\n";
        writeBytes(path(powerGame().fileName), old);
        WinnerList list;
        for (int i = 0; i < 75; ++i)
            list[size_t(i)] = QString::number(100000000000LL + i);
        const int code = inChild([&] {
            std::signal(SIGXFSZ, SIG_DFL);
            const rlimit limit{1024, 1024};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                return 3;
            ignoreFileSizeSignal();
            const auto error = SaveWinners(powerGame(), folder(), list);
            if (!error)
                return 1;
            return error->reason.contains(qt_error_string(EFBIG)) ? 0 : 2;
        });
        QCOMPARE(code, 0); // -SIGXFSZ: the save ended the program
        QCOMPARE(readBytes(path(powerGame().fileName)), old);
        QCOMPARE(othersThan({"Power.vrn"}), QStringList());
    }

    void readOnlyFileIsNotReplaced()
    {
        // Also when the test runs as root, whom the system lets write anyway.
        writeBytes(pick3Path(), "123\r\n");
        QCOMPARE(::chmod(QFile::encodeName(pick3Path()).constData(), 0444), 0);
        const auto error = SaveWinners(pick3Game(), folder(), listOf(5, 400));
        QVERIFY(error.has_value());
        QCOMPARE(error->fileName, QString("Pick3.vrn"));
        QVERIFY2(error->reason.contains("read-only"), qPrintable(error->reason));
        QCOMPARE(readBytes(pick3Path()), QByteArray("123\r\n"));
        QCOMPARE(modeOf(pick3Path()) & 07777, mode_t(0444));
        QCOMPARE(othersThan({"Pick3.vrn"}), QStringList());

        // Loading it is fine.
        WinnerList list;
        QVERIFY(!LoadWinners(pick3Game(), folder(), list));
        QCOMPARE(list[0], QString("123"));
    }

    void strangePathIsReportedAndNeverReplaced_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reasonHolds");
        QTest::newRow("named pipe") << "pipe" << "named pipe";
        QTest::newRow("socket") << "socket" << "socket";
        QTest::newRow("folder") << "folder" << "folder";
        // A link to nothing is named as the user finds it: a full target as the link
        // holds it, a relative one from the folder's path ("%F").
        QTest::newRow("link to nothing") << "dangling link"
                                         << "It is a link to \"%F/elsewhere/Drawn.txt\", which does not exist.";
        QTest::newRow("relative link to nothing")
            << "dangling relative link" << "It is a link to \"%F/old-Pick3.vrn\", which does not exist.";
        QTest::newRow("relative link up to nothing")
            << "dangling link up" << "It is a link to \"%F/../backup/Pick3.vrn\", which does not exist.";
        QTest::newRow("link to itself") << "link loop" << qt_error_string(ELOOP);
        QTest::newRow("2 MiB file") << "large file" << "too large";
        QTest::newRow("unreadable file") << "unreadable" << qt_error_string(EACCES);
    }

    void strangePathIsReportedAndNeverReplaced()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reasonHolds);
        reasonHolds.replace("%F", QFileInfo(folder()).canonicalFilePath());
        const QByteArray native = QFile::encodeName(pick3Path());
        QByteArray bytes; // what a file at the path holds
        if (kind == "pipe") {
            QCOMPARE(::mkfifo(native.constData(), 0644), 0);
        } else if (kind == "socket") {
            const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            if (size_t(native.size()) >= sizeof address.sun_path)
                QSKIP("The temporary folder's path is too long for a socket.");
            std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
            QCOMPARE(::bind(s, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
            ::close(s);
        } else if (kind == "folder") {
            QVERIFY(QDir(folder()).mkdir("Pick3.vrn"));
        } else if (kind == "dangling link") {
            QVERIFY(QFile::link(path("elsewhere/Drawn.txt"), pick3Path()));
            QVERIFY(QDir(folder()).mkdir("elsewhere"));
        } else if (kind == "dangling relative link") {
            QVERIFY(QFile::link("old-Pick3.vrn", pick3Path()));
        } else if (kind == "dangling link up") {
            QVERIFY(QFile::link("../backup/Pick3.vrn", pick3Path()));
        } else if (kind == "link loop") {
            QVERIFY(QFile::link(pick3Path(), pick3Path()));
        } else if (kind == "large file") {
            bytes = QByteArray(2 * 1024 * 1024 - 5, '1') + "\r\n123";
            writeBytes(pick3Path(), bytes);
        } else if (kind == "unreadable") {
            if (::geteuid() == 0)
                QSKIP("Root reads a file whatever its mode; the folder, the link loop and "
                      "the large file are the files root cannot read here.");
            bytes = "123\r\n456\r\n";
            writeBytes(pick3Path(), bytes);
            QCOMPARE(::chmod(native.constData(), 0200), 0);
        }
        const mode_t before = modeOf(pick3Path());

        WinnerList list;
        list[0] = "999";
        std::optional<HistoryFileError> error;
        {
            HangGuard guard;
            error = LoadWinners(pick3Game(), folder(), list);
        }
        QVERIFY(error.has_value());
        QCOMPARE(error->fileName, QString("Pick3.vrn"));
        QVERIFY2(error->reason.contains(reasonHolds), qPrintable(error->reason));
        QCOMPARE(list, WinnerList{{"999"}}); // nothing loaded

        // The next save is refused too, so nothing behind the failure is overwritten.
        {
            HangGuard guard;
            error = SaveWinners(pick3Game(), folder(), listOf(3, 100));
        }
        QVERIFY(error.has_value());
        QCOMPARE(error->fileName, QString("Pick3.vrn"));
        QVERIFY2(error->reason.contains(reasonHolds), qPrintable(error->reason));

        QCOMPARE(modeOf(pick3Path()), before);
        if (!bytes.isEmpty()) {
            ::chmod(native.constData(), 0600);
            QCOMPARE(readBytes(pick3Path()), bytes);
        }
        // No file is made behind the link, and no temporary file is left.
        QVERIFY(!QFileInfo::exists(path("elsewhere/Drawn.txt")));
        QCOMPARE(othersThan({"Pick3.vrn", "elsewhere"}), QStringList());
    }

    void moreThan75EntriesAreNeverCut_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("taken");
        QByteArray lines75;
        for (int i = 0; i < 75; ++i)
            lines75 += QByteArray::number(100 + i) + "\r\n";
        QTest::newRow("76 lines") << lines75 + "999\r\n" << false;
        QByteArray lines200;
        for (int i = 0; i < 200; ++i)
            lines200 += QByteArray::number(100 + i) + "\r\n";
        QTest::newRow("200 lines") << lines200 << false;
        QTest::newRow("76th after empty lines, no line end") << lines75 + "\r\n\n999" << false;
        QTest::newRow("76th by a comma") << lines75.chopped(2) + ",999\r\n" << false;
        QTest::newRow("75 lines, then empty lines") << lines75 + "\r\n\r\n\n" << true;
    }

    void moreThan75EntriesAreNeverCut()
    {
        // The newest draws are at the end: a load of the first 75 and a save would drop
        // them unseen. Such a file is reported and kept until it is fixed by hand.
        QFETCH(QByteArray, bytes);
        QFETCH(bool, taken);
        writeBytes(pick3Path(), bytes);
        WinnerList list;
        HistoryFileSeen seen;
        auto error = LoadWinners(pick3Game(), folder(), list, &seen);
        if (taken) {
            QVERIFY(!error);
            QCOMPARE(list[74], QString("174"));
            QVERIFY(seen.known);
            return;
        }
        QVERIFY(error.has_value());
        QCOMPARE(error->fileName, QString("Pick3.vrn"));
        QCOMPARE(error->reason, QString("It holds more than 75 entries, and the Tracker keeps at most 75: "
                                        "the entries after the 75th would be lost."));
        QCOMPARE(list, WinnerList{});
        QVERIFY(!seen.known);

        error = SaveWinners(pick3Game(), folder(), listOf(75, 100));
        QVERIFY(error.has_value());
        QVERIFY2(error->reason.contains("more than 75 entries"), qPrintable(error->reason));
        QVERIFY2(error->reason.contains("repaired by hand"), qPrintable(error->reason));
        QCOMPARE(readBytes(pick3Path()), bytes);
        QCOMPARE(othersThan({"Pick3.vrn"}), QStringList());
    }

    void fileChangedSinceItWasReadIsNotReplacedUnasked_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<bool>("refused");
        QTest::newRow("another tracker saved") << "second tracker" << true;
        QTest::newRow("another program appended") << "append" << true;
        QTest::newRow("rewritten with the same bytes") << "same bytes" << false;
        QTest::newRow("already holds the new draws") << "new bytes" << false;
        QTest::newRow("removed") << "remove" << false;
        QTest::newRow("was missing, now written") << "created" << true;
    }

    void fileChangedSinceItWasReadIsNotReplacedUnasked()
    {
        QFETCH(QString, meanwhile);
        QFETCH(bool, refused);
        if (meanwhile != "created")
            writeBytes(pick3Path(), "111\r\n");
        // Two trackers (two copies of the program in one folder) read the file.
        WinnerList first, second;
        HistoryFileSeen firstSeen, secondSeen;
        QVERIFY(!LoadWinners(pick3Game(), folder(), first, &firstSeen));
        QVERIFY(!LoadWinners(pick3Game(), folder(), second, &secondSeen));
        first[1] = "222";
        second[1] = "333";
        QByteArray mine;
        QVERIFY(!WinnerFileBytes(second, mine));

        if (meanwhile == "second tracker" || meanwhile == "created") {
            QVERIFY(!SaveWinners(pick3Game(), folder(), first, &firstSeen));
            QCOMPARE(firstSeen.bytes, readBytes(pick3Path()));
        } else if (meanwhile == "append") {
            QFile f(pick3Path());
            QVERIFY(f.open(QIODevice::Append));
            f.write("444\r\n");
        } else if (meanwhile == "same bytes") {
            writeBytes(pick3Path(), "111\r\n");
        } else if (meanwhile == "new bytes") {
            writeBytes(pick3Path(), mine);
        } else if (meanwhile == "remove") {
            QVERIFY(QFile::remove(pick3Path()));
        }
        const QByteArray before = readBytes(pick3Path());

        auto error = SaveWinners(pick3Game(), folder(), second, &secondSeen);
        QCOMPARE(error.has_value(), refused);
        if (refused) {
            QVERIFY(error->changedOnDisk);
            QCOMPARE(error->fileName, QString("Pick3.vrn"));
            QCOMPARE(readBytes(pick3Path()), before);
            QCOMPARE(othersThan({"Pick3.vrn"}), QStringList());
            // Told to, the save replaces it.
            error = SaveWinners(pick3Game(), folder(), second, &secondSeen, WhenChanged::Replace);
            QVERIFY(!error);
        }
        QCOMPARE(readBytes(pick3Path()), mine);
        QCOMPARE(secondSeen.bytes, mine);
        // What it wrote is what it knows now: the next save goes through.
        second[2] = "555";
        QVERIFY(!SaveWinners(pick3Game(), folder(), second, &secondSeen));
    }

    // A save that was told nothing was read (the load failed) never replaces draws
    // in the file, also when told to replace a changed file: nobody has seen them.
    // A file with no draw, or already holding the new bytes, or none at all loses
    // nothing and is written.
    void drawsNeverReadAreNeverReplaced_data()
    {
        QTest::addColumn<QByteArray>("inFile");
        QTest::addColumn<bool>("refused");
        QTest::newRow("draws") << QByteArray("111\r\n222\r\n") << true;
        QTest::newRow("one draw after blank lines") << QByteArray("\r\n\r\n111\r\n") << true;
        QTest::newRow("blank lines only") << QByteArray("\r\n\r\n") << false;
        QTest::newRow("empty") << QByteArray("") << false;
        QTest::newRow("the new draws already") << QByteArray("456\r\n") << false;
        QTest::newRow("missing") << QByteArray("<missing>") << false;
    }
    void drawsNeverReadAreNeverReplaced()
    {
        QFETCH(QByteArray, inFile);
        QFETCH(bool, refused);
        if (inFile != "<missing>")
            writeBytes(pick3Path(), inFile);
        WinnerList list;
        list[0] = "456";
        for (WhenChanged when : {WhenChanged::Refuse, WhenChanged::Replace}) {
            HistoryFileSeen nothingRead;
            const auto error = SaveWinners(pick3Game(), folder(), list, &nothingRead, when);
            QCOMPARE(error.has_value(), refused);
            if (!refused) {
                QCOMPARE(readBytes(pick3Path()), QByteArray("456\r\n"));
                QVERIFY(nothingRead.known);
                return;
            }
            QVERIFY(error->unread);
            QVERIFY(!error->changedOnDisk);
            QVERIFY(!error->written);
            QCOMPARE(error->reason, QString("It holds draws that the Tracker has not read, and they are not replaced."));
            QCOMPARE(readBytes(pick3Path()), inFile);
            QCOMPARE(othersThan({"Pick3.vrn"}), QStringList());
        }
    }

    void successfulSaveRemovesOldCopiesOfItsFile()
    {
        // Copies crashed saves left: only the same file's, older than a minute, go.
        const QStringList oldOnes = {"Pick3.vrn.saving-abc123", "Pick3.vrn.saving-zz00zz"};
        const QStringList kept = {"Pick3.vrn.saving-new123",  // younger: maybe a save under way
                                  "Pick4.vrn.saving-abc123",  // another file's
                                  "Pick3.vrn.saving-abc",     // not such a copy
                                  "Pick3.vrn.saving-ABC123",  // not such a copy
                                  "Pick3.vrn.saving-abc1234", // not such a copy
                                  "notes.txt"};
        for (const QString &name : oldOnes + kept)
            writeBytes(path(name), "123\r\n");
        QVERIFY(QDir(folder()).mkdir("Pick3.vrn.saving-dir000"));
        QVERIFY(QFile::link("notes.txt", path("Pick3.vrn.saving-lnk000")));
        for (const QString &name : oldOnes + kept + QStringList{"Pick3.vrn.saving-dir000", "Pick3.vrn.saving-lnk000"})
            if (name != "Pick3.vrn.saving-new123")
                QVERIFY(backdate(name, 120));

        // A failed save removes nothing.
        QCOMPARE(::chmod(QFile::encodeName(folder()).constData(), 0500), 0);
        if (::geteuid() != 0)
            QVERIFY(SaveWinners(pick3Game(), folder(), listOf(3, 100)).has_value());
        QCOMPARE(::chmod(QFile::encodeName(folder()).constData(), 0700), 0);
        QVERIFY(QFileInfo::exists(path(oldOnes[0])));

        QVERIFY(!SaveWinners(pick3Game(), folder(), listOf(3, 100)));
        QCOMPARE(readBytes(pick3Path()), QByteArray("100\r\n101\r\n102\r\n"));
        QStringList left = othersThan({"Pick3.vrn"});
        left.sort();
        QStringList expected = kept + QStringList{"Pick3.vrn.saving-dir000", "Pick3.vrn.saving-lnk000"};
        expected.sort();
        QCOMPARE(left, expected);
    }

    void linkedFileIsReadAndReplacedBehindTheLink()
    {
        // A user may keep the file elsewhere and link to it: the link stays, the file
        // it names gets the new draws and keeps its permissions.
        QVERIFY(QDir(folder()).mkdir("kept"));
        const QString target = path("kept/Pick3.vrn");
        writeBytes(target, "123\r\n");
        QCOMPARE(::chmod(QFile::encodeName(target).constData(), 0640), 0);
        QVERIFY(QFile::link("kept/Pick3.vrn", pick3Path()));

        WinnerList list;
        QVERIFY(!LoadWinners(pick3Game(), folder(), list));
        QCOMPARE(list[0], QString("123"));
        list[1] = "456";
        QVERIFY(!SaveWinners(pick3Game(), folder(), list));

        QVERIFY(QFileInfo(pick3Path()).isSymLink());
        QCOMPARE(readBytes(target), QByteArray("123\r\n456\r\n"));
        QCOMPARE(modeOf(target) & 07777, mode_t(0640));
        QCOMPARE(QDir(path("kept")).entryList(QDir::Files | QDir::Hidden), QStringList{"Pick3.vrn"});
    }

    void killedSaveLeavesTheOldOrTheNewBytes()
    {
        // A child saves two lists in turn until it is killed at a random moment; the
        // file always holds one of them whole.
        const WinnerList lists[2] = {listOf(75, 100), listOf(40, 500)};
        QByteArray bytes[2];
        QVERIFY(!WinnerFileBytes(lists[0], bytes[0]));
        QVERIFY(!WinnerFileBytes(lists[1], bytes[1]));
        // Kills fall anywhere in a save: the waits span a few saves' time on this disk.
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < 3; ++i)
            QVERIFY(!SaveWinners(pick3Game(), folder(), lists[0]));
        const int span = int(qMax<qint64>(3000, timer.nsecsElapsed() / 1000)); // microseconds

        const quint32 seed = QRandomGenerator::global()->generate();
        QRandomGenerator random(seed);
        int changes = 0;
        QByteArray last = bytes[0];
        for (int round = 0; round < 60; ++round) {
            // The child tells of each save it finished; the kill comes after 0, 1 or 2
            // of them, somewhere in the saves that follow.
            int fds[2];
            QCOMPARE(::pipe(fds), 0);
            const pid_t pid = ::fork();
            if (pid == 0) {
                ::close(fds[0]);
                for (int i = 1;; ++i) {
                    SaveWinners(pick3Game(), folder(), lists[i % 2]);
                    if (::write(fds[1], "s", 1) != 1)
                        ::_exit(1);
                }
            }
            ::close(fds[1]);
            QVERIFY(pid > 0);
            char done = 0;
            bool told = true;
            for (int saves = round % 3; saves > 0 && told; --saves)
                told = ::read(fds[0], &done, 1) == 1;
            ::usleep(useconds_t(random.bounded(span)));
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
            ::close(fds[0]);
            QVERIFY(told);
            const QByteArray now = readBytes(pick3Path());
            QVERIFY2(now == bytes[0] || now == bytes[1],
                     qPrintable(QString("round %1 (seed %2): %3 bytes").arg(round).arg(seed).arg(now.size())));
            changes += now != last;
            last = now;
        }
        QVERIFY(changes > 0);
        // A save killed before its rename may leave its copy, recognisable by name;
        // where the file system has files without a name, only a complete one.
        const QStringList left = othersThan({"Pick3.vrn"});
        for (const QString &name : left) {
            QVERIFY2(QRegularExpression("^Pick3\\.vrn\\.saving-[a-z0-9]{6}$").match(name).hasMatch(),
                     qPrintable(name));
            if (unnamedFilesWork()) {
                const QByteArray copy = readBytes(path(name));
                QVERIFY2(copy == bytes[0] || copy == bytes[1],
                         qPrintable(QString("%1 of %2 copies left (seed %3): %4 holds %5 bytes")
                                        .arg(left.indexOf(name) + 1)
                                        .arg(left.size())
                                        .arg(seed)
                                        .arg(name)
                                        .arg(copy.size())));
            }
        }
        qInfo("%lld copies left by %d killed saves", qlonglong(left.size()), 60);

        // Once they are older than a minute, the next save removes them all.
        for (const QString &name : left)
            QVERIFY(backdate(name, 61));
        QVERIFY(!SaveWinners(pick3Game(), folder(), lists[0]));
        QCOMPARE(othersThan({"Pick3.vrn"}), QStringList());
    }

    void longQuotedEntrySavesAndComesBack()
    {
        // Quoting doubles every quote; it takes time linear in the entry's length.
        WinnerList list;
        list[0] = QString(500'000, u'"');
        list[1] = "123";
        QVERIFY(!SaveWinners(pick3Game(), folder(), list));
        QCOMPARE(QFileInfo(pick3Path()).size(), 1'000'002 + 2 + 5);
        WinnerList loaded;
        QVERIFY(!LoadWinners(pick3Game(), folder(), loaded));
        QCOMPARE(loaded, list);

        // A list whose file would be larger than a history file can be is refused.
        const QByteArray before = readBytes(pick3Path());
        list[2] = QString(600'000, u'"');
        const auto error = SaveWinners(pick3Game(), folder(), list);
        QVERIFY(error.has_value());
        QVERIFY2(error->reason.contains("too long"), qPrintable(error->reason));
        QCOMPARE(readBytes(pick3Path()), before);
    }
};

QTEST_GUILESS_MAIN(TestHistorySafety)
#include "tst_historysafety.moc"
