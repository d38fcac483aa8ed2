// The lucky-number window: keypad and box, OK and Cancel with their messages
// and check marks, what the box shows on opening, placement, hints and the
// focus rule. Driven through the main window's menu and the window's buttons.

#include "common/WindowTestBase.h"
#include "common/TestPictures.h"
#include "common/MainWindowMenus.h"
#include "platform/Placement.h"
#include "shell/frmLucky.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {
// Tests the lucky-number window by opening it through the main window's Configure menu and then
// driving its keypad, box and buttons with simulated mouse and key input. The per-test lifetime
// and init give every test a main window that is active, has its menu items enabled and is in
// Random Numbers mode, so each starts with Random Numbers checked and Lucky Number unchecked.
// Outcomes are read from ProgramState's LuckyNumber, the two Configure check marks, the status
// line, and the message boxes listed in services_->messages.shown. Each data-driven slot reads the
// rows of the _data table with the same name.
const QString TryItAgain = QStringLiteral("Try It Again");
// Refusal text compared when OK is clicked on an empty box.
const QString MustEnter = QStringLiteral("You must enter a number or click Cancel");
// Refusal text for every other entry that is not a number from 1 to 999999, including text with no
// number in it.
const QString Between = QStringLiteral("The number has to be between 1 and 999999");
} // namespace

class TestLuckyWindow : public WindowTestBase
{
    Q_OBJECT
public:
    // Set in the constructor so that WindowTestBase already has it when the first test's setup
    // runs.
    TestLuckyWindow() { lifetime = Lifetime::PerTest; }

private:
    // Configure > Lucky Number, as the user chooses it.
    frmLucky *open()
    {
        // If the menu item cannot be chosen, this returns nullptr, and a caller's QVERIFY(w) then
        // fails the test.
        if (!choose("mnuConfigNumber"))
            return nullptr;
        auto *w = registry().find<frmLucky>(QStringLiteral("frmLucky"));
        // Waits until the window is exposed so that later clicks and geometry reads hit a shown
        // window; the wait's result is ignored, and a check that comes later fails instead.
        if (w)
            (void)QTest::qWaitForWindowExposed(w);
        return w;
    }
    // True while the registry still finds frmLucky; the tests use it to tell whether OK or Cancel
    // closed the window.
    static bool isOpen() { return registry().find(QStringLiteral("frmLucky")) != nullptr; }
    void pressDigits(frmLucky *w, const QString &digits)
    {
        // digitValue maps '0'..'9' to the keypad index 0..9 and gives -1 for anything else, so
        // only strings of digits may be passed.
        for (QChar c : digits)
            QTest::mouseClick(w->cmdLuckyNum()[c.digitValue()], Qt::LeftButton);
    }
    // Reads the check marks of Configure's two items on main; each test starts with only Random
    // Numbers checked.
    bool luckyChecked() const { return menuItem(main, "mnuConfigNumber")->isChecked(); }
    bool randomChecked() const { return menuItem(main, "mnuConfigNormal")->isChecked(); }

private slots:
    void init() override
    {
        // Base setup runs first, because the steps below use main.
        WindowTestBase::init();
        QVERIFY(waitActive(main.get()));
        // Menu items are disabled at design time, and Configure > Lucky Number could not be chosen
        // without this.
        main->enableMenuItems();
        // In Random Numbers mode the window opens with an empty box, and the marks start from a
        // known state.
        programEvents().setLuckyNumberMode(false);
    }

    void opensEmptyWithItsControls()
    {
        frmLucky *w = open();
        QVERIFY(w);
        QCOMPARE(w->txtLucky()->text(), QString());
        // Six characters is just enough for the highest accepted number, 999999.
        QCOMPARE(w->txtLucky()->maxLength(), 6);
        QCOMPARE(w->Frame3D1()->title(), QString("Enter your \"lucky number\""));
        QCOMPARE(w->cmdLuckyDelete()->text(), QString("Change "));
        QCOMPARE(w->cmdLuckyCancel()->text(), QString("Cancel"));
        QCOMPARE(w->cmdLuckyOK()->text(), QString("OK"));
        // The keypad array is indexed by digit, and each button's object name ends in its digit.
        for (int d = 0; d <= 9; ++d) {
            QCOMPARE(w->cmdLuckyNum()[d]->text(), QString::number(d));
            QCOMPARE(w->cmdLuckyNum()[d]->objectName(), QString("cmdLuckyNum%1").arg(d));
        }
        // Opening changes no check mark.
        QVERIFY(randomChecked());
        QVERIFY(!luckyChecked());
        QVERIFY(services_->messages.shown.isEmpty());
        // The pictures are saved under these names for comparison.
        QVERIFY(takePicture(w, QStringLiteral("frmLucky")));
        QVERIFY(takePicture(main.get(), QStringLiteral("frmLuckyInMain")));
    }

