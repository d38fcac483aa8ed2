// The Custom Setup dialog and what its buttons do to the Custom window, the
// set-up fields and the Custom constants; the ways in and out of the Custom game.

#include "CustomFixture.h"
#include "platform/TitleBars.h"

// Qt Test case class built on CustomFixture, whose helpers (registry, messages, status text,
// whileModal, acceptSetup, loadSetup) every slot uses to drive the Custom Setup dialog and inspect
// ProgramState; each private slot is one test function, and each slot ending in _data supplies the
// rows of the slot with the same name before it.
class TestCustomSetupDialog : public CustomFixture
{
    Q_OBJECT

private slots:
    void mainMenuOpensSetupModallyAndOkOpensCustomWindow();
    void setupFillsCustomWindow_data();
    void setupFillsCustomWindow();
    void refusedSetupStaysOpenAndJudgesConstants();
    void refusedSetupKeepsOneDigitConstants();
    void constantsSurviveNewUpperLimit_data();
    void constantsSurviveNewUpperLimit();
    void barsAndDefault();
    void barsByKeyboard();
    void tabEntersGroupsAtTheChosenOption();
    void hints();
    void resetReopensSetupWithCurrentValues();
    void setupMainMenuLeavesStateAndConstants();
    void customMainMenuClearsConstants();
};

// Opens the Opening Choices menu, chooses Custom and checks the modal setup dialog while it is up:
// the menu has closed, the dialog is centred on the program's screen, it shows its initial values,
// and Esc and a close request both leave it open. OK then accepts the defaults, and the Custom
// window, the title and ProgramState are checked.
void TestCustomSetupDialog::mainMenuOpensSetupModallyAndOkOpensCustomWindow()
{
    auto *menu = qobject_cast<frmOpeningChoices *>(registry().show(WindowNames::OpeningChoices));
    QVERIFY(menu);
    // A leftover status text is planted so that the later empty statusText() check shows that
    // entering the Custom window clears the line.
    setStatusText(QStringLiteral("left over"));

    // The second lambda runs while the dialog is modal. A QVERIFY inside it returns only from the
    // lambda, so the ran flag is verified afterwards to fail the test if the body never ran.
    const bool ran = CustomFixture::whileModal(WindowNames::CustomEnter, [&] { CustomFixture::click(menu->optChoiceCustom()); },
                                               [&](QWidget *w) {
        auto *d = qobject_cast<frmCustomEnter *>(w);
        QVERIFY(d);
        // The menu is looked up by its object name; it must already be gone by the time the setup
        // dialog appears.
        QVERIFY(!registry().find(QStringLiteral("frmOpeningChoices")));
        QCOMPARE(d->windowTitle(), QStringLiteral("Custom Setup"));
        QVERIFY(d->isModal());
        // placementPosition is given the dialog's frame size, an empty main size and the screen
        // size. Adding the screen's top-left turns that result into global coordinates, so the
        // check also holds on a screen that is not at the origin.
        QCOMPARE(d->frameGeometry().topLeft(),
                 placementPosition(Placement::CentredOnScreen, d->frameGeometry().size(), QSize(),
                                   programScreen()->geometry().size(), 0)
                     + programScreen()->geometry().topLeft());
        // Its initial state.
        QVERIFY(d->optCustomLower1()->isChecked());
        QCOMPARE(d->hsbCustomUpperLimit()->value(), 50);
        QCOMPARE(d->pnlCustomDisplay()->text(), QStringLiteral("50"));
        QVERIFY(d->optCustomRepeatNo()->isChecked());
        QCOMPARE(d->hsbCustomNumofPicks()->value(), 5);
        QCOMPARE(d->pnlCustomNumofPicks()->text(), QStringLiteral("5"));
        QVERIFY(d->optCustomExtraNo()->isChecked());
        QCOMPARE(d->cmdCustomOK()->text(), QStringLiteral("OK"));
        QCOMPARE(d->cmdCustEntryNewGame()->text(), QStringLiteral("Main Menu"));
        QCOMPARE(d->cmdCustomDefault()->text(), QStringLiteral("Default"));
        QCOMPARE(d->Frame3D1()->title(), QStringLiteral("Lower Limit"));
        QCOMPARE(d->Frame3D2()->title(), QStringLiteral("Upper Limit"));
        QCOMPARE(d->Frame3D3()->title(), QStringLiteral("Numbers Repeat"));
        QCOMPARE(d->Frame3D6()->title(), QStringLiteral("Extra Number"));
        QCOMPARE(d->Frame3D5()->title(), QStringLiteral("Number of Picks"));
        // Focus starts on OK, so Return accepts the set-up as shown.
        QCOMPARE(d->focusWidget(), static_cast<QWidget *>(d->cmdCustomOK()));
        QVERIFY(CustomFixture::grab(d, QStringLiteral("frmCustomEnter")));

        // Only its buttons close it: not Esc, not a close request (Alt+F4).
        QTest::keyClick(d, Qt::Key_Escape);
        // close() returns false when the close event is ignored, which is how a refused Alt+F4
        // shows here.
        QVERIFY(!d->close());
        // happens waits for the condition; negating it asserts that during the wait the registry
        // never pointed elsewhere and the dialog never hid after Esc and the close request.
        QVERIFY(!CustomFixture::happens([d] { return registry().find(WindowNames::CustomEnter) != d || !d->isVisible(); }));
        QVERIFY(d->isVisible());
        QCOMPARE(registry().find(WindowNames::CustomEnter), static_cast<QWidget *>(d));

        // Clicking OK inside the modal body ends the modal loop, so whileModal can return.
        CustomFixture::click(d->cmdCustomOK());
    });
    QVERIFY(ran);

    QVERIFY(!registry().find(WindowNames::CustomEnter));
    frmCustom *custom = CustomFixture::custom();
    QVERIFY(custom);
    QCOMPARE(custom->windowTitle(), QStringLiteral("Custom Number Generator"));
    // While the Custom game is open, the main title carries a suffix; after leaving through Main
    // Menu it goes back to plain "Varnel 96".
    QCOMPARE(main->windowTitle(), QStringLiteral("Varnel 96 (Number Generator)"));
    QMdiSubWindow *sub = WindowRegistry::subWindowOf(custom);
    QVERIFY(sub);
    // The MDI sub-window, not the Custom widget itself, is centred within the main window's frame,
    // so its pos() is compared in parent coordinates.
    QCOMPARE(sub->pos(), placementPosition(Placement::CentredOnMain, sub->frameGeometry().size(),
                                           main->frameGeometry().size(), QSize(), 0));
    QCOMPARE(statusText(), QString());
    QCOMPARE(messages().shown.size(), 0);

    // Accepting the untouched dialog stores its defaults: range 1 to 50, no repeats, 5 picks, no
    // extra number. The flags are stored as 0/1 values.
    const ProgramState &s = ProgramState::instance();
    QCOMPARE(int(s.CustomUpperLimit), 50);
    QCOMPARE(int(s.CustomLowerLimit), 1);
    QCOMPARE(int(s.CustomRepeatAllowed), 0);
    QCOMPARE(int(s.CustomNumOfPicks), 5);
    QCOMPARE(int(s.CustomExtraNumber), 0);
    // A fresh Custom window starts in single-selection mode with the multiple box unchecked and
    // focus on the numbers button.
    QCOMPARE(custom->cmdCustNumbers()->text(), QStringLiteral("Single Selection"));
    QVERIFY(!custom->chkCustMultiple()->isChecked());
    QCOMPARE(custom->focusWidget(), static_cast<QWidget *>(custom->cmdCustNumbers()));
}

