// Quick drags of the drawn title bars on a real X display under a real window
// manager: the window lands where the mouse took it, however little time
// passes between the moves. (Offscreen there is no window manager to ask, and
// no queue of motion the program has not yet seen.)
//
// The test brings up its own display: Xvfb on a free display number and
// openbox on it, and drives the mouse with xdotool. Where any of them is not
// installed (or in a sanitizer build), every test is skipped.

#include "platform/DialogKit.h"
#include "platform/MessageService.h"
#include "platform/Placement.h"
#include "platform/Services.h"
#include "platform/TitleBars.h"
#include "common/WindowTestBase.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Xvfb with openbox on it, for the whole run.
class RealDisplay
{
public:
    QString name;    // ":N" once up
    QString missing; // why there is none

    bool start()
    {
#if defined(__SANITIZE_ADDRESS__)
        // The X11 platform plugin's and its libraries' own allocations would be
        // reported as this program's leaks.
        missing = QStringLiteral("a sanitizer build");
        return false;
#endif
        for (const char *tool : {"Xvfb", "openbox", "xdotool", "xwininfo", "xprop"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
                missing = QStringLiteral("%1 is not installed").arg(QLatin1String(tool));
                return false;
            }
        // Xvfb picks a free display number itself and writes it out.
        m_server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                               QStringLiteral("-screen"), QStringLiteral("0"),
                                               QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                                               QStringLiteral("tcp")});
        QByteArray number;
        const QDeadlineTimer serverUp(20000);
        // On a busy machine the server may take a while: wait for its line until the
        // deadline, not only for one read.
        while (!number.contains('\n') && !serverUp.hasExpired() && m_server.state() != QProcess::NotRunning) {
            m_server.waitForReadyRead(200);
            number += m_server.readAllStandardOutput();
        }
        if (!number.contains('\n')) {
            missing = QStringLiteral("Xvfb did not start");
            return false;
        }
        name = QLatin1Char(':') + QString::fromLatin1(number.trimmed());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), name);
        m_wm.setProcessEnvironment(env);
        // The window manager is up once it has announced itself on the root window;
        // one that ended before that (the server not yet taking clients) starts again.
        const QDeadlineTimer wmUp(20000);
        while (!wmUp.hasExpired()) {
            if (m_wm.state() == QProcess::NotRunning)
                m_wm.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
            QProcess prop;
            prop.setProcessEnvironment(env);
            prop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
            prop.waitForFinished(5000);
            if (prop.readAllStandardOutput().contains("window id"))
                return true;
            QThread::msleep(50);
        }
        missing = QStringLiteral("openbox did not start");
        return false;
    }

    ~RealDisplay()
    {
        for (QProcess *p : {&m_wm, &m_server}) {
            if (p->state() == QProcess::NotRunning)
                continue;
            p->terminate();
            if (!p->waitForFinished(5000))
                p->kill();
            p->waitForFinished(5000);
        }
    }

private:
    QProcess m_server, m_wm;
};

QString noDisplay; // why the tests are skipped, or empty

// A dialog without a control box, as the program's.
class ProbeDialog : public ButtonsOnlyDialog
{
public:
    ProbeDialog() : ButtonsOnlyDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint) {}
};

// The window's place as the X server has it (its top-left corner on the screen).
QPoint serverPlace(const QWidget *window)
{
    QProcess info;
    info.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window->winId())});
    info.waitForFinished(5000);
    QPoint place(-100000, -100000);
    for (const QByteArray &line : info.readAllStandardOutput().split('\n')) {
        const QByteArray l = line.trimmed();
        if (l.startsWith("Absolute upper-left X:"))
            place.setX(l.mid(l.indexOf(':') + 1).trimmed().toInt());
        else if (l.startsWith("Absolute upper-left Y:"))
            place.setY(l.mid(l.indexOf(':') + 1).trimmed().toInt());
    }
    return place;
}

// Presses the left button at `from` on the screen, moves by `by` in `steps`
// moves with no pause between them, and lets go: one xdotool run, while this
// program waits for it, so that all of the drag is queued before the program
// sees any of it (a quick hand's drag on a busy program).
void quickDrag(QPoint from, QPoint by, int steps)
{
    QStringList args{QStringLiteral("mousemove"), QStringLiteral("--"), QString::number(from.x()),
                     QString::number(from.y()), QStringLiteral("mousedown"), QStringLiteral("1")};
    for (int i = 1; i <= steps; ++i)
        args << QStringLiteral("mousemove") << QStringLiteral("--") << QString::number(from.x() + by.x() * i / steps)
             << QString::number(from.y() + by.y() * i / steps);
    args << QStringLiteral("mouseup") << QStringLiteral("1");
    QProcess::execute(QStringLiteral("xdotool"), args);
}

