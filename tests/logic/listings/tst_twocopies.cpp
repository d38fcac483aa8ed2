// Two copies of the program on one history folder: a save of one never silently
// drops the other's draws, a load never sees the other's save half done, and a
// copy that keeps the folder locked makes a load or save fail, never hang.

#include "listings/WinnerBook.h"
#include "state/ProgramState.h"
#include "tracker/WinnerGames.h"
#include "tracker/HistoryLock.h"
#include "tracker/WinnerHistory.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "common/FileBytes.h"
#include "common/OtherCopy.h"
#include "common/OtherUser.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QDate Today(2024, 3, 9);

QStringList draws(const QByteArray &bytes)
{
    WinnerList list;
    ReadWinnerItems(bytes, list);
    QStringList out;
    for (const QString &entry : list)
        if (!entry.isEmpty())
            out << entry;
    return out;
}

bool writeByte(int fd, char c)
{
    for (;;) {
        const ssize_t n = ::write(fd, &c, 1);
        if (n == 1)
            return true;
        if (n < 0 && errno == EINTR)
            continue;
        return false;
    }
}

// The next byte from `fd`; 0 at its end.
char readByte(int fd)
{
    char c = 0;
    for (;;) {
        const ssize_t n = ::read(fd, &c, 1);
        if (n == 1)
            return c;
        if (n < 0 && errno == EINTR)
            continue;
        return 0;
    }
}

// A copy of the program in a process of its own, driven through two pipes.
struct Copy {
    pid_t pid = -1;
    int toCopy = -1;   // commands
    int fromCopy = -1; // answers

    template<typename Work>
    static Copy start(Work work)
    {
        int commands[2], answers[2];
        if (::pipe(commands) != 0 || ::pipe(answers) != 0)
            return {};
        Copy copy;
        copy.pid = ::fork();
        if (copy.pid == 0) {
            // Only its own ends: another copy's command pipe left open here would
            // never be seen to close.
            for (int fd = 3; fd < 1024; ++fd)
                if (fd != commands[0] && fd != answers[1])
                    ::close(fd);
            ::_exit(work(commands[0], answers[1]));
        }
        ::close(commands[0]);
        ::close(answers[1]);
        copy.toCopy = commands[1];
        copy.fromCopy = answers[0];
        return copy;
    }

    // Closes the command pipe: the copy sees its end.
    void closeCommands()
    {
        if (toCopy >= 0)
            ::close(toCopy);
        toCopy = -1;
    }

    // Ends the process (at once when it is still running) and returns its exit code.
    int finish(bool kill = false)
    {
        if (pid <= 0)
            return -1;
        if (kill)
            ::kill(pid, SIGKILL);
        closeCommands();
        ::close(fromCopy);
        int status = 0;
        ::waitpid(pid, &status, 0);
        pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
};

// Kills whatever copies are still running when a check fails half-way.
struct Copies {
    std::vector<Copy *> running;
    ~Copies()
    {
        for (Copy *copy : running)
            copy->finish(true);
    }
};

// A copy with a Pick 3 tracker: 'L' loads the list from the history file ('l', or
// 'e' when the load fails); 'S' and three digits add that draw and save ('s' saved,
// 'c' the file was changed by another, 'e' any other failure).
int trackerCopy(const QString &folder, int commands, int answers)
{
    ProgramState state;
    WinnerBook book(state, WinnerFamily::Pick3);
    for (;;) {
        const char command = readByte(commands);
        if (command == 'L') {
            writeByte(answers, book.load(folder, Today) ? 'e' : 'l');
        } else if (command == 'S') {
            char digits[3];
            for (char &digit : digits)
                digit = readByte(commands);
            book.add(QString::fromLatin1(digits, 3));
            const auto error = book.save(folder, Today);
            writeByte(answers, !error ? 's' : error->changedOnDisk ? 'c' : 'e');
        } else {
            return 0;
        }
    }
}

// A copy that loads the file over and over until its command pipe closes, then
// answers how many loads failed or found the file without its draws, and 'y' when
// it loaded at all.
int loadingCopy(const QString &folder, int commands, int answers)
{
    int bad = 0;
    int loads = 0;
    for (;; ++loads) {
        pollfd closed{commands, POLLIN, 0};
        if (::poll(&closed, 1, 0) > 0)
            break;
        WinnerList list;
        HistoryFileSeen seen;
        if (LoadWinners(pick3Game(), folder, list, &seen) || seen.bytes.isEmpty())
            ++bad;
    }
    writeByte(answers, char(qMin(bad, 100)));
    writeByte(answers, loads > 0 ? 'y' : 'n');
    return 0;
}

// Holds a lock on the folder through a description of its own, as another copy
// of the program would.
struct FolderHolder {
    int fd = -1;
    FolderHolder(const QString &folder, int operation)
    {
        fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0 && ::flock(fd, operation) != 0) {
            ::close(fd);
            fd = -1;
        }
    }
    ~FolderHolder() { release(); }
    void release()
    {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
};

// What a wait for the lock does, for one test.
struct WaitGuard {
    explicit WaitGuard(HistoryLockWait wait) { setHistoryLockWait(std::move(wait)); }
    ~WaitGuard() { setHistoryLockWait({}); }
};

// Points the link `link` at `target`, in one step for anyone following it.
bool repoint(const QString &link, const QString &target)
{
    const QByteArray next = QFile::encodeName(link + ".next");
    return ::symlink(QFile::encodeName(target).constData(), next.constData()) == 0
        && ::rename(next.constData(), QFile::encodeName(link).constData()) == 0;
}

} // namespace

