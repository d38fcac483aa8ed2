// The Main Menu and the Pick 5 / Pick 6 sub menus: controls, hints, the
// variant codes they store and the way between the windows.

#include "ShellFixture.h"
#include "common/MainWindowMenus.h"

#include "platform/WindowNames.h"
#include "shell/GameMenus.h"
#include "state/GameVariants.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QDialog>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>

namespace {

// The windows that take turns with one another: after every step through the menus the tests
// expect exactly one of these ten open, or none once the menu is unloaded with nothing chosen. The
// set-up dialog frmCustomEnter is not among them, so it never adds to the count.
const QStringList Exclusive{"frmOpeningChoices", "frmPick5Menu", "frmPick6Menu", "frmPick3",
                            "frmPick4", "frmPick5", "frmPick6", "frmPower", "frmKeno", "frmCustom"};

// Counts how many of the Exclusive names the registry finds. Each name adds at most one, so the
// result runs from 0 to 10; a test's 1 means one window of the chain is open and every other one
// is unloaded.
int exclusiveOpen()
{
    int n = 0;
    for (const QString &name : Exclusive)
        n += registry().find(name) ? 1 : 0;
    return n;
}

// The places below are the windows' twips written out in pixels at 96 dpi
// (15 twips = 1 px), the screen the tests run on.
bool at96Dpi()
{
    // Pixel places and sizes are compared only on such a screen; on any other the geometry checks
    // are skipped, while the twips-to-pixels check on the tables still runs.
    return qFuzzyCompare(programScreen()->logicalDotsPerInch(), 96.0);
}

// A row's pixels are its twips at 15 twips a pixel (a slip in the table shows here).
QRect inTwips(QRect px)
{
    // Multiplies all four values by 15. For the Pick 3 row, place (20, 8, 57, 21) gives (300, 120,
    // 855, 315), which must equal its twips column. No widget is involved, so it tests only that
    // the two columns of a table agree.
    return {px.x() * 15, px.y() * 15, px.width() * 15, px.height() * 15};
}

frmOpeningChoices *mainMenu()
{
    // Null once the Main Menu has been unloaded. The tests call it afresh after each step instead
    // of keeping the pointer, because a return to the menu builds a new window.
    return registry().find<frmOpeningChoices>("frmOpeningChoices");
}

// What a screen reader or a test driver sends: the button's own "Toggle"
// action through its accessibility interface, no click.
bool toggleByAccessibility(QAbstractButton *button)
{
    // A button with no accessibility interface gives a null here; the check below turns that into
    // false rather than a crash.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(button);
    QAccessibleActionInterface *actions = iface ? iface->actionInterface() : nullptr;
    // Returns false when the action interface is missing or does not offer the toggle action, so
    // the caller's QVERIFY fails at this step instead of a later one.
    if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::toggleAction()))
        return false;
    actions->doAction(QAccessibleActionInterface::toggleAction());
    // True means only that the action was sent; the callers check isChecked() themselves to see
    // that it took effect.
    return true;
}

} // namespace

// Every test starts its own ProgramRun, since ShellFixture sets the lifetime to one run per test;
// nothing carries over from one test to the next through the windows.
class TestGameMenus : public ShellFixture
{
    Q_OBJECT
private slots:
    void mainMenuWindow()
    {
        ProgramRun run;
        frmOpeningChoices *menu = mainMenu();
        QVERIFY(menu);
        QCOMPARE(menu->windowTitle(), QString("Main Menu"));
        // 1695 / 15 = 113 and 3255 / 15 = 217, so at 96 dpi the menu's size in pixels is exactly
        // its twips.
        if (at96Dpi())
            QCOMPARE(menu->size(), QSize(113, 217)); // 1695 by 3255 twips
        QMdiSubWindow *sub = WindowRegistry::subWindowOf(menu);
        // Placed at start-up, when the main window had the screen's full size.
        const QSize main = run.main->screen()->geometry().size();
        // Centred in the main window with integer halves of the space left over: with a main width
        // of 1920 and a sub window 121 wide, x = (1920 - 121) / 2 = 899.
        QCOMPARE(sub->pos(), QPoint((main.width() - sub->width()) / 2, (main.height() - sub->height()) / 2));
        QVERIFY(!sub->systemMenu());
    }