// The rows reach the bounds of the no-repeat rule. From 0 to 9 there are exactly ten numbers for
// ten picks, and from 1 to 9 there are nine for nine, so both are accepted. Ten picks from 1 to 9
// is accepted only because repeats are allowed.
void TestCustomSetupDialog::setupFillsCustomWindow_data()
{
    QTest::addColumn<int>("lower");
    QTest::addColumn<int>("upper");
    QTest::addColumn<bool>("repeat");
    QTest::addColumn<int>("picks");
    QTest::addColumn<bool>("extra");
    QTest::addColumn<QString>("range");
    QTest::addColumn<QString>("repeatText");
    QTest::addColumn<QString>("extraText");

    QTest::newRow("0 to 500, one pick") << 0 << 500 << true << 1 << false << "Number Range: 0 - 500"
                                        << "Numbers can Repeat" << "No Extra Number";
    QTest::newRow("1 to 50, no repeats, 5 and extra")
        << 1 << 50 << false << 5 << true << "Number Range: 1 - 50" << "No Repeating Numbers"
        << "Extra Number Included";
    QTest::newRow("ten different from 0 to 9") << 0 << 9 << false << 10 << false << "Number Range: 0 - 9"
                                               << "No Repeating Numbers" << "No Extra Number";
    QTest::newRow("nine different from 1 to 9") << 1 << 9 << false << 9 << false << "Number Range: 1 - 9"
                                                << "No Repeating Numbers" << "No Extra Number";
    QTest::newRow("ten from 1 to 9 with repeats") << 1 << 9 << true << 10 << true << "Number Range: 1 - 9"
                                                  << "Numbers can Repeat" << "Extra Number Included";
}

