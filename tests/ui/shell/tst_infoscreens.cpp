// The information screens: the welcome screen (no way to close it early, the
// screen time), the disclaimer's text, the about box, the exit screen (texts,
// centring, the end of the program after the screen time).

#include "common/WindowTestBase.h"
#include "common/TestPictures.h"
#include "common/MainWindowMenus.h"
#include "platform/Placement.h"
#include "platform/TitleBars.h"
#include "shell/InfoScreens.h"

#include <QAction>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QWindow>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Gives the top-left corner that centres a box of size own inside one of size outer, rounding each
// half down. For example, outer 1024x768 and own 300x200 give (362, 284). If own is larger, the
// result is negative, with C++ division truncating toward zero: (100 - 301) / 2 is -100.
QPoint centredOn(QSize outer, QSize own)
{
    return {(outer.width() - own.width()) / 2, (outer.height() - own.height()) / 2};
}

QSize screenSize()
{
    // Uses the whole geometry of the program's screen, not its available geometry, so the welcome,
    // about and exit screens are expected to be centred on the full screen area.
    return programScreen()->geometry().size();
}

// A new screen of the class named, not shown.
std::unique_ptr<QWidget> newScreen(const QString &window)
{
    // The names are compared exactly. Any name other than the first three, including a misspelt
    // data row, builds an exit screen.
    if (window == "frmWelcome")
        return std::make_unique<frmWelcome>();
    if (window == "frmSplash")
        return std::make_unique<frmSplash>();
    if (window == "frmAbout")
        return std::make_unique<frmAbout>();
    return std::make_unique<frmThanks>();
}

// What the user tries on a screen that has no control box: Esc, Alt+F4 (the
// window manager's close, which reaches the window as a spontaneous close) and
// clicks. Afterwards the screen must still be open and on view.
void tryToClose(QWidget *w, QWidget *clickTarget)
{
    // Esc is sent first as a plain key press, then Alt+F4 as a key press, and then as the close
    // event that a window manager would deliver.
    QTest::keyClick(w, Qt::Key_Escape);
    QTest::keyClick(w, Qt::Key_F4, Qt::AltModifier);
    // The event goes to the QWindow behind the widget rather than to the widget itself, which is
    // the route a close request from outside takes.
    QCloseEvent close;
    QCoreApplication::sendEvent(w->windowHandle(), &close);
    // Clicks a spot near the corner of the window's own background, outside the controls.
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(3, 3));
    // Clicks the given control once and then double-clicks it, so a click handler on a label or
    // panel cannot close the screen either.
    QTest::mouseClick(clickTarget, Qt::LeftButton);
    QTest::mouseDClick(clickTarget, Qt::LeftButton);
}

} // namespace

// Each slot runs against the main window set up by WindowTestBase, reached through main. The
// constructor asks the base for a per-test lifetime before any slot runs.
class TestInfoScreens : public WindowTestBase
{
    Q_OBJECT
public:
    TestInfoScreens() { lifetime = Lifetime::PerTest; }

private:

    // Inside this class the name refers to this function, not to QObject::deleteLater. It flushes
    // every pending deferred delete in the application, so windows that were closed with
    // deleteLater are destroyed at once rather than at the next event loop turn.
    void deleteLater()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private slots:
    void init() override
    {
        // The base setup must come first, because main only exists after it.
        WindowTestBase::init();
        // Lets the later choose calls trigger the Help menu's disclaimer and about items.
        main->enableMenuItems();
    }

