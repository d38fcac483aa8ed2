// The Custom constants dialogs of the one-, two- and three-digit classes:
// typing into the masked boxes, OK (click or Enter), the notice and the empty
// message, Off/Cancel, and what each does to the three classes and to the
// Custom window's "Custom Constants are on".

#include "CustomFixture.h"
#include "common/FieldClicks.h"

#include <algorithm>

// Built on CustomFixture, so the program run, the set-up dialog's helpers and click() are at hand;
// QtTest runs each private slot as a test, and a slot with a matching _data slot runs once per
// row.
class TestCustomConstantsDialogs : public CustomFixture
{
    Q_OBJECT

    // The Custom window for a set-up, and the dialog of a class, loaded and
    // shown (not modal) so that the test can work it directly. With the
    // Custom window open on a set-up of that class, the dialog is the one its
    // Constants button opens, linked to it.
    frmCustom *custom(int upper, bool repeat)
    {
        // The lower limit is 1, with five picks and no extra; only the upper limit and repeats
        // vary. The tests pass 9, 50 or 300 to reach the one-, two- or three-digit class. This
        // member hides the fixture's custom(), so code here names CustomFixture::custom() to get
        // the open window.
        return CustomFixture::acceptSetup(1, upper, repeat, 5, false);
    }
    // Static, so it cannot see the member custom(int, bool), and it calls CustomFixture::custom()
    // by its full name.
    static CustomConstantsDialog *dialog(CustomConstantsClass cls)
    {
        frmCustom *c = CustomFixture::custom();
        CustomConstantsDialog *d = nullptr;
        // The Custom window's own dialog is used only when the upper limit in ProgramState falls
        // in the asked-for class. Otherwise the dialog comes from the registry under the class's
        // window name and is not linked to the Custom window, as in reopeningShowsStoredDigits,
        // where the three-digit dialog is opened while the limit is 9.
        if (c && CustomClassForUpperLimit(ProgramState::instance().CustomUpperLimit) == cls)
            d = c->constantsDialog();
        else
            d = qobject_cast<CustomConstantsDialog *>(registry().window(customConstantsWindowName(cls)));
        // May be null when neither route gives a dialog. show() without exec() keeps the test out
        // of a modal loop.
        if (d)
            d->show();
        return d;
    }
    // Typing goes through key events rather than setText, so the box's input mask filters each
    // character as it would for a user.
    static void typeInto(QLineEdit *box, const QString &keys)
    {
        // Focus first, so that keyClick lands in this box and the mask's cursor starts where focus
        // puts it.
        box->setFocus();
        for (QChar ch : keys) {
            if (ch.unicode() < 0x80) {
                QTest::keyClick(box, ch.toLatin1());
            } else { // a key with a text of its own (QTest types Latin-1 only)
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
                QApplication::sendEvent(box, &press);
            }
        }
    }
    // Open means the registry still finds a window under the class's name; a dialog that is hidden
    // but still registered counts as open.
    static bool isOpen(CustomConstantsClass cls)
    {
        return registry().find(customConstantsWindowName(cls)) != nullptr;
    }

private slots:
    // Each name_data slot adds the rows, by column, that its test slot reads back with QFETCH.
    void layoutAndFocus_data();
    void layoutAndFocus();
    void oneDigitBoxesFillTheirPositions();
    void clickThenTypeFillsTheBox_data();
    void clickThenTypeFillsTheBox();
    void numberTypedAfterAClickFillsTheField_data();
    void numberTypedAfterAClickFillsTheField();
    void oneDigitNotice_data();
    void oneDigitNotice();
    void twoDigitKeepsGapsAndStoresTypedDigits();
    void threeDigitAndExtra();
    void masksTakeDigitsOnly_data();
    void masksTakeDigitsOnly();
    void enterRunsOkOnce_data();
    void enterRunsOkOnce();
    void emptyOkIsRefusedAndEmptiesEveryClass();
    void okEmptiesTheOtherClasses();
    void offCancelEmptiesOwnClass();
    void reopeningShowsStoredDigits();
    void escAndCloseDoNothing();
    void hints();
};