void TestCustomSetupDialog::setupFillsCustomWindow()
{
    QFETCH(int, lower);
    QFETCH(int, upper);
    QFETCH(bool, repeat);
    QFETCH(int, picks);
    QFETCH(bool, extra);
    QFETCH(QString, range);
    QFETCH(QString, repeatText);
    QFETCH(QString, extraText);

    // acceptSetup chooses the five values in the dialog and accepts it. No message may appear,
    // since every row is a valid set-up.
    frmCustom *c = CustomFixture::acceptSetup(lower, upper, repeat, picks, extra);
    QVERIFY(c);
    QVERIFY(!registry().find(WindowNames::CustomEnter));
    QCOMPARE(messages().shown.size(), 0);

    const ProgramState &s = ProgramState::instance();
    QCOMPARE(int(s.CustomLowerLimit), lower);
    QCOMPARE(int(s.CustomUpperLimit), upper);
    QCOMPARE(int(s.CustomRepeatAllowed), repeat ? 1 : 0);
    QCOMPARE(int(s.CustomNumOfPicks), picks);
    QCOMPARE(int(s.CustomExtraNumber), extra ? 1 : 0);

    // The window always has ten display and order slots; only the first picks of them are visible.
    // For picks = 5, slots 0 to 4 show and 5 to 9 hide. The order labels read 1 to 10 whether
    // shown or not. isVisibleTo(c) judges visibility relative to the window, so the check does not
    // depend on the window being on screen.
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(c->pnlCustDisplay()[i]->isVisibleTo(c), i < picks);
        QCOMPARE(c->pnlNumberOrder()[i]->isVisibleTo(c), i < picks);
        QCOMPARE(c->pnlCustDisplay()[i]->text(), QString());
        QCOMPARE(c->pnlNumberOrder()[i]->text(), QString::number(i + 1));
    }
    // The extra-number frame is shown only when the extra was chosen; its panel starts empty
    // either way.
    QCOMPARE(c->fraCustExtra()->isVisibleTo(c), extra);
    QCOMPARE(c->pnlCustExtra()->text(), QString());
    QCOMPARE(c->pnlCustNumRange()->text(), range);
    QCOMPARE(c->pnlCustPicks()->text(), QStringLiteral("Number of Picks: %1").arg(picks));
    QCOMPARE(c->pnlCustNumRepeat()->text(), repeatText);
    QCOMPARE(c->pnlCustExtraStatus()->text(), extraText);
    // No constants were stored, so the constants panel stays hidden and the based-on line is
    // blank.
    QVERIFY(!c->pnlCustomConstantsOn()->isVisibleTo(c));
    QCOMPARE(c->pnlCustomBased()->text(), QString());
    // The screenshot name carries lower, upper and picks; for example, the first row saves
    // "frmCustom-0-500-1".
    QVERIFY(CustomFixture::grab(c, QStringLiteral("frmCustom-%1-%2-%3").arg(lower).arg(upper).arg(picks)));
}

// Ten picks without repeats from 1 to 9 leave only nine numbers for ten picks, so OK is refused
// with a message. The stored two-digit constants "0712" are judged against the refused upper limit
// of 9.
void TestCustomSetupDialog::refusedSetupStaysOpenAndJudgesConstants()
{
    ProgramState &s = ProgramState::instance();
    s.Custom2Constants = QStringLiteral("0712");
    frmCustomEnter *d = CustomFixture::loadSetup();
    QVERIFY(d);
    CustomFixture::chooseSetup(d, 1, 9, false, 10, false);
    // A status text is planted so that the later check shows the refusal clears the line.
    setStatusText(QStringLiteral("a hint"));
    CustomFixture::click(d->cmdCustomOK());
    // QTRY polls because the message is shown only after the click is processed.
    QTRY_COMPARE(messages().shown.size(), 1);
    const ShownMessage &m = messages().shown.first();
    // The refusal beeps once before an exclamation box with a single OK button.
    QCOMPARE(m.beepsBefore, 1);
    QCOMPARE(m.icon, MessageIcon::Exclamation);
    QCOMPARE(m.buttons, MessageButtons::Ok);
    QCOMPARE(m.title, QStringLiteral("Oops!"));
    QCOMPARE(m.text, QStringLiteral(
        "Choosing not to have the numbers repeat has created the following situation: The number of "
        "picks exceeds the number range (i.e. only a total of 9 numbers to fill 10 picks). Either "
        "decrease the number of picks (to 9 or less) or increase the number range (0-9 instead of 1-9)."));

    // The dialog stays; the refused set-up is stored and the window behind it shows it.
    QCOMPARE(registry().find(WindowNames::CustomEnter), static_cast<QWidget *>(d));
    QVERIFY(d->isVisible());
    // The refused values are stored anyway: upper 9 and picks 10 reach ProgramState, and the
    // Custom window behind the dialog already shows ten empty slots and the range 1 to 9.
    QCOMPARE(int(s.CustomUpperLimit), 9);
    QCOMPARE(int(s.CustomNumOfPicks), 10);
    frmCustom *c = CustomFixture::custom();
    QVERIFY(c);
    for (int i = 0; i < 10; ++i) {
        QVERIFY(c->pnlCustDisplay()[i]->isVisibleTo(c));
        QCOMPARE(c->pnlCustDisplay()[i]->text(), QString());
    }
    QCOMPARE(c->pnlCustNumRange()->text(), QStringLiteral("Number Range: 1 - 9"));
    QCOMPARE(statusText(), QString());
    // Judged against the upper limit 9: the two-digit constants are gone.
    QCOMPARE(s.Custom2Constants, QString());
    QVERIFY(!c->pnlCustomConstantsOn()->isVisibleTo(c));

    // Fewer picks: accepted; the constants stay gone although 50 would fit them.
    d->hsbCustomUpperLimit()->setValue(50);
    CustomFixture::click(d->cmdCustomOK());
    QTRY_VERIFY(!registry().find(WindowNames::CustomEnter));
    // The same Custom window instance is kept rather than replaced.
    QCOMPARE(CustomFixture::custom(), c);
    // The count stays at one: the accepted set-up adds no message.
    QCOMPARE(messages().shown.size(), 1);
    // Cleared constants are not restored when a later limit would fit them.
    QCOMPARE(s.Custom2Constants, QString());
    QCOMPARE(c->pnlCustNumRange()->text(), QStringLiteral("Number Range: 1 - 50"));
}