class TestTwoCopies : public QObject
{
    Q_OBJECT
private slots:
    // Two processes load the same file, each adds a draw, and both save at once,
    // 200 times, while a third loads the file again and again: no round may lose a
    // draw that was reported saved (the second saver is told the file changed and
    // would ask), and no load fails or finds the file empty. The copies reach the
    // file from one folder, or through symbolic links in folders of their own, or
    // one from the file's own folder and one through a link.
    void racingSavesLoseNothing_data()
    {
        QTest::addColumn<QString>("firstVia");
        QTest::addColumn<QString>("secondVia");
        QTest::addColumn<bool>("unlisted");
        QTest::newRow("one folder") << "shared" << "shared" << false;
        QTest::newRow("two links to one file") << "one" << "two" << false;
        QTest::newRow("the file's folder and a link") << "shared" << "two" << false;
        QTest::newRow("a link and a link to that link") << "one" << "three" << false;
        QTest::newRow("a folder that cannot be listed") << "shared" << "shared" << true;
    }
    void racingSavesLoseNothing()
    {
        QFETCH(QString, firstVia);
        QFETCH(QString, secondVia);
        QFETCH(bool, unlisted);
        // A folder the copies may enter and write but not list: they run as a user
        // of their own, since the system's permissions do not stop root.
        std::optional<Unprivileged> user;
        std::optional<QTemporaryDir> made;
        if (unlisted) {
            user.emplace();
            makeFolderFor(*user, made);
            if (!made)
                QSKIP("Neither the temporary folder nor the build folder can be entered by the "
                      "user the copies run as here, so there is no folder to share with them.");
        } else {
            made.emplace();
        }
        const QTemporaryDir &top = *made;
        QVERIFY(top.isValid());
        const QDir dir(top.path());
        for (const char *name : {"shared", "one", "two", "three"})
            QVERIFY(dir.mkdir(name));
        const QString path = dir.filePath(QStringLiteral("shared/") + pick3Game().fileName);
        writeBytes(path, "999\r\n");
        QVERIFY(QFile::link(path, dir.filePath("one/Pick3.vrn")));
        QVERIFY(QFile::link("../shared/Pick3.vrn", dir.filePath("two/Pick3.vrn")));
        QVERIFY(QFile::link("../one/Pick3.vrn", dir.filePath("three/Pick3.vrn")));
        const QString firstFolder = dir.filePath(firstVia);
        const QString secondFolder = dir.filePath(secondVia);
        struct Listable { // again, for the folder's removal
            QByteArray folder;
            ~Listable() { ::chmod(folder.constData(), 0700); }
        } listable{QFile::encodeName(dir.filePath("shared"))};
        if (unlisted) {
            QVERIFY(user->own(top.path()) && user->own(dir.filePath("shared")) && user->own(path));
            QCOMPARE(::chmod(QFile::encodeName(dir.filePath("shared")).constData(), 0300), 0);
        }
        const auto become = [&] { return !user || user->become(); };

        Copies copies;
        Copy first = Copy::start([&](int in, int out) { return become() ? trackerCopy(firstFolder, in, out) : 3; });
        copies.running.push_back(&first);
        Copy second = Copy::start([&](int in, int out) { return become() ? trackerCopy(secondFolder, in, out) : 3; });
        copies.running.push_back(&second);
        Copy loader = Copy::start([&](int in, int out) { return become() ? loadingCopy(firstFolder, in, out) : 3; });
        copies.running.push_back(&loader);
        QVERIFY(first.pid > 0 && second.pid > 0 && loader.pid > 0);

        constexpr int Rounds = 200;
        int bothSaved = 0;
        int oneAsked = 0;
        QStringList lost;
        for (int round = 0; round < Rounds; ++round) {
            Copy *pair[2] = {&first, &second};
            if (round % 2)
                std::swap(pair[0], pair[1]);
            for (Copy *copy : pair)
                QVERIFY(writeByte(copy->toCopy, 'L'));
            for (Copy *copy : pair)
                QCOMPARE(readByte(copy->fromCopy), 'l');
            QString draw[2];
            for (int i = 0; i < 2; ++i) {
                draw[i] = QString::number(2 * round + i).rightJustified(3, u'0');
                const QByteArray command = "S" + draw[i].toLatin1();
                QCOMPARE(::write(pair[i]->toCopy, command.constData(), 4), ssize_t(4));
            }
            char answer[2];
            for (int i = 0; i < 2; ++i)
                answer[i] = readByte(pair[i]->fromCopy);
            const QStringList inFile = draws(readBytes(path));
            for (int i = 0; i < 2; ++i) {
                QVERIFY2(answer[i] == 's' || answer[i] == 'c', qPrintable(QString("round %1: answer '%2'").arg(round).arg(answer[i])));
                if (answer[i] == 's' && !inFile.contains(draw[i]))
                    lost << draw[i];
            }
            bothSaved += answer[0] == 's' && answer[1] == 's';
            oneAsked += (answer[0] == 'c') != (answer[1] == 'c');
        }
        loader.closeCommands();
        const int badLoads = readByte(loader.fromCopy);
        QCOMPARE(readByte(loader.fromCopy), 'y');
        QVERIFY2(lost.isEmpty(), qPrintable(QString("%1 draws reported saved and then lost: %2")
                                                .arg(lost.size()).arg(lost.join(' '))));
        // Both loaded the same file: the second saver always finds the first's draw.
        QCOMPARE(bothSaved, 0);
        QCOMPARE(oneAsked, Rounds);
        QCOMPARE(badLoads, 0);
        QCOMPARE(first.finish(), 0);
        QCOMPARE(second.finish(), 0);
        QCOMPARE(loader.finish(), 0);
        copies.running.clear();
        qInfo("%d of %d rounds: the second saver was told of the first's draw", oneAsked, Rounds);
    }

