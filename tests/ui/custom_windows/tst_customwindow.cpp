// The Custom generator window: single picks, multiple mode, the batches in the
// selections window (text, caption, widths, the right-press copy), and the
// constants dialog its "Constants" button opens.

#include "CustomFixture.h"
#include "common/MainWindowMenus.h"
#include "common/TitleBarLook.h"

#include <QClipboard>

// Each private slot is one Qt Test case. A slot ending in _data supplies the rows for the slot of
// the same name, which reads them through QFETCH.
class TestCustomWindow : public CustomFixture
{
    Q_OBJECT

private slots:
    void singlePickFillsShownPanels();
    void singlePickInLuckyNumberMode();
    void multipleModeOpensAndClosesSelections();
    void batchWithExtraNumber();
    void batchWithoutExtraNumberInLuckyMode();
    void selectionsWidths_data();
    void selectionsWidths();
    void rightPressCopies();
    void closingSelectionsReturnsToSingleMode();
    void leavingNeverRecreatesTheWindow();
    void constantsButtonOpensDialogOfTheClass_data();
    void constantsButtonOpensDialogOfTheClass();
    void hints();
};

void TestCustomWindow::singlePickFillsShownPanels()
{
    // The batch reports in batchWithExtraNumber and batchWithoutExtraNumberInLuckyMode show the
    // argument order: lowest number, highest number, whether numbers repeat, number of picks, and
    // whether an extra number is drawn. Here that is 1 to 50, no repeats, five picks and no extra.
    frmCustom *c = CustomFixture::acceptSetup(1, 50, false, 5, false);
    QVERIFY(c);
    // First pass: positions 1 to 5. The pass keeps them (different, not 0)
    // and fills the hidden positions 6 to 10, drawing again on 3 (taken).
    ScriptedDraw draws = script({3, 14, 15, 9, 26, 3, 5, 35, 8, 1, 2});
    CustomFixture::click(c->cmdCustNumbers());
    // All eleven scripted values are used: five for the shown positions, five for the hidden ones,
    // and one redraw because 3 was already taken.
    QCOMPARE(draws.remaining(), 0);
    // Every one of the eleven draws was asked for with 50, the highest number of the setup.
    QCOMPARE(draws.tops(), QList<int>(11, 50));
    const QStringList expected{"3", "14", "15", "9", "26"};
    // Only the five pick positions show a number. Positions 6 to 10 are drawn, but their panels
    // stay empty.
    for (int i = 0; i < 10; ++i)
        QCOMPARE(c->pnlCustDisplay()[i]->text(), i < 5 ? expected[i] : QString());
    // With the extra number turned off, its frame is hidden and its panel gets no text.
    QVERIFY(!c->fraCustExtra()->isVisibleTo(c));
    QCOMPARE(c->pnlCustExtra()->text(), QString());
    QCOMPARE(c->pnlCustomBased()->text(), QStringLiteral("The above is a random computer pick"));
    // A single pick never opens the selections window.
    QVERIFY(!CustomFixture::selections());
}

void TestCustomWindow::singlePickInLuckyNumberMode()
{
    // Range 1 to 9 with repeats, one pick and an extra number.
    frmCustom *c = CustomFixture::acceptSetup(1, 9, true, 1, true);
    QVERIFY(c);
    // Lucky-number mode with 7 changes the caption under the panels, as the text compared below
    // shows.
    programEvents().setLuckyNumberMode(true);
    ProgramState::instance().LuckyNumber = 7.0f;
    // Position 1; the pass keeps it and draws the nine hidden positions again
    // while they are 0; the extra number is drawn again while 0.
    ScriptedDraw draws = script({4, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 6});
    CustomFixture::click(c->cmdCustNumbers());
    QCOMPARE(draws.remaining(), 0);
    QCOMPARE(c->pnlCustDisplay()[0]->text(), QStringLiteral("4"));
    // The extra panel shows 6, the second draw for it, because the first draw, 0, was drawn again.
    QCOMPARE(c->pnlCustExtra()->text(), QStringLiteral("6"));
    QCOMPARE(c->pnlCustomBased()->text(), QStringLiteral("The above is a random computer pick based on the number 7"));
    QVERIFY(CustomFixture::grab(c, QStringLiteral("frmCustom-single")));
}