// One-digit constants still fit the refused upper limit of 9, so slot 3 keeps "3" and the
// constants panel stays visible; the extra frame shows because the refused set-up chose an extra
// number.
void TestCustomSetupDialog::refusedSetupKeepsOneDigitConstants()
{
    ProgramState &s = ProgramState::instance();
    s.Custom1Constants[3] = QStringLiteral("3");
    frmCustomEnter *d = CustomFixture::loadSetup();
    CustomFixture::chooseSetup(d, 1, 9, false, 10, true);
    CustomFixture::click(d->cmdCustomOK());
    QTRY_COMPARE(messages().shown.size(), 1);
    QCOMPARE(s.Custom1Constants[3], QStringLiteral("3"));
    frmCustom *c = CustomFixture::custom();
    QVERIFY(c->pnlCustomConstantsOn()->isVisibleTo(c));
    QVERIFY(c->fraCustExtra()->isVisibleTo(c));
}

// cls is the number of digits a constant is stored with. extraOnly stores only that class's extra
// constant. survive says whether it outlives a set-up with that upper limit. The rows bound two
// digits to 10..99 (9 and 100 clear it), three digits to at least 100 (99 clears it), and one
// digit to 9 (10 clears it).
void TestCustomSetupDialog::constantsSurviveNewUpperLimit_data()
{
    QTest::addColumn<int>("cls");
    QTest::addColumn<bool>("extraOnly");
    QTest::addColumn<int>("upper");
    QTest::addColumn<bool>("survive");

    QTest::newRow("two-digit at 10") << 2 << false << 10 << true;
    QTest::newRow("two-digit at 99") << 2 << false << 99 << true;
    QTest::newRow("two-digit at 9") << 2 << false << 9 << false;
    QTest::newRow("two-digit at 100") << 2 << false << 100 << false;
    QTest::newRow("three-digit at 100") << 3 << false << 100 << true;
    QTest::newRow("three-digit at 500") << 3 << false << 500 << true;
    QTest::newRow("three-digit at 99") << 3 << false << 99 << false;
    QTest::newRow("one-digit extra only at 9") << 1 << true << 9 << true;
    QTest::newRow("one-digit extra only at 10") << 1 << true << 10 << false;
    QTest::newRow("three-digit extra only at 250") << 3 << true << 250 << true;
}

void TestCustomSetupDialog::constantsSurviveNewUpperLimit()
{
    QFETCH(int, cls);
    QFETCH(bool, extraOnly);
    QFETCH(int, upper);
    QFETCH(bool, survive);

    ProgramState &s = ProgramState::instance();
    QString *text = nullptr;
    // Chooses which ProgramState field to fill; any cls other than 1 or 2 selects the three-digit
    // fields.
    switch (cls) {
    case 1: text = extraOnly ? &s.Custom1ExtraConstant : &s.Custom1Constants[0]; break;
    case 2: text = extraOnly ? &s.Custom2ExtraConstant : &s.Custom2Constants; break;
    default: text = extraOnly ? &s.Custom3ExtraConstant : &s.Custom3Constants; break;
    }
    // The stored text has as many digits as its class: "4", "07" or "045".
    const QString stored = cls == 1 ? QStringLiteral("4") : cls == 2 ? QStringLiteral("07") : QStringLiteral("045");
    *text = stored;

    // Repeats are on and picks is 5, so every upper limit in the rows is a valid set-up. The extra
    // number is off even in extraOnly rows: the extra constant is judged by the upper limit alone.
    frmCustom *c = CustomFixture::acceptSetup(0, upper, true, 5, false);
    QVERIFY(c);
    QCOMPARE(c->pnlCustomConstantsOn()->isVisibleTo(c), survive);
    // The panel's text is set whether or not it is shown; only its visibility follows survive.
    QCOMPARE(c->pnlCustomConstantsOn()->text(), QStringLiteral("Custom Constants are on"));
    QCOMPARE(*text, survive ? stored : QString());
    // AnyCustomConstantSet must agree with the single field set here, since no other constant was
    // stored.
    QCOMPARE(AnyCustomConstantSet(s), survive);
}

