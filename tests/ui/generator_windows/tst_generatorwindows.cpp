// The six fixed-game generator windows and their selections windows, driven
// through the real widgets inside the real main window.

#include "GeneratorFixture.h"

#include "generator_windows/ConstantsDialog.h"

#include <QSignalBlocker>

#include <QAccessible>
#include "common/TestPictures.h"
#include "common/TitleBarLook.h"
#include "common/MainWindowMenus.h"

#include "engine/RandomPick.h"
#include "platform/Placement.h"
#include "platform/WindowNames.h"
#include "shell/frmLucky.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QGroupBox>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

// Drives the six fixed-game generator windows and their selections windows through real widgets
// and keyboard input inside the main window, then checks captions, panels, reports, focus, status
// hints and window lifetimes. Each slot opens a generator through openGame, which gives Pick 5 and
// Pick 6 a variant first. script() feeds the values the next draws return, in order, so panel and
// report text can be compared exactly. Row-based slots pair a _data table with a body that fetches
// its columns. The selections window exists only while Multiple Selections is ticked: ticking
// opens it, and unticking or closing it goes back to single mode. RandomLine is the line under the
// panels when no lucky number is in use.
const QString RandomLine = QStringLiteral("The above is a random computer pick");

// Builds the object names of a game's display panels as the spec's base followed by consecutive
// numbers from displayFirst, displayCount names in all. For example, a base B with first 0 and
// count 3 gives B0, B1, B2.
QStringList displayNames(Game game)
{
    const GeneratorGameSpec &s = generatorGameSpec(game);
    QStringList names;
    for (int i = 0; i < s.displayCount; ++i)
        names << QString::fromLatin1(s.displayBase) + QString::number(s.displayFirst + i);
    return names;
}

} // namespace

// Test case whose fixture supplies the main window, the registry, child lookup, scripted draws,
// captured messages and the status line used by every slot below.
class TestGeneratorWindows : public GeneratorFixture
{
    Q_OBJECT