void TestCustomConstantsDialogs::layoutAndFocus_data()
{
    // cls is kept as an int and cast to CustomConstantsClass in the test, so 1, 2 and 3 pick the
    // one-, two- and three-digit classes.
    QTest::addColumn<int>("cls");
    QTest::addColumn<int>("boxCount");
    QTest::addColumn<QString>("emptyBox");
    QTest::addColumn<QString>("emptyExtra");
    QTest::addColumn<QString>("labelName");
    QTest::addColumn<QString>("label");

    QTest::newRow("one-digit") << 1 << 10 << "_" << "_" << "Panel3D2"
                               << "  1      2      3      4      5      6      7      8      9     10";
    // The two- and three-digit dialogs have a single masked box with ten fields joined by "-":
    // 10×2 + 9 = 29 characters, and 10×3 + 9 = 39 for three digits.
    QTest::newRow("two-digit") << 2 << 1 << "__-__-__-__-__-__-__-__-__-__" << "__" << "Panel3D2"
                               << "Include a \"0\" in front of single digits";
    QTest::newRow("three-digit") << 3 << 1 << "___-___-___-___-___-___-___-___-___-___" << "___" << "Panel3D2"
                                 << "Include a \"0\"  or \"00\" in front of double/single digits";
}

void TestCustomConstantsDialogs::layoutAndFocus()
{
    QFETCH(int, cls);
    QFETCH(int, boxCount);
    QFETCH(QString, emptyBox);
    QFETCH(QString, emptyExtra);
    QFETCH(QString, labelName);
    QFETCH(QString, label);

    // Repeats are allowed, so the one-digit dialog shows no notice on OK.
    custom(cls == 1 ? 9 : cls == 2 ? 50 : 300, true);
    CustomConstantsDialog *d = dialog(CustomConstantsClass(cls));
    QVERIFY(d);
    QCOMPARE(d->objectName(), QStringLiteral("frmCustom%1Constant").arg(cls));
    QCOMPARE(d->boxes().size(), boxCount);
    for (QLineEdit *b : d->boxes())
        QCOMPARE(b->displayText(), emptyBox);
    QCOMPARE(d->extraBox()->displayText(), emptyExtra);
    QCOMPARE(d->okButton()->text(), QStringLiteral("OK"));
    QCOMPARE(d->cancelButton()->text(), QStringLiteral("Off/Cancel"));
    QLabel *l = d->findChild<QLabel *>(labelName);
    QVERIFY(l);
    QCOMPARE(l->text(), label);
    QCOMPARE(d->findChild<QLabel *>(QStringLiteral("Panel3D1"))->text(), QStringLiteral("Extra"));
    if (cls == 1)
        QCOMPARE(d->findChild<QLabel *>(QStringLiteral("Panel3D3"))->text(),
                 QStringLiteral("Place the number(s) in the order you want"));
    // On show, the focus is on the first box (position 1).
    QCOMPARE(d->focusWidget(), static_cast<QWidget *>(d->boxes().first()));
    // Tab order: the boxes, the extra box, OK, Off/Cancel.
    QWidget *w = d->boxes().first();
    // Walks the focus chain from the first box. With one box (two- and three-digit) the loop does
    // not run, and w stays on that box for the extra-box check.
    for (int i = 1; i < boxCount; ++i) {
        w = w->nextInFocusChain();
        QCOMPARE(w, static_cast<QWidget *>(d->boxes()[i]));
    }
    QCOMPARE(w->nextInFocusChain(), static_cast<QWidget *>(d->extraBox()));
    QCOMPARE(d->extraBox()->nextInFocusChain(), static_cast<QWidget *>(d->okButton()));
    QCOMPARE(d->okButton()->nextInFocusChain(), static_cast<QWidget *>(d->cancelButton()));
    // Centred on the screen.
    const QRect screen = programScreen()->geometry();
    // placementPosition gets only sizes, so its result is relative to the screen, and the screen's
    // top-left is added to compare with the global frame position.
    QCOMPARE(d->frameGeometry().topLeft(),
             placementPosition(Placement::CentredOnScreen, d->frameGeometry().size(), QSize(), screen.size(), 0)
                 + screen.topLeft());

    // Digits are typed in before the picture, so it shows filled fields as well as empty ones.
    typeInto(d->boxes().first(), QStringLiteral("12345"));
    typeInto(d->extraBox(), QStringLiteral("7"));
    QVERIFY(CustomFixture::grab(d, QStringLiteral("frmCustom%1Constant").arg(cls)));
}

