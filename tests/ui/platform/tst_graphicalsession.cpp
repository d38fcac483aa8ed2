// Where there is no display to show the windows on (over ssh, on a text
// console), the program and run.sh's check (scripts/graphical-session.sh) say
// so and stop, where Qt's platform plugin would end the program with status 134;
// a display, or a Qt platform that needs none, lets them go on. Both follow
// one rule, tried here on the same table. An X display that is named but
// cannot be opened (no server there, or one that refuses the user) the
// program tries itself, on X servers of the test's own (Xvfb), and says so.

#include "platform/GraphicalSession.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QLibraryInfo>
#include <QtTest>

#include <csignal>
#include <iterator>
#include <memory>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

// Checks that the program's display check (hasGraphicalSession) and the shell script
// graphical-session.sh reach the same verdict over one table of environment and argument cases. It
// also checks that, for a named display that cannot be opened, unopenedDisplayText and the started
// program print the same text and end with status 1. SessionEnvironment sets the session variables
// for one test, both in this process and for the processes it starts, and restores them when it
// goes out of scope. initTestCase starts two Xvfb servers through XServer and picks an unanswered
// display number with displayWithoutServer; these are kept for the whole run. Tests that need a
// server skip, with the server's reason, when it did not start.
const char *const sessionVariables[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM",
                                        "QT_QPA_PLATFORM_PLUGIN_PATH"};
// Sizes the arrays in SessionEnvironment; the order of sessionVariables is the order of the values
// a test passes: display, Wayland display, platform, plugin path.
constexpr int sessionVariableCount = int(std::size(sessionVariables));

// The session's variables as given (a null string, or none given: unset), in
// this process while it lives, and for the processes it starts.
class SessionEnvironment
{
public:
    // A list shorter than four leaves the rest unset, because values.value(i) gives a null QString
    // past the end. So {display, wayland, platform} unsets the plugin path and {} unsets all four.
    // A non-null empty string is set as an empty variable, which is how "empty display" differs
    // from "nothing set".
    SessionEnvironment(const QStringList &values)
    {
        // Removed only from the child's environment; this process keeps it, and a test that wants
        // it in the child inserts it again into its copy.
        m_process.remove(QStringLiteral("VARNEL_STARTED_AS")); // the program's own name in its advice
        for (int i = 0; i < sessionVariableCount; ++i) {
            const char *name = sessionVariables[i];
            // qgetenv gives the same empty bytes for unset and empty, so whether it was set is
            // kept apart in m_wasSet.
            m_saved[i] = qgetenv(name);
            m_wasSet[i] = qEnvironmentVariableIsSet(name);
            // m_process was copied from the system environment, so the name is dropped first;
            // otherwise a null value would leave the inherited value in the child.
            m_process.remove(QLatin1String(name));
            const QString value = values.value(i);
            if (value.isNull()) {
                qunsetenv(name);
            } else {
                qputenv(name, value.toLocal8Bit());
                m_process.insert(QLatin1String(name), value);
            }
        }
    }
    // Puts each variable back as it was before the constructor: set again (even if it was empty)
    // or unset. This keeps one row's variables from reaching the next row or another test.
    ~SessionEnvironment()
    {
        for (int i = 0; i < sessionVariableCount; ++i) {
            if (m_wasSet[i])
                qputenv(sessionVariables[i], m_saved[i]);
            else
                qunsetenv(sessionVariables[i]);
        }
    }
    // Returns a copy, so callers that insert extra variables before starting a process change only
    // their own copy.
    QProcessEnvironment process() const { return m_process; }

private:
    QByteArray m_saved[sessionVariableCount];
    bool m_wasSet[sessionVariableCount] = {};
    // Member initializers run before the constructor body, so this is the environment as it stood
    // before the body's qputenv and qunsetenv calls.
    QProcessEnvironment m_process = QProcessEnvironment::systemEnvironment();
};