void TestCustomWindow::multipleModeOpensAndClosesSelections()
{
    frmCustom *c = CustomFixture::acceptSetup(1, 50, false, 5, false);
    // Before the check box is clicked, the count bar, its panel and the scroll frame are all
    // hidden.
    QVERIFY(!c->hsbCustMultiple()->isVisibleTo(c));
    QVERIFY(!c->pnlCustMultiple()->isVisibleTo(c));
    QVERIFY(!c->pnlScroll()->isVisibleTo(c));

    CustomFixture::click(c->chkCustMultiple());
    QVERIFY(c->chkCustMultiple()->isChecked());
    QVERIFY(c->hsbCustMultiple()->isVisibleTo(c));
    QVERIFY(c->pnlCustMultiple()->isVisibleTo(c));
    QVERIFY(c->pnlScroll()->isVisibleTo(c));
    // The count starts at 2, the low end of the 2 to 25 range named by the Frame3D2 hint in
    // hints().
    QCOMPARE(c->pnlCustMultiple()->text(), QStringLiteral("2"));
    // In multiple mode the numbers button is relabelled; unchecking the box puts back Single
    // Selection.
    QCOMPARE(c->cmdCustNumbers()->text(), QStringLiteral("Multiple Selections"));
    // Checking the box opens the selections window at once, before any batch is made.
    frmCustomMultiple *m = CustomFixture::selections();
    QVERIFY(m);
    QMdiSubWindow *sub = WindowRegistry::subWindowOf(m);
    QVERIFY(sub);
    QVERIFY(sub->windowFlags() & Qt::WindowCloseButtonHint); // its only button
    QVERIFY(!(sub->windowFlags() & Qt::WindowMinMaxButtonsHint));
    const TitleBarLook::Ends ends = TitleBarLook::titleBarEnds(sub);
    QVERIFY2(ends.right > 8, "a close box at the right end"); // drawn, not only asked for
    QCOMPARE(ends.left, 0);                                    // no window icon
    // Left edge, centred down.
    QCOMPARE(sub->pos(), placementPosition(Placement::LeftEdgeCentredDown, sub->frameGeometry().size(),
                                           main->frameGeometry().size(), QSize(), twipsToPixels(100)));

    // The count panel follows the bar at once; the caption waits for the next batch.
    c->hsbCustMultiple()->setValue(25);
    QCOMPARE(c->pnlCustMultiple()->text(), QStringLiteral("25"));
    QCOMPARE(m->windowTitle(), QString());
    QVERIFY(CustomFixture::grab(c, QStringLiteral("frmCustom-multiple")));

    // A second click on the check box leaves multiple mode and closes the selections window.
    CustomFixture::click(c->chkCustMultiple());
    // QTRY_VERIFY polls the event loop, since the window may still exist when the click returns.
    QTRY_VERIFY(!CustomFixture::selections());
    QCOMPARE(c->cmdCustNumbers()->text(), QStringLiteral("Single Selection"));
    QVERIFY(!c->hsbCustMultiple()->isVisibleTo(c));
    QVERIFY(!c->pnlCustMultiple()->isVisibleTo(c));
    QVERIFY(!c->pnlScroll()->isVisibleTo(c));
}