void TestCustomConstantsDialogs::oneDigitBoxesFillTheirPositions()
{
    // Six picks from 1 to 9 with repeats: the one-digit dialog is the Custom window's own.
    frmCustom *c = CustomFixture::acceptSetup(1, 9, true, 6, false);
    CustomConstantsDialog *d = dialog(CustomConstantsClass::OneDigit);
    // Box indexes start at 0: boxes 2 and 5 are positions 3 and 6.
    typeInto(d->boxes()[2], QStringLiteral("4"));
    typeInto(d->boxes()[5], QStringLiteral("8"));
    CustomFixture::click(d->okButton());
    // QTRY, because the dialog may leave the registry only after the click returns.
    QTRY_VERIFY(!isOpen(CustomConstantsClass::OneDigit));
    QCOMPARE(messages().shown.size(), 0); // repeats allowed: no notice
    const ProgramState &s = ProgramState::instance();
    // All ten positions are checked: the untouched eight must be empty strings, not "_" or " ".
    for (int i = 0; i < 10; ++i)
        QCOMPARE(s.Custom1Constants[size_t(i)], i == 2 ? QStringLiteral("4") : i == 5 ? QStringLiteral("8") : QString());
    QCOMPARE(s.Custom1ExtraConstant, QString());
    QVERIFY(c->pnlCustomConstantsOn()->isVisibleTo(c));
    QCOMPARE(c->pnlCustomConstantsOn()->text(), QStringLiteral("Custom Constants are on"));
    QCOMPARE(statusText(), QString());

    // Positions 3 and 6 show 4 and 8 (from 1 to 9 with repeats, six picks):
    // six first draws, then the pass fills the hidden positions 7 to 10.
    ScriptedDraw draws = script({1, 2, 3, 4, 5, 6, 7, 8, 9, 1});
    // With draws 1 to 6 for positions 1 to 6 and positions 3 and 6 replaced by the constants, the
    // display reads 1 2 4 4 5 8. The last four values (7, 8, 9, 1) go to the hidden positions 7 to
    // 10.
    CustomFixture::click(c->cmdCustNumbers());
    const QStringList shown{"1", "2", "4", "4", "5", "8"};
    for (int i = 0; i < 6; ++i)
        QCOMPARE(c->pnlCustDisplay()[i]->text(), shown[i]);
    // Zero left means that exactly the ten scripted draws were taken, no more and no fewer.
    QCOMPARE(draws.remaining(), 0);
}

// A click past the middle of a one-digit box, then a digit: the digit is in
// the box, in an empty one and over a digit already there.
void TestCustomConstantsDialogs::clickThenTypeFillsTheBox_data()
{
    QTest::addColumn<QString>("held");
    QTest::addColumn<double>("across"); // where the click falls: a share of the box's width
    // An empty box, clicked two-thirds across.
    QTest::newRow("empty, two thirds") << "" << 2.0 / 3;
    // A box already showing 3 (stored before the dialog opens), clicked at its right edge.
    QTest::newRow("held, right edge") << "3" << 1.0;
}

void TestCustomConstantsDialogs::clickThenTypeFillsTheBox()
{
    QFETCH(QString, held);
    QFETCH(double, across);
    custom(9, true);
    ProgramState &s = ProgramState::instance();
    // Set before dialog() so that the box shows it on loading.
    s.Custom1Constants[4] = held;
    CustomConstantsDialog *d = dialog(CustomConstantsClass::OneDigit);
    QLineEdit *b = d->boxes()[4];
    // Clamped to width - 1: with across 1.0 and a 30-pixel box, x would be 30, one pixel outside;
    // it becomes 29.
    const QPoint at(std::min(int(b->width() * across), b->width() - 1), b->height() / 2);
    QTest::mouseClick(b, Qt::LeftButton, {}, at);
    QTest::keyClick(b, '6');
    QCOMPARE(b->displayText(), QStringLiteral("6"));
    CustomFixture::click(d->okButton());
    // Checked right after the click, with no QTRY: OK has stored the digit by the time click()
    // returns.
    QCOMPARE(s.Custom1Constants[4], QStringLiteral("6"));
}

