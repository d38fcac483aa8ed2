// Where there is no display to show the windows on (over ssh, on a text
// console), the program and run.sh's check (scripts/graphical-session.sh) say
// so and stop, where Qt's platform plugin would end the program with status 134;
// a display, or a Qt platform that needs none, lets them go on. Both follow
// one rule, tried here on the same table.

#include "platform/GraphicalSession.h"

#include <QProcess>
#include <QtTest>

namespace {

const char *const sessionVariables[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};

// The session's variables as given (a null string: unset), in this process
// while it lives, and for the processes it starts.
class SessionEnvironment
{
public:
    SessionEnvironment(const QStringList &values)
    {
        for (int i = 0; i < 3; ++i) {
            const char *name = sessionVariables[i];
            m_saved[i] = qgetenv(name);
            m_wasSet[i] = qEnvironmentVariableIsSet(name);
            m_process.remove(QLatin1String(name));
            if (values[i].isNull()) {
                qunsetenv(name);
            } else {
                qputenv(name, values[i].toLocal8Bit());
                m_process.insert(QLatin1String(name), values[i]);
            }
        }
    }
    ~SessionEnvironment()
    {
        for (int i = 0; i < 3; ++i) {
            if (m_wasSet[i])
                qputenv(sessionVariables[i], m_saved[i]);
            else
                qunsetenv(sessionVariables[i]);
        }
    }
    QProcessEnvironment process() const { return m_process; }

private:
    QByteArray m_saved[3];
    bool m_wasSet[3] = {};
    QProcessEnvironment m_process = QProcessEnvironment::systemEnvironment();
};

} // namespace

class TestGraphicalSession : public QObject
{
    Q_OBJECT
private slots:
    void programAndScriptAgree_data();
    void programAndScriptAgree();
    void programWithoutDisplaySaysWhatItNeeds();
};

void TestGraphicalSession::programAndScriptAgree_data()
{
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("wayland");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("shows");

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
    QTest::newRow("a plugin Qt decides on") << unset << unset << QStringLiteral("myplugin") << QStringList()
                                            << true;
    QTest::newRow("-platform offscreen") << unset << unset << unset
                                         << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen")}
                                         << true;
    QTest::newRow("--platform vnc") << unset << unset << unset
                                    << QStringList{QStringLiteral("--platform"), QStringLiteral("vnc")} << true;
    QTest::newRow("-platform xcb over offscreen")
        << unset << unset << QStringLiteral("offscreen")
        << QStringList{QStringLiteral("-platform"), QStringLiteral("xcb")} << false;
    QTest::newRow("-platform with no name") << unset << unset << unset << QStringList{QStringLiteral("-platform")}
                                            << false;
    QTest::newRow("offscreen as a plain argument")
        << unset << unset << unset << QStringList{QStringLiteral("-style"), QStringLiteral("offscreen")} << false;
}

void TestGraphicalSession::programAndScriptAgree()
{
    QFETCH(QString, display);
    QFETCH(QString, wayland);
    QFETCH(QString, platform);
    QFETCH(QStringList, arguments);
    QFETCH(bool, shows);

    const SessionEnvironment environment({display, wayland, platform});
    QCOMPARE(hasGraphicalSession(arguments), shows);

    QProcess script;
    script.setProcessEnvironment(environment.process());
    script.start(QStringLiteral("bash"),
                 QStringList{QStringLiteral(VARNEL_SOURCE_DIR "/scripts/graphical-session.sh")} + arguments);
    QVERIFY(script.waitForFinished(30000));
    QCOMPARE(script.exitStatus(), QProcess::NormalExit);
    QCOMPARE(script.exitCode(), shows ? 0 : 1);
    const QByteArray said = script.readAllStandardError();
    QCOMPARE(said.contains("needs a graphical session"), !shows);
}

void TestGraphicalSession::programWithoutDisplaySaysWhatItNeeds()
{
    const SessionEnvironment environment({QString(), QString(), QString()});
    QProcess program;
    program.setProcessEnvironment(environment.process());
    program.start(QStringLiteral(VARNEL_PROGRAM), QStringList());
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    const QString said = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(said.startsWith(QLatin1String("Varnel 96 needs a graphical session")), qPrintable(said));
    QVERIFY2(said.contains(QLatin1String("DISPLAY=:0 " VARNEL_PROGRAM)), qPrintable(said));
    QVERIFY2(!said.contains(QLatin1String("Reinstalling")), qPrintable(said));
}

QTEST_GUILESS_MAIN(TestGraphicalSession)
#include "tst_graphicalsession.moc"