void TestCustomWindow::batchWithExtraNumber()
{
    // Range 1 to 50 with repeats, two picks and an extra number.
    frmCustom *c = CustomFixture::acceptSetup(1, 50, true, 2, true);
    QVERIFY(c);
    CustomFixture::click(c->chkCustMultiple());
    // Selection 1, position 1: 7; the pass draws the nine other positions of
    // the fresh row (position 2 drawn again on 0); the extra is 3.
    // Position 2: 42; the pass keeps everything; the extra 0 is drawn again: 12.
    // Selection 2 (the row carried over): 5, extra 9; then 50, extra 1.
    ScriptedDraw draws = script({7, 0, 31, 32, 33, 34, 35, 36, 37, 38, 39, 3, 42, 0, 12, 5, 9, 50, 1});
    // The count is still the 2 set when the box was checked. So one click makes two selections,
    // and the title reads 2 Selections.
    CustomFixture::click(c->cmdCustNumbers());
    // Nineteen values in all: fifteen for selection 1, where the fresh row is filled, and four for
    // selection 2, whose row is carried over.
    QCOMPARE(draws.remaining(), 0);

    frmCustomMultiple *m = CustomFixture::selections();
    QVERIFY(m);
    QCOMPARE(m->windowTitle(), QStringLiteral("2 Selections"));
    // Each number is padded to two digits because the highest number, 50, has two; the extra, 12
    // and then 01, follows in parentheses. With 9 as the highest, as in the lucky-mode batch,
    // numbers stay one digit.
    const QString expected = QStringLiteral(
        "Varnel 96\n"
        "12/14/26     4:29:35 PM\n"
        "Constants: Off\n"
        "Number of selections: 2\n"
        "\n"
        "Number range: 1 - 50\n"
        "Number of picks: 2\n"
        "Numbers repeat: Yes\n"
        "Extra number: Yes\n"
        "\n"
        "All of the below are based\n"
        "on random computer picks\n"
        "\n"
        "07  42       (12)\n"
        "05  50       (01)\n");
    QCOMPARE(m->rtxtCustomMultiple()->toPlainText(), expected);
    // The window's single-pick panels are untouched by a batch.
    for (QLabel *p : c->pnlCustDisplay())
        QCOMPARE(p->text(), QString());
    QCOMPARE(c->pnlCustomBased()->text(), QString());
    QVERIFY(CustomFixture::grab(m, QStringLiteral("frmCustomMultiple-extra")));
    QVERIFY(CustomFixture::grab(main.get(), QStringLiteral("MDIQuillaby-custom")));
}

void TestCustomWindow::batchWithoutExtraNumberInLuckyMode()
{
    // Range 0 to 9 without repeats, three picks, no extra number.
    frmCustom *c = CustomFixture::acceptSetup(0, 9, false, 3, false);
    QVERIFY(c);
    programEvents().setLuckyNumberMode(true);
    ProgramState::instance().LuckyNumber = 7.0f;
    CustomFixture::click(c->chkCustMultiple());
    // Selection 1: position 1 is 4; the pass keeps the 0 of position 2 (it
    // differs from 4) and draws 5 to 9, 1, 2, 3 for positions 3 to 10.
    // Position 2: 4 is taken, 0 is not. Position 3: 0 is taken, 5 is not.
    // Selection 2 (row 4 0 5 6 7 8 9 1 2 3): position 1 is 9, which moves
    // position 7 (9) to 4. Position 2: 9 taken, 3; position 10 (3) moves to 0.
    // Position 3: 2; position 9 (2) moves to 5.
    ScriptedDraw draws = script({4, 5, 6, 7, 8, 9, 1, 2, 3, 4, 0, 0, 5, 9, 4, 9, 3, 0, 2, 5});
    // The count is 2, so this click makes two selections of three numbers each.
    CustomFixture::click(c->cmdCustNumbers());
    QCOMPARE(draws.remaining(), 0);

    frmCustomMultiple *m = CustomFixture::selections();
    // With 9 as the highest number, each pick is one digit followed by two spaces. The caption
    // names the lucky number instead of random computer picks.
    const QString expected = QStringLiteral(
        "Varnel 96\n"
        "12/14/26     4:29:35 PM\n"
        "Constants: Off\n"
        "Number of selections: 2\n"
        "\n"
        "Number range: 0 - 9\n"
        "Number of picks: 3\n"
        "Numbers repeat: No\n"
        "Extra number: No\n"
        "\n"
        "All of the below are based\n"
        "on the number 7\n"
        "\n"
        "4  0  5  \n"
        "9  3  2  ");
    QCOMPARE(m->rtxtCustomMultiple()->toPlainText(), expected);
    QCOMPARE(m->windowTitle(), QStringLiteral("2 Selections"));
}