// One plain click anywhere in an empty field of a two- or three-digit box,
// or past its last field, then a number typed with its leading zeros: the
// number is that field's, whole, and OK stores it so.
void TestCustomConstantsDialogs::numberTypedAfterAClickFillsTheField_data()
{
    QTest::addColumn<int>("cls");
    QTest::addColumn<bool>("extra");    // the extra box, else the positions' box
    QTest::addColumn<int>("field");     // the field clicked (from 0); -1: past the last field
    QTest::addColumn<double>("across"); // where in it: a share of its width
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("stored");
    // Each FieldClicks place adds its name and a share of the field's width, so every case below
    // runs at each place.
    for (const FieldClicks::Place &p : FieldClicks::places) {
        QTest::addRow("two-digit extra, %s", p.name) << 2 << true << 0 << p.across << "07" << "07";
        QTest::addRow("three-digit extra, %s", p.name) << 3 << true << 0 << p.across << "300" << "300";
        // Field 3 (the fourth) of the three-digit box: the three empty fields before it are stored
        // as 3×3 = 9 spaces, then "007".
        QTest::addRow("three-digit, fourth field, %s", p.name)
            << 3 << false << 3 << p.across << "007" << "         007";
    }
    QTest::newRow("two-digit extra, past the field") << 2 << true << -1 << 0.0 << "07" << "07";
    QTest::newRow("three-digit extra, past the field") << 3 << true << -1 << 0.0 << "300" << "300";
    // Past the last field, typing lands in the tenth field: nine empty two-digit fields give 18
    // spaces before "07".
    QTest::newRow("two-digit, past the last field")
        << 2 << false << -1 << 0.0 << "07" << QString(18, QLatin1Char(' ')) + QStringLiteral("07");
    // Likewise for three digits: nine empty fields give 27 spaces before "045".
    QTest::newRow("three-digit, past the last field")
        << 3 << false << -1 << 0.0 << "045" << QString(27, QLatin1Char(' ')) + QStringLiteral("045");
}

void TestCustomConstantsDialogs::numberTypedAfterAClickFillsTheField()
{
    QFETCH(int, cls);
    QFETCH(bool, extra);
    QFETCH(int, field);
    QFETCH(double, across);
    QFETCH(QString, keys);
    QFETCH(QString, stored);
    custom(cls == 2 ? 50 : 300, true);
    CustomConstantsDialog *d = dialog(CustomConstantsClass(cls));
    QLineEdit *b = extra ? d->extraBox() : d->boxes().first();
    const QPoint at = field < 0 ? FieldClicks::pastTheLastField(b) : FieldClicks::inField(b, field, across);
    if (field < 0)
        QCOMPARE(b->cursorPositionAt(at), int(b->displayText().size())); // past every position
    QTest::mouseClick(b, Qt::LeftButton, {}, at);
    // The click itself must give the box the focus, or the typed keys would go elsewhere.
    QCOMPARE(d->focusWidget(), b);
    // keyClicks is enough here: every key is an ASCII digit.
    QTest::keyClicks(b, keys);
    CustomFixture::click(d->okButton());
    QTRY_VERIFY(!isOpen(CustomConstantsClass(cls)));
    const ProgramState &s = ProgramState::instance();
    // Picks the stored string by class and by box: the positions' string or the extra one.
    const QString &text = cls == 2 ? (extra ? s.Custom2ExtraConstant : s.Custom2Constants)
                                   : (extra ? s.Custom3ExtraConstant : s.Custom3Constants);
    QCOMPARE(text, stored);
}

void TestCustomConstantsDialogs::oneDigitNotice_data()
{
    QTest::addColumn<bool>("repeat");
    QTest::addColumn<bool>("notice");
    // Without repeats, one-digit OK shows the notice; with repeats, it shows none.
    QTest::newRow("repeats not allowed") << false << true;
    QTest::newRow("repeats allowed") << true << false;
}