// An X display number no server answers on: neither its socket file nor its
// abstract socket (Linux) exists.
QString displayWithoutServer()
{
    // /proc/net/unix lists Unix sockets, abstract ones with a leading @; if it cannot be read,
    // only socket files are checked.
    QFile sockets(QStringLiteral("/proc/net/unix"));
    const QByteArray open = sockets.open(QIODevice::ReadOnly) ? sockets.readAll() : QByteArray();
    // No upper bound: it returns the first number from 488 up with neither socket, e.g. 489 if
    // X488's socket file exists.
    for (int n = 488;; ++n) {
        const QByteArray socket = "/tmp/.X11-unix/X" + QByteArray::number(n);
        // The trailing newline makes the match exact, so looking for X489 does not match a listed
        // X4890.
        if (!QFile::exists(QString::fromLatin1(socket)) && !open.contains("@" + socket + "\n"))
            return QStringLiteral(":%1").arg(n);
    }
}

// An X server of the test's own (Xvfb), on a display number it picks; with
// `refusing`, it lets in only clients that hold a cookie, which none here
// does. It ends with the test, however the test ends.
class XServer
{
public:
    // After construction one of name and missing is non-empty; callers test missing before using
    // name.
    QString name;    // ":N" once up
    QString missing; // why there is none

    explicit XServer(bool refusing)
    {
        // Without Xvfb nothing is started and missing carries the reason that dependent tests skip
        // with.
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) {
            missing = QStringLiteral("Xvfb is not installed");
            return;
        }
        // -noreset: an X server resets once its last client leaves, and a client
        // that connects meanwhile is turned away (here, 1 connection in 6 made
        // right after another closed), which would read as a display that does not
        // open.
        QStringList arguments{QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                              QStringLiteral("tcp"), QStringLiteral("-noreset")};
        // The server then checks each client against the authority file given with -auth.
        if (refusing) {
            // An authority file with one cookie for every display (family 0xffff).
            QFile cookies(m_folder.filePath(QStringLiteral("cookies")));
            QByteArray entry;
            // Writes a two-byte length, high byte first, then the bytes; "MIT-MAGIC-COOKIE-1" has
            // 18 bytes, so it goes out as 0x00 0x12 and then the name.
            const auto field = [&entry](const QByteArray &bytes) {
                entry += char(bytes.size() >> 8);
                entry += char(bytes.size() & 0xff);
                entry += bytes;
            };
            // Fields follow in order: family, then address and display number (both left empty),
            // then the cookie's name and its 16 bytes of data.
            entry += "\xff\xff";
            field({});
            field({});
            field("MIT-MAGIC-COOKIE-1");
            field(QByteArray(16, '\x5a'));
            // A short write counts as a failure too; missing then names the file and no server is
            // started.
            if (!cookies.open(QIODevice::WriteOnly) || cookies.write(entry) != entry.size()) {
                missing = QStringLiteral("cannot write %1").arg(cookies.fileName());
                return;
            }
            cookies.close();
            arguments << QStringLiteral("-auth") << cookies.fileName();
        }
        // Taken here because the modifier runs in the forked child, where getpid would give the
        // child's own id.
        const pid_t test = ::getpid();
        // Runs in the forked child before Xvfb is executed; the death signal set there carries
        // over into Xvfb, so a test process killed before its destructors run still takes its Xvfb
        // down.
        m_server.setChildProcessModifier([test] {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (::getppid() != test) // the test ended before the line above
                ::_exit(127);
        });
        // Returns without waiting; the server counts as up only once it writes its display number.
        m_server.start(QStringLiteral("Xvfb"), arguments);
        // With -displayfd 1, Xvfb picks a free display number and writes it, ending with a
        // newline, to its standard output.
        QByteArray number;
        // Waits at most 20 s; the loop also stops once Xvfb has exited, and each 200 ms wait lets
        // the deadline and state be checked again.
        const QDeadlineTimer up(20000);
        while (!number.contains('\n') && !up.hasExpired() && m_server.state() != QProcess::NotRunning) {
            m_server.waitForReadyRead(200);
            number += m_server.readAllStandardOutput();
        }
        // Output may arrive in pieces, hence the accumulation; e.g. "5\n" becomes the name ":5".
        // Without a newline (timeout or early exit) only missing is set.
        if (number.contains('\n'))
            name = QLatin1Char(':') + QString::fromLatin1(number.trimmed());
        else
            missing = QStringLiteral("Xvfb did not start");
    }
    // Nothing to do if Xvfb never started or already ended. Otherwise it is asked to end, killed
    // if it has not within 5 s, and waited for again so it has ended before m_server is destroyed.
    ~XServer()
    {
        if (m_server.state() == QProcess::NotRunning)
            return;
        m_server.terminate();
        if (!m_server.waitForFinished(5000))
            m_server.kill();
        m_server.waitForFinished(5000);
    }