    void mainMenuControls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("twips"); // left, top, width, height
        QTest::addColumn<QRect>("place"); // the same in pixels
        QTest::addColumn<QString>("hint");
        // The options stand 360 twips (24 px) apart, from 120 down; only the widths differ with
        // the captions. Exit is taller, 435 twips (29 px), and sits after a larger gap.
        QTest::newRow("Pick 3") << "optChoicePick3" << "Pick 3" << QRect(300, 120, 855, 315) << QRect(20, 8, 57, 21)
                                << "Popular daily game with fairly good odds";
        QTest::newRow("Pick 4") << "optChoicePick4" << "Pick 4" << QRect(300, 480, 855, 315) << QRect(20, 32, 57, 21)
                                << "Another popular daily game";
        QTest::newRow("Pick 5") << "optChoicePick5" << "Pick 5" << QRect(300, 840, 855, 315) << QRect(20, 56, 57, 21)
                                << "This brings up a sub menu of various Pick 5 games";
        QTest::newRow("Pick 6") << "optChoiceCash" << "Pick 6" << QRect(300, 1200, 855, 315) << QRect(20, 80, 57, 21)
                                << "This brings up a sub menu of various Pick 6 games";
        QTest::newRow("PowerBall") << "optChoicePower" << "PowerBall" << QRect(300, 1560, 1155, 315)
                                   << QRect(20, 104, 77, 21) << "Super big payoffs but the odds are extremely high";
        QTest::newRow("Keno") << "optChoiceKeno" << "Keno" << QRect(300, 1920, 735, 315) << QRect(20, 128, 49, 21)
                              << "Has some of the best winning odds";
        QTest::newRow("Custom") << "optChoiceCustom" << "Custom" << QRect(300, 2280, 915, 315) << QRect(20, 152, 61, 21)
                                << "Choose this to duplicate just about any other game not listed above";
        QTest::newRow("Exit") << "cmdChoiceQuit" << "Exit" << QRect(300, 2760, 1095, 435) << QRect(20, 184, 73, 29)
                              << "Ends the program";
    }
    void mainMenuControls()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QRect, twips);
        QFETCH(QRect, place);
        QFETCH(QString, hint);
        // Checked before the program starts, so a slip in the table fails at once and costs no
        // run.
        QCOMPARE(inTwips(place), twips);
        ProgramRun run;
        frmOpeningChoices *menu = mainMenu();
        auto *control = menu->findChild<QAbstractButton *>(name);
        QVERIFY(control);
        QCOMPARE(control->text(), caption);
        if (at96Dpi())
            QCOMPARE(control->geometry(), place);
        // No option comes up already chosen; a checked option would give no click event to start
        // its window.
        QVERIFY(!control->isChecked());
        hover(control, QPoint(4, 4));
        QCOMPARE(statusText(), hint);
        // x = 2 lies left of every control, which all start at 20 px, so the pointer is on the
        // menu's background and the line must clear.
        hover(menu, QPoint(2, menu->height() - 2)); // the background
        QCOMPARE(statusText(), QString());
    }

    void mainMenuOptions_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("target");
        QTest::newRow("Pick 3") << "optChoicePick3" << "frmPick3";
        QTest::newRow("Pick 4") << "optChoicePick4" << "frmPick4";
        QTest::newRow("Pick 5") << "optChoicePick5" << "frmPick5Menu";
        QTest::newRow("Pick 6") << "optChoiceCash" << "frmPick6Menu";
        QTest::newRow("PowerBall") << "optChoicePower" << "frmPower";
        QTest::newRow("Keno") << "optChoiceKeno" << "frmKeno";
    }
    void mainMenuOptions()
    {
        QFETCH(QString, option);
        QFETCH(QString, target);
        ProgramRun run;
        // A QPointer, so the final check can see the menu deleted; a plain pointer would dangle
        // there.
        QPointer<frmOpeningChoices> menu = mainMenu();
        auto *b = menu->findChild<QRadioButton *>(option);
        hover(b, QPoint(4, 4));
        QVERIFY(!statusText().isEmpty());
        // (6, 6) lies inside every option of the table, the smallest being 49 by 21.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, 6));
        // The menu leaves the registry at once with the click, while the widget itself goes later;
        // that is why the final check waits.
        QVERIFY(!registry().find("frmOpeningChoices"));
        QVERIFY(registry().find(target));
        QCOMPARE(exclusiveOpen(), 1);
        QCOMPARE(statusText(), QString());
        QTRY_VERIFY(!menu); // unloaded, not hidden
    }

    // Every option chosen through the accessibility "Toggle" action acts like
    // a click: it stores its code, unloads its menu and opens its window, once.
    // The windows behind the menus are counting stand-ins.
    void optionsChosenByAccessibilityAction_data()
    {
        // One name for a Main Menu option, or two for a variant: the Main Menu option that opens
        // the sub menu, then the variant's option on that sub menu.
        QTest::addColumn<QStringList>("options"); // Main Menu option, then a sub menu's
        QTest::addColumn<QString>("target");
        // Rows without a variant store 0, which the test reads back from Pick6Game for every
        // target but Pick5.
        QTest::addColumn<int>("code");            // the stored variant code; 0: none
        using namespace WindowNames;
        // One row for each of the seven Main Menu options; the loops below add a row for each
        // variant of the two sub menus, named after it.
        QTest::newRow("Pick 3") << QStringList{"optChoicePick3"} << Pick3 << 0;
        QTest::newRow("Pick 4") << QStringList{"optChoicePick4"} << Pick4 << 0;
        QTest::newRow("Pick 5") << QStringList{"optChoicePick5"} << Pick5Menu << 0;
        QTest::newRow("Pick 6") << QStringList{"optChoiceCash"} << Pick6Menu << 0;
        QTest::newRow("PowerBall") << QStringList{"optChoicePower"} << Power << 0;
        QTest::newRow("Keno") << QStringList{"optChoiceKeno"} << Keno << 0;
        QTest::newRow("Custom") << QStringList{"optChoiceCustom"} << CustomEnter << 0;
        for (const GameVariant &v : ::pick5Variants())
            QTest::addRow("Pick 5, %s", v.name)
                << QStringList{"optChoicePick5", QString::fromLatin1(v.optionName)} << Pick5 << v.code;
        for (const GameVariant &v : ::pick6Variants())
            QTest::addRow("Pick 6, %s", v.name)
                << QStringList{"optChoiceCash", QString::fromLatin1(v.optionName)} << Pick6 << v.code;
    }
    void optionsChosenByAccessibilityAction()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, target);
        QFETCH(int, code);
        ProgramRun run;
        int made = 0;
        if (target == WindowNames::CustomEnter) {
            // The set-up dialog, modal: its "Main Menu" button at once.
            registry().registerFactory(target, {WindowKind::TopLevel, Placement::CentredOnScreen}, [&made] {
                ++made;
                auto *d = new QDialog;
                // The timer has the dialog as its context, so it is dropped if the dialog is
                // deleted before it fires.
                QTimer::singleShot(0, d, [d] {
                    unloadWindow(d);
                    registry().show(WindowNames::OpeningChoices);
                });
                return d;
            });
        } else if (options.size() == 1 && target.endsWith("Menu")) {
            registry().registerFactory(target, {}, [&made, target]() -> QWidget * {
                ++made;
                // The cast gives both branches of the conditional the common type QWidget *.
                return target == WindowNames::Pick5Menu ? static_cast<QWidget *>(new frmPick5Menu)
                                                        : new frmPick6Menu;
            });
        } else {
            // Every other target is a plain StubWindow named after it; for variant rows this
            // stands in for the generator, while the program's own sub menu factory stays in
            // place.
            registry().registerFactory(target, {}, [&made, target] {
                ++made;
                return new StubWindow(target);
            });
        }

        QPointer<QWidget> menu = mainMenu();
        // The first name is chosen on the Main Menu, the second, if any, on the sub menu the first
        // one opened.
        for (const QString &name : options) {
            QPointer<QRadioButton> option = menu->findChild<QRadioButton *>(name);
            QVERIFY2(option, qPrintable(name));
            QVERIFY(!option->isChecked());
            // A hint set before each choice lets the checks below show that the choice clears the
            // status line.
            setStatusText("a hint");
            QVERIFY(toggleByAccessibility(option));
            QVERIFY(option->isChecked());
            if (name != options.last()) {
                QCOMPARE(statusText(), QString());
                // Whichever sub menu the first choice opened becomes the menu for the next name,
                // so the last check watches the last menu used.
                menu = registry().find(WindowNames::Pick5Menu) ? registry().find(WindowNames::Pick5Menu)
                                                               : registry().find(WindowNames::Pick6Menu);
                QVERIFY(menu);
            }
        }
        // Waits, because the set-up dialog opens only after the choice has settled; the other
        // targets are usually made by then already.
        QTRY_COMPARE(made, 1); // the set-up dialog opens once its option has settled
        // The count must also stay at 1 afterwards: no second window from a choice handled twice.
        QVERIFY(!happens([&made] { return made > 1; }));
        QCOMPARE(statusText(), QString());
        ProgramState &state = ProgramState::instance();
        // Pick 5 targets read Pick5Game, all others Pick6Game; for every row but the Pick 6
        // variants that code is expected to be 0.
        QCOMPARE(int(target == WindowNames::Pick5 ? state.Pick5Game : state.Pick6Game), code);
        if (target == WindowNames::CustomEnter) {
            QVERIFY(mainMenu()); // the set-up led back to a new Main Menu
            // Passes when the old menu is gone or is a different object from the one found now, so
            // the Main Menu after the set-up cannot be the one Custom was chosen on.
            QVERIFY(mainMenu() != menu.data() || !menu);
        } else {
            QVERIFY(registry().find(target));
            QCOMPARE(exclusiveOpen(), 1);
        }
        QTRY_VERIFY(!menu); // unloaded, not hidden
    }

    void optionWithoutItsWindowLeavesTheMenu()
    {
        ProgramRun run;
        // Without Keno's factory the click has no window to open; the menu must then stay, the
        // same object, and stay registered.
        registry().unregisterFactory("frmKeno");
        frmOpeningChoices *menu = mainMenu();
        QTest::mouseClick(menu->optChoiceKeno(), Qt::LeftButton, {}, QPoint(6, 6));
        QCOMPARE(mainMenu(), menu);
        QVERIFY(!registry().find("frmKeno"));
    }

    // The variants' options: name, caption, code, place in twips and in pixels.
    void pick5Variants_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("code");
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<QRect>("place");
        // Codes 17 to 26 in order; two columns of five, at x 360 and 1860 twips (24 and 124 px),
        // rows 360 twips apart.
        QTest::newRow("5/26") << "optChoice526" << "5/26" << 17 << QRect(360, 120, 735, 315) << QRect(24, 8, 49, 21);
        QTest::newRow("5/32") << "optChoice532" << "5/32" << 18 << QRect(360, 480, 735, 315) << QRect(24, 32, 49, 21);
        QTest::newRow("5/34") << "optChoice534" << "5/34" << 19 << QRect(360, 840, 735, 315) << QRect(24, 56, 49, 21);
        QTest::newRow("5/35") << "optChoice535" << "5/35" << 20 << QRect(360, 1200, 735, 315) << QRect(24, 80, 49, 21);
        QTest::newRow("5/36") << "optChoice536" << "5/36" << 21 << QRect(360, 1560, 735, 315) << QRect(24, 104, 49, 21);
        QTest::newRow("5/37") << "optChoice537" << "5/37" << 22 << QRect(1860, 120, 735, 315) << QRect(124, 8, 49, 21);
        QTest::newRow("5/38") << "optChoice538" << "5/38" << 23 << QRect(1860, 480, 735, 315) << QRect(124, 32, 49, 21);
        QTest::newRow("5/39") << "optChoice539" << "5/39" << 24 << QRect(1860, 840, 735, 315) << QRect(124, 56, 49, 21);
        QTest::newRow("5/40") << "optChoice540" << "5/40" << 25 << QRect(1860, 1200, 735, 315) << QRect(124, 80, 49, 21);
        QTest::newRow("5/42") << "optChoice542" << "5/42" << 26 << QRect(1860, 1560, 735, 315) << QRect(124, 104, 49, 21);
    }
    void pick5Variants()
    {
        QFETCH(QString, option);
        QFETCH(QString, caption);
        QFETCH(int, code);
        QFETCH(QRect, twips);
        QFETCH(QRect, place);
        // The table is checked before checkVariant starts the program, as in mainMenuControls.
        QCOMPARE(inTwips(place), twips);
        checkVariant(true, option, caption, code, place);
    }

    void pick6Variants_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("code");
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<QRect>("place");
        // Codes 1 to 16 in order; four columns of four, at x 180, 1380, 2640 and 3900 twips (12,
        // 92, 176 and 260 px).
        QTest::newRow("6/25") << "optChoice625" << "6/25" << 1 << QRect(180, 120, 735, 315) << QRect(12, 8, 49, 21);
        QTest::newRow("6/30") << "optChoice630" << "6/30" << 2 << QRect(180, 480, 735, 315) << QRect(12, 32, 49, 21);
        QTest::newRow("6/33") << "optChoice633" << "6/33" << 3 << QRect(180, 840, 735, 315) << QRect(12, 56, 49, 21);
        QTest::newRow("6/36") << "optChoice636" << "6/36" << 4 << QRect(180, 1200, 735, 315) << QRect(12, 80, 49, 21);
        QTest::newRow("6/39") << "optChoice639" << "6/39" << 5 << QRect(1380, 120, 735, 315) << QRect(92, 8, 49, 21);
        QTest::newRow("6/40") << "optChoice640" << "6/40" << 6 << QRect(1380, 480, 735, 315) << QRect(92, 32, 49, 21);
        QTest::newRow("6/42") << "optChoice642" << "6/42" << 7 << QRect(1380, 840, 735, 315) << QRect(92, 56, 49, 21);
        QTest::newRow("6/44") << "optChoice644" << "6/44" << 8 << QRect(1380, 1200, 735, 315) << QRect(92, 80, 49, 21);
        QTest::newRow("6/45") << "optChoice645" << "6/45" << 9 << QRect(2640, 120, 735, 315) << QRect(176, 8, 49, 21);
        QTest::newRow("6/46") << "optChoice646" << "6/46" << 10 << QRect(2640, 480, 735, 315) << QRect(176, 32, 49, 21);
        QTest::newRow("6/47") << "optChoice647" << "6/47" << 11 << QRect(2640, 840, 735, 315) << QRect(176, 56, 49, 21);
        QTest::newRow("6/48") << "optChoice648" << "6/48" << 12 << QRect(2640, 1200, 735, 315) << QRect(176, 80, 49, 21);
        QTest::newRow("6/49") << "optChoice649" << "6/49" << 13 << QRect(3900, 120, 735, 315) << QRect(260, 8, 49, 21);
        QTest::newRow("6/50") << "optChoice650" << "6/50" << 14 << QRect(3900, 480, 735, 315) << QRect(260, 32, 49, 21);
        QTest::newRow("6/51") << "optChoice651" << "6/51" << 15 << QRect(3900, 840, 735, 315) << QRect(260, 56, 49, 21);
        QTest::newRow("6/54") << "optChoice654" << "6/54" << 16 << QRect(3900, 1200, 735, 315) << QRect(260, 80, 49, 21);
    }
    void pick6Variants()
    {
        QFETCH(QString, option);
        QFETCH(QString, caption);
        QFETCH(int, code);
        QFETCH(QRect, twips);
        QFETCH(QRect, place);
        QCOMPARE(inTwips(place), twips);
        checkVariant(false, option, caption, code, place);
    }

    void subMenuWindows_data()
    {
        QTest::addColumn<bool>("five");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("mainMenuButton");
        QTest::addColumn<QRect>("exitButton");
        // 2895 by 2535; buttons 1215 by 435 at (120, 2040) and (1560, 2040).
        QTest::newRow("Pick 5") << true << "Pick 5 Sub Menu" << QSize(193, 169)
                                << QRect(8, 136, 81, 29) << QRect(104, 136, 81, 29);
        // 4815 by 2175; buttons 1275 by 435 at (780, 1680) and (2700, 1680).
        QTest::newRow("Pick 6") << false << "Pick 6 Sub Menu" << QSize(321, 145)
                                << QRect(52, 112, 85, 29) << QRect(180, 112, 85, 29);
    }
    void subMenuWindows()
    {
        QFETCH(bool, five);
        QFETCH(QString, caption);
        QFETCH(QSize, size);
        QFETCH(QRect, mainMenuButton);
        QFETCH(QRect, exitButton);
        ProgramRun run;
        // The title is set with the generator's suffix so the check below shows that opening a sub
        // menu strips it.
        run.main->setWindowTitle(QStringLiteral("Varnel 96 (Number Generator)"));
        QTest::mouseClick(five ? mainMenu()->optChoicePick5() : mainMenu()->optChoiceCash(),
                          Qt::LeftButton, {}, QPoint(6, 6));
        auto *sub = registry().find<GameSubMenu>(five ? "frmPick5Menu" : "frmPick6Menu");
        QVERIFY(sub);
        QCOMPARE(run.main->windowTitle(), QString("Varnel 96"));
        QCOMPARE(sub->windowTitle(), caption);
        if (at96Dpi())
            QCOMPARE(sub->size(), size);
        QCOMPARE(sub->mainMenuButton()->text(), QString("Main Menu"));
        QCOMPARE(sub->mainMenuButton()->objectName(),
                 QString(five ? "cmdPick5toMainMenu" : "cmdPick6toMainMenu"));
        if (at96Dpi())
            QCOMPARE(sub->mainMenuButton()->geometry(), mainMenuButton);
        QCOMPARE(sub->quitButton()->text(), QString("Exit"));
        QCOMPARE(sub->quitButton()->objectName(), QString(five ? "cmdPick5Quit" : "cmdPick6Quit"));
        if (at96Dpi())
            QCOMPARE(sub->quitButton()->geometry(), exitButton);
        // The same counts as the rows of pick5Variants_data and pick6Variants_data.
        QCOMPARE(sub->options().size(), five ? 10 : 16);

        // Hints: the two buttons; the options have none and leave the line alone.
        hover(sub->mainMenuButton(), QPoint(4, 4));
        // The order matters: the options set no hint of their own, so hovering one afterwards must
        // leave this text standing.
        QCOMPARE(statusText(), QString("Takes you back to the main game menu"));
        hover(sub->options().first(), QPoint(4, 4));
        QCOMPARE(statusText(), QString("Takes you back to the main game menu"));
        hover(sub->quitButton(), QPoint(4, 4));
        QCOMPARE(statusText(), QString("Ends the program"));
        // The top right corner lies beyond every control, so the pointer is on the window's
        // background and the line must clear.
        hover(sub, QPoint(sub->width() - 2, 2));
        QCOMPARE(statusText(), QString());

        // "Main Menu": the sub menu unloads, the Main Menu loads afresh.
        hover(sub->mainMenuButton(), QPoint(4, 4));
        // A hint is showing from the hover, so the click is also seen to clear the status line.
        QTest::mouseClick(sub->mainMenuButton(), Qt::LeftButton);
        QVERIFY(!registry().find(five ? "frmPick5Menu" : "frmPick6Menu"));
        QVERIFY(mainMenu());
        QCOMPARE(exclusiveOpen(), 1);
        QCOMPARE(statusText(), QString());
        // Back on the Main Menu the title stays without the suffix.
        QCOMPARE(run.main->windowTitle(), QString("Varnel 96"));
    }

    void roundTripThroughThePick6Generator()
    {
        ProgramRun run;
        QTest::mouseClick(mainMenu()->optChoiceCash(), Qt::LeftButton, {}, QPoint(6, 6));
        auto *sub = registry().find<GameSubMenu>("frmPick6Menu");
        QTest::mouseClick(sub->findChild<QRadioButton *>("optChoice625"), Qt::LeftButton, {}, QPoint(6, 6));
        // Choosing 6/25 unloads the sub menu and opens the Pick 6 generator, whose title suffix
        // appears on the main window.
        QWidget *generator = registry().find("frmPick6");
        QVERIFY(generator);
        QCOMPARE(run.main->windowTitle(), QString("Varnel 96 (Number Generator)"));
        auto *subMenuButton = generator->findChild<QAbstractButton *>("cmdPick6NewGame");
        QVERIFY(subMenuButton);
        // The generator's cmdPick6NewGame leads back to the Pick 6 sub menu, not to the Main Menu,
        // and drops the suffix again.
        QTest::mouseClick(subMenuButton, Qt::LeftButton);
        sub = registry().find<GameSubMenu>("frmPick6Menu");
        QVERIFY(sub);
        QVERIFY(!registry().find("frmPick6"));
        QCOMPARE(run.main->windowTitle(), QString("Varnel 96"));
        QTest::mouseClick(sub->mainMenuButton(), Qt::LeftButton);
        QVERIFY(mainMenu());
        QCOMPARE(run.main->windowTitle(), QString("Varnel 96"));
        QTest::mouseClick(mainMenu()->optChoiceCash(), Qt::LeftButton, {}, QPoint(6, 6));
        sub = registry().find<GameSubMenu>("frmPick6Menu");
        QCOMPARE(run.main->windowTitle(), QString("Varnel 96"));
        QTest::mouseClick(sub->findChild<QRadioButton *>("optChoice649"), Qt::LeftButton, {}, QPoint(6, 6));
        // 6/49 is code 13 in the Pick 6 table; the second trip must store it, though 6/25 stored 1
        // on the first.
        QCOMPARE(int(ProgramState::instance().Pick6Game), 13);
        QVERIFY(registry().find("frmPick6"));
        QCOMPARE(exclusiveOpen(), 1);
        QCOMPARE(statusText(), QString());
    }

    void returningToTheMainMenuKeepsTheMarks()
    {
        ProgramRun run;
        // Two settings are changed before the rounds; the Main Menu is built afresh on each of the
        // two trips, and the checks after the loop want both marks and the hidden status bar to
        // survive.
        programEvents().setLuckyNumberMode(true);
        choose(run.main, "mnuOptionStatusDisabled");
        for (int round = 0; round < 2; ++round) {
            QTest::mouseClick(mainMenu()->optChoiceCash(), Qt::LeftButton, {}, QPoint(6, 6));
            auto *sub = registry().find<GameSubMenu>("frmPick6Menu");
            QTest::mouseClick(sub->mainMenuButton(), Qt::LeftButton);
        }
        QVERIFY(menuItem(run.main, "mnuConfigNumber")->isChecked());
        QVERIFY(!menuItem(run.main, "mnuConfigNormal")->isChecked());
        QVERIFY(menuItem(run.main, "mnuOptionStatusDisabled")->isChecked());
        QVERIFY(!menuItem(run.main, "mnuOptionStatusEnabled")->isChecked());
        QVERIFY(!run.main->statusBar()->isVisible());
    }

    void customGoesThroughTheSetUpDialog()
    {
        ProgramRun run;
        QPointer<frmOpeningChoices> menu = mainMenu();
        // Hovering first puts the Custom hint on the status line before the click.
        hover(menu->optChoiceCustom(), QPoint(4, 4));
        // The set-up dialog, modal; its "Main Menu" button at once.
        QVERIFY(whileModal(
            "frmCustomEnter", [&] { QTest::mouseClick(menu->optChoiceCustom(), Qt::LeftButton, {}, QPoint(6, 6)); },
            [](QWidget *setUp) {
                // A hint set inside the set-up shows that the way back to the Main Menu clears the
                // status line.
                setStatusText("a hint of the set-up");
                QTest::mouseClick(setUp->findChild<QPushButton *>("cmdCustEntryNewGame"), Qt::LeftButton);
            }));
        QVERIFY(!registry().find("frmCustomEnter"));
        QVERIFY(mainMenu());
        // As in the accessibility test: the old menu must be gone or differ from the Main Menu
        // found now.
        QVERIFY(mainMenu() != menu.data() || !menu);
        QCOMPARE(statusText(), QString());
    }

    // The set-up opens a moment after Custom is chosen, and only if the
    // choice still stands then: another option chosen before that moment (a
    // screen reader's action right after the click), or the menu unloaded
    // meanwhile, and no set-up comes; one window only is open.
    void customSetUpOnlyWhileCustomIsTheChoice_data()
    {
        // An empty name means the menu is unloaded instead of another option being chosen; an
        // empty window means none of the Exclusive windows stays open.
        QTest::addColumn<QString>("then"); // what comes before the set-up's moment
        QTest::addColumn<QString>("open"); // the one window open afterwards
        QTest::newRow("Pick 3 toggled") << "optChoicePick3" << "frmPick3";
        QTest::newRow("Pick 6 clicked") << "optChoiceCash" << "frmPick6Menu";
        QTest::newRow("the menu unloaded") << "" << "";
    }
    void customSetUpOnlyWhileCustomIsTheChoice()
    {
        QFETCH(QString, then);
        QFETCH(QString, open);
        ProgramRun run;
        int setUps = 0;
        registry().registerFactory(WindowNames::CustomEnter, {WindowKind::TopLevel, Placement::CentredOnScreen},
                                   [&setUps] {
                                       ++setUps;
                                       auto *d = new QDialog;
                                       QTimer::singleShot(0, d, [d] { unloadWindow(d); });
                                       return d;
                                   });
        QPointer<frmOpeningChoices> menu = mainMenu();
        QTest::mouseClick(menu->optChoiceCustom(), Qt::LeftButton, {}, QPoint(6, 6));
        // The option is checked at once, while its set-up waits; that gap is where the row's step
        // comes in.
        QVERIFY(menu->optChoiceCustom()->isChecked());
        if (then == QLatin1String("optChoicePick3"))
            QVERIFY(toggleByAccessibility(menu->optChoicePick3()));
        else if (!then.isEmpty())
            QTest::mouseClick(menu->findChild<QRadioButton *>(then), Qt::LeftButton, {}, QPoint(6, 6));
        else
            unloadWindow(menu);
        // Within the wait no set-up is made in any row: the choice no longer stands, or the menu
        // is gone.
        QVERIFY(!happens([&setUps] { return setUps > 0; }));
        // The menu goes in every row: the other option's window replaces it, or it is unloaded
        // directly.
        QTRY_VERIFY(!menu);
        QCOMPARE(exclusiveOpen(), open.isEmpty() ? 0 : 1);
        if (!open.isEmpty())
            QVERIFY(registry().find(open));
        // No modal dialog is left behind to block the rest of the program.
        QVERIFY(!QApplication::activeModalWidget());
    }