void TestCustomWindow::selectionsWidths_data()
{
    // window and box are widths in twips, converted by twipsToPixels. In every row the box is 200
    // twips narrower than the window.
    QTest::addColumn<int>("upper");
    QTest::addColumn<bool>("extra");
    QTest::addColumn<int>("picks");
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("box");

    // Rows differ in highest number, pick count and extra flag; selectionsWidths always uses 0 as
    // the lowest number.
    QTest::newRow("0-9") << 9 << false << 1 << 2500 << 2300;
    QTest::newRow("0-9 extra") << 9 << true << 10 << 2800 << 2600;
    QTest::newRow("0-10") << 10 << false << 10 << 3200 << 3000;
    QTest::newRow("0-99 extra") << 99 << true << 1 << 3800 << 3600;
    QTest::newRow("0-100") << 100 << false << 4 << 4100 << 3900;
    QTest::newRow("0-500 extra") << 500 << true << 10 << 4800 << 4600;
}

void TestCustomWindow::selectionsWidths()
{
    QFETCH(int, upper);
    QFETCH(bool, extra);
    QFETCH(int, picks);
    QFETCH(int, window);
    QFETCH(int, box);

    // Lowest number 0 with repeats on; the highest number, the picks and the extra flag come from
    // the row.
    frmCustom *c = CustomFixture::acceptSetup(0, upper, true, picks, extra);
    QVERIFY(c);
    CustomFixture::click(c->chkCustMultiple());
    frmCustomMultiple *m = CustomFixture::selections();
    QVERIFY(m);
    QMdiSubWindow *sub = WindowRegistry::subWindowOf(m);
    // Position, frame margin and height are taken before the batch, so the checks afterwards can
    // show that only the width changed.
    const QPoint placed = sub->pos();
    const int frameExtra = sub->width() - m->width();
    const int height = m->height();
    QCOMPARE(m->width(), twipsToPixels(1635)); // as designed until the first batch

    services().drawOverride = [](int n) { return n; }; // never 0, so the redraws end at once
    CustomFixture::click(c->cmdCustNumbers());
    // The new width may be applied after the click returns, so this compare polls.
    QTRY_COMPARE(m->width(), twipsToPixels(window));
    QCOMPARE(m->rtxtCustomMultiple()->width(), twipsToPixels(box));
    QCOMPARE(sub->width(), m->width() + frameExtra); // the frame follows
    QCOMPARE(sub->pos(), placed);
    QCOMPARE(m->height(), height);
    if (upper == 500)
        QVERIFY(CustomFixture::grab(m, QStringLiteral("frmCustomMultiple-500")));
}

void TestCustomWindow::rightPressCopies()
{
    // Range 0 to 9 with repeats, two picks, no extra.
    frmCustom *c = CustomFixture::acceptSetup(0, 9, true, 2, false);
    CustomFixture::click(c->chkCustMultiple());
    frmCustomMultiple *m = CustomFixture::selections();
    QClipboard *clipboard = QGuiApplication::clipboard();

    // Before the first batch: the clipboard is emptied, the message still comes.
    clipboard->setText(QStringLiteral("something else"));
    QTest::mousePress(m->rtxtCustomMultiple()->viewport(), Qt::RightButton);
    QCOMPARE(clipboard->text(), QString());
    QCOMPARE(messages().shown.size(), 1);

    // This draw returns its argument, so the batch needs no script.
    services().drawOverride = [](int n) { return n; };
    CustomFixture::click(c->cmdCustNumbers());
    // The report is read now, so it can be compared with the clipboard after the right press
    // below.
    const QString report = m->rtxtCustomMultiple()->toPlainText();
    QVERIFY(report.startsWith(QStringLiteral("Varnel 96\n")));

    // A left or middle press copies nothing.
    clipboard->setText(QStringLiteral("kept"));
    QTest::mouseClick(m->rtxtCustomMultiple()->viewport(), Qt::LeftButton);
    QTest::mouseClick(m->rtxtCustomMultiple()->viewport(), Qt::MiddleButton);
    // A click is a press and a release; neither the left nor the middle button changes the
    // clipboard or shows a message.
    QCOMPARE(clipboard->text(), QStringLiteral("kept"));
    QCOMPARE(messages().shown.size(), 1);

    // A right press on the viewport copies the whole plain-text report and shows a second message.
    QTest::mousePress(m->rtxtCustomMultiple()->viewport(), Qt::RightButton);
    QCOMPARE(clipboard->text(), report);
    QCOMPARE(messages().shown.size(), 2);
    const ShownMessage &shown = messages().shown.last();
    QCOMPARE(shown.icon, MessageIcon::Information);
    QCOMPARE(shown.title, QStringLiteral("Copy Made"));
    // The message text starts with a space and is compared exactly.
    QCOMPARE(shown.text, QStringLiteral(" A copy of the multiple selections was placed on the clipboard."));
    QCOMPARE(shown.buttons, MessageButtons::Ok);
}