private:
    // Declared before m_server so that it is destroyed after it, once the server is stopped.
    QTemporaryDir m_folder;
    QProcess m_server;
};

} // namespace

// QtTest runs the slots in declaration order, after initTestCase, which builds the servers and
// folder that all the tests share.
class TestGraphicalSession : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void programAndScriptAgree_data();
    void programAndScriptAgree();
    void programWithoutDisplaySaysWhatItNeeds();
    void displayThatCannotBeOpened_data();
    void displayThatCannotBeOpened();
    void adviceAfterADisplayFailed_data();
    void adviceAfterADisplayFailed();
    void programStartsOnTheDisplayNamed();
    void adviceNamesTheScriptThatStartedIt();

private:
    // Built once in initTestCase and kept until the test object goes, so each Xvfb serves every
    // row.
    std::unique_ptr<XServer> m_open, m_refusing;
    // Picked once in initTestCase; used as a DISPLAY value whose server does not answer.
    QString m_noServer;
    // Holds platforms/libqwayland-generic.so as an empty file; rows that set
    // QT_QPA_PLATFORM_PLUGIN_PATH to its platforms folder expect Wayland to count as usable.
    QTemporaryDir m_waylandPlugin; // a folder where Qt would find a Wayland plugin
};

// A server that fails to start does not fail the run: its missing text makes the tests that need
// it skip. Only creating the plugin file is verified; the QFile closes at scope end, leaving an
// empty file.
void TestGraphicalSession::initTestCase()
{
    m_open = std::make_unique<XServer>(false);
    m_refusing = std::make_unique<XServer>(true);
    m_noServer = displayWithoutServer();
    QDir(m_waylandPlugin.path()).mkpath(QStringLiteral("platforms"));
    QFile plugin(m_waylandPlugin.filePath(QStringLiteral("platforms/libqwayland-generic.so")));
    QVERIFY(plugin.open(QIODevice::WriteOnly));
}