// Checks the bar ranges and steps, the panels that mirror them during a drag, and that Default
// restores only the controls, not ProgramState.
void TestCustomSetupDialog::barsAndDefault()
{
    frmCustomEnter *d = CustomFixture::loadSetup();
    QScrollBar *upper = d->hsbCustomUpperLimit();
    QScrollBar *picks = d->hsbCustomNumofPicks();
    QCOMPARE(upper->minimum(), 9);
    QCOMPARE(upper->maximum(), 500);
    QCOMPARE(picks->minimum(), 1);
    QCOMPARE(picks->maximum(), 10);

    // A click in the track moves the upper limit by 10, an arrow by 1; picks by 1 either way.
    upper->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QCOMPARE(d->pnlCustomDisplay()->text(), QStringLiteral("60"));
    upper->triggerAction(QAbstractSlider::SliderSingleStepSub);
    QCOMPARE(d->pnlCustomDisplay()->text(), QStringLiteral("59"));
    picks->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QCOMPARE(d->pnlCustomNumofPicks()->text(), QStringLiteral("6"));
    picks->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(d->pnlCustomNumofPicks()->text(), QStringLiteral("7"));

    // The panels follow the thumb while it is dragged, before the value is set.
    upper->setTracking(false);
    upper->setSliderDown(true);
    upper->setSliderPosition(321);
    QCOMPARE(d->pnlCustomDisplay()->text(), QStringLiteral("321"));
    upper->setSliderDown(false);
    QCOMPARE(upper->value(), 321);

    // Default puts the controls back and changes nothing else.
    CustomFixture::click(d->optCustomLower0());
    CustomFixture::click(d->optCustomRepeatYes());
    CustomFixture::click(d->optCustomExtraYes());
    CustomFixture::click(d->cmdCustomDefault());
    QVERIFY(d->optCustomLower1()->isChecked());
    QCOMPARE(upper->value(), 50);
    QCOMPARE(d->pnlCustomDisplay()->text(), QStringLiteral("50"));
    QVERIFY(d->optCustomRepeatNo()->isChecked());
    QCOMPARE(picks->value(), 5);
    QCOMPARE(d->pnlCustomNumofPicks()->text(), QStringLiteral("5"));
    QVERIFY(d->optCustomExtraNo()->isChecked());
    // Default writes nothing to ProgramState: the upper limit still holds 0 from before the dialog
    // was loaded, and the dialog stays open.
    QCOMPARE(ProgramState::instance().CustomUpperLimit, 0);
    QVERIFY(registry().find(WindowNames::CustomEnter));
}

// For each control with a hint, hovering shows its text. Hovering over an option, the upper bar or
// the picks panel then keeps that same text, and hovering over the bare background clears it, so
// each row starts from an empty line.
void TestCustomSetupDialog::hints()
{
    frmCustomEnter *d = CustomFixture::loadSetup();
    const struct {
        QWidget *control;
        const char *hint;
    } rows[] = {
        {d->Frame3D1(), "Choose 0 or 1 as the base number (i.e. 0 to 10, 1 to 10, etc.)"},
        {d->Frame3D2(), "Upper numbers range from 9 to 500 (i.e. 0 to 9, 1 to 100, etc.)"},
        {d->Frame3D3(), "Allow/prohibit numbers to duplicate within a single combination"},
        {d->Frame3D6(), "Choose yes for PowerBall like games. The lower and upper limits determine the number range"},
        {d->Frame3D5(), "Range is one to ten picks (not including the extra number if it's checked)"},
        {d->cmdCustomOK(), "Options will go into effect and the Custom Display Window is brought up"},
        {d->cmdCustEntryNewGame(), "Closes the Custom Setup and displays the game menu"},
        {d->cmdCustomDefault(), "Reverts all options to their original default values"},
    };
    for (const auto &row : rows) {
        CustomFixture::moveOver(row.control);
        QCOMPARE(statusText(), QString::fromLatin1(row.hint));
        // Options, bars and value panels leave the line as it is.
        for (QWidget *quiet : std::initializer_list<QWidget *>{d->optCustomLower0(), d->hsbCustomUpperLimit(),
                                                               d->pnlCustomNumofPicks()}) {
            CustomFixture::moveOver(quiet);
            QCOMPARE(statusText(), QString::fromLatin1(row.hint));
        }
        // The point is two pixels in from the client area's corner, where no child control lies.
        CustomFixture::moveOver(d, clientRect(d).topLeft() + QPoint(2, 2)); // the background
        QCOMPARE(statusText(), QString());
    }
}