// Drags `window` by its drawn title bar a few times, quickly, and says where
// it landed wrong (empty when every drag landed where the mouse took it and
// stayed there). A press and release without a move moves nothing. Every
// place is the X server's: Qt's own idea of a window's place can be out of
// date.
QStringList dragAbout(QWidget *window)
{
    QStringList faults;
    DrawnTitleBar *bar = drawnTitleBar(window);
    if (!bar)
        return {QStringLiteral("no drawn title bar")};
    const QPoint grip(std::min(40, bar->width() / 3), bar->height() / 2);
    const QList<std::pair<QPoint, int>> drags{
        {{160, 120}, 12}, {{-230, -40}, 8}, {{90, -70}, 3}, {{0, 0}, 0}, {{-20, 60}, 20}, {{5, 3}, 1}};
    for (const auto &[by, steps] : drags) {
        const QPoint start = serverPlace(window);
        quickDrag(start + bar->mapTo(window, grip), by, steps);
        const QPoint want = start + by;
        // There, and staying there (no window manager goes on moving it).
        if (!QTest::qWaitFor([&] { return serverPlace(window) == want; }, 3000)
            || WindowTestBase::happens([&] { return serverPlace(window) != want; })) {
            const QPoint at = serverPlace(window);
            faults << QStringLiteral("by %1,%2 in %3 moves: from %4,%5 to %6,%7, not %8,%9")
                          .arg(by.x()).arg(by.y()).arg(steps).arg(start.x()).arg(start.y())
                          .arg(at.x()).arg(at.y()).arg(want.x()).arg(want.y());
        }
    }
    return faults;
}

// Runs `act` on the real message box once it is up, from its own event loop.
void onceTheBoxIsUp(std::function<void(QMessageBox *)> act)
{
    QTimer::singleShot(10, [act] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box && box->isVisible() && box->isActiveWindow())
            act(box);
        else
            onceTheBoxIsUp(act);
    });
}

} // namespace

class TestRealDisplayDrag : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        if (!noDisplay.isEmpty())
            QSKIP(qPrintable(QStringLiteral("no real display: %1").arg(noDisplay)));
        resetServices();
    }

    // The real OK box and Yes/No question, shown over a window at the
    // screen's lower right (where the box's own corner is far from the
    // screen's): quick drags move them as far as the mouse went.
    void messageBoxFollowsAQuickDrag_data()
    {
        QTest::addColumn<bool>("question");
        QTest::newRow("OK box") << false;
        QTest::newRow("Yes/No question") << true;
    }
    void messageBoxFollowsAQuickDrag()
    {
        QFETCH(bool, question);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget over;
        over.setWindowTitle(QStringLiteral("Main"));
        over.setGeometry(QRect(screen.center(), screen.bottomRight()).adjusted(0, 0, -20, -20));
        over.show();
        over.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&over));
        QStringList faults;
        bool ran = false;
        onceTheBoxIsUp([&](QMessageBox *box) {
            ran = true;
            faults = dragAbout(box);
            box->buttons().constFirst()->click();
        });
        showMessage(MessageIcon::Information, QStringLiteral("Pick 3 Find (Tracker)"),
                    QStringLiteral("Search Completed!"), question ? MessageButtons::YesNo : MessageButtons::Ok);
        QVERIFY(ran);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    // A dialog's caption bar (Custom Setup, the disclaimer) and a tool
    // window's small title bar (the Add/Remove dialogs).
    void dialogFollowsAQuickDrag_data()
    {
        QTest::addColumn<TitleBarKind>("kind");
        QTest::newRow("caption") << TitleBarKind::Caption;
        QTest::newRow("tool window") << TitleBarKind::ToolWindow;
    }
    void dialogFollowsAQuickDrag()
    {
        QFETCH(TitleBarKind, kind);
        ProbeDialog d;
        d.setWindowTitle(QStringLiteral("Pick 3 Winner Add/Remove"));
        setClientSizeTwips(&d, 4800, 2400);
        Kit::button(&d, QStringLiteral("cmdOK"), QStringLiteral("OK"), QRect(120, 1500, 1095, 435));
        drawOwnTitleBar(&d, kind);
        d.setModal(true);
        d.move(420, 380);
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        const QStringList faults = dragAbout(&d);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }
};

int main(int argc, char **argv)
{
    RealDisplay display;
    if (display.start()) {
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("DISPLAY", display.name.toLocal8Bit());
    } else {
        noDisplay = display.missing;
    }
    QApplication app(argc, argv);
    TestRealDisplayDrag test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_realdisplaydrag.moc"