// shows is the verdict both the program's check and the script must give. Rows come in contrasting
// pairs: "xcb then offscreen" shows because offscreen needs no display, while "wayland then xcb"
// does not with no display set.
void TestGraphicalSession::programAndScriptAgree_data()
{
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("wayland");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("shows");

    // unset is a null string and empty a non-null empty one; SessionEnvironment unsets the first
    // and sets the second as an empty variable, yet both rows expect no session.
    const QString unset;
    const QString empty = QStringLiteral("");
    QTest::newRow("nothing set") << unset << unset << unset << QStringList() << false;
    QTest::newRow("empty display") << empty << empty << empty << QStringList() << false;
    QTest::newRow("X display") << QStringLiteral(":0") << unset << unset << QStringList() << true;
    QTest::newRow("Wayland display") << unset << QStringLiteral("wayland-0") << unset << QStringList() << true;
    QTest::newRow("offscreen") << unset << unset << QStringLiteral("offscreen") << QStringList() << true;
    QTest::newRow("vnc with options") << unset << unset << QStringLiteral("vnc:size=800x600") << QStringList()
                                      << true;
    QTest::newRow("framebuffer console") << unset << unset << QStringLiteral("linuxfb") << QStringList() << true;
    QTest::newRow("xcb named") << unset << unset << QStringLiteral("xcb") << QStringList() << false;
    QTest::newRow("wayland then xcb") << unset << unset << QStringLiteral("wayland-egl;xcb") << QStringList()
                                      << false;
    QTest::newRow("xcb then offscreen") << unset << unset << QStringLiteral("xcb;offscreen") << QStringList()
                                        << true;
    // A platform name outside the known ones is left to Qt, so it counts as showing.
    QTest::newRow("a plugin Qt decides on") << unset << unset << QStringLiteral("myplugin") << QStringList()
                                            << true;
    QTest::newRow("-platform offscreen") << unset << unset << unset
                                         << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen")}
                                         << true;
    QTest::newRow("--platform vnc") << unset << unset << unset
                                    << QStringList{QStringLiteral("--platform"), QStringLiteral("vnc")} << true;
    // The -platform argument wins over QT_QPA_PLATFORM: offscreen in the variable does not help
    // when the argument names xcb.
    QTest::newRow("-platform xcb over offscreen")
        << unset << unset << QStringLiteral("offscreen")
        << QStringList{QStringLiteral("-platform"), QStringLiteral("xcb")} << false;
    QTest::newRow("-platform with no name") << unset << unset << unset << QStringList{QStringLiteral("-platform")}
                                            << false;
    // Only a name right after -platform or --platform counts; "offscreen" after -style does not.
    QTest::newRow("offscreen as a plain argument")
        << unset << unset << unset << QStringList{QStringLiteral("-style"), QStringLiteral("offscreen")} << false;

    // Qt's X11 plugin takes an X display from -display, DISPLAY unset or not.
    const QStringList namesOne{QStringLiteral("-display"), QStringLiteral(":5")};
    // These rows test only whether a display is named; :5 need not have a server.
    QTest::newRow("-display") << unset << unset << unset << namesOne << true;
    QTest::newRow("--display") << unset << unset << unset
                               << QStringList{QStringLiteral("--display"), QStringLiteral(":5")} << true;
    // -display counts while xcb is still in the platform list, even after wayland; the next rows,
    // with only wayland named, do not.
    QTest::newRow("-display, xcb after wayland") << unset << unset << QStringLiteral("wayland;xcb") << namesOne << true;
    QTest::newRow("-display, wayland named") << unset << unset << QStringLiteral("wayland") << namesOne << false;
    QTest::newRow("-display, -platform wayland over xcb")
        << unset << unset << QStringLiteral("xcb")
        << namesOne + QStringList{QStringLiteral("-platform"), QStringLiteral("wayland")} << false;
    QTest::newRow("-display empty") << unset << unset << unset << QStringList{QStringLiteral("-display"), empty}
                                    << false;
    QTest::newRow("-display with no name") << unset << unset << unset << QStringList{QStringLiteral("-display")}
                                           << false;
}

// The same row runs twice: hasGraphicalSession in this process, which sees the variables through
// qputenv, and the script through process(). Both get the same arguments.
void TestGraphicalSession::programAndScriptAgree()
{
    QFETCH(QString, display);
    QFETCH(QString, wayland);
    QFETCH(QString, platform);
    QFETCH(QStringList, arguments);
    QFETCH(bool, shows);

    // Three values, so QT_QPA_PLATFORM_PLUGIN_PATH is unset for both checks.
    const SessionEnvironment environment({display, wayland, platform});
    QCOMPARE(hasGraphicalSession(arguments), shows);

    QProcess script;
    script.setProcessEnvironment(environment.process());
    // The script's path is a string built at compile time from VARNEL_SOURCE_DIR; the row's
    // arguments follow it.
    script.start(QStringLiteral("bash"),
                 QStringList{QStringLiteral(VARNEL_SOURCE_DIR "/scripts/graphical-session.sh")} + arguments);
    QVERIFY(script.waitForFinished(30000));
    QCOMPARE(script.exitStatus(), QProcess::NormalExit);
    // The script ends with 0 when there is a session and 1 otherwise, and prints its message to
    // standard error only in the second case.
    QCOMPARE(script.exitCode(), shows ? 0 : 1);
    const QByteArray said = script.readAllStandardError();
    QCOMPARE(said.contains("needs a graphical session"), !shows);
}

void TestGraphicalSession::programWithoutDisplaySaysWhatItNeeds()
{
    // All four variables end up unset, the fourth because the list has only three values.
    const SessionEnvironment environment({QString(), QString(), QString()});
    QProcess program;
    program.setProcessEnvironment(environment.process());
    program.start(QStringLiteral(VARNEL_PROGRAM), QStringList());
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    const QString said = QString::fromLocal8Bit(program.readAllStandardError());
    // The text must open with the program's message, give DISPLAY=:0 before the path it was
    // started as, and not contain Qt's own advice to reinstall.
    QVERIFY2(said.startsWith(QLatin1String("Varnel 96 needs a graphical session")), qPrintable(said));
    QVERIFY2(said.contains(QLatin1String("DISPLAY=:0 " VARNEL_PROGRAM)), qPrintable(said));
    QVERIFY2(!said.contains(QLatin1String("Reinstalling")), qPrintable(said));
}