    void controlPlaces_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        // Each rectangle is converted one field at a time by twipsToPixels in controlPlaces, so
        // the rounding of each field is checked separately.
        QTest::addColumn<QRect>("place"); // twips: left, top, width, height
        QTest::newRow("welcome title") << "frmWelcome" << "Panel3D3" << QRect(660, 60, 1995, 495);
        QTest::newRow("welcome icon") << "frmWelcome" << "Image1" << QRect(1380, 600, 540, 540);
        QTest::newRow("welcome system") << "frmWelcome" << "SSPanel1" << QRect(240, 1260, 2835, 255);
        QTest::newRow("welcome copyright") << "frmWelcome" << "pnlCopyright" << QRect(120, 1620, 3075, 255);
        QTest::newRow("disclaimer box") << "frmSplash" << "txtSplash" << QRect(60, 60, 5655, 1815);
        QTest::newRow("disclaimer OK") << "frmSplash" << "cmd3dOK" << QRect(2280, 1920, 1215, 390);
        QTest::newRow("about icon") << "frmAbout" << "Picture1" << QRect(1560, 60, 540, 540);
        QTest::newRow("about title") << "frmAbout" << "Panel3D1" << QRect(1200, 660, 1230, 315);
        QTest::newRow("about system") << "frmAbout" << "SSPanel1" << QRect(360, 960, 2895, 255);
        QTest::newRow("about copyright") << "frmAbout" << "pnlCopyright" << QRect(120, 1260, 3375, 240);
        QTest::newRow("about OK") << "frmAbout" << "cmdAboutOK" << QRect(1200, 3300, 1155, 390);
        QTest::newRow("exit screen 1") << "frmThanks" << "pnlThanks1" << QRect(60, 60, 4695, 795);
        QTest::newRow("exit screen 2") << "frmThanks" << "pnlThanks2" << QRect(60, 840, 4695, 795);
        QTest::newRow("exit screen 3") << "frmThanks" << "pnlThanks3" << QRect(60, 1620, 4695, 795);
    }
    void controlPlaces()
    {
        QFETCH(QString, window);
        QFETCH(QString, name);
        QFETCH(QRect, place);
        std::unique_ptr<QWidget> w = newScreen(window);
        auto *control = w->findChild<QWidget *>(name);
        QVERIFY(control);
        // The control must be a direct child of the screen. Its geometry is then in the screen's
        // coordinates, and moving it by the client area's top-left gives its offset from that
        // corner.
        QCOMPARE(control->parentWidget(), w.get());
        // Places count from the client area's corner (under a drawn title bar).
        QCOMPARE(control->geometry().translated(-clientRect(w.get()).topLeft()),
                 QRect(twipsToPixels(place.left()), twipsToPixels(place.top()),
                       twipsToPixels(place.width()), twipsToPixels(place.height())));
    }

    void screenSizes_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("width");  // twips
        // A height of 0 skips the height comparison at the check below.
        QTest::addColumn<int>("height"); // twips; 0 = left to us
        QTest::newRow("welcome") << "frmWelcome" << 3315 << 0;
        QTest::newRow("disclaimer") << "frmSplash" << 5790 << 2370;
        QTest::newRow("about") << "frmAbout" << 3630 << 0;
        QTest::newRow("exit screen") << "frmThanks" << 4815 << 2475;
    }
    void screenSizes()
    {
        QFETCH(QString, window);
        QFETCH(int, width);
        QFETCH(int, height);
        std::unique_ptr<QWidget> w = newScreen(window);
        // The client area's size (inside a drawn title bar and edge).
        QCOMPARE(clientRect(w.get()).width(), twipsToPixels(width));
        // Only the width is always compared. The welcome and about screens get their height from
        // elsewhere.
        if (height)
            QCOMPARE(clientRect(w.get()).height(), twipsToPixels(height));
        // Every control lies inside the window.
        for (QWidget *c : w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            QVERIFY2(w->rect().contains(c->geometry()), qPrintable(c->objectName()));
    }

    void welcomeStaysForTheScreenTimeWhateverTheUserDoes()
    {
        // Shortens the welcome screen's time so the test takes under a second. The 50 and 150 ms
        // timers both fire well inside this window.
        services().screenTimeMs = 400;
        setStatusText("left alone");
        // QVERIFY inside a void lambda fails the test but only returns from the lambda. The
        // counter, shared by both timers and read after the modal loop ends, reaches 2 only if
        // each lambda ran to its last line.
        auto checks = std::make_shared<int>(0);
        // Fires inside showModal's event loop, once the welcome screen is up.
        QTimer::singleShot(50, [checks] {
            auto *w = registry().find<frmWelcome>(QStringLiteral("frmWelcome"));
            QVERIFY(w);
            QVERIFY(w->isVisible());
            QVERIFY(w->windowFlags() & Qt::FramelessWindowHint);
            QCOMPARE(w->Panel3D3()->text(), QString("Varnel 96"));
            QCOMPARE(w->SSPanel1()->text(), QString("Lottery Tracking System"));
            QCOMPARE(w->pnlCopyright()->text(), CopyrightNotice);
            QVERIFY(!w->Image1()->pixmap().isNull());
            QCOMPARE(w->frameGeometry().topLeft(), centredOn(screenSize(), w->frameGeometry().size()));
            QVERIFY(takePicture(w, QStringLiteral("frmWelcome")));
            tryToClose(w, w->Panel3D3());
            ++*checks;
        });
        // Fires after the close attempts made at 50 ms, and checks that the screen survived them
        // for at least another 100 ms.
        QTimer::singleShot(150, [checks] {
            QWidget *w = registry().find(QStringLiteral("frmWelcome"));
            QVERIFY(w);
            QVERIFY(w->isVisible());
            ++*checks;
        });
        QElapsedTimer clock;
        clock.start();
        registry().showModal(QStringLiteral("frmWelcome")); // waits, as the start-up does
        const qint64 elapsed = clock.elapsed();
        QCOMPARE(*checks, 2);
        // Allows one millisecond of slack for the clock's whole-millisecond rounding against the
        // 400 ms screen time.
        QVERIFY2(elapsed >= 399, qPrintable(QString::number(elapsed)));
        QVERIFY2(elapsed < 30000, qPrintable(QString::number(elapsed))); // it ends by itself
        // Once the screen time has ended, the registry no longer holds the welcome screen.
        QCOMPARE(registry().find(QStringLiteral("frmWelcome")), nullptr);
        // The welcome screen neither writes nor clears the hint line.
        QCOMPARE(statusText(), QString("left alone"));
    }

    void welcomeAtStartUpThenMainMenu()
    {
        // The start-up waits for the (shortened) welcome screen, then shows the Main Menu.
        QElapsedTimer clock;
        clock.start();
        // load blocks until the welcome screen has ended, so the clock measures how long it
        // stayed.
        main->load();
        QVERIFY(clock.elapsed() >= services().screenTimeMs - 1);
        // Only the opening choices window is open, which means the welcome screen was closed and
        // not just hidden.
        QCOMPARE(registry().openWindows(), QStringList{QStringLiteral("frmOpeningChoices")});
    }

    void disclaimerText()
    {
        // Typed by hand: the eight pieces joined, first line indented by ten blanks.
        const QString expected = QStringLiteral(
            "          This program is not affiliated with or endorsed by any local, "
            "state or regional lottery commissions. The results "
            "generated by this software can be used to assist in making number "
            "selections of various lotteries, however, doing so is the sole responsibility "
            "of the user. Due to the obvious element of chance involved, there is no "
            "guarantee, either explicit or implied, that a winning combination will be "
            "produced (see question 6 in the Q and A section of Help). "
            "This application was NOT designed to be used as a gambling device. "
            "Doing so is a violation of the law.");

        // Twice: the same text each time, never the text twice.
        for (int opening = 0; opening < 2; ++opening) {
            // Puts text on the hint line so that clearing it on mouse-over can be seen.
            setStatusText("a hint");
            // Taken before the disclaimer opens. The centring check below compares the
            // disclaimer's offset with this size.
            const QSize mainSize = main->frameGeometry().size();
            const bool ran = whileModal(
                QStringLiteral("frmSplash"), [this] { choose("mnuHelpDisclaimer"); },
                [&](QWidget *window) {
                    auto *w = qobject_cast<frmSplash *>(window);
                    // The assertions run in a lambda called at once, so a failed check only leaves
                    // that lambda. The OK click after it still closes the modal screen, and
                    // whileModal can return instead of hanging.
                    [&] {
                        QVERIFY(w);
                        QVERIFY(QTest::qWaitForWindowExposed(w));
                        QCOMPARE(w->windowTitle(), QString("ATTENTION"));
                        QCOMPARE(w->txtSplash()->toPlainText(), expected);
                        QVERIFY(w->txtSplash()->toPlainText().startsWith(QString(10, ' ') + "This"));
                        QVERIFY(w->txtSplash()->toPlainText().endsWith("Doing so is a violation of the law."));
                        QCOMPARE(w->txtSplash()->document()->blockCount(), 1); // one paragraph
                        QCOMPARE(w->cmd3dOK()->text(), QString("OK"));
                        QCOMPARE(w->frameGeometry().topLeft(), centredOn(mainSize, w->frameGeometry().size()));
                        // The mouse over the background clears the hint line. (A top-level
                        // window gets the move through its own window handle offscreen.)
                        QTest::mouseMove(w->windowHandle(), QPoint(3 + opening, w->height() - 3)); // a new place each time
                        // The move to a different point on each opening makes sure a real mouse
                        // move reaches the background on the second pass too.
                        QCOMPARE(statusText(), QString());
                        if (opening == 0)
                            QVERIFY(takePicture(w, QStringLiteral("frmSplash")));
                        // No control box: Esc and Alt+F4 leave it open.
                        QTest::keyClick(w, Qt::Key_Escape);
                        // A close event on the window handle, standing in for Alt+F4, must not
                        // close the screen.
                        QCloseEvent close;
                        QCoreApplication::sendEvent(w->windowHandle(), &close);
                        QVERIFY(w->isVisible());
                        // Puts new text on the line, which the mouse move had emptied, so that the
                        // clearing on unload checked after the loop is observable.
                        setStatusText("another hint");
                    }();
                    // With no window there is nothing to click, and whileModal is left to end on
                    // its own.
                    if (w)
                        QTest::mouseClick(w->cmd3dOK(), Qt::LeftButton);
                });
            QVERIFY(ran); // modal: the menu item returns once OK closed it
            QCOMPARE(registry().find(QStringLiteral("frmSplash")), nullptr);
            QCOMPARE(statusText(), QString()); // the unload clears the line
            // Destroys the closed disclaimer before the second pass, so that pass works on a newly
            // built screen and shows whether the text gets appended twice.
            deleteLater();
        }
        // The pieces are joined with no separator, so each piece must carry its own spaces to
        // match the typed text.
        QCOMPARE(frmSplash::disclaimerPieces().join(QString()), expected);
    }

    void disclaimerClosesWithEnter()
    {
        // Only Return is sent, with no click, so the screen must close from the keyboard alone.
        const bool ran = whileModal(
            QStringLiteral("frmSplash"), [this] { choose("mnuHelpDisclaimer"); },
            [](QWidget *w) { QTest::keyClick(w, Qt::Key_Return); });
        QVERIFY(ran);
        QCOMPARE(registry().find(QStringLiteral("frmSplash")), nullptr);
    }

    void aboutBoxCentredOnTheScreen()
    {
        setStatusText("left alone");
        const bool ran = whileModal(
            QStringLiteral("frmAbout"), [this] { choose("mnuHelpAbout"); },
            [](QWidget *window) {
                auto *w = qobject_cast<frmAbout *>(window);
                [&] {
                    QVERIFY(w);
                    QVERIFY(QTest::qWaitForWindowExposed(w));
                    QVERIFY(w->windowFlags() & Qt::FramelessWindowHint);
                    QCOMPARE(w->Panel3D1()->text(), QString("Varnel 96"));
                    QCOMPARE(w->SSPanel1()->text(), QString("Lottery Tracking System"));
                    QCOMPARE(w->pnlCopyright()->text(), CopyrightNotice);
                    QCOMPARE(w->cmdAboutOK()->text(), QString("OK"));
                    QVERIFY(!w->Picture1()->pixmap().isNull());
                    // The about box is centred on the screen, not on the main window as the
                    // disclaimer is.
                    QCOMPARE(w->frameGeometry().topLeft(), centredOn(screenSize(), w->frameGeometry().size()));
                    QVERIFY(takePicture(w, QStringLiteral("frmAbout")));
                    tryToClose(w, w->Panel3D1());
                    QVERIFY(w->isVisible());
                }();
                if (w)
                    QTest::mouseClick(w->cmdAboutOK(), Qt::LeftButton);
            });
        QVERIFY(ran);
        QCOMPARE(registry().find(QStringLiteral("frmAbout")), nullptr);
        // Unlike the disclaimer, the about box leaves the hint line untouched when it opens and
        // when it closes.
        QCOMPARE(statusText(), QString("left alone"));
    }

    void exitScreenEndsTheProgramAfterTheScreenTime()
    {
        services().screenTimeMs = 300;
        QElapsedTimer clock;
        clock.start();
        // The exit screen appears during this call, before any waiting, so it can be looked up
        // straight away.
        main->close(); // File > Exit and the Exit buttons come here

        auto *w = registry().find<frmThanks>(QStringLiteral("frmThanks"));
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // The main window is hidden while the exit screen shows.
        QVERIFY(!main->isVisible());
        QVERIFY(w->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(w->pnlThanks1()->text(), QString("Varnel 96"));
        QCOMPARE(w->pnlThanks2()->text(), QString("Good Luck on Your Picks"));
        QCOMPARE(w->pnlThanks3()->text(), frmThanks::CreditLine);
        QVERIFY(!frmThanks::CreditLine.isEmpty());
        // Compares the whole widget size with the twips size, where screenSizes compares the
        // client area.
        QCOMPARE(w->size(), twipsToPixels(4815, 2475));
        QCOMPARE(w->frameGeometry().topLeft(), centredOn(screenSize(), w->frameGeometry().size()));
        QVERIFY(takePicture(w, QStringLiteral("frmThanks")));

        // Alt+F4 does not cut it short; the program has not ended yet.
        QCloseEvent close;
        QCoreApplication::sendEvent(w->windowHandle(), &close);
        QVERIFY(w->isVisible());
        // Still empty right after the close event, so the program has not ended yet.
        QVERIFY(services_->endedWith.isEmpty());

        // Waits up to 30 seconds for exactly one ending, with code 0.
        QTRY_COMPARE_WITH_TIMEOUT(services_->endedWith, QList<int>{0}, 30000);
        // One millisecond of slack, as in the welcome test.
        QVERIFY2(clock.elapsed() >= 299, qPrintable(QString::number(clock.elapsed())));
        // A second ending must not follow the first.
        QVERIFY(!happens([this] { return services_->endedWith.size() > 1; })); // once
    }
};

// Creates the application object that the windows need and runs the private slots in the order
// they are declared.
QTEST_MAIN(TestInfoScreens)
#include "tst_infoscreens.moc"