    GeneratorWindow *openGame(Game game)
    {
        // Pick 5 and Pick 6 windows need a variant to title and size themselves. A zero variant is
        // replaced before showing, and a variant a test has already set is kept.
        ProgramState &state = ProgramState::instance();
        if (game == Game::Pick5 && state.Pick5Game == 0)
            state.Pick5Game = 24; // 5/39
        if (game == Game::Pick6 && state.Pick6Game == 0)
            state.Pick6Game = 13; // 6/49
        return GeneratorFixture::show(game);
    }

private slots:
    // One row per game: expected window caption, odds-button text and navigation-button text. Only
    // Pick 5 and Pick 6 go back to a sub menu.
    void designState_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("odds");
        QTest::addColumn<QString>("menu");
        QTest::newRow("Pick 3") << int(Game::Pick3) << "Pick 3 Number Generator" << "Odds" << "Main Menu";
        QTest::newRow("Pick 4") << int(Game::Pick4) << "Pick 4 Number Generator" << "Odds" << "Main Menu";
        QTest::newRow("Pick 5") << int(Game::Pick5) << "5/39 Number Generator" << "Odds" << "Sub Menu";
        QTest::newRow("Pick 6") << int(Game::Pick6) << "6/49 Number Generator" << "Odds" << "Sub Menu";
        QTest::newRow("PowerBall") << int(Game::Power) << "PowerBall Number Generator" << "Odds"
                                   << "Main Menu";
        QTest::newRow("Keno") << int(Game::Keno) << "Keno Number Generator" << "Odds for 1 Spot"
                              << "Main Menu";
    }

    // Checks the state a freshly opened generator is in before any input: names, size, placement,
    // control texts, hidden multiple-mode controls, empty panels and the game-specific extras.
    void designState()
    {
        QFETCH(int, game);
        QFETCH(QString, caption);
        QFETCH(QString, odds);
        QFETCH(QString, menu);
        const auto g = Game(game);
        const GeneratorGameSpec &s = generatorGameSpec(g);
        GeneratorWindow *w = openGame(g);
        QVERIFY(w);
        QCOMPARE(w->objectName(), s.windowName);
        QCOMPARE(w->windowTitle(), caption);
        // While a generator is shown, the main window's title names the Number Generator portion.
        QCOMPARE(main->windowTitle(), QStringLiteral("Varnel 96 (Number Generator)"));

        // An MDI child, fixed border, no control box, centred on the main window.
        QMdiSubWindow *sub = WindowRegistry::subWindowOf(w);
        QVERIFY(sub);
        // A fixed border shows as equal minimum and maximum sizes. The lack of a close button hint
        // stands for the missing control box.
        QVERIFY(!(sub->windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(sub->minimumSize(), sub->maximumSize());
        QCOMPARE(w->size(), twipsToPixels(s.width, s.height));
        // The expected position comes from the same placement rule the program uses, given the
        // sub-window's and main window's frame sizes and no offset.
        const QPoint centred = placementPosition(Placement::CentredOnMain, sub->frameGeometry().size(),
                                                 main->frameGeometry().size(), QSize(), 0);
        QCOMPARE(sub->pos(), centred);

        auto *numbers = child<QPushButton>(w, s.numbersName);
        QCOMPARE(numbers->text(), QStringLiteral("Single Selection"));
        auto *check = child<QCheckBox>(w, s.multipleName);
        QCOMPARE(check->text(), QStringLiteral("Multiple Selections"));
        QVERIFY(!check->isChecked());
        auto *bar = child<QScrollBar>(w, s.countBarName);
        // The count bar allows 2 to 25 selections and starts at 2. The count panel mirrors it with
        // "2" even while both are hidden.
        QCOMPARE(bar->minimum(), 2);
        QCOMPARE(bar->maximum(), 25);
        QCOMPARE(bar->value(), 2);
        QVERIFY(!bar->isVisible());
        QVERIFY(!child<QLabel>(w, s.barPanelName)->isVisible());
        auto *count = child<QLabel>(w, s.countPanelName);
        QCOMPARE(count->text(), QStringLiteral("2"));
        QVERIFY(!count->isVisible());
        QVERIFY(!child<QLabel>(w, s.constantsOnName)->isVisible());
        QCOMPARE(panelText(w, s.basedName), QString());
        const QStringList panels = displayNames(g);
        for (int i = 0; i < panels.size(); ++i) {
            QCOMPARE(panelText(w, panels[i]), QString());
            // Keno starts at one spot, so only its first display panel is visible. Every other
            // game shows all of its panels.
            QCOMPARE(child<QLabel>(w, panels[i])->isVisible(), g != Game::Keno || i == 0);
        }
        QCOMPARE(child<QPushButton>(w, s.oddsButtonName)->text(), odds);
        QCOMPARE(child<QPushButton>(w, s.menuButtonName)->text(), menu);
        QCOMPARE(child<QPushButton>(w, s.constantsButtonName)->text(), QStringLiteral("Constants"));
        if (s.statButtonName) {
            auto *stat = child<QPushButton>(w, s.statButtonName);
            QCOMPARE(stat->text(), QStringLiteral("Stat-Tracker"));
            // Stat-Tracker is enabled only when the registry can build the tracker window named by
            // the spec.
            QCOMPARE(stat->isEnabled(), registry().hasFactory(s.trackerName));
        }
        if (g == Game::Keno) {
            // Keno's extra controls: a spots bar from 1 to 10 starting at 1, and ten order panels
            // labelled 1 to 10.
            QCOMPARE(child<QGroupBox>(w, "Frame3D4")->title(), QStringLiteral("Number of Spots"));
            QCOMPARE(panelText(w, "PnlKenoQuanity"), QStringLiteral("1"));
            auto *spots = child<QScrollBar>(w, "hsbKenoQuanity");
            QCOMPARE(spots->minimum(), 1);
            QCOMPARE(spots->maximum(), 10);
            for (int i = 1; i <= 10; ++i)
                QCOMPARE(panelText(w, QStringLiteral("pnlNumberOrder%1").arg(i)), QString::number(i));
        }
        if (g == Game::Power)
            QCOMPARE(panelText(w, "Panel3D1"), QStringLiteral("PowerBall"));
    }

    // Rows for one Single Selection click: whether lucky-number mode is on, the values the draws
    // return, the panel texts expected in order, and the line under the panels.
    void singlePick_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<bool>("lucky");
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("source");
        // The lucky-number line names the number, which singlePick sets to 123.
        const QString luckyLine = QStringLiteral("The above is a random computer pick based on the number 123");
        QTest::newRow("Pick 3") << int(Game::Pick3) << false << QList<int>{4, 0, 7}
                                << QStringList{"4", "0", "7"} << RandomLine;
        QTest::newRow("Pick 4 lucky") << int(Game::Pick4) << true << QList<int>{1, 0, 9, 9}
                                      << QStringList{"1", "0", "9", "9"} << luckyLine;
        // 0 and a repeat are drawn again.
        QTest::newRow("Pick 5/39") << int(Game::Pick5) << false << QList<int>{3, 0, 17, 3, 22, 30, 39}
                                   << QStringList{"3", "17", "22", "30", "39"} << RandomLine;
        // Panels show the values in draw order, unsorted: 49 stays first.
        QTest::newRow("Pick 6/49 lucky") << int(Game::Pick6) << true << QList<int>{49, 1, 2, 3, 4, 5}
                                         << QStringList{"49", "1", "2", "3", "4", "5"} << luckyLine;
        // The PowerBall may equal a main number.
        QTest::newRow("PowerBall") << int(Game::Power) << false << QList<int>{5, 11, 23, 38, 41, 5}
                                   << QStringList{"5", "11", "23", "38", "41", "5"} << RandomLine;
        QTest::newRow("Keno 1 spot") << int(Game::Keno) << true << QList<int>{80} << QStringList{"80"}
                                     << luckyLine;
    }

    // Sets the mode and lucky number before opening, scripts the draws, clicks Numbers once, then
    // checks the panels, the source line, and that no selections window opened.
    void singlePick()
    {
        QFETCH(int, game);
        QFETCH(bool, lucky);
        QFETCH(QList<int>, draws);
        QFETCH(QStringList, shown);
        QFETCH(QString, source);
        const auto g = Game(game);
        // The mode must be set before the window opens; the lucky number only changes the wording
        // of the source line here, since the draws are scripted.
        programEvents().setLuckyNumberMode(lucky);
        ProgramState::instance().LuckyNumber = 123;
        GeneratorWindow *w = openGame(g);
        script(draws);
        QTest::mouseClick(w->numbersButton(), Qt::LeftButton);
        const QStringList panels = displayNames(g);
        for (int i = 0; i < shown.size(); ++i)
            QCOMPARE(panelText(w, panels[i]), shown[i]);
        QCOMPARE(panelText(w, generatorGameSpec(g).basedName), source);
        QVERIFY(!open(generatorGameSpec(g).selectionsName));
    }

    // The program's own draw, no stand-in: the number typed into the
    // lucky-number window seeds every draw of the Numbers button, and the line
    // under the panels names that number. A copy of the program's random
    // source taken just before each click, drawn by hand with the same seed,
    // gives the digits on view. Back in Random Numbers mode the digits no
    // longer come from the lucky number.
    void luckyNumberSeedsTheProgramsOwnDraw()
    {
        // Opens Pick 3 the way a user does, from the opening choices, so the real menu and window
        // wiring is in play.
        registry().show(QStringLiteral("frmOpeningChoices"));
        QTest::mouseClick(child<QRadioButton>(open("frmOpeningChoices"), "optChoicePick3"),
                          Qt::LeftButton);
        QTRY_VERIFY(open("frmPick3"));
        auto *w = open<GeneratorWindow>("frmPick3");
        QVERIFY(w);
        const QStringList panels = displayNames(Game::Pick3);
        const QString based = QString::fromLatin1(generatorGameSpec(Game::Pick3).basedName);

        // Choosing the lucky-number menu item opens frmLucky. Typing 123 and pressing OK closes it
        // and leaves lucky-number mode checked in the menu.
        QVERIFY(choose("mnuConfigNumber"));
        auto *lucky = open<frmLucky>("frmLucky");
        QVERIFY(lucky);
        QTest::keyClicks(lucky->txtLucky(), "123");
        QTest::mouseClick(lucky->cmdLuckyOK(), Qt::LeftButton);
        QTRY_VERIFY(!open("frmLucky"));
        QVERIFY(menuItem(main, "mnuConfigNumber")->isChecked());

        for (int click = 0; click < 4; ++click) {
            // Copies the program's random source before the click so that drawing from the copy by
            // hand, with the same range and seed, reproduces the digits the click puts on each
            // panel.
            RandomSource byHand = programRandomSource();
            QTest::mouseClick(w->numbersButton(), Qt::LeftButton);
            for (const QString &panel : panels)
                QCOMPARE(panelText(w, panel), QString::number(byHand.pick(9, 123.0)));
            QCOMPARE(panelText(w, based),
                     QStringLiteral("The above is a random computer pick based on the number 123"));
        }

        QVERIFY(choose("mnuConfigNormal"));
        // Counts the clicks whose digits still match a seeded draw. Equal digits by chance are
        // possible, so up to three matches are allowed and only all four fail the check.
        int sameAsLucky = 0;
        for (int click = 0; click < 4; ++click) {
            RandomSource byHand = programRandomSource();
            QTest::mouseClick(w->numbersButton(), Qt::LeftButton);
            bool same = true;
            for (const QString &panel : panels)
                same = panelText(w, panel) == QString::number(byHand.pick(9, 123.0)) && same;
            sameAsLucky += same;
            QCOMPARE(panelText(w, based), RandomLine);
        }
        QVERIFY(sameAsLucky < 4);
    }

    // Rows for one batch: count of selections, lucky-number mode, scripted draws, the selections
    // window's caption and its full text. The caption's wording and capitals differ by game, while
    // the report's count line is always lower case.
    void batch_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("lucky");
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("report");
        // The report's opening lines, program name then time stamp, shared by every row.
        const QString head = QStringLiteral("Varnel 96\n12/14/26     4:29:35 PM\n");
        QTest::newRow("Pick 3") << int(Game::Pick3) << 3 << false << QList<int>{4, 0, 7, 9, 9, 1, 0, 5, 3}
                                << "3 selections"
                                << head + "Constants: Off\n3 selections\n\nPick 3\n\nAll of the below are based\n"
                                          "on random computer picks\n\n4 - 0 - 7\n9 - 9 - 1\n0 - 5 - 3\n";
        QTest::newRow("Pick 4 lucky") << int(Game::Pick4) << 2 << true << QList<int>{1, 2, 3, 4, 5, 6, 7, 8}
                                      << "2 Selections"
                                      << head + "Constants: Off\n2 selections\n\nPick 4\n\nAll of the below are based\n"
                                                "on the number 1.5\n\n1 - 2 - 3 - 4\n5 - 6 - 7 - 8\n";
        // The second selection skips 0 and the repeated 2 but keeps 3, which repeats only a value
        // from the first selection. Numbers are padded to two digits for these games and not for
        // Pick 3 or Pick 4.
        QTest::newRow("Pick 5/39") << int(Game::Pick5) << 2 << false
                                   << QList<int>{3, 17, 22, 30, 39, 1, 0, 2, 2, 3, 4, 5}
                                   << "2 Selections"
                                   << head + "Constants: Off\n2 selections\n\n5/39\n\nAll of the below are based\n"
                                             "on random computer picks\n\n03 - 17 - 22 - 30 - 39\n01 - 02 - 03 - 04 - 05\n";
        // After five main numbers, the PowerBall follows in brackets after five spaces: 9 for the
        // first selection, 45 for the second.
        QTest::newRow("PowerBall") << int(Game::Power) << 2 << false
                                   << QList<int>{5, 11, 23, 38, 41, 9, 1, 2, 3, 4, 5, 45}
                                   << "2 Selections"
                                   << head + "Constants: Off\n2 selections\n\nPowerBall\n\nAll of the below are based\n"
                                             "on random computer picks\n\n05 - 11 - 23 - 38 - 41     (09)\n"
                                             "01 - 02 - 03 - 04 - 05     (45)\n";
        // Keno: every selection starts with its line feed; the report ends in two blanks.
        QTest::newRow("Keno 1 spot") << int(Game::Keno) << 2 << true << QList<int>{5, 80}
                                     << "2 Selections  ( 1 Spot )"
                                     << head + "Constants: Off\n2 selections (1 spot)\n\nKeno\n\nAll of the below are based\n"
                                               "on the number 1.5\n\n05  \n80  ";
    }

    // Makes one single pick, ticks Multiple Selections, sets the count, scripts the batch and
    // clicks Numbers again. Then it compares caption and report, checks that the selections window
    // became active, and checks that the display panels kept the single pick.
    void batch()
    {
        QFETCH(int, game);
        QFETCH(int, count);
        QFETCH(bool, lucky);
        QFETCH(QList<int>, draws);
        QFETCH(QString, caption);
        QFETCH(QString, report);
        const auto g = Game(game);
        const GeneratorGameSpec &s = generatorGameSpec(g);
        programEvents().setLuckyNumberMode(lucky);
        // 1.5 shows how the lucky number is printed in the report: "on the number 1.5".
        ProgramState::instance().LuckyNumber = 1.5f;
        GeneratorWindow *w = openGame(g);
        // A single pick first: the batch leaves the display panels alone.
        QList<int> single = g == Game::Keno ? QList<int>{42} : QList<int>{1, 2, 3, 4, 5, 6};
        // Takes only as many single-pick values as the game draws: 3, 4 or 5 for Pick 3, 4 and 5,
        // 1 for Keno at one spot, and 6 for Pick 6 and PowerBall.
        script(single.mid(0, g == Game::Pick3 ? 3 : g == Game::Pick4 ? 4
                                    : g == Game::Pick5 ? 5 : g == Game::Keno ? 1 : 6));
        QTest::mouseClick(w->numbersButton(), Qt::LeftButton);
        const QString firstPanel = panelText(w, displayNames(g).first());

        QTest::mouseClick(w->multipleCheck(), Qt::LeftButton);
        auto *sel = open<SelectionsWindow>(s.selectionsName);
        QVERIFY(sel);
        // The selections window opens empty, with an empty caption, until a batch is written into
        // it.
        QCOMPARE(sel->windowTitle(), QString()); // no caption until the first batch
        QCOMPARE(sel->box()->toPlainText(), QString());
        w->countBar()->setValue(count);
        // Setting the bar's value also updates the count panel.
        QCOMPARE(panelText(w, s.countPanelName), QString::number(count));
        script(draws);
        QTest::mouseClick(w->numbersButton(), Qt::LeftButton);
        QCOMPARE(sel->windowTitle(), caption);
        QCOMPARE(sel->box()->toPlainText(), report);
        QCOMPARE(main->mdiArea()->activeSubWindow(), WindowRegistry::subWindowOf(sel));
        QCOMPARE(panelText(w, displayNames(g).first()), firstPanel);
    }

    // Only the constants stored for the selected variant go into a batch. Index 12 is used for
    // variant 13, so the slot is the variant number minus one.
    void pick6BatchCarriesItsVariantsConstants()
    {
        ProgramState &state = ProgramState::instance();
        state.Pick6Game = 13;
        state.Pick6Constants[12] = QStringLiteral("0712"); // 6/49: positions 1 and 2
        state.Pick6Constants[11] = QStringLiteral("01");   // 6/48: plays no part
        GeneratorWindow *w = openGame(Game::Pick6);
        QCOMPARE(panelText(w, "pnlPick6ConstantsOn"), QStringLiteral("6/49 Constants are still on"));
        QTest::mouseClick(w->multipleCheck(), Qt::LeftButton);
        // The 7 of the second selection repeats the constant at position 1: drawn again.
        script({1, 2, 3, 4, 5, 6, 7, 8, 9});
        QTest::mouseClick(w->numbersButton(), Qt::LeftButton);
        auto *sel = open<SelectionsWindow>("frmPick6Multiple");
        QCOMPARE(sel->box()->toPlainText(),
                 QStringLiteral("Varnel 96\n12/14/26     4:29:35 PM\nConstants: On\n2 selections\n\n6/49\n\n"
                                "All of the below are based\non random computer picks\n\n"
                                "07 - 12 - 01 - 02 - 03 - 04\n07 - 12 - 05 - 06 - 08 - 09\n"));
    }

    // Checks the switch both ways: ticking shows the count controls, relabels the button and opens
    // the selections window. Unticking hides them, closes it, and leaves the generator as the only
    // window.
    void checkBoxSwitchesTheMode()
    {
        GeneratorWindow *w = openGame(Game::Pick4);
        const GeneratorGameSpec &s = w->spec();
        QTest::mouseClick(w->multipleCheck(), Qt::LeftButton);
        QVERIFY(w->multipleCheck()->isChecked());
        QCOMPARE(w->numbersButton()->text(), QStringLiteral("Multiple Selections"));
        QVERIFY(w->countBar()->isVisible());
        QVERIFY(child<QLabel>(w, s.countPanelName)->isVisible());
        QVERIFY(child<QLabel>(w, s.barPanelName)->isVisible());
        QVERIFY(open("frmPick4Multiple"));

        // The count panel follows the thumb while it is dragged.
        w->countBar()->setSliderDown(true);
        w->countBar()->setSliderPosition(9);
        QCOMPARE(panelText(w, s.countPanelName), QStringLiteral("9"));
        w->countBar()->setSliderDown(false);
        w->countBar()->setValue(7);

        // The spy checks that one click causes exactly one toggle, so the mode handling runs once.
        QSignalSpy toggles(w->multipleCheck(), &QCheckBox::toggled);
        QTest::mouseClick(w->multipleCheck(), Qt::LeftButton);
        QTRY_COMPARE(toggles.size(), 1);
        QVERIFY(!w->multipleCheck()->isChecked());
        QCOMPARE(w->numbersButton()->text(), QStringLiteral("Single Selection"));
        QVERIFY(!w->countBar()->isVisible());
        QVERIFY(!child<QLabel>(w, s.countPanelName)->isVisible());
        QVERIFY(!open("frmPick4Multiple"));
        QCOMPARE(registry().openWindows(), QStringList{"frmPick4"});

        // Ticking again keeps the count and opens a fresh, empty window.
        QTest::mouseClick(w->multipleCheck(), Qt::LeftButton);
        // The count set before unticking survives; the new selections window starts without the
        // earlier window's text.
        QCOMPARE(w->countBar()->value(), 7);
        auto *sel = open<SelectionsWindow>("frmPick4Multiple");
        QVERIFY(sel);
        QCOMPARE(sel->box()->toPlainText(), QString());
    }

    // Closing the selections window by its close box must run the check box's untick handling
    // once: window gone, single mode restored and the status line cleared.
    void closingTheSelectionsWindowReturnsToSingleMode()
    {
        GeneratorWindow *w = openGame(Game::Power);
        QTest::mouseClick(w->multipleCheck(), Qt::LeftButton);
        auto *sel = open<SelectionsWindow>("frmPowerMultiple");
        QMdiSubWindow *sub = WindowRegistry::subWindowOf(sel);
        QVERIFY(sub->windowFlags() & Qt::WindowCloseButtonHint); // its only button
        const TitleBarLook::Ends ends = TitleBarLook::titleBarEnds(sub);
        // The title bar's right end is measured in the drawn picture, so the close box must really
        // be painted, not just requested through the flag.
        QVERIFY2(ends.right > 8, "a close box at the right end"); // drawn, not only asked for
        QCOMPARE(ends.left, 0);                                    // no window icon
        // Left edge (100 twips), centred down.
        QCOMPARE(sub->pos(), placementPosition(Placement::LeftEdgeCentredDown, sub->frameGeometry().size(),
                                               main->frameGeometry().size(), QSize(), twipsToPixels(100)));
        QCOMPARE(sel->size(), twipsToPixels(2535, 5115));
        // Puts text in the status line so the check below can see closing clear it.
        setStatusText(QStringLiteral("a hint"));

        QSignalSpy toggles(w->multipleCheck(), &QCheckBox::toggled);
        sub->close(); // the close box
        QTRY_COMPARE(toggles.size(), 1); // the check box's handling ran once
        QVERIFY(!open("frmPowerMultiple"));
        QVERIFY(!w->multipleCheck()->isChecked());
        QCOMPARE(w->numbersButton()->text(), QStringLiteral("Single Selection"));
        QVERIFY(!w->countBar()->isVisible());
        QCOMPARE(statusText(), QString());

        // The next click draws a single combination.
        script({1, 2, 3, 4, 5, 6});
        QTest::mouseClick(w->numbersButton(), Qt::LeftButton);
        // The value 6 reaching a display panel and no selections window opening show that the
        // click made a single pick after the close.
        QCOMPARE(panelText(w, "pnlPowerDisplay5"), QStringLiteral("6"));
        QVERIFY(!open("frmPowerMultiple"));
    }

    // A right press on the box copies its text to the clipboard and shows an information message.
    // Other buttons do neither, and the context menu is turned off so that it does not take the
    // press.
    void rightPressCopiesTheBox()
    {
        GeneratorWindow *w = openGame(Game::Pick3);
        QTest::mouseClick(w->multipleCheck(), Qt::LeftButton);
        auto *sel = open<SelectionsWindow>("frmPick3Multiple");
        QCOMPARE(sel->box()->contextMenuPolicy(), Qt::NoContextMenu);
        // Puts known text on the clipboard so that the empty copy below shows it really replaced
        // it.
        QGuiApplication::clipboard()->setText(QStringLiteral("old"));

        // Before any batch: the empty text, and the message all the same.
        QTest::mousePress(sel->box()->viewport(), Qt::RightButton, {}, QPoint(10, 10));
        // Even the empty box is copied, replacing "old" with an empty string, and the message
        // still appears.
        QCOMPARE(QGuiApplication::clipboard()->text(), QString());
        QCOMPARE(messages().shown.size(), 1);
        const ShownMessage m = messages().shown.first();
        QCOMPARE(m.icon, MessageIcon::Information);
        QCOMPARE(m.title, QStringLiteral("Copy Made"));
        QCOMPARE(m.text, QStringLiteral(" A copy of the multiple selections was placed on the clipboard."));

        script({4, 0, 7, 9, 9, 1});
        QTest::mouseClick(w->numbersButton(), Qt::LeftButton);
        QTest::mousePress(sel->box()->viewport(), Qt::RightButton, {}, QPoint(10, 10));
        QCOMPARE(QGuiApplication::clipboard()->text(), sel->box()->toPlainText());
        QVERIFY(QGuiApplication::clipboard()->text().endsWith(QStringLiteral("\n4 - 0 - 7\n9 - 9 - 1\n")));
        QCOMPARE(messages().shown.size(), 2);

        // Left and middle presses copy nothing.
        QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
        QTest::mouseClick(sel->box()->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseClick(sel->box()->viewport(), Qt::MiddleButton, {}, QPoint(10, 10));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
        QCOMPARE(messages().shown.size(), 2);
    }

    // A keyboard user: the numbers button gives the batch's box the focus;
    // the Menu key and Shift+F10 copy it there, and Ctrl+F4 closes the window
    // as its close box does (the generator back in single mode).
    void keysCopyAndCloseTheBatch()
    {
        GeneratorWindow *w = openGame(Game::Pick4);
        QTest::mouseClick(w->multipleCheck(), Qt::LeftButton);
        // QPointer so the check after Ctrl+F4 can see the window destroyed rather than read a
        // dangling pointer.
        QPointer<SelectionsWindow> sel = open<SelectionsWindow>("frmPick4Multiple");
        script({1, 2, 3, 4, 5, 6, 7, 8});
        QTest::mouseClick(w->numbersButton(), Qt::LeftButton);
        // After a batch the box takes the focus; QTRY waits because focus may arrive after the
        // click returns.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(sel->box()));
        for (const QKeyCombination key : {QKeyCombination(Qt::Key_Menu), QKeyCombination(Qt::ShiftModifier, Qt::Key_F10)}) {
            // Each key starts from a cleared message list and known clipboard text, so each one is
            // checked to make its own copy and single message.
            messages().clear();
            QGuiApplication::clipboard()->setText(QStringLiteral("old"));
            QTest::keyClick(sel->box(), key.key(), key.keyboardModifiers());
            QCOMPARE(QGuiApplication::clipboard()->text(), sel->box()->toPlainText());
            QVERIFY(sel->box()->toPlainText().endsWith(QStringLiteral("5 - 6 - 7 - 8\n")));
            QCOMPARE(messages().shown.size(), 1);
            QCOMPARE(messages().shown[0].text, QString::fromLatin1(SelectionsWindow::CopyMessage));
        }
        QTest::keyClick(sel->box(), Qt::Key_F4, Qt::ControlModifier);
        // Ctrl+F4 destroys the window; the generator then behaves as if its close box was used.
        QTRY_VERIFY(!sel);
        QVERIFY(!w->multipleCheck()->isChecked());
        QCOMPARE(w->numbersButton()->text(), QStringLiteral("Single Selection"));
    }

    // A keyboard user: Space on Multiple Selections puts the focus in the new
    // selections window, where Tab, Shift+Tab and Esc keep it. Ctrl+F6 (or
    // Ctrl+Shift+F6) takes it back to the check box in the generator; from
    // there Tab reaches the numbers button, and Enter draws the batch into
    // the selections window, which has the focus again; the key goes back.
    void keysLeaveTheSelectionsWindow_data()
    {
        // Rows give the game, the F6 modifiers to use (Ctrl or Ctrl+Shift, both tried), and the
        // caption expected after a two-selection batch.
        QTest::addColumn<int>("game");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("caption"); // of the selections window after the batch
        const int ctrl = Qt::ControlModifier;
        const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
        QTest::newRow("Pick 3, Ctrl+F6") << int(Game::Pick3) << ctrl << "2 selections";
        QTest::newRow("Pick 3, Ctrl+Shift+F6") << int(Game::Pick3) << ctrlShift << "2 selections";
        QTest::newRow("Keno, Ctrl+F6") << int(Game::Keno) << ctrl << "2 Selections  ( 1 Spot )";
        QTest::newRow("Pick 6, Ctrl+Shift+F6") << int(Game::Pick6) << ctrlShift << "2 Selections";
    }

    void keysLeaveTheSelectionsWindow()
    {
        QFETCH(int, game);
        QFETCH(int, modifiers);
        QFETCH(QString, caption);
        const auto mods = Qt::KeyboardModifiers(modifiers);
        GeneratorWindow *w = openGame(Game(game));
        // Keyboard focus needs the main window active, so the test waits for it before sending
        // keys.
        QVERIFY(waitActive(main.get()));
        w->multipleCheck()->setFocus();
        QTest::keyClick(w->multipleCheck(), Qt::Key_Space);
        QVERIFY(w->multipleCheck()->isChecked());
        auto *sel = open<SelectionsWindow>(w->spec().selectionsName);
        QVERIFY(sel);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(sel->box()));
        // Tab, Backtab and Escape each leave the focus in the selections box instead of moving it
        // out of the window.
        for (const QKeyCombination key : {QKeyCombination(Qt::Key_Tab), QKeyCombination(Qt::ShiftModifier, Qt::Key_Backtab),
                                          QKeyCombination(Qt::Key_Escape)}) {
            QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(sel->box()));
        }

        // Ctrl+F6 or Ctrl+Shift+F6 activates the generator's sub-window and gives the focus back
        // to the check box, without leaving multiple mode.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, mods);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->multipleCheck()));
        QCOMPARE(registry().mdiArea()->activeSubWindow(), WindowRegistry::subWindowOf(w));
        QVERIFY(w->multipleCheck()->isChecked()); // still in multiple mode
        // Tabs forward until the numbers button has the focus. The bound of 20 stops a broken tab
        // order from looping for ever, and the next check then fails.
        for (int tabs = 0; tabs < 20 && QApplication::focusWidget() != w->numbersButton(); ++tabs)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->numbersButton()));
        QCOMPARE(sel->box()->toPlainText(), QString());
        QList<int> draws;
        // Fifty values cover any game's two selections, including draws rejected as repeats.
        for (int i = 1; i <= 50; ++i)
            draws << i;
        script(draws);
        // Return on the focused button draws the batch, which writes the caption and report and
        // moves the focus back to the box.
        QTest::keyClick(w->numbersButton(), Qt::Key_Return);
        QCOMPARE(sel->windowTitle(), caption);
        QVERIFY(sel->box()->toPlainText().startsWith(QStringLiteral("Varnel 96\n")));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(sel->box()));

        // From the box, the same keys return to the widget that last had the focus in the
        // generator, now the numbers button.
        QTest::keyClick(sel->box(), Qt::Key_F6, mods);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->numbersButton()));
        QCOMPARE(registry().mdiArea()->activeSubWindow(), WindowRegistry::subWindowOf(w));
    }

    // Rows pair a game with the window its navigation button leads to: the opening choices or the
    // game's sub menu.
    void navigationButtonsLeaveTheWindow_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<QString>("target");
        QTest::newRow("Pick 3 Main Menu") << int(Game::Pick3) << "frmOpeningChoices";
        QTest::newRow("Pick 5 Sub Menu") << int(Game::Pick5) << "frmPick5Menu";
        QTest::newRow("Pick 6 Sub Menu") << int(Game::Pick6) << "frmPick6Menu";
        QTest::newRow("Keno Main Menu") << int(Game::Keno) << "frmOpeningChoices";
    }

    // In multiple mode, hovering the navigation button shows its hint. Clicking leaves the target
    // as the only open window, so the generator and its selections window both go, and the status
    // line is cleared.
    void navigationButtonsLeaveTheWindow()
    {
        QFETCH(int, game);
        QFETCH(QString, target);
        const auto g = Game(game);
        const GeneratorGameSpec &s = generatorGameSpec(g);
        GeneratorWindow *w = openGame(g);
        QTest::mouseClick(w->multipleCheck(), Qt::LeftButton);
        auto *menuButton = child<QPushButton>(w, s.menuButtonName);
        GeneratorFixture::moveOver(menuButton);
        QCOMPARE(statusText(), QString::fromLatin1(s.menuHint));
        QTest::mouseClick(menuButton, Qt::LeftButton);
        QTRY_COMPARE(registry().openWindows(), QStringList{target});
        QCOMPARE(statusText(), QString());
    }

    // Behind the Constants dialog nothing acts, by a screen reader's action
    // either: Single Selection, Stat-Tracker and Main Menu pressed, the
    // Multiple Selections check box toggled and its count bar set, through their
    // accessible interfaces, are refused (nothing down, checked or moved); no
    // draw is made, no window opens, the generator stays.
    void nothingActsBehindTheConstantsDialog()
    {
        // While the Constants dialog is modal, accessible actions on the generator's controls must
        // be refused, and the window must be unchanged after Cancel.
        const GeneratorGameSpec &s = generatorGameSpec(Game::Pick3);
        GeneratorWindow *w = openGame(Game::Pick3);
        QPointer<GeneratorWindow> generator = w;
        const ScriptedDraw draws = script({1, 2, 3, 4, 5, 6});
        QStringList acted;
        // Performs one accessible action and records the control's name if it ended up pressed or
        // checked, which a refused action must not do.
        const auto act = [&](QAbstractButton *control, const QString &action) {
            // A taken action is kept from running anything, so that a failing test ends.
            const QSignalBlocker quiet(control);
            QAccessible::queryAccessibleInterface(control)->actionInterface()->doAction(action);
            if (control->isDown() || control->isChecked())
                acted << control->objectName();
            // Waits past the delayed click that follows a press, so that a press that got through
            // would be seen before the next control is tried.
            QTest::qWait(150); // a press's click comes 100 ms after it
        };
        // whileModal opens the dialog through the Constants button, then runs the body while the
        // dialog is modal, with the dialog passed in.
        QVERIFY(whileModal(
            s.constantsName, [&] { click(child<QPushButton>(w, s.constantsButtonName)); },
            [&](QWidget *dialog) {
                for (const char *name : {s.numbersName, s.statButtonName, s.menuButtonName})
                    act(child<QPushButton>(w, name), QAccessibleActionInterface::pressAction());
                act(w->multipleCheck(), QAccessibleActionInterface::toggleAction());
                // Tries to set the count bar through its accessible value interface; a value of 7
                // would mean it moved.
                QAccessible::queryAccessibleInterface(w->countBar())->valueInterface()->setCurrentValue(7);
                if (w->countBar()->value() == 7)
                    acted << w->countBar()->objectName();
                // Cancel closes the dialog without changing any constants.
                click(qobject_cast<ConstantsDialog *>(dialog)->cancelButton());
            }));
        QCOMPARE(acted, QStringList());
        // No scripted value was taken, so no draw ran behind the dialog.
        QCOMPARE(draws.used(), 0);
        QVERIFY(generator);
        QCOMPARE(registry().openWindows(), QStringList{s.windowName});
        QVERIFY(!w->multipleCheck()->isChecked());
        // Back on top, the same press acts.
        QAccessible::queryAccessibleInterface(w->numbersButton())
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        // QTRY because the accessible press clicks after a delay; a used draw shows the button
        // works again.
        QTRY_VERIFY(draws.used() > 0);
        // Clears the draw override so that scripted values left over from this slot cannot feed
        // later draws.
        services().drawOverride = {};
        // Offscreen, no window is made active again once a modal window has gone,
        // as a window manager does; the later tests need the main window's keys.
        main->activateWindow();
        QVERIFY(waitActive(main.get()));
    }

    void secondVisitStartsFromTheDesignState()
    {
        // Stored Pick 3 constants make the "still on" panel appear; its text starts with a space.
        ProgramState::instance().Pick3Constants[1] = QStringLiteral("5");
        GeneratorWindow *w = openGame(Game::Pick3);
        QCOMPARE(panelText(w, "pnlPick3ConstantsOn"), QStringLiteral(" Pick 3 Constants are still on"));
        QVERIFY(child<QLabel>(w, "pnlPick3ConstantsOn")->isVisible());
        QTest::mouseClick(w->multipleCheck(), Qt::LeftButton);
        w->countBar()->setValue(12);
        // Clicking Command3D1 unloads the generator; the loop waits until the registry no longer
        // finds it.
        QTest::mouseClick(child<QPushButton>(w, "Command3D1"), Qt::LeftButton);
        QTRY_VERIFY(!registry().find(QStringLiteral("frmPick3")));

        // Reopening after multiple mode and a count of 12 shows design state again: unticked,
        // count 2, bar hidden, no selections window. Only the constants panel, driven by stored
        // state, stays.
        w = openGame(Game::Pick3);
        QVERIFY(!w->multipleCheck()->isChecked());
        QCOMPARE(w->numbersButton()->text(), QStringLiteral("Single Selection"));
        QCOMPARE(w->countBar()->value(), 2);
        QVERIFY(!w->countBar()->isVisible());
        QCOMPARE(panelText(w, "pnlPick3ConstantsOn"), QStringLiteral(" Pick 3 Constants are still on"));
        QVERIFY(!open("frmPick3Multiple"));
    }

    void variantWithoutConstantsKeepsThePanelHidden()
    {
        ProgramState &state = ProgramState::instance();
        // Constants stored for one variant only; the generator opened on another variant must keep
        // its constants panel hidden.
        state.Pick5Constants[0] = QStringLiteral("01"); // 5/26 only
        state.Pick5Game = 22;                             // 5/37
        GeneratorWindow *w = openGame(Game::Pick5);
        QCOMPARE(w->windowTitle(), QStringLiteral("5/37 Number Generator"));
        QVERIFY(!child<QLabel>(w, "pnlPick5ConstantsOn")->isVisible());
    }

    // Keno's spots bar sets how many display and order panels are visible and the wording of the
    // odds button. A settled change empties the panels beyond the new count, and dragging changes
    // nothing until the thumb is released.
    void kenoSpotsShowAndEmptyThePanels()
    {
        GeneratorWindow *w = openGame(Game::Keno);
        QScrollBar *spots = w->spotsBar();
        spots->setValue(10);
        // Ten spots give the plural "Spots"; one gives "Spot".
        QCOMPARE(child<QPushButton>(w, "cmdKenoShowOdds")->text(), QStringLiteral("Odds for 10 Spots"));
        script({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        QTest::mouseClick(w->numbersButton(), Qt::LeftButton);
        // With ten spots, one click fills all ten panels; the tenth shows the tenth scripted
        // value.
        QCOMPARE(panelText(w, "pnlKenoDisplay10"), QStringLiteral("10"));

        // Dragging changes nothing until the thumb is released.
        spots->setSliderDown(true);
        spots->setSliderPosition(3);
        QCOMPARE(panelText(w, "PnlKenoQuanity"), QStringLiteral("10"));
        QVERIFY(child<QLabel>(w, "pnlKenoDisplay10")->isVisible());
        // Releasing the thumb settles the value at 3 and only then runs the spots handling.
        spots->setSliderDown(false);
        QCOMPARE(spots->value(), 3);
        QCOMPARE(panelText(w, "PnlKenoQuanity"), QStringLiteral("3"));
        QCOMPARE(child<QPushButton>(w, "cmdKenoShowOdds")->text(), QStringLiteral("Odds for 3 Spots"));
        for (int i = 1; i <= 10; ++i) {
            auto *panel = child<QLabel>(w, QStringLiteral("pnlKenoDisplay%1").arg(i));
            auto *order = child<QLabel>(w, QStringLiteral("pnlNumberOrder%1").arg(i));
            QCOMPARE(panel->isVisible(), i <= 3);
            QCOMPARE(order->isVisible(), i <= 3);
            // Panels 1 to 3 keep their drawn values 1, 2, 3; panels 4 to 10 are hidden and
            // emptied.
            QCOMPARE(panel->text(), i <= 3 ? QString::number(i) : QString());
        }
        spots->setValue(1);
        QCOMPARE(child<QPushButton>(w, "cmdKenoShowOdds")->text(), QStringLiteral("Odds for 1 Spot"));
        // Going up from one spot to five shows panels 2 to 5 again, emptied.
        spots->setValue(5); // panels 2 to 5 come back empty
        QCOMPARE(panelText(w, "pnlKenoDisplay2"), QString());
        QVERIFY(child<QLabel>(w, "pnlKenoDisplay5")->isVisible());
    }

    // Checks the status-line hints in both modes: the numbers button and check box change wording
    // with the mode, and the count frame's corner has a hint only in multiple mode. A display
    // panel leaves the text unchanged, while the bare window edge clears it.
    void hintsFollowTheMode()
    {
        GeneratorWindow *w = openGame(Game::Pick3);
        auto *frame = child<QGroupBox>(w, "Frame3D3");
        GeneratorFixture::moveOver(w->numbersButton());
        QCOMPARE(statusText(), QStringLiteral("Brings up one combination at a time in the display area"));
        GeneratorFixture::moveOver(w->multipleCheck());
        QCOMPARE(statusText(), QStringLiteral("This will set up the game for multiple selections"));
        // A point just inside the frame's bottom-right corner, clear of the bar and its panels,
        // reaches the frame itself.
        GeneratorFixture::moveOver(frame, QPoint(frame->width() - 3, frame->height() - 3));
        QCOMPARE(statusText(), QString());

        QTest::mouseClick(w->multipleCheck(), Qt::LeftButton);
        GeneratorFixture::moveOver(w->numbersButton());
        QCOMPARE(statusText(), QStringLiteral("Display multiple selections with each click"));
        GeneratorFixture::moveOver(w->multipleCheck());
        QCOMPARE(statusText(), QStringLiteral("Click to turn off multiple selections"));
        GeneratorFixture::moveOver(frame, QPoint(frame->width() - 3, frame->height() - 3));
        QCOMPARE(statusText(), QStringLiteral("Choose from 2 to 25 combinations to be displayed at a time"));
        // A display panel leaves the line as it is.
        GeneratorFixture::moveOver(child<QLabel>(w, "PanelDisplayPick30"));
        QCOMPARE(statusText(), QStringLiteral("Choose from 2 to 25 combinations to be displayed at a time"));
        GeneratorFixture::moveOver(child<QPushButton>(w, "cmdPick3Constants"));
        QCOMPARE(statusText(), QStringLiteral("Click here to mix your own numbers with random ones or to cancel them"));
        GeneratorFixture::moveOver(child<QPushButton>(w, "cmdPick3ShowOdds"));
        QCOMPARE(statusText(), QStringLiteral("Display the odds for this game"));
        GeneratorFixture::moveOver(child<QPushButton>(w, "cmdPick3Analyzer"));
        QCOMPARE(statusText(), QStringLiteral("This takes you to the Statistic-Tracker portion of the program"));
        // The window's own bottom-left corner, over no control, clears the status line.
        GeneratorFixture::moveOver(w, QPoint(2, w->height() - 2));
        QCOMPARE(statusText(), QString());

        auto *sel = open<SelectionsWindow>("frmPick3Multiple");
        // The box's viewport carries the right-click copy hint; the window's top-left corner
        // clears it.
        GeneratorFixture::moveOver(sel->box()->viewport());
        QCOMPARE(statusText(),
                 QStringLiteral("Right click this part of the Selections window to copy the contents to the clipboard"));
        GeneratorFixture::moveOver(sel, QPoint(1, 1));
        QCOMPARE(statusText(), QString());
    }

    // With shut-down begun, unloading the generator and then its selections window must not load
    // the generator again through the untick handling; the registry ends with no windows.
    void closingTheGeneratorFirstNeverBringsItBack()
    {
        GeneratorWindow *w = openGame(Game::Pick4);
        QTest::mouseClick(w->multipleCheck(), Qt::LeftButton);
        // Shut-down order: the generator unloads, then its selections window.
        registry().beginShutdown();
        registry().unload(QStringLiteral("frmPick4"));
        registry().unload(QStringLiteral("frmPick4Multiple"));
        QTRY_COMPARE(registry().openWindows(), QStringList());
        QVERIFY(!registry().find(QStringLiteral("frmPick4")));
    }

    // Unloading every window at once during shut-down, with a generator and its selections window
    // both open, must leave no window behind.
    void shutDownWithBothOpen()
    {
        GeneratorWindow *w = openGame(Game::Keno);
        QTest::mouseClick(w->multipleCheck(), Qt::LeftButton);
        registry().beginShutdown();
        registry().unloadAll();
        QTRY_COMPARE(registry().openWindows(), QStringList());
    }

    // Opens generators from the menus: the Keno choice opens frmKeno and retitles the main window;
    // Keno's new-game button restores the plain title. Pick 5 goes through its sub menu, where the
    // 5/39 choice sets the window's and sub-window's captions.
    void openedFromTheMenus()
    {
        registry().show(QStringLiteral("frmOpeningChoices"));
        setStatusText(QStringLiteral("a hint"));
        QTest::mouseClick(child<QRadioButton>(open("frmOpeningChoices"), "optChoiceKeno"), Qt::LeftButton);
        QTRY_COMPARE(registry().openWindows(), QStringList{"frmKeno"});
        QCOMPARE(main->windowTitle(), QStringLiteral("Varnel 96 (Number Generator)"));
        // Opening the generator clears the hint placed in the status line just before.
        QCOMPARE(statusText(), QString());
        QTest::mouseClick(child<QPushButton>(open("frmKeno"), "cmdKenoNewGame"), Qt::LeftButton);
        QTRY_COMPARE(main->windowTitle(), QStringLiteral("Varnel 96"));

        QTest::mouseClick(child<QRadioButton>(open("frmOpeningChoices"), "optChoicePick5"), Qt::LeftButton);
        QTRY_VERIFY(open("frmPick5Menu"));
        QTest::mouseClick(child<QRadioButton>(open("frmPick5Menu"), "optChoice539"), Qt::LeftButton);
        QTRY_COMPARE(registry().openWindows(), QStringList{"frmPick5"});
        auto *w = open<GeneratorWindow>("frmPick5");
        QCOMPARE(w->windowTitle(), QStringLiteral("5/39 Number Generator"));
        QCOMPARE(WindowRegistry::subWindowOf(w)->windowTitle(), QStringLiteral("5/39 Number Generator"));
        QCOMPARE(main->windowTitle(), QStringLiteral("Varnel 96 (Number Generator)"));
    }

    // Each odds button opens its game's odds window. registry().reset() clears the registry's
    // windows between the two games.
    void oddsButtonsOpenTheOddsWindows()
    {
        GeneratorWindow *w = openGame(Game::Keno);
        w->spotsBar()->setValue(4);
        QTest::mouseClick(child<QPushButton>(w, "cmdKenoShowOdds"), Qt::LeftButton);
        QVERIFY(open("frmKenoOdds"));
        registry().reset();
        w = openGame(Game::Pick3);
        QTest::mouseClick(child<QPushButton>(w, "cmdPick3ShowOdds"), Qt::LeftButton);
        QVERIFY(open("frmPick3odds"));
    }

    // A keyboard user: Space ticks the check box, Tab goes on to the count
    // bar, the keys move it (each a change the count panel shows, once), and
    // Enter on the focused numbers button writes a batch of that count.
    void countBarByKeyboard_data()
    {
        // Rows give the caption expected after End sets the count to 25 and Enter draws the batch.
        QTest::addColumn<int>("game");
        QTest::addColumn<QString>("caption"); // of the selections window after End and Enter
        QTest::newRow("Pick 3") << int(Game::Pick3) << "25 selections";
        QTest::newRow("Pick 4") << int(Game::Pick4) << "25 Selections";
        QTest::newRow("Pick 5") << int(Game::Pick5) << "25 Selections";
        QTest::newRow("Pick 6") << int(Game::Pick6) << "25 Selections";
        QTest::newRow("PowerBall") << int(Game::Power) << "25 Selections";
        QTest::newRow("Keno") << int(Game::Keno) << "25 Selections  ( 1 Spot )";
    }

    void countBarByKeyboard()
    {
        QFETCH(int, game);
        QFETCH(QString, caption);
        const auto g = Game(game);
        const GeneratorGameSpec &s = generatorGameSpec(g);
        GeneratorWindow *w = openGame(g);
        w->multipleCheck()->setFocus();
        QTest::keyClick(w->multipleCheck(), Qt::Key_Space);
        QVERIFY(w->multipleCheck()->isChecked());
        auto *sel = open<SelectionsWindow>(s.selectionsName);
        QVERIFY(sel);
        // Ticking moved the focus to the selections window, so the generator is activated and the
        // check box focused again before tabbing on.
        activateChild(w);
        w->multipleCheck()->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QScrollBar *bar = w->countBar();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(bar));

        QSignalSpy changes(bar, &QScrollBar::valueChanged);
        // Key steps with the bar value expected after each. Trace from 2: Right 3, Down 4, Left 3,
        // Up 2, Left stays 2 at the minimum, PageDown 3, End 25, Right stays 25 at the maximum,
        // PageUp 24, Home 2, End 25. That makes nine changes in eleven keys.
        const struct {
            Qt::Key key;
            int value;
        } steps[] = {{Qt::Key_Right, 3},   {Qt::Key_Down, 4},     {Qt::Key_Left, 3},
                     {Qt::Key_Up, 2},      {Qt::Key_Left, 2},     {Qt::Key_PageDown, 3},
                     {Qt::Key_End, 25},    {Qt::Key_Right, 25},   {Qt::Key_PageUp, 24},
                     {Qt::Key_Home, 2},    {Qt::Key_End, 25}};
        int changed = 0;
        for (const auto &step : steps) {
            const int before = bar->value();
            QTest::keyClick(bar, step.key);
            QCOMPARE(bar->value(), step.value);
            QCOMPARE(panelText(w, s.countPanelName), QString::number(step.value));
            // Counts only real changes, so a key pressed at an end must not emit valueChanged.
            changed += step.value != before;
            QCOMPARE(changes.size(), changed); // once per change, never for a key at an end
        }

        w->numbersButton()->setFocus();
        QTest::keyClick(w->numbersButton(), Qt::Key_Return);
        QCOMPARE(sel->windowTitle(), caption);
        QVERIFY(!sel->box()->toPlainText().isEmpty());
    }

    // Keno's spots bar: Tab reaches it from the check box; each key runs the
    // spots' handling once (panel, display panels, odds button).
    void kenoSpotsByKeyboard()
    {
        GeneratorWindow *w = openGame(Game::Keno);
        w->multipleCheck()->setFocus();
        // Keno has the spots bar after the check box in tab order, and it starts at one spot.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QScrollBar *spots = w->spotsBar();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(spots));
        QSignalSpy changes(spots, &QScrollBar::valueChanged);
        auto *odds = child<QPushButton>(w, "cmdKenoShowOdds");

        QTest::keyClick(spots, Qt::Key_Right);
        QCOMPARE(panelText(w, "PnlKenoQuanity"), QStringLiteral("2"));
        QCOMPARE(odds->text(), QStringLiteral("Odds for 2 Spots"));
        QVERIFY(child<QLabel>(w, "pnlKenoDisplay2")->isVisible());
        QTest::keyClick(spots, Qt::Key_End);
        QCOMPARE(panelText(w, "PnlKenoQuanity"), QStringLiteral("10"));
        QVERIFY(child<QLabel>(w, "pnlNumberOrder10")->isVisible());
        QTest::keyClick(spots, Qt::Key_PageUp);
        QCOMPARE(odds->text(), QStringLiteral("Odds for 9 Spots"));
        QTest::keyClick(spots, Qt::Key_Home);
        QCOMPARE(panelText(w, "PnlKenoQuanity"), QStringLiteral("1"));
        QCOMPARE(odds->text(), QStringLiteral("Odds for 1 Spot"));
        QVERIFY(!child<QLabel>(w, "pnlKenoDisplay2")->isVisible());
        QTest::keyClick(spots, Qt::Key_Left); // at its end: no change
        // Right, End, PageUp and Home each changed the value once: 1 to 2, 10, 9, then 1. Left at
        // 1 changed nothing, so there are four changes.
        QCOMPARE(changes.size(), 4);

        // Enter (keypad too) on a focused button clicks it once.
        odds->setFocus();
        QSignalSpy clicks(odds, &QPushButton::clicked);
        // Keypad Enter must click the focused odds button exactly once and open Keno's odds
        // window.
        QTest::keyClick(odds, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(clicks.size(), 1);
        QVERIFY(registry().find(WindowNames::KenoOdds));
    }

    // Hovering near the spots frame's corner gives its hint; the navigation frame's corner clears
    // the status line.
    void kenoSpotsFrameHint()
    {
        GeneratorWindow *w = openGame(Game::Keno);
        auto *frame = child<QGroupBox>(w, "Frame3D4");
        GeneratorFixture::moveOver(frame, QPoint(frame->width() - 3, frame->height() - 3));
        QCOMPARE(statusText(), QStringLiteral("Select the number of spots you want to play"));
        auto *nav = child<QGroupBox>(w, "Frame3D2");
        GeneratorFixture::moveOver(nav, QPoint(nav->width() - 3, nav->height() - 3));
        QCOMPARE(statusText(), QString());
    }

    // Every generator, in multiple mode after a batch, shows whole with its
    // selections window and in the main window (pictures saved when asked
    // for: common/TestPictures.h).
    void screenshots()
    {
        // Runs only when pictures are asked for.
        PICTURES_ONLY();
        // Stored Pick 3 constants put the constants panel into the Pick 3 picture.
        ProgramState::instance().Pick3Constants[0] = QStringLiteral("1");
        for (Game g : allGeneratorGames()) {
            GeneratorWindow *w = openGame(g);
            script({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
            if (g == Game::Keno)
                w->spotsBar()->setValue(10);
            QTest::mouseClick(w->numbersButton(), Qt::LeftButton);
            QTest::mouseClick(w->multipleCheck(), Qt::LeftButton);
            // For the batch, each draw of range n returns 1 + i mod n with i counting up, giving
            // 1, 2, 3 and so on. That keeps the report filled without running out of scripted
            // values.
            services().drawOverride = [i = 0](int n) mutable { return 1 + (i++ % n); };
            QTest::mouseClick(w->numbersButton(), Qt::LeftButton);
            auto *sel = open<SelectionsWindow>(w->spec().selectionsName);
            QVERIFY(sel);
            QVERIFY(!sel->box()->toPlainText().isEmpty());
            QVERIFY(takePicture(WindowRegistry::subWindowOf(w), w->objectName()));
            QVERIFY(takePicture(WindowRegistry::subWindowOf(sel), sel->objectName()));
            QVERIFY(takePicture(main.get(), QStringLiteral("main-") + w->objectName()));
            QPointer<GeneratorWindow> unloaded = w;
            // The selections window is unloaded before its generator. The loop waits until the
            // generator is destroyed so that the next game opens on a clean registry.
            registry().unload(w->spec().selectionsName);
            registry().unload(w);
            QTRY_VERIFY(!unloaded);
        }
    }
};

QTEST_MAIN(TestGeneratorWindows)
#include "tst_generatorwindows.moc"