// A display that is named but cannot be opened: the program says which it
// tried, the reason, and how to name another, and ends with status 1, not with
// Qt's status 134 and advice to reinstall it; so too where Qt would turn to X
// with no X display named. Where Qt would not use that display, or has another
// platform to turn to, the program leaves it to Qt.
void TestGraphicalSession::displayThatCannotBeOpened_data()
{
    // Rows that need no message stop after unopenedDisplayText and do not start the program.
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("wayland");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("pluginPath");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("said");   // how the text begins; empty: Qt goes on
    QTest::addColumn<QString>("advice"); // the line it ends with, the command as %1
    QTest::addColumn<bool>("ownServer"); // the row needs the test's X servers

    const QString unset;
    // If Xvfb did not start, these names are empty, but every row that uses them has ownServer set
    // and so skips.
    const QString noServer = m_noServer;
    const QString open = m_open->name;
    const QString refusing = m_refusing->name;
    const QString plugins = m_waylandPlugin.filePath(QStringLiteral("platforms"));
    // Builds the head of the message, e.g. for ":5" named by DISPLAY: cannot open the X display
    // ":5" (named by DISPLAY), then the reason on its own line.
    const auto cannotOpen = [](const QString &display, const char *namedBy, const char *reason) {
        return QStringLiteral("Varnel 96 cannot open the X display \"%1\" (named by %2) to show its windows:\n%3.\n")
            .arg(display, QLatin1String(namedBy), QLatin1String(reason));
    };
    const auto noPlugin = [](const char *why, const char *installOr) {
        return QStringLiteral("Varnel 96 has no display to show its windows on: Qt has no Wayland plugin\n"
                              "for the Wayland display \"wayland-0\" (named by WAYLAND_DISPLAY), and no X display\n"
                              "is named (%1).\n"
                              "%2")
            .arg(QLatin1String(why), QLatin1String(installOr));
    };
    // Advice for the rows where Qt has no Wayland plugin; the row that names xcb gets its own text
    // without it.
    const char *install = "Install the plugin (Debian's qt6-wayland package; as root: apt-get install\n"
                          "qt6-wayland), or start it from a terminal in your desktop, or, as the user\n"
                          "signed in at that desktop, name its X display:\n\n";
    const char *noAnswer = "no X server answers there, or it cannot be reached";
    // The advice follows how the display was named: DISPLAY rows put DISPLAY=:0 before the
    // command, -display rows put -display :0 after it.
    const QString byVariable = QStringLiteral("DISPLAY=:0 %1");
    const QString byArgument = QStringLiteral("%1 -display :0");
    const QString emptyDisplay = QStringLiteral("");

    QTest::newRow("no server") << noServer << unset << unset << unset << QStringList()
                               << cannotOpen(noServer, "DISPLAY", noAnswer) << byVariable << false;
    QTest::newRow("no server, xcb named") << noServer << unset << QStringLiteral("xcb") << unset << QStringList()
                                          << cannotOpen(noServer, "DISPLAY", noAnswer) << byVariable << false;
    QTest::newRow("no server, -platform xcb over offscreen")
        << noServer << unset << QStringLiteral("offscreen") << unset
        << QStringList{QStringLiteral("-platform"), QStringLiteral("xcb")} << cannotOpen(noServer, "DISPLAY", noAnswer)
        << byVariable << false;
    QTest::newRow("not a display's name")
        << QStringLiteral("nonsense") << unset << unset << unset << QStringList()
        << cannotOpen(QStringLiteral("nonsense"), "DISPLAY",
                      "that is not the name of a display (one is named like :0, or host:0)")
        << byVariable << false;
    // With DISPLAY set as well, the message is about that X display rather than the missing
    // Wayland plugin.
    QTest::newRow("a Wayland display, but no Wayland plugin")
        << noServer << QStringLiteral("wayland-0") << unset << unset << QStringList()
        << cannotOpen(noServer, "DISPLAY", noAnswer) << byVariable << false;
    QTest::newRow("a Wayland display, but no Wayland plugin, and no X display")
        << unset << QStringLiteral("wayland-0") << unset << unset << QStringList()
        << noPlugin("DISPLAY is not set", install) << byVariable << false;
    // With -display given, even though it is empty, the advice uses the argument form.
    QTest::newRow("-display empty, a Wayland display, no Wayland plugin")
        << emptyDisplay << QStringLiteral("wayland-0") << unset << unset
        << QStringList{QStringLiteral("-display"), emptyDisplay}
        << noPlugin("-display is empty, and DISPLAY is empty", install) << byArgument << false;
    QTest::newRow("xcb named, only a Wayland display")
        << unset << QStringLiteral("wayland-0") << QStringLiteral("xcb") << plugins << QStringList()
        << QStringLiteral("Varnel 96 has no display to show its windows on: Qt is told to use X (xcb),\n"
                          "not the Wayland display \"wayland-0\" (named by WAYLAND_DISPLAY), and no X display\n"
                          "is named (DISPLAY is not set).\n"
                          "Start it from a terminal in your desktop, or, as the user signed in at that\n"
                          "desktop, name its X display:\n\n")
        << byVariable << false;
    // In these rows Qt has another way forward (offscreen after xcb, Wayland named, or a plugin
    // found), so unopenedDisplayText must return an empty string.
    QTest::newRow("xcb, offscreen after it") << noServer << unset << QStringLiteral("xcb;offscreen") << unset
                                             << QStringList() << QString() << QString() << false;
    QTest::newRow("offscreen") << noServer << unset << QStringLiteral("offscreen") << unset << QStringList()
                               << QString() << QString() << false;
    QTest::newRow("a Wayland display Qt can use")
        << noServer << QStringLiteral("wayland-0") << unset << plugins << QStringList() << QString() << QString()
        << false;
    QTest::newRow("wayland named") << noServer << QStringLiteral("wayland-0") << QStringLiteral("wayland") << unset
                                   << QStringList() << QString() << QString() << false;
    QTest::newRow("open") << open << unset << unset << unset << QStringList() << QString() << QString() << true;
    // -display wins over DISPLAY: DISPLAY names the open server, yet the failing -display is
    // reported.
    QTest::newRow("-display names one with no server")
        << open << unset << unset << unset << QStringList{QStringLiteral("-display"), noServer}
        << cannotOpen(noServer, "-display", noAnswer) << byArgument << true;
    QTest::newRow("-display names one with no server, DISPLAY unset")
        << unset << unset << unset << unset << QStringList{QStringLiteral("-display"), noServer}
        << cannotOpen(noServer, "-display", noAnswer) << byArgument << false;
    QTest::newRow("--display names an open one")
        << noServer << unset << unset << unset << QStringList{QStringLiteral("--display"), open} << QString()
        << QString() << true;
    QTest::newRow("-display names an open one, DISPLAY unset")
        << unset << unset << unset << unset << QStringList{QStringLiteral("-display"), open} << QString()
        << QString() << true;
    // An empty -display is passed over, so DISPLAY's dead display is reported in the DISPLAY form.
    QTest::newRow("-display empty, DISPLAY with no server")
        << noServer << unset << unset << unset << QStringList{QStringLiteral("-display"), emptyDisplay}
        << cannotOpen(noServer, "DISPLAY", noAnswer) << byVariable << false;
    QTest::newRow("-display empty, DISPLAY open")
        << open << unset << unset << unset << QStringList{QStringLiteral("-display"), emptyDisplay} << QString()
        << QString() << true;
    // The advice keeps the open display without its screen; "%1" is passed through so that
    // advice.arg later fills in the command, giving e.g. "DISPLAY=:5 %1".
    QTest::newRow("no such screen") << open + QStringLiteral(".3") << unset << unset << unset << QStringList()
                                    << cannotOpen(open + QStringLiteral(".3"), "DISPLAY",
                                                  "its X server has no such screen")
                                    << QStringLiteral("DISPLAY=%1 %2").arg(open, QStringLiteral("%1")) << true;
    // The reason includes the refusal text the X server sent back.
    QTest::newRow("refuses the user")
        << refusing << unset << unset << unset << QStringList()
        << cannotOpen(refusing, "DISPLAY",
                      "its X server refused the connection: Authorization required, but no authorization "
                      "protocol specified")
        << byVariable << true;
}