// The first five scripted values are used by the first pass; the shown numbers come from the next
// ten, so slot 0 reads 3. The extra slot shows its stored constant rather than a scripted value.
void TestCustomSetupDialog::resetReopensSetupWithCurrentValues()
{
    // The first pass draws five; the pass draws all ten afresh; the extra is its constant.
    script({0, 0, 0, 0, 0, 3, 14, 15, 9, 26, 33, 44, 55, 66, 77});
    frmCustom *c = CustomFixture::acceptSetup(0, 120, true, 5, true);
    QVERIFY(c);
    ProgramState &s = ProgramState::instance();
    // Only the three-digit extra constant is set. With an upper limit of 120 it belongs to the
    // three-digit class.
    s.Custom3ExtraConstant = QStringLiteral("300"); // only the extra number of the class
    // Constants must be switched on in the window before the pick, or the extra slot would not
    // show the stored "300".
    c->setConstantsOn(true);
    CustomFixture::click(c->cmdCustNumbers());
    QCOMPARE(c->pnlCustDisplay()[0]->text(), QStringLiteral("3"));
    QCOMPARE(c->pnlCustExtra()->text(), QStringLiteral("300"));
    const QString based = c->pnlCustomBased()->text();
    QCOMPARE(based, QStringLiteral("The above is a random computer pick"));

    // Reconfigure reopens the dialog filled from the current set-up (0, 120, repeats, 5, extra).
    // Opening it from the menu instead shows the initial state, as a later test checks.
    const bool ran = CustomFixture::whileModal(WindowNames::CustomEnter, [&] { CustomFixture::click(c->cmdCustomReconfigure()); },
                                               [&](QWidget *w) {
        auto *d = qobject_cast<frmCustomEnter *>(w);
        QVERIFY(d->optCustomLower0()->isChecked());
        QCOMPARE(d->hsbCustomUpperLimit()->value(), 120);
        QCOMPARE(d->pnlCustomDisplay()->text(), QStringLiteral("120"));
        QVERIFY(d->optCustomRepeatYes()->isChecked());
        QCOMPARE(d->hsbCustomNumofPicks()->value(), 5);
        QCOMPARE(d->pnlCustomNumofPicks()->text(), QStringLiteral("5"));
        QVERIFY(d->optCustomExtraYes()->isChecked());
        CustomFixture::click(d->cmdCustomOK());
    });
    QVERIFY(ran);
    // Accepting again reuses the same window; only one Custom window is open.
    QCOMPARE(CustomFixture::custom(), c);
    QCOMPARE(registry().openWindows().count(WindowNames::Custom), 1);
    // The constants fit 120 and stay on; the numbers are gone, the line under them stays.
    QCOMPARE(s.Custom3ExtraConstant, QStringLiteral("300"));
    QVERIFY(c->pnlCustomConstantsOn()->isVisibleTo(c));
    for (int i = 0; i < 5; ++i)
        QCOMPARE(c->pnlCustDisplay()[i]->text(), QString());
    QCOMPARE(c->pnlCustExtra()->text(), QString());
    QCOMPARE(c->pnlCustomBased()->text(), based);
    QCOMPARE(messages().shown.size(), 0);
}

// Default followed by Main Menu inside the reopened dialog returns to the menu and touches neither
// the stored set-up nor the two-digit constants. Re-entering from the menu shows the initial
// values, and the constants still fit 1 to 50.
void TestCustomSetupDialog::setupMainMenuLeavesStateAndConstants()
{
    frmCustom *c = CustomFixture::acceptSetup(0, 120, true, 7, true);
    QVERIFY(c);
    ProgramState &s = ProgramState::instance();
    s.Custom2Constants = QStringLiteral("07");
    // Checking multiple opens a selections window; the later openWindows check shows that leaving
    // through the dialog closes it too.
    CustomFixture::click(c->chkCustMultiple());
    QVERIFY(CustomFixture::selections());

    const bool ran = CustomFixture::whileModal(WindowNames::CustomEnter, [&] { CustomFixture::click(c->cmdCustomReconfigure()); },
                                               [&](QWidget *w) {
        auto *d = qobject_cast<frmCustomEnter *>(w);
        CustomFixture::click(d->cmdCustomDefault());
        CustomFixture::click(d->cmdCustEntryNewGame());
    });
    QVERIFY(ran);
    // QTRY waits for the windows to close; in the end only the menu is open.
    QTRY_COMPARE(registry().openWindows(), QStringList{QStringLiteral("frmOpeningChoices")});
    QCOMPARE(main->windowTitle(), QStringLiteral("Varnel 96"));
    QCOMPARE(statusText(), QString());
    // "Default" and "Main Menu" change nothing of the set-up or the constants.
    QCOMPARE(int(s.CustomLowerLimit), 0);
    QCOMPARE(int(s.CustomUpperLimit), 120);
    QCOMPARE(int(s.CustomRepeatAllowed), 1);
    QCOMPARE(int(s.CustomNumOfPicks), 7);
    QCOMPARE(int(s.CustomExtraNumber), 1);
    QCOMPARE(s.Custom2Constants, QStringLiteral("07"));

    // Back through the Main Menu: a set-up from 1 to 50 fits the two-digit constants.
    auto *menu = CustomFixture::open<frmOpeningChoices>(QStringLiteral("frmOpeningChoices"));
    const bool again = CustomFixture::whileModal(WindowNames::CustomEnter, [&] { CustomFixture::click(menu->optChoiceCustom()); },
                                                 [&](QWidget *w) {
        auto *d = qobject_cast<frmCustomEnter *>(w);
        // Opened from the menu: the initial state, not the stored set-up.
        QVERIFY(d->optCustomLower1()->isChecked());
        QCOMPARE(d->hsbCustomUpperLimit()->value(), 50);
        CustomFixture::click(d->cmdCustomOK());
    });
    QVERIFY(again);
    c = CustomFixture::custom();
    QVERIFY(c);
    // "07" fits the accepted 1 to 50, so it is kept and the constants panel shows.
    QCOMPARE(s.Custom2Constants, QStringLiteral("07"));
    QVERIFY(c->pnlCustomConstantsOn()->isVisibleTo(c));
    QCOMPARE(statusText(), QString());
}