void TestCustomConstantsDialogs::oneDigitNotice()
{
    QFETCH(bool, repeat);
    QFETCH(bool, notice);
    frmCustom *c = custom(9, repeat);
    CustomConstantsDialog *d = dialog(CustomConstantsClass::OneDigit);
    // Only the extra box filled.
    typeInto(d->extraBox(), QStringLiteral("5"));
    // Starts true, so that a row with no notice never sets it, and the check below is skipped
    // anyway.
    bool panelShownDuringNotice = true;
    // Runs while the notice is up and records whether the Custom window's panel was already on at
    // that moment.
    messages().onShow = [&](const ShownMessage &) {
        panelShownDuringNotice = c->pnlCustomConstantsOn()->isVisibleTo(c);
    };
    CustomFixture::click(d->okButton());
    QTRY_COMPARE(messages().shown.size(), notice ? 1 : 0);
    // The hook captures locals of this test, so it is cleared before they go out of scope.
    messages().onShow = nullptr;
    if (notice) {
        const ShownMessage &m = messages().shown.first();
        QCOMPARE(m.icon, MessageIcon::Information);
        QCOMPARE(m.title, QStringLiteral("Just To Let You Know..."));
        QCOMPARE(m.text, QStringLiteral("If you have open spaces (boxes) to the left of any constants you've entered, "
                                        "then there is a possibility that the constant numbers could be repeated even "
                                        "though you've chosen for them not to."));
        QCOMPARE(m.buttons, MessageButtons::Ok);
        QCOMPARE(m.beepsBefore, 0);
        // The panel turns on only after the notice is dismissed.
        QVERIFY(!panelShownDuringNotice); // the dialog closes once the notice is read
    }
    QCOMPARE(messages().beeps, 0);
    QVERIFY(!isOpen(CustomConstantsClass::OneDigit));
    // The extra digit is stored even though the notice was shown.
    QCOMPARE(ProgramState::instance().Custom1ExtraConstant, QStringLiteral("5"));
    QVERIFY(c->pnlCustomConstantsOn()->isVisibleTo(c));
}

void TestCustomConstantsDialogs::twoDigitKeepsGapsAndStoresTypedDigits()
{
    frmCustom *c = custom(50, false);
    CustomConstantsDialog *d = dialog(CustomConstantsClass::TwoDigit);
    QLineEdit *box = d->boxes().first();
    // 07 in the first field, the second left empty, 12 in the third.
    typeInto(box, QStringLiteral("07"));
    // Position 6 is the first character of the third field: "07-" takes 0 to 2 and "__-" takes 3
    // to 5.
    box->setCursorPosition(6);
    QTest::keyClicks(box, QStringLiteral("12"));
    QCOMPARE(box->displayText(), QStringLiteral("07-__-12-__-__-__-__-__-__-__"));
    CustomFixture::click(d->okButton());
    QTRY_COMPARE(messages().shown.size(), 0); // no notice in the two-digit dialog
    const ProgramState &s = ProgramState::instance();
    // Separators are dropped and an empty field is kept as two spaces; trailing empty fields are
    // not stored.
    QCOMPARE(s.Custom2Constants, QStringLiteral("07  12"));
    QCOMPARE(s.Custom2ExtraConstant, QString());
    // Positions count from 1; the gap at position 2 gives an empty optional, not 0.
    QCOMPARE(CustomPositionConstant(s, 1), std::optional<int>(7));
    QCOMPARE(CustomPositionConstant(s, 2), std::optional<int>());
    QCOMPARE(CustomPositionConstant(s, 3), std::optional<int>(12));
    QVERIFY(c->pnlCustomConstantsOn()->isVisibleTo(c));

    // Reopened: the digits stand where they were typed.
    d = dialog(CustomConstantsClass::TwoDigit);
    // The dialog is fetched again after OK, and the stored "07  12" is laid back into the mask,
    // field by field.
    QCOMPARE(d->boxes().first()->displayText(), QStringLiteral("07-__-12-__-__-__-__-__-__-__"));
}

void TestCustomConstantsDialogs::threeDigitAndExtra()
{
    frmCustom *c = custom(300, false);
    CustomConstantsDialog *d = dialog(CustomConstantsClass::ThreeDigit);
    typeInto(d->boxes().first(), QStringLiteral("045"));
    typeInto(d->extraBox(), QStringLiteral("300"));
    CustomFixture::click(d->okButton());
    QTRY_COMPARE(messages().shown.size(), 0);
    const ProgramState &s = ProgramState::instance();
    // The stored string keeps its leading zero; the display drops it.
    QCOMPARE(s.Custom3Constants, QStringLiteral("045"));
    QCOMPARE(s.Custom3ExtraConstant, QStringLiteral("300"));
    QVERIFY(c->pnlCustomConstantsOn()->isVisibleTo(c));

    // Position 1 is always 45; the rest drawn.
    ScriptedDraw draws = script({0, 0, 0, 0, 0, 100, 101, 102, 103, 104, 105, 106, 107, 108});
    // All fourteen scripted values must be used up, as the check on remaining() below shows.
    CustomFixture::click(c->cmdCustNumbers());
    // Shown without its leading zero.
    QCOMPARE(c->pnlCustDisplay()[0]->text(), QStringLiteral("45"));
    QCOMPARE(c->pnlCustDisplay()[1]->text(), QStringLiteral("100"));
    QCOMPARE(draws.remaining(), 0);
}