// Rows with ownServer skip if either server is missing. Rows with a Wayland display but no plugin
// path skip where the installed Qt has a libqwayland plugin, as the expected text then no longer
// applies.
void TestGraphicalSession::displayThatCannotBeOpened()
{
    QFETCH(QString, display);
    QFETCH(QString, wayland);
    QFETCH(QString, platform);
    QFETCH(QString, pluginPath);
    QFETCH(QStringList, arguments);
    QFETCH(QString, said);
    QFETCH(QString, advice);
    QFETCH(bool, ownServer);
    if (ownServer)
        for (const XServer *server : {m_open.get(), m_refusing.get()})
            if (!server->missing.isEmpty())
                QSKIP(qPrintable(server->missing));
    if (!wayland.isEmpty() && pluginPath.isEmpty()
        && !QDir(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"))
                .entryList({QStringLiteral("libqwayland*")}, QDir::Files)
                .isEmpty())
        QSKIP("Qt has a Wayland plugin here");

    const SessionEnvironment environment({display, wayland, platform, pluginPath});
    // Every row here names some display or platform, so the check passes and only the text tells
    // the rows apart.
    QVERIFY(hasGraphicalSession(arguments));
    const QString text = unopenedDisplayText(arguments, QStringLiteral("varnel96"));
    if (said.isEmpty()) {
        QCOMPARE(text, QString());
        return;
    }
    QVERIFY2(text.startsWith(said), qPrintable(text));
    // The advice is the last line, indented two spaces, with a newline on each side, and
    // "varnel96" in place of %1.
    QVERIFY2(text.endsWith(QStringLiteral("\n  ") + advice.arg(QStringLiteral("varnel96")) + QLatin1Char('\n')),
             qPrintable(text));
    QVERIFY2(!text.contains(QLatin1String("\"\"")), qPrintable(text)); // never names an empty display

    // The program says the same, and ends before Qt would.
    QProcess program;
    program.setProcessEnvironment(environment.process());
    // The program gets the same arguments and environment; since VARNEL_STARTED_AS was removed,
    // its advice names the path it was started by.
    program.start(QStringLiteral(VARNEL_PROGRAM), arguments);
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    const QString programSaid = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(programSaid.startsWith(said), qPrintable(programSaid));
    QVERIFY2(programSaid.endsWith(QStringLiteral("\n  ") + advice.arg(QStringLiteral(VARNEL_PROGRAM))
                                  + QLatin1Char('\n')),
             qPrintable(programSaid));
    QVERIFY2(!programSaid.contains(QLatin1String("Reinstalling")), qPrintable(programSaid));
}

// The advice after a display did not open gives another as its example, by
// number (the screen after the dot aside), and how to find the right one.
void TestGraphicalSession::adviceAfterADisplayFailed_data()
{
    // Each row gives the display that failed, whether -display named it, whether the failure was a
    // missing screen, and the advice line expected.
    QTest::addColumn<QString>("failed");
    QTest::addColumn<bool>("byArgument");
    QTest::addColumn<bool>("noSuchScreen");
    QTest::addColumn<QString>("line");

    // The example display is :1 when the failed number is 0 and :0 otherwise; ":0.1" and
    // "localhost:0" both count as number 0, ":10" does not.
    QTest::newRow(":0") << QStringLiteral(":0") << false << false << QStringLiteral("DISPLAY=:1 varnel96");
    QTest::newRow(":0 by -display") << QStringLiteral(":0") << true << false << QStringLiteral("varnel96 -display :1");
    QTest::newRow("a screen of :0") << QStringLiteral(":0.1") << false << false
                                    << QStringLiteral("DISPLAY=:1 varnel96");
    QTest::newRow("host:0") << QStringLiteral("localhost:0") << false << false << QStringLiteral("DISPLAY=:1 varnel96");
    QTest::newRow(":1") << QStringLiteral(":1") << true << false << QStringLiteral("varnel96 -display :0");
    QTest::newRow(":10") << QStringLiteral(":10") << false << false << QStringLiteral("DISPLAY=:0 varnel96");
    QTest::newRow("not a display's name")
        << QStringLiteral("nonsense") << false << false << QStringLiteral("DISPLAY=:0 varnel96");
    // For a missing screen the advice keeps the same display and drops the screen: ":0.3" gives
    // ":0", a host's ":7.2" gives that host's ":7".
    QTest::newRow("no such screen on :0") << QStringLiteral(":0.3") << false << true
                                          << QStringLiteral("DISPLAY=:0 varnel96");
    QTest::newRow("no such screen on a host's") << QStringLiteral("host.example:7.2") << true << true
                                                << QStringLiteral("varnel96 -display host.example:7");
}

void TestGraphicalSession::adviceAfterADisplayFailed()
{
    QFETCH(QString, failed);
    QFETCH(bool, byArgument);
    QFETCH(bool, noSuchScreen);
    QFETCH(QString, line);

    const QString text = anotherDisplayText(failed, byArgument, noSuchScreen, QStringLiteral("varnel96"));
    // The advice line follows a blank line, is indented two spaces, and the text also tells how to
    // find the right display with echo $DISPLAY.
    QVERIFY2(text.endsWith(QStringLiteral("\n\n  ") + line + QLatin1Char('\n')), qPrintable(text));
    QVERIFY2(text.contains(QLatin1String("echo $DISPLAY")), qPrintable(text));
}

// Qt's X11 plugin shows the windows on the display -display names, DISPLAY
// unset: the program starts there (and ends once its Main Menu is painted).
void TestGraphicalSession::programStartsOnTheDisplayNamed()
{
    if (!m_open->missing.isEmpty())
        QSKIP(qPrintable(m_open->missing));
    // All four variables are unset here, so only -display names where the windows go; the two
    // extra variables go into the child's copy only.
    const SessionEnvironment environment({});
    QProcessEnvironment started = environment.process();
    started.insert(QStringLiteral("VARNEL_EXIT_AFTER_MENU_PAINT"), QStringLiteral("1"));
    started.insert(QStringLiteral("VARNEL_SCREEN_TIME_MS"), QStringLiteral("0"));
    // Its working directory, removed when the test ends.
    QTemporaryDir folder; // where it keeps its history files
    QVERIFY(folder.isValid());
    QProcess program;
    program.setProcessEnvironment(started);
    program.setWorkingDirectory(folder.path());
    program.start(QStringLiteral(VARNEL_PROGRAM), {QStringLiteral("-display"), m_open->name});
    // Waits longer than other tests do, as the program starts fully here.
    QVERIFY(program.waitForFinished(60000));
    const QByteArray said = program.readAllStandardError();
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    // The program's standard error is shown if the exit code or output is not as expected.
    QVERIFY2(program.exitCode() == 0, said.constData());
    QVERIFY2(program.readAllStandardOutput().startsWith("painted "), said.constData());
}

// Started by run.sh (which names itself), the program's advice is to run the
// script again, not the program outside its data folder.
void TestGraphicalSession::adviceNamesTheScriptThatStartedIt()
{
    // DISPLAY names the display with no server and the rest are unset. Its number is not 0, so the
    // advice's example is :0.
    const SessionEnvironment environment({m_noServer});
    QProcessEnvironment started = environment.process();
    // The advice names this in place of the program's path.
    started.insert(QStringLiteral("VARNEL_STARTED_AS"), QStringLiteral("./scripts/run.sh"));
    QProcess program;
    program.setProcessEnvironment(started);
    program.start(QStringLiteral(VARNEL_PROGRAM), QStringList());
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 1);
    const QString said = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(said.endsWith(QLatin1String("\n  DISPLAY=:0 ./scripts/run.sh\n")), qPrintable(said));
}

// The test itself runs on a QCoreApplication, so it needs no display even while rows unset
// DISPLAY.
QTEST_GUILESS_MAIN(TestGraphicalSession)
#include "tst_graphicalsession.moc"