// Unlike the dialog's Main Menu button, the Custom window's own Main Menu button clears all six
// constant fields, one-, two- and three-digit, main and extra. The set-up values themselves stay.
void TestCustomSetupDialog::customMainMenuClearsConstants()
{
    frmCustom *c = CustomFixture::acceptSetup(1, 50, false, 5, false);
    QVERIFY(c);
    ProgramState &s = ProgramState::instance();
    s.Custom1Constants[0] = QStringLiteral("1");
    s.Custom1ExtraConstant = QStringLiteral("2");
    s.Custom2Constants = QStringLiteral("0304");
    s.Custom2ExtraConstant = QStringLiteral("05");
    s.Custom3Constants = QStringLiteral("006");
    s.Custom3ExtraConstant = QStringLiteral("007");
    c->setConstantsOn(true);
    CustomFixture::click(c->chkCustMultiple());
    QVERIFY(CustomFixture::selections());

    CustomFixture::click(c->cmdCustNewGame());
    // QTRY polls until every constant is cleared, since leaving happens after the click is
    // processed.
    QTRY_VERIFY(!AnyCustomConstantSet(s));
    QCOMPARE(registry().openWindows(), QStringList{QStringLiteral("frmOpeningChoices")});
    QCOMPARE(main->windowTitle(), QStringLiteral("Varnel 96"));
    QCOMPARE(int(s.CustomUpperLimit), 50);
    QCOMPARE(int(s.CustomNumOfPicks), 5);

    // Back in the Custom game: the constants dialog opens empty, the panel is hidden.
    c = CustomFixture::enterFromMainMenu();
    QVERIFY(c);
    QVERIFY(!c->pnlCustomConstantsOn()->isVisibleTo(c));
    // With a 1 to 50 set-up the constants button opens the two-digit dialog, named
    // "frmCustom2Constant". Its first box shows ten blank two-digit fields and its extra box one;
    // Cancel closes it.
    const bool ran = CustomFixture::whileModal(QStringLiteral("frmCustom2Constant"),
                                               [&] { CustomFixture::click(c->cmdCustomConstants()); },
                                               [&](QWidget *w) {
        auto *d = qobject_cast<CustomConstantsDialog *>(w);
        QCOMPARE(d->boxes().first()->displayText(), QStringLiteral("__-__-__-__-__-__-__-__-__-__"));
        QCOMPARE(d->extraBox()->displayText(), QStringLiteral("__"));
        CustomFixture::click(d->cancelButton());
    });
    QVERIFY(ran);
}

// QTEST_MAIN needs only the class declaration, so the slot definitions that follow it still
// compile into the same test. The moc include at the end is needed because the Q_OBJECT class
// lives in this .cpp file.
QTEST_MAIN(TestCustomSetupDialog)
// A keyboard user: Tab from OK goes through the frames as they stand, each
// bar after the options above or beside it; arrows step 1, Page Up/Down by
// the bar's large step, Home/End to its ends, and the value panel follows.
void TestCustomSetupDialog::barsByKeyboard()
{
    // Focus is put on OK in an active window so that Tab starts from a known place.
    frmCustomEnter *d = CustomFixture::loadSetup();
    QVERIFY(d);
    d->activateWindow();
    d->cmdCustomOK()->setFocus();
    QStringList order;
    // Presses Tab at most twelve times, stopping once the picks bar is reached, and records each
    // focused object name. The twelve bounds the loop if the bar is never reached.
    for (int i = 0; i < 12 && !order.contains(QStringLiteral("hsbCustomNumofPicks")); ++i) {
        QTest::keyClick(d->focusWidget(), Qt::Key_Tab);
        order << d->focusWidget()->objectName();
    }
    // at returns -1 for a name never reached. Requiring optCustomLower1 at an index above 0 proves
    // it was found and was not the first stop.
    const auto at = [&order](const char *name) { return order.indexOf(QString::fromLatin1(name)); };
    QVERIFY2(at("hsbCustomUpperLimit") > at("optCustomLower1") && at("optCustomLower1") > 0, qPrintable(order.join(' ')));
    QVERIFY2(at("optCustomRepeatNo") > at("hsbCustomUpperLimit"), qPrintable(order.join(' ')));
    QVERIFY2(at("hsbCustomNumofPicks") > at("optCustomExtraNo"), qPrintable(order.join(' ')));

    // The keys are traced from the default values. Upper: 50 → Right 51 → PageDown 61 (large step
    // 10) → PageUp 51 → Left 50 → End 500 → Home 9. Picks: 5 → PageDown 6 (large step 1) → End 10
    // → Up 9 → Home 1.
    const struct {
        QScrollBar *bar;
        QLabel *panel;
        Qt::Key key;
        int value;
    } steps[] = {
        {d->hsbCustomUpperLimit(), d->pnlCustomDisplay(), Qt::Key_Right, 51},
        {d->hsbCustomUpperLimit(), d->pnlCustomDisplay(), Qt::Key_PageDown, 61},
        {d->hsbCustomUpperLimit(), d->pnlCustomDisplay(), Qt::Key_PageUp, 51},
        {d->hsbCustomUpperLimit(), d->pnlCustomDisplay(), Qt::Key_Left, 50},
        {d->hsbCustomUpperLimit(), d->pnlCustomDisplay(), Qt::Key_End, 500},
        {d->hsbCustomUpperLimit(), d->pnlCustomDisplay(), Qt::Key_Home, 9},
        {d->hsbCustomNumofPicks(), d->pnlCustomNumofPicks(), Qt::Key_PageDown, 6},
        {d->hsbCustomNumofPicks(), d->pnlCustomNumofPicks(), Qt::Key_End, 10},
        {d->hsbCustomNumofPicks(), d->pnlCustomNumofPicks(), Qt::Key_Up, 9},
        {d->hsbCustomNumofPicks(), d->pnlCustomNumofPicks(), Qt::Key_Home, 1},
    };
    for (const auto &step : steps) {
        step.bar->setFocus();
        // The spy shows that each key emits valueChanged exactly once, and the panel must already
        // match the new value.
        QSignalSpy changes(step.bar, &QScrollBar::valueChanged);
        QTest::keyClick(step.bar, step.key);
        QCOMPARE(step.bar->value(), step.value);
        QCOMPARE(step.panel->text(), QString::number(step.value));
        QCOMPARE(changes.size(), 1);
    }

    // OK takes what the keys chose.
    d->cmdCustomOK()->setFocus();
    // Return on the focused OK accepts upper 9 and one pick; one pick from 1 to 9 without repeats
    // is valid, so the dialog closes.
    QTest::keyClick(d->cmdCustomOK(), Qt::Key_Return);
    QTRY_COMPARE(int(ProgramState::instance().CustomUpperLimit), 9);
    QCOMPARE(int(ProgramState::instance().CustomNumOfPicks), 1);
    QVERIFY(!registry().find(WindowNames::CustomEnter));
}