void TestCustomConstantsDialogs::masksTakeDigitsOnly_data()
{
    QTest::addColumn<int>("cls");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("stored");

    // The one-digit mask drops '+' and '-' and keeps only the 7.
    QTest::newRow("one-digit sign") << 1 << "+-7" << "7" << "7";
    // A letter is refused and the box stays empty; the test returns before OK, since empty OK is
    // refused.
    QTest::newRow("one-digit letters") << 1 << "a" << "_" << "";
    // The letters and signs are skipped without using a field: 0, 7, 1, 2 fill two fields, stored
    // as "0712".
    QTest::newRow("two-digit signs and letters") << 2 << "0+7x12" << "07-12-__-__-__-__-__-__-__-__" << "0712";
    // A typed separator moves on to the next field, leaving a gap.
    QTest::newRow("two-digit separator") << 2 << "-07" << "__-07-__-__-__-__-__-__-__-__" << "  07";
    // One digit in a two-digit field is stored as "7", with no filler for the empty half.
    QTest::newRow("two-digit one digit") << 2 << "7" << "7_-__-__-__-__-__-__-__-__-__" << "7";
    // Twenty-six digits are typed, but only the first twenty fit the ten fields; the rest are
    // dropped.
    QTest::newRow("two-digit full") << 2 << "01020304050607080910111213"
                                    << "01-02-03-04-05-06-07-08-09-10" << "01020304050607080910";
    // The Arabic-Indic digit goes in through typeInto's non-Latin path and is refused, so only 1
    // and 2 stand.
    QTest::newRow("three-digit Arabic-Indic digit") << 3 << QString::fromUtf8("1\u06632")
                                                    << "12_-___-___-___-___-___-___-___-___-___" << "12";
}

void TestCustomConstantsDialogs::masksTakeDigitsOnly()
{
    QFETCH(int, cls);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(QString, stored);

    custom(cls == 1 ? 9 : cls == 2 ? 50 : 300, true);
    CustomConstantsDialog *d = dialog(CustomConstantsClass(cls));
    typeInto(d->boxes().first(), keys);
    QCOMPARE(d->boxes().first()->displayText(), shown);
    // Nothing stored is expected, and OK on an empty box would only be refused.
    if (stored.isEmpty())
        return;
    CustomFixture::click(d->okButton());
    const ProgramState &s = ProgramState::instance();
    // For one-digit, only position 1 (index 0) holds the typed key.
    const QString actual = cls == 1 ? s.Custom1Constants[0] : cls == 2 ? s.Custom2Constants : s.Custom3Constants;
    QCOMPARE(actual, stored);
}

void TestCustomConstantsDialogs::enterRunsOkOnce_data()
{
    QTest::addColumn<int>("cls");
    QTest::addColumn<bool>("inExtraBox");
    QTest::newRow("one-digit box") << 1 << false;
    QTest::newRow("one-digit extra box") << 1 << true;
    QTest::newRow("two-digit box") << 2 << false;
    QTest::newRow("two-digit extra box") << 2 << true;
    QTest::newRow("three-digit box") << 3 << false;
    QTest::newRow("three-digit extra box") << 3 << true;
}

void TestCustomConstantsDialogs::enterRunsOkOnce()
{
    QFETCH(int, cls);
    QFETCH(bool, inExtraBox);
    // No repeats: the one-digit dialog then adds its notice on OK.
    custom(cls == 1 ? 9 : cls == 2 ? 50 : 300, false);
    CustomConstantsDialog *d = dialog(CustomConstantsClass(cls));
    // In the one-digit dialog, last() is position 10; in the others it is the only masked box.
    QLineEdit *box = inExtraBox ? d->extraBox() : d->boxes().last();

    // Empty: one refusal, one beep, the dialog stays.
    box->setFocus();
    // Return on an empty dialog is the refused OK: one message, one beep, and focus goes back to
    // the first box.
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(messages().shown.size(), 1);
    QCOMPARE(messages().beeps, 1);
    QVERIFY(isOpen(CustomConstantsClass(cls)));
    QCOMPARE(d->focusWidget(), static_cast<QWidget *>(d->boxes().first()));

    // A digit: OK once (the one-digit dialog without repeats adds its notice).
    typeInto(box, QStringLiteral("7"));
    // Keypad Enter this time, so both Return and Enter are checked as running OK.
    QTest::keyClick(box, Qt::Key_Enter);
    QTRY_VERIFY(!isOpen(CustomConstantsClass(cls)));
    // The refusal plus, for the one-digit class, the notice; one message only would mean that OK
    // ran once.
    QCOMPARE(messages().shown.size(), cls == 1 ? 2 : 1);
    // Still one beep: the notice adds none.
    QCOMPARE(messages().beeps, 1);
}