    // A save or a load waits while another copy holds the folder the way that keeps
    // it out (a save: any holder; a load: a saving one) and goes on once it is free.
    void waitsForTheOtherCopy_data()
    {
        QTest::addColumn<int>("held");
        QTest::addColumn<bool>("saving");
        QTest::addColumn<bool>("waits");
        QTest::newRow("save while another saves") << LOCK_EX << true << true;
        QTest::newRow("save while another loads") << LOCK_SH << true << true;
        QTest::newRow("load while another saves") << LOCK_EX << false << true;
        QTest::newRow("load while another loads") << LOCK_SH << false << false;
    }
    void waitsForTheOtherCopy()
    {
        QFETCH(int, held);
        QFETCH(bool, saving);
        QFETCH(bool, waits);
        const Patience patience(std::chrono::seconds(20));
        QTemporaryDir folder;
        const QString path = QDir(folder.path()).filePath(pick3Game().fileName);
        writeBytes(path, "123\r\n");

        FolderHolder other(folder.path(), held);
        QVERIFY(other.fd >= 0);
        std::atomic<bool> released = false;
        std::mutex mutex;
        std::condition_variable callReturned;
        bool returned = false;
        // The other copy finishes after a while, or, where the call must not wait,
        // only once the call has returned (a call that waits all the same returns
        // after the release, many seconds later).
        std::thread otherCopy([&] {
            std::unique_lock lock(mutex);
            callReturned.wait_for(lock, waits ? std::chrono::milliseconds(50) : std::chrono::milliseconds(10000),
                                  [&] { return returned; });
            released = true;
            other.release();
        });
        std::optional<HistoryFileError> error;
        WinnerList list;
        if (saving) {
            list[0] = "456";
            HistoryFileSeen seen{true, "123\r\n"};
            error = SaveWinners(pick3Game(), folder.path(), list, &seen);
        } else {
            error = LoadWinners(pick3Game(), folder.path(), list);
        }
        const bool returnedAfterRelease = released;
        {
            std::lock_guard lock(mutex);
            returned = true;
        }
        callReturned.notify_one();
        otherCopy.join();
        QVERIFY(!error);
        QCOMPARE(returnedAfterRelease, waits);
        QCOMPARE(readBytes(path), QByteArray(saving ? "456\r\n" : "123\r\n"));
        QCOMPARE(list[0], QString(saving ? "456" : "123"));
    }