// Tab and Shift+Tab enter each group of options at its chosen option, so
// Space there changes nothing; a new choice moves the Tab stop with it.
void TestCustomSetupDialog::tabEntersGroupsAtTheChosenOption()
{
    // Snapshots the set-up, then walks the Tab and Shift+Tab orders from OK, pressing Space on
    // each option met. Each group must be entered only at its checked option, and Space must
    // change nothing.
    frmCustomEnter *d = CustomFixture::loadSetup();
    QVERIFY(d);
    d->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(d));
    const CustomSetup before = d->setup();
    const auto unchanged = [&before](const CustomSetup &now) {
        return now.lowerLimit == before.lowerLimit && now.repeatAllowed == before.repeatAllowed
            && now.extraNumber == before.extraNumber && now.upperLimit == before.upperLimit
            && now.numOfPicks == before.numOfPicks;
    };
    // Exactly one of the two lower-limit options is checked, so the expected option stop is well
    // defined.
    QVERIFY(d->optCustomLower1()->isChecked() != d->optCustomLower0()->isChecked());
    // Where Tab (or Shift+Tab) stops, once round from OK; Space on each option met.
    QStringList spaceMissed;
    // Presses key up to twelve times, stopping when focus returns to OK, and returns the names
    // visited. An option left unchecked after Space is recorded in spaceMissed, which is shared by
    // both passes and never cleared.
    const auto tabStops = [d, &spaceMissed](Qt::Key key) -> QStringList {
        d->cmdCustomOK()->setFocus();
        QStringList stops;
        for (int i = 0; i < 12; ++i) {
            QTest::keyClick(d->focusWidget(), key);
            const QString name = d->focusWidget()->objectName();
            if (name == QLatin1String("cmdCustomOK"))
                break;
            stops << name;
            if (auto *option = qobject_cast<QRadioButton *>(d->focusWidget())) {
                QTest::keyClick(option, Qt::Key_Space);
                if (!option->isChecked())
                    spaceMissed << name;
            }
        }
        return stops;
    };
    // The expected option stops, one per group in forward order, follow the snapshot. For the
    // defaults these are optCustomLower1, optCustomRepeatNo and optCustomExtraNo.
    const QStringList chosen = {before.lowerLimit == 0 ? "optCustomLower0" : "optCustomLower1",
                                before.repeatAllowed ? "optCustomRepeatYes" : "optCustomRepeatNo",
                                before.extraNumber ? "optCustomExtraYes" : "optCustomExtraNo"};
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        QStringList options;
        for (const QString &stop : tabStops(key))
            if (stop.startsWith(QLatin1String("opt")))
                options << stop;
        // Shift+Tab meets the groups in reverse, so its list is reversed before being compared
        // with the forward order.
        if (key == Qt::Key_Backtab)
            std::reverse(options.begin(), options.end());
        QCOMPARE(options, chosen);
        // Spacing on the chosen options must leave all five set-up values as they were.
        QVERIFY(unchanged(d->setup()));
        QCOMPARE(spaceMissed, QStringList());
    }

    // Another choice: Tab now stops there.
    QRadioButton *other = before.lowerLimit == 0 ? d->optCustomLower1() : d->optCustomLower0();
    CustomFixture::click(other);
    QVERIFY(other->isChecked());
    QVERIFY(tabStops(Qt::Key_Tab).contains(other->objectName()));
    // The dialog is closed through Main Menu, the only way out besides OK.
    CustomFixture::click(d->cmdCustEntryNewGame());
}

#include "tst_customsetupdialog.moc"