void TestCustomConstantsDialogs::emptyOkIsRefusedAndEmptiesEveryClass()
{
    frmCustom *c = custom(50, false);
    ProgramState &s = ProgramState::instance();
    s.Custom2Constants = QStringLiteral("0712");
    // The panel is turned on by hand, to match the stored constant.
    c->setConstantsOn(true);
    CustomConstantsDialog *d = dialog(CustomConstantsClass::TwoDigit);
    // The stored "0712" is shown split across the first two fields.
    QCOMPARE(d->boxes().first()->displayText(), QStringLiteral("07-12-__-__-__-__-__-__-__-__"));
    // The user empties the box and chooses OK.
    d->boxes().first()->clear();
    CustomFixture::click(d->okButton());
    QTRY_COMPARE(messages().shown.size(), 1);
    const ShownMessage &m = messages().shown.first();
    // The refusal beeps once before its message.
    QCOMPARE(m.beepsBefore, 1);
    QCOMPARE(m.icon, MessageIcon::None);
    QCOMPARE(m.title, QStringLiteral("Varnel 96"));
    QCOMPARE(m.text, QStringLiteral("You must enter at least one number or click the Off/Cancel Button"));
    QCOMPARE(m.buttons, MessageButtons::Ok);
    QVERIFY(isOpen(CustomConstantsClass::TwoDigit));
    QCOMPARE(d->focusWidget(), static_cast<QWidget *>(d->boxes().first()));
    // Even the refused OK has emptied every class, so the stored "0712" is gone.
    QVERIFY(!AnyCustomConstantSet(s));
    // The panel is not changed by the refusal; only Off/Cancel turns it off.
    QVERIFY(c->pnlCustomConstantsOn()->isVisibleTo(c)); // keeps its state

    CustomFixture::click(d->cancelButton());
    QTRY_VERIFY(!isOpen(CustomConstantsClass::TwoDigit));
    QVERIFY(!c->pnlCustomConstantsOn()->isVisibleTo(c));
}

void TestCustomConstantsDialogs::okEmptiesTheOtherClasses()
{
    frmCustom *c = custom(300, true);
    ProgramState &s = ProgramState::instance();
    // Constants set in the one- and two-digit classes, to show that OK in the three-digit dialog
    // empties them.
    s.Custom1Constants[4] = QStringLiteral("5");
    s.Custom1ExtraConstant = QStringLiteral("6");
    s.Custom2Constants = QStringLiteral("07");
    s.Custom2ExtraConstant = QStringLiteral("08");
    CustomConstantsDialog *d = dialog(CustomConstantsClass::ThreeDigit);
    typeInto(d->boxes().first(), QStringLiteral("123"));
    CustomFixture::click(d->okButton());
    // QTRY, because storing may finish after the click returns.
    QTRY_VERIFY(!CustomClassHolds(s, CustomConstantsClass::OneDigit));
    QVERIFY(!CustomClassHolds(s, CustomConstantsClass::TwoDigit));
    QCOMPARE(s.Custom3Constants, QStringLiteral("123"));
    QVERIFY(c->pnlCustomConstantsOn()->isVisibleTo(c));
}