    // Another copy that keeps the folder locked for longer than the patience, but
    // goes on changing it (saves on a slow disk, one after another), is waited for:
    // the load reads the file once the other lets go, where a holder that changes
    // nothing makes it fail (below). The hook hears of the wait, once begun and
    // once over.
    void waitGoesOnWhileTheOtherCopySaves()
    {
        const Patience patience(std::chrono::milliseconds(1000));
        QTemporaryDir folder;
        const QString path = QDir(folder.path()).filePath(pick3Game().fileName);
        writeBytes(path, "123\r\n");
        FolderHolder other(folder.path(), LOCK_EX);
        QVERIFY(other.fd >= 0);
        QStringList told;
        const WaitGuard hook({.began = [&](const QString &name) { told << name; }, .pause = {}, .ended = [&] { told << "over"; }});
        std::thread otherCopy([&] {
            // 2.5 s of saves, each replacing the file 100 ms after the last.
            const QString copy = path + ".other";
            for (int save = 0; save < 25; ++save) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                writeBytes(copy, QByteArray::number(100 + save) + "\r\n");
                ::rename(QFile::encodeName(copy).constData(), QFile::encodeName(path).constData());
            }
            other.release();
        });
        WinnerList list;
        const auto error = LoadWinners(pick3Game(), folder.path(), list);
        otherCopy.join();
        QVERIFY2(!error, qPrintable(error ? error->reason : QString()));
        QCOMPARE(list[0], QString("124"));
        QCOMPARE(told, (QStringList{"Pick3.vrn", "over"}));
    }

    // A wait for a lock held for good ends within its bound, whatever happens in the
    // folder meanwhile: another program making and removing a file there every 100 ms
    // gives it no more time, and the file waited for replaced every 100 ms (the holder's
    // own progress) gives it more, but never past the ceiling.
    void waitEndsWithinItsBound_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<int>("atLeastMs");
        QTest::addColumn<QString>("howLong"); // what the reason says of the wait
        QTest::newRow("another file comes and goes") << "other file" << 0
                                                     << "0.5 seconds without finishing with the file.";
        QTest::newRow("the history file replaced") << "history file" << 1900 << "2 seconds in all.";
    }
    void waitEndsWithinItsBound()
    {
        QFETCH(QString, meanwhile);
        QFETCH(int, atLeastMs);
        QFETCH(QString, howLong);
        const Patience patience(std::chrono::milliseconds(500)); // a ceiling of 2 s
        QTemporaryDir folder;
        const QString path = QDir(folder.path()).filePath(pick3Game().fileName);
        writeBytes(path, "123\r\n");
        FolderHolder other(folder.path(), LOCK_EX);
        QVERIFY(other.fd >= 0);
        std::atomic<bool> stop = false;
        std::thread changer([&] {
            // Up to 20 s of changes, one every 100 ms.
            const QString swap = QDir(folder.path()).filePath(".Pick3.vrn.swp");
            for (int change = 0; change < 200 && !stop; ++change) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                if (meanwhile == "other file") {
                    if (change % 2 == 0)
                        writeBytes(swap, "x");
                    else
                        QFile::remove(swap);
                } else {
                    writeBytes(path + ".other", QByteArray::number(100 + change) + "\r\n");
                    ::rename(QFile::encodeName(path + ".other").constData(), QFile::encodeName(path).constData());
                }
            }
        });
        QElapsedTimer waited;
        waited.start();
        WinnerList list;
        const auto error = LoadWinners(pick3Game(), folder.path(), list);
        const qint64 ms = waited.elapsed();
        stop = true;
        changer.join();
        QVERIFY(error);
        QVERIFY(error->locked);
        QVERIFY2(error->reason.endsWith("locked for too long: " + howLong), qPrintable(error->reason));
        QVERIFY2(ms >= atLeastMs, qPrintable(QString::number(ms)));
        QVERIFY2(ms < 6000, qPrintable(QString::number(ms))); // ends at 0.5 s or 2 s, not at 20 s
    }

    // A wait has one ceiling for the whole load or save, however often the lock it
    // waits for changes hands: here the history file is a link that another program
    // points from one locked folder to another every half patience, letting the
    // last one go once the next is held. Each lock the load takes finds the link
    // pointed elsewhere; the load ends at the ceiling (20 locks in turn took 5 s).
    void waitForALinkThatChangesHandsEndsAtTheCeiling()
    {
        const Patience patience(std::chrono::milliseconds(500)); // a ceiling of 2 s
        QTemporaryDir top;
        const QDir dir(top.path());
        for (const char *name : {"history", "a", "b"})
            QVERIFY(dir.mkdir(name));
        const QString target[2] = {dir.filePath("a/Pick3.vrn"), dir.filePath("b/Pick3.vrn")};
        writeBytes(target[0], "111\r\n");
        writeBytes(target[1], "222\r\n");
        const QString link = dir.filePath("history/Pick3.vrn");
        QVERIFY(QFile::link(target[0], link));
        std::optional<FolderHolder> held[2];
        held[0].emplace(dir.filePath("a"), LOCK_EX);
        QVERIFY(held[0]->fd >= 0);
        std::atomic<bool> stop = false;
        std::atomic<bool> moved = true;
        std::thread mover([&] {
            for (int turn = 1; turn < 200 && !stop; ++turn) {
                std::this_thread::sleep_for(std::chrono::milliseconds(250));
                const int next = turn % 2;
                held[next].emplace(dir.filePath(next ? "b" : "a"), LOCK_EX);
                moved = moved && held[next]->fd >= 0 && repoint(link, target[next]);
                held[1 - next].reset();
            }
        });
        QElapsedTimer waited;
        waited.start();
        WinnerList list;
        const auto error = LoadWinners(pick3Game(), dir.filePath("history"), list);
        const qint64 ms = waited.elapsed();
        stop = true;
        mover.join();
        QVERIFY(moved);
        QVERIFY(error);
        QVERIFY(error->locked);
        QVERIFY2(error->reason.endsWith("locked for too long: 2 seconds in all."), qPrintable(error->reason));
        QVERIFY2(ms < 3000, qPrintable(QString::number(ms)));
    }

    // The history folder removed and made again at its path while a save waits for
    // the lock on it: the save goes to the new folder, as one begun then would.
    void folderMadeAgainDuringTheWaitGetsTheSave()
    {
        const Patience patience(std::chrono::seconds(20));
        QTemporaryDir top;
        const QString path = QDir(top.path()).filePath("draws");
        QVERIFY(QDir().mkdir(path));
        writeBytes(path + "/Pick3.vrn", "123\r\n");
        const HistoryFolder history(path);
        WinnerList list;
        HistoryFileSeen seen;
        QVERIFY(!LoadWinners(pick3Game(), history, list, &seen));
        list[1] = "456";
        std::optional<FolderHolder> other;
        other.emplace(path, LOCK_EX);
        QVERIFY(other->fd >= 0);
        bool madeAgain = false;
        const WaitGuard hook({.began = {}, .pause = [&](std::chrono::milliseconds) {
                                  if (madeAgain)
                                      return;
                                  madeAgain = QDir(path).removeRecursively() && QDir().mkdir(path);
                                  other.reset();
                              },
                              .ended = {}});
        const auto error = SaveWinners(pick3Game(), history, list, &seen);
        QVERIFY(madeAgain);
        QVERIFY2(!error, qPrintable(error ? error->reason : QString()));
        QCOMPARE(readBytes(path + "/Pick3.vrn"), QByteArray("123\r\n456\r\n"));
    }

    // A list changed while its save waits for the lock another copy holds (by a
    // screen reader's action, say) is saved as it stood when the save began: that is
    // what the file gets, and the change stays unsaved, for the close to ask about;
    // the next save writes it.
    void changeDuringTheSaveWaitStaysUnsaved_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("a draw added") << "add" << QStringList{"111", "456", "222", "333"};
        QTest::newRow("the last draw removed") << "remove last" << QStringList{"111", "456"};
        QTest::newRow("all cleared") << "clear" << QStringList{};
    }
    void changeDuringTheSaveWaitStaysUnsaved()
    {
        QFETCH(QString, change);
        QFETCH(QStringList, after);
        const Patience patience(std::chrono::seconds(20));
        QTemporaryDir folder;
        const QString path = QDir(folder.path()).filePath(pick3Game().fileName);
        writeBytes(path, "111\r\n456\r\n");
        ProgramState state;
        WinnerBook book(state, WinnerFamily::Pick3);
        QVERIFY(!book.load(folder.path(), Today));
        QVERIFY(!book.add("222"));
        FolderHolder other(folder.path(), LOCK_EX);
        QVERIFY(other.fd >= 0);
        int pauses = 0;
        const WaitGuard hook({.began = {}, .pause = [&](std::chrono::milliseconds) {
                                  if (++pauses == 1) {
                                      if (change == "add")
                                          book.add("333");
                                      else if (change == "remove last")
                                          book.removeLast();
                                      else
                                          book.clear();
                                  } else if (pauses == 3) {
                                      other.release();
                                  }
                              },
                              .ended = {}});
        auto error = book.save(folder.path(), Today);
        QVERIFY2(!error, qPrintable(error ? error->reason : QString()));
        QVERIFY(pauses >= 3);
        QCOMPARE(draws(readBytes(path)), (QStringList{"111", "456", "222"}));
        QVERIFY(book.changed(Today));

        error = book.save(folder.path(), Today);
        QVERIFY2(!error, qPrintable(error ? error->reason : QString()));
        QCOMPARE(draws(readBytes(path)), after);
        QVERIFY(!book.changed(Today));
    }

    // A copy that keeps the folder locked makes a save fail, saying so, with the file
    // untouched, and a load fail with the list untouched; free again, both work.
    void folderKeptLockedFails()
    {
        const Patience patience(std::chrono::milliseconds(100));
        QTemporaryDir folder;
        const QString path = QDir(folder.path()).filePath(pick3Game().fileName);
        writeBytes(path, "123\r\n");
        const QString reason = "It is in use by another program (a second copy of Varnel 96, perhaps), which has "
                               "kept the history folder locked for too long: 0.1 seconds without finishing with "
                               "the file.";

        FolderHolder other(folder.path(), LOCK_EX);
        QVERIFY(other.fd >= 0);
        WinnerList list;
        list[0] = "456";
        HistoryFileSeen seen{true, "123\r\n"};
        auto error = SaveWinners(pick3Game(), folder.path(), list, &seen);
        QVERIFY(error);
        QCOMPARE(error->fileName, QString("Pick3.vrn"));
        QCOMPARE(error->reason, reason);
        QVERIFY(error->locked);
        QVERIFY(!error->changedOnDisk);
        QCOMPARE(readBytes(path), QByteArray("123\r\n"));
        QCOMPARE(seen.bytes, QByteArray("123\r\n"));

        error = LoadWinners(pick3Game(), folder.path(), list, &seen);
        QVERIFY(error);
        QCOMPARE(error->reason, reason);
        QVERIFY(error->locked);
        QCOMPARE(list[0], QString("456"));
        QVERIFY(!seen.known);

        other.release();
        QVERIFY(!LoadWinners(pick3Game(), folder.path(), list, &seen));
        QCOMPARE(list[0], QString("123"));
        list[1] = "789";
        QVERIFY(!SaveWinners(pick3Game(), folder.path(), list, &seen));
        QCOMPARE(readBytes(path), QByteArray("123\r\n789\r\n"));
        // Nothing but the history file is left in the folder.
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"Pick3.vrn"});
    }
};

QTEST_APPLESS_MAIN(TestTwoCopies)
#include "tst_twocopies.moc"