private:
    // Runs the program, opens the Pick 5 or Pick 6 sub menu from the Main Menu, checks the option
    // named, then chooses it and checks the stored codes and the windows.
    void checkVariant(bool five, const QString &option, const QString &caption, int code, QRect place)
    {
        ProgramRun run;
        const QString subName = five ? "frmPick5Menu" : "frmPick6Menu";
        const QString target = five ? "frmPick5" : "frmPick6";
        QTest::mouseClick(five ? mainMenu()->optChoicePick5() : mainMenu()->optChoiceCash(),
                          Qt::LeftButton, {}, QPoint(6, 6));
        auto *sub = registry().find<GameSubMenu>(subName);
        QVERIFY(sub);
        QCOMPARE(exclusiveOpen(), 1);
        auto *b = sub->findChild<QRadioButton *>(option);
        QVERIFY(b);
        QCOMPARE(b->text(), caption);
        if (at96Dpi())
            QCOMPARE(b->geometry(), place);
        // Hovering Exit puts a hint on the line, so the click is seen to clear it at the end.
        hover(sub->quitButton(), QPoint(4, 4));
        QCOMPARE(statusText(), QString("Ends the program"));
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, 6));
        ProgramState &state = ProgramState::instance();
        QCOMPARE(int(five ? state.Pick5Game : state.Pick6Game), code);
        // The other game's code must stay 0: choosing a variant stores only its own game.
        QCOMPARE(int(five ? state.Pick6Game : state.Pick5Game), 0);
        QVERIFY(!registry().find(subName));
        QVERIFY(registry().find(target));
        QCOMPARE(exclusiveOpen(), 1);
        QCOMPARE(statusText(), QString());
    }
};

QTEST_MAIN(TestGameMenus)
#include "tst_gamemenus.moc"