void TestCustomWindow::closingSelectionsReturnsToSingleMode()
{
    frmCustom *c = CustomFixture::acceptSetup(1, 50, false, 5, false);
    CustomFixture::click(c->chkCustMultiple());
    QPointer<frmCustomMultiple> m = CustomFixture::selections();
    QVERIFY(m);
    // A status text is set here so the check after closing can show that it was cleared.
    setStatusText(QStringLiteral("a hint"));
    // The spy counts toggled signals from the check box: closing the window must uncheck it
    // exactly once.
    QSignalSpy toggles(c->chkCustMultiple(), &QCheckBox::toggled);

    // Its close box.
    WindowRegistry::subWindowOf(m)->close();
    QTRY_VERIFY(!m); // gone, not hidden
    QVERIFY(!CustomFixture::selections());
    // The custom window itself stays loaded and is the same object as before.
    QCOMPARE(CustomFixture::custom(), c);
    QCOMPARE(toggles.count(), 1); // back to single selection once
    QVERIFY(!c->chkCustMultiple()->isChecked());
    QCOMPARE(c->cmdCustNumbers()->text(), QStringLiteral("Single Selection"));
    QVERIFY(!c->hsbCustMultiple()->isVisibleTo(c));
    QVERIFY(!c->pnlCustMultiple()->isVisibleTo(c));
    QVERIFY(!c->pnlScroll()->isVisibleTo(c));
    QCOMPARE(statusText(), QString());

    // The next click makes a single pick; the check box opens a fresh window.
    ScriptedDraw draws = script({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    CustomFixture::click(c->cmdCustNumbers());
    QCOMPARE(draws.remaining(), 0);
    // The fifth panel shows the fifth draw.
    QCOMPARE(c->pnlCustDisplay()[4]->text(), QStringLiteral("5"));
    QVERIFY(!CustomFixture::selections());
    // Checking the box again creates a new selections window, and it is visible at once.
    CustomFixture::click(c->chkCustMultiple());
    QVERIFY(CustomFixture::selections());
    QVERIFY(CustomFixture::selections()->isVisible());
}

void TestCustomWindow::leavingNeverRecreatesTheWindow()
{
    frmCustom *c = CustomFixture::acceptSetup(1, 50, false, 5, false);
    CustomFixture::click(c->chkCustMultiple());
    QPointer<frmCustomMultiple> m = CustomFixture::selections();
    // New Game unloads the custom window together with its selections window, leaving only the
    // opening choices window.
    CustomFixture::click(c->cmdCustNewGame());
    QTRY_VERIFY(!m);
    QCOMPARE(registry().openWindows(), QStringList{QStringLiteral("frmOpeningChoices")});

    // Shut-down: every window unloads, none comes back.
    c = CustomFixture::enterFromMainMenu();
    QVERIFY(c);
    CustomFixture::click(c->chkCustMultiple());
    QVERIFY(CustomFixture::selections());
    // beginShutdown is called before unloadAll; the test then waits until the registry lists no
    // open window.
    registry().beginShutdown();
    registry().unloadAll();
    QTRY_VERIFY(registry().openWindows().isEmpty());
    registry().reset();
}

void TestCustomWindow::constantsButtonOpensDialogOfTheClass_data()
{
    // The rows sit on both sides of each boundary: 9 and 10, then 99 and 100.
    QTest::addColumn<int>("upper");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("9") << 9 << "frmCustom1Constant";
    QTest::newRow("10") << 10 << "frmCustom2Constant";
    QTest::newRow("99") << 99 << "frmCustom2Constant";
    QTest::newRow("100") << 100 << "frmCustom3Constant";
    QTest::newRow("500") << 500 << "frmCustom3Constant";
}

void TestCustomWindow::constantsButtonOpensDialogOfTheClass()
{
    QFETCH(int, upper);
    QFETCH(QString, dialog);
    frmCustom *c = CustomFixture::acceptSetup(0, upper, false, 5, false);
    QVERIFY(c);
    QString opened;
    // The body records the dialog's name and presses Cancel. Both the result of whileModal and the
    // recorded name are checked after it returns.
    const bool ran = CustomFixture::whileModal(dialog, [&] { CustomFixture::click(c->cmdCustomConstants()); },
                                               [&](QWidget *w) {
        opened = w->objectName();
        // Either form of modality is accepted.
        QVERIFY(w->isModal() || w->windowModality() != Qt::NonModal);
        CustomFixture::click(qobject_cast<CustomConstantsDialog *>(w)->cancelButton());
    });
    QVERIFY(ran);
    QCOMPARE(opened, dialog);
    // After Cancel the dialog is unloaded from the registry, not just hidden.
    QVERIFY(!registry().find(dialog));
}

void TestCustomWindow::hints()
{
    frmCustom *c = CustomFixture::acceptSetup(1, 50, false, 5, false);
    // Seeding "before" tells the cases apart: a hint replaces it, an empty hint clears it to an
    // empty string, and a control with no hint handling leaves "before" in place.
    auto hintOver = [](QWidget *w) {
        setStatusText(QStringLiteral("before"));
        CustomFixture::moveOver(w);
        return statusText();
    };
    QCOMPARE(hintOver(c->cmdCustNumbers()), QStringLiteral("Brings up one combination at a time in the display area"));
    QCOMPARE(hintOver(c->chkCustMultiple()), QStringLiteral("This will set up the game for multiple selections"));
    // Frame3D2 clears the status in single mode; in multiple mode it gives the count range
    // instead.
    QCOMPARE(hintOver(c->Frame3D2()), QString());
    QCOMPARE(hintOver(c->Frame3D4()), QStringLiteral("This info reflects the current setup. Click the Reset button to make any changes."));
    QCOMPARE(hintOver(c->Frame3D3()), QString());
    QCOMPARE(hintOver(c->cmdCustomConstants()), QStringLiteral("Click here to mix your own numbers with random ones or to cancel them"));
    QCOMPARE(hintOver(c->cmdCustomReconfigure()), QStringLiteral("This will display the Custom Setup Window and you can change the configuration"));
    QCOMPARE(hintOver(c->cmdCustNewGame()), QStringLiteral("Closes the Custom Display window and brings up the game menu"));
    QCOMPARE(hintOver(c), QString());
    // The display panels and the range panel have no hint and leave the status as it was.
    QCOMPARE(hintOver(c->pnlCustDisplay()[0]), QStringLiteral("before"));
    QCOMPARE(hintOver(c->pnlCustNumRange()), QStringLiteral("before"));

    CustomFixture::click(c->chkCustMultiple());
    // The hints of the numbers button and the check box change with the mode.
    QCOMPARE(hintOver(c->cmdCustNumbers()), QStringLiteral("Display multiple selections with each click"));
    QCOMPARE(hintOver(c->chkCustMultiple()), QStringLiteral("Click to turn off multiple selections"));
    QCOMPARE(hintOver(c->Frame3D2()), QStringLiteral("Choose from 2 to 25 combinations to be displayed at a time"));
    // The count bar has no hint of its own, unlike Frame3D2.
    QCOMPARE(hintOver(c->hsbCustMultiple()), QStringLiteral("before"));
    frmCustomMultiple *m = CustomFixture::selections();
    QCOMPARE(hintOver(m->rtxtCustomMultiple()->viewport()),
             QStringLiteral("Right click this part of the Selections window to copy the contents to the clipboard"));
    // Over the selections window outside its text area, the status is cleared.
    QCOMPARE(hintOver(m), QString());
}

QTEST_MAIN(TestCustomWindow)
#include "tst_customwindow.moc"