void TestCustomConstantsDialogs::offCancelEmptiesOwnClass()
{
    frmCustom *c = custom(50, true);
    ProgramState &s = ProgramState::instance();
    s.Custom2Constants = QStringLiteral("0712");
    s.Custom2ExtraConstant = QStringLiteral("09");
    // Off/Cancel empties only the dialog's own class.
    s.Custom3Constants = QStringLiteral("100"); // another class is left alone
    c->setConstantsOn(true);
    // Off/Cancel also clears the status text.
    setStatusText(QStringLiteral("a hint"));
    CustomConstantsDialog *d = dialog(CustomConstantsClass::TwoDigit);
    CustomFixture::click(d->cancelButton());
    QTRY_VERIFY(!isOpen(CustomConstantsClass::TwoDigit));
    QCOMPARE(s.Custom2Constants, QString());
    QCOMPARE(s.Custom2ExtraConstant, QString());
    QCOMPARE(s.Custom3Constants, QStringLiteral("100"));
    QVERIFY(!c->pnlCustomConstantsOn()->isVisibleTo(c));
    QCOMPARE(messages().shown.size(), 0);
    QCOMPARE(statusText(), QString());

    // Nothing set: still no message, the panel stays hidden.
    d = dialog(CustomConstantsClass::TwoDigit);
    // Cancel with nothing stored still shows no message.
    CustomFixture::click(d->cancelButton());
    QCOMPARE(messages().shown.size(), 0);
    QVERIFY(!c->pnlCustomConstantsOn()->isVisibleTo(c));
}

void TestCustomConstantsDialogs::reopeningShowsStoredDigits()
{
    custom(9, false);
    ProgramState &s = ProgramState::instance();
    s.Custom1Constants[1] = QStringLiteral("3");
    s.Custom1ExtraConstant = QStringLiteral("0");
    CustomConstantsDialog *d = dialog(CustomConstantsClass::OneDigit);
    // An empty position shows the mask's "_".
    QCOMPARE(d->boxes()[0]->displayText(), QStringLiteral("_"));
    QCOMPARE(d->boxes()[1]->displayText(), QStringLiteral("3"));
    QCOMPARE(d->extraBox()->displayText(), QStringLiteral("0"));
    // OK without changes stores the same again, with the notice again.
    CustomFixture::click(d->okButton());
    QCOMPARE(s.Custom1Constants[1], QStringLiteral("3"));
    QCOMPARE(s.Custom1ExtraConstant, QStringLiteral("0"));
    // No repeats and position 1 empty, to the left of position 2's constant, so the notice shows
    // again.
    QCOMPARE(messages().shown.size(), 1);
    QCOMPARE(messages().shown.first().title, QStringLiteral("Just To Let You Know..."));

    // Three-character fields: "045", then "  7", which shows as "__7".
    s.Custom3Constants = QStringLiteral("045  7");
    s.Custom3ExtraConstant = QStringLiteral("300");
    CustomConstantsDialog *d3 = dialog(CustomConstantsClass::ThreeDigit);
    QCOMPARE(d3->boxes().first()->displayText(), QStringLiteral("045-__7-___-___-___-___-___-___-___-___"));
    QCOMPARE(d3->extraBox()->displayText(), QStringLiteral("300"));
}

void TestCustomConstantsDialogs::escAndCloseDoNothing()
{
    custom(50, true);
    CustomConstantsDialog *d = dialog(CustomConstantsClass::TwoDigit);
    QTest::keyClick(d->boxes().first(), Qt::Key_Escape);
    QTest::keyClick(d, Qt::Key_Escape);
    // close() returns false: the dialog refuses to close.
    QVERIFY(!d->close());
    QPointer<CustomConstantsDialog> shown = d;
    // happens() waits for the condition; the QPointer guards against the dialog being deleted
    // while it waits.
    QVERIFY(!CustomFixture::happens([&shown] { return !shown || !shown->isVisible(); }));
    QVERIFY(isOpen(CustomConstantsClass::TwoDigit));
    QVERIFY(d->isVisible());
    QCOMPARE(messages().shown.size(), 0);
}

void TestCustomConstantsDialogs::hints()
{
    custom(50, true);
    CustomConstantsDialog *d = dialog(CustomConstantsClass::TwoDigit);
    // Moving onto the boxes keeps the OK hint; only over the dialog itself is the status text
    // empty.
    CustomFixture::moveOver(d->okButton());
    QCOMPARE(statusText(), QStringLiteral("This puts the constants into effect"));
    CustomFixture::moveOver(d->boxes().first());
    QCOMPARE(statusText(), QStringLiteral("This puts the constants into effect"));
    CustomFixture::moveOver(d->cancelButton());
    QCOMPARE(statusText(), QStringLiteral("Click to turn the constants off or to cancel the command before entering them"));
    CustomFixture::moveOver(d);
    QCOMPARE(statusText(), QString());
}

// QTEST_MAIN creates the application and runs the slots. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestCustomConstantsDialogs)
#include "tst_customconstantsdialogs.moc"