    // Places in twips and the same in pixels at 96 dpi (15 twips = 1 px).
    void controlPlaces_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("twips"); // left, top, width, height
        QTest::addColumn<QRect>("place");
        // Frame3D1 and the three buttons sit on the window itself; the box and the ten keys sit
        // inside the frame.
        QTest::newRow("Frame3D1") << "Frame3D1" << "frmLucky" << QRect(60, 60, 2055, 2475) << QRect(4, 4, 137, 165);
        QTest::newRow("txtLucky") << "txtLucky" << "Frame3D1" << QRect(690, 300, 735, 315) << QRect(46, 20, 49, 21);
        QTest::newRow("Change") << "cmdLuckyDelete" << "frmLucky" << QRect(60, 2580, 975, 435) << QRect(4, 172, 65, 29);
        QTest::newRow("Cancel") << "cmdLuckyCancel" << "frmLucky" << QRect(1140, 2580, 975, 435) << QRect(76, 172, 65, 29);
        QTest::newRow("OK") << "cmdLuckyOK" << "frmLucky" << QRect(600, 3120, 975, 435) << QRect(40, 208, 65, 29);
        // Telephone keypad: 1 2 3 / 4 5 6 / 7 8 9 / 0 under 8.
        QTest::newRow("key 1") << "cmdLuckyNum1" << "Frame3D1" << QRect(225, 720, 435, 375) << QRect(15, 48, 29, 25);
        QTest::newRow("key 2") << "cmdLuckyNum2" << "Frame3D1" << QRect(825, 720, 435, 375) << QRect(55, 48, 29, 25);
        QTest::newRow("key 3") << "cmdLuckyNum3" << "Frame3D1" << QRect(1425, 720, 435, 375) << QRect(95, 48, 29, 25);
        QTest::newRow("key 4") << "cmdLuckyNum4" << "Frame3D1" << QRect(225, 1140, 435, 375) << QRect(15, 76, 29, 25);
        QTest::newRow("key 5") << "cmdLuckyNum5" << "Frame3D1" << QRect(825, 1140, 435, 375) << QRect(55, 76, 29, 25);
        QTest::newRow("key 6") << "cmdLuckyNum6" << "Frame3D1" << QRect(1425, 1140, 435, 375) << QRect(95, 76, 29, 25);
        QTest::newRow("key 7") << "cmdLuckyNum7" << "Frame3D1" << QRect(225, 1560, 435, 375) << QRect(15, 104, 29, 25);
        QTest::newRow("key 8") << "cmdLuckyNum8" << "Frame3D1" << QRect(825, 1560, 435, 375) << QRect(55, 104, 29, 25);
        QTest::newRow("key 9") << "cmdLuckyNum9" << "Frame3D1" << QRect(1425, 1560, 435, 375) << QRect(95, 104, 29, 25);
        QTest::newRow("key 0") << "cmdLuckyNum0" << "Frame3D1" << QRect(825, 1980, 435, 375) << QRect(55, 132, 29, 25);
    }
    void controlPlaces()
    {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, twips);
        QFETCH(QRect, place);
        // A slip in the table shows here.
        QCOMPARE(QRect(place.x() * 15, place.y() * 15, place.width() * 15, place.height() * 15), twips);
        frmLucky *w = open();
        QVERIFY(w);
        auto *control = w->findChild<QWidget *>(name);
        QVERIFY(control);
        QCOMPARE(control->parentWidget()->objectName(), parent);
        // Geometry is compared only at 96 dpi, where the pixel column holds; at other scales only
        // the parent, visibility and enabled state are checked.
        if (qFuzzyCompare(programScreen()->logicalDotsPerInch(), 96.0))
            QCOMPARE(control->geometry(), place);
        QVERIFY(control->isVisible());
        QVERIFY(control->isEnabled());
    }

    void placedAtFixedPlaceWithoutTitleBar()
    {
        frmLucky *w = open();
        QMdiSubWindow *sub = WindowRegistry::subWindowOf(w);
        QVERIFY(sub);
        // The sub window's top-left corner sits 100 twips into the workspace on both axes.
        const int edge = twipsToPixels(100);
        QCOMPARE(sub->pos(), QPoint(edge, edge));
        QVERIFY(sub->windowFlags() & Qt::FramelessWindowHint);
        // 2175 is the frame's 60 + 2055 plus a 60-twip margin on the right, and 3615 is OK's 3120
        // + 435 plus the same margin below.
        QCOMPARE(w->size(), twipsToPixels(2175, 3615));

        // Moved away by the user, it opens at its place again next time.
        sub->move(300, 250);
        QTest::mouseClick(w->cmdLuckyCancel(), Qt::LeftButton);
        // Deleting the closed window now makes open() build a new one instead of finding the old
        // one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        w = open();
        QCOMPARE(WindowRegistry::subWindowOf(w)->pos(), QPoint(edge, edge));
    }

    void keypadAppendsUpToSixCharacters()
    {
        frmLucky *w = open();
        pressDigits(w, "1234");
        QCOMPARE(w->txtLucky()->text(), QString("1234"));
        // maxLength stops the box at six characters, so 5 and 6 go in and 7 and 8 are dropped.
        pressDigits(w, "5678"); // the seventh and eighth press change nothing
        QCOMPARE(w->txtLucky()->text(), QString("123456"));
        QTest::mouseClick(w->cmdLuckyDelete(), Qt::LeftButton);
        QCOMPARE(w->txtLucky()->text(), QString());
        pressDigits(w, "0");
        QCOMPARE(w->txtLucky()->text(), QString("0"));
        // Typing is limited the same way, and the keypad appends to typed text.
        QTest::mouseClick(w->cmdLuckyDelete(), Qt::LeftButton);
        // Letters are accepted in the box; only the length is limited.
        QTest::keyClicks(w->txtLucky(), "7a");
        pressDigits(w, "9");
        QCOMPARE(w->txtLucky()->text(), QString("7a9"));
        QTest::keyClicks(w->txtLucky(), "bcdef");
        // "7a9" plus "bcdef" would be eight characters; the limit of six cuts it to "7a9bcd".
        QCOMPARE(w->txtLucky()->text(), QString("7a9bcd"));
    }

    void ok_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<float>("lucky");    // LuckyNumber afterwards
        QTest::addColumn<QString>("message"); // the refusal's text, or empty

        // Accepted rows store the value read from the box, and refused rows expect LuckyNumber
        // still at 0, the value the test starts with.
        QTest::newRow("1234") << "1234" << true << 1234.0f << "";
        QTest::newRow("lowest") << "1" << true << 1.0f << "";
        QTest::newRow("highest") << "999999" << true << 999999.0f << "";
        QTest::newRow("decimal") << "1.5" << true << 1.5f << "";
        // Only the leading number is read, so trailing letters are ignored; "abc" yields no number
        // and is refused with Between rather than MustEnter, because the box is not empty.
        QTest::newRow("7abc reads 7") << "7abc" << true << 7.0f << "";
        QTest::newRow("exponent in range") << "2e3" << true << 2000.0f << "";
        QTest::newRow("leading blank") << " 42" << true << 42.0f << "";
        // Only a box that is completely empty gives MustEnter; a single blank ("blank only") gets
        // Between.
        QTest::newRow("empty box") << "" << false << 0.0f << MustEnter;
        QTest::newRow("zero") << "0" << false << 0.0f << Between;
        // The range is 1 to 999999 inclusive: 0.99 falls below it, and 1e7 and the overflowing
        // 9e9999 fall above it.
        QTest::newRow("below one") << "0.99" << false << 0.0f << Between;
        QTest::newRow("negative") << "-5" << false << 0.0f << Between;
        QTest::newRow("abc") << "abc" << false << 0.0f << Between;
        QTest::newRow("blank only") << " " << false << 0.0f << Between;
        QTest::newRow("nan") << "nan" << false << 0.0f << Between;
        QTest::newRow("inf") << "inf" << false << 0.0f << Between;
        QTest::newRow("hex") << "0x10" << false << 0.0f << Between;
        QTest::newRow("ten million") << "1e7" << false << 0.0f << Between;
        QTest::newRow("huge exponent") << "9e9999" << false << 0.0f << Between;
    }
    void ok()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(float, lucky);
        QFETCH(QString, message);

        frmLucky *w = open();
        QTest::keyClicks(w->txtLucky(), typed);
        QCOMPARE(w->txtLucky()->text(), typed);
        // Setting a hint first lets the check below show that OK clears the status line whether
        // the entry is accepted or refused.
        setStatusText("a hint");
        QTest::mouseClick(w->cmdLuckyOK(), Qt::LeftButton);

        QCOMPARE(ProgramState::instance().LuckyNumber, lucky);
        QCOMPARE(statusText(), QString());
        if (accepted) {
            QVERIFY(services_->messages.shown.isEmpty());
            QVERIFY(luckyChecked());
            QVERIFY(!randomChecked());
            QVERIFY(!isOpen());
        } else {
            QCOMPARE(services_->messages.shown.size(), 1);
            const ShownMessage &m = services_->messages.shown[0];
            QCOMPARE(m.icon, MessageIcon::Exclamation);
            QCOMPARE(m.title, TryItAgain);
            QCOMPARE(m.text, message);
            QCOMPARE(m.buttons, MessageButtons::Ok);
            QVERIFY(!luckyChecked());
            QVERIFY(randomChecked());
            QVERIFY(isOpen());
            // Both refusals leave the box empty (the first found it empty).
            QCOMPARE(w->txtLucky()->text(), QString());
        }
    }

    void refusalInLuckyModeKeepsNumberAndMode()
    {
        // Starting in Lucky Number mode with 42 stored makes the window open with "42" in its box.
        ProgramState::instance().LuckyNumber = 42.0f;
        programEvents().setLuckyNumberMode(true);
        frmLucky *w = open();
        QCOMPARE(w->txtLucky()->text(), QString("42"));
        // Change empties the box, so the 0 is the whole entry and is refused.
        QTest::mouseClick(w->cmdLuckyDelete(), Qt::LeftButton);
        pressDigits(w, "0");
        QTest::mouseClick(w->cmdLuckyOK(), Qt::LeftButton);
        QCOMPARE(services_->messages.shown.size(), 1);
        QCOMPARE(services_->messages.shown[0].text, Between);
        QCOMPARE(ProgramState::instance().LuckyNumber, 42.0f);
        QVERIFY(luckyChecked());
        QVERIFY(!randomChecked());
        QVERIFY(isOpen());
        // A second try in the same window goes through.
        pressDigits(w, "77");
        QTest::mouseClick(w->cmdLuckyOK(), Qt::LeftButton);
        QCOMPARE(ProgramState::instance().LuckyNumber, 77.0f);
        QVERIFY(!isOpen());
    }

    void reopeningShowsTheStoredNumber_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("whole") << "1234" << "1234";
        QTest::newRow("decimal") << "1.5" << "1.5";
        // The number is stored as a float and shown again in its own form: "7abc" is stored as 7
        // and shows "7", and "1e5" shows "100000".
        QTest::newRow("trailing letters dropped") << "7abc" << "7";
        QTest::newRow("exponent written out") << "1e5" << "100000";
        // 123.45 has no exact float form; the box still shows "123.45", not a longer expansion.
        QTest::newRow("short decimals") << "123.45" << "123.45";
    }
    void reopeningShowsTheStoredNumber()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        frmLucky *w = open();
        QTest::keyClicks(w->txtLucky(), typed);
        QTest::mouseClick(w->cmdLuckyOK(), Qt::LeftButton);
        QVERIFY(!isOpen());
        // Deleting the old window makes the reopened box take its text from the stored number, not
        // from a leftover window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        w = open();
        QCOMPARE(w->txtLucky()->text(), shown);
        // Cancel goes back to random picks and keeps the number.
        QTest::mouseClick(w->cmdLuckyCancel(), Qt::LeftButton);
        QVERIFY(randomChecked());
        QVERIFY(!luckyChecked());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        w = open();
        QCOMPARE(w->txtLucky()->text(), shown);
    }

    void cancelAlwaysLeavesRandomNumbers()
    {
        ProgramState::instance().LuckyNumber = 1234.0f;
        programEvents().setLuckyNumberMode(true);
        frmLucky *w = open();
        // These digits are never confirmed, so Cancel must leave 1234 stored.
        pressDigits(w, "99"); // typed but never confirmed
        setStatusText("a hint");
        QTest::mouseClick(w->cmdLuckyCancel(), Qt::LeftButton);
        QVERIFY(randomChecked());
        QVERIFY(!luckyChecked());
        QVERIFY(!isOpen());
        QCOMPARE(ProgramState::instance().LuckyNumber, 1234.0f);
        QCOMPARE(statusText(), QString());
        QVERIFY(services_->messages.shown.isEmpty());

        // From Random Numbers mode too: the marks stay as they are.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        w = open();
        QTest::mouseClick(w->cmdLuckyCancel(), Qt::LeftButton);
        QVERIFY(randomChecked());
        QVERIFY(!luckyChecked());
    }

    void singleInstanceKeepsTheBox()
    {
        frmLucky *w = open();
        pressDigits(w, "56");
        // Choosing the menu item again returns the window that is already open, without resetting
        // its box.
        QCOMPARE(open(), w);
        QCOMPARE(w->txtLucky()->text(), QString("56"));
        QCOMPARE(registry().openWindows().count(QStringLiteral("frmLucky")), 1);
    }

    void hints()
    {
        frmLucky *w = open();
        QTest::mouseMove(w->cmdLuckyOK());
        QCOMPARE(statusText(),
                 QString("The number you've entered will go into effect when this is clicked"));
        // Keypad and box have no hint: the line stays.
        QTest::mouseMove(w->cmdLuckyNum()[5]);
        QTest::mouseMove(w->txtLucky());
        QCOMPARE(statusText(),
                 QString("The number you've entered will go into effect when this is clicked"));
        // The frame's background clears it.
        QTest::mouseMove(w->Frame3D1(), QPoint(10, w->Frame3D1()->height() - 6));
        QCOMPARE(statusText(), QString());
        QTest::mouseMove(w->cmdLuckyCancel());
        QCOMPARE(statusText(), QString("This will return the program back to the random pick method"));
        // The window's background clears it.
        QTest::mouseMove(w, QPoint(w->width() - 4, w->height() - 4));
        QCOMPARE(statusText(), QString());
        QTest::mouseMove(w->cmdLuckyDelete());
        QCOMPARE(statusText(), QString("Change the current number to a different one"));
    }

    void losingTheFocusClearsTheStatusLine()
    {
        frmLucky *w = open();
        // The focus starts inside the window so that the next move stays within it.
        w->txtLucky()->setFocus();
        QTRY_VERIFY(w->txtLucky()->hasFocus());

        // Focus moving inside the window keeps the line.
        setStatusText("a hint");
        w->cmdLuckyOK()->setFocus();
        QTRY_VERIFY(w->cmdLuckyOK()->hasFocus());
        QCOMPARE(statusText(), QString("a hint"));

        // Another child window taking the focus clears it.
        auto *other = new QLineEdit;
        QMdiSubWindow *sub = main->mdiArea()->addSubWindow(other);
        sub->show();
        main->mdiArea()->setActiveSubWindow(sub);
        other->setFocus();
        QTRY_VERIFY(other->hasFocus());
        QCOMPARE(statusText(), QString());
        // Deleting the sub window also removes the line edit it holds, leaving the workspace as it
        // was.
        delete sub;
    }
};

QTEST_MAIN(TestLuckyWindow)
#include "tst_luckywindow.moc"
