// The six constants dialogs, typed into like a user does, and what the
// generators then do with the stored constants.

#include "GeneratorFixture.h"
#include "common/FieldClicks.h"
#include "common/TestPictures.h"

#include "generator_windows/ConstantsBox.h"
#include "platform/Placement.h"
#include "state/Games.h"

#include <QScreen>

#include <algorithm>
#include <functional>

// Each slot opens a generator window through GeneratorFixture and drives its constants dialog
// inside withDialog. It then checks the stored constants in ProgramState and the window's
// constants panel, and uses scripted draws to check where the generator places the constants.
class TestConstantsDialogs : public GeneratorFixture
{
    Q_OBJECT

    GeneratorWindow *openGame(Game game) { return GeneratorFixture::show(game); }

    // The button's object name is read from the window's spec, so one helper serves every game.
    static QPushButton *constantsButton(GeneratorWindow *w)
    {
        return GeneratorFixture::child<QPushButton>(w, QString::fromLatin1(w->spec().constantsButtonName));
    }

    // Both buttons are found by name pattern, whatever stands between cmd and ConstantOK or
    // ConstantCancel. value(0) gives a null pointer when nothing matches.
    static QPushButton *okButton(ConstantsDialog *d)
    {
        return d->findChildren<QPushButton *>(QRegularExpression(QStringLiteral("^cmd.*ConstantOK$"))).value(0);
    }
    static QPushButton *cancelButton(ConstantsDialog *d)
    {
        return d->findChildren<QPushButton *>(QRegularExpression(QStringLiteral("^cmd.*ConstantCancel$"))).value(0);
    }

    // Clicks the generator's "Constants" button and runs `body` while the
    // modal dialog is open. Should the body leave it open, it is unloaded so
    // that the test never hangs.
    static bool withDialog(GeneratorWindow *w, const std::function<void(ConstantsDialog *)> &body)
    {
        // The dialog is awaited under the spec's constantsName, the same name dialogLayout
        // compares with the dialog's objectName.
        return GeneratorFixture::whileModal(
            w->spec().constantsName, [w] { QTest::mouseClick(constantsButton(w), Qt::LeftButton); },
            [&](QWidget *d) { body(qobject_cast<ConstantsDialog *>(d)); });
    }

    static void typeInto(QLineEdit *box, const QString &keys)
    {
        // Focus is set first so the keys reach the box while it is the focus widget, as they would
        // for a user.
        box->setFocus();
        QTest::keyClicks(box, keys);
    }

private slots:
    void dialogLayout_data()
    {
        // size is in twips, converted with twipsToPixels. shown is the empty mask, with _ for each
        // digit place and - between two-digit fields.
        QTest::addColumn<int>("game");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QStringList>("shown"); // the empty boxes
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QSize>("size");
        // The label shared by the dialogs whose boxes hold two-digit fields.
        const QString include0 = QStringLiteral("Include a \"0\" in front of single digits");
        QTest::newRow("Pick 3") << int(Game::Pick3)
                                << QStringList{"mskPick3Constant0", "mskPick3Constant1", "mskPick3Constant2"}
                                << QStringList{"_", "_", "_"}
                                << QStringList{"Place the number(s) in the order you want ", "  1           2           3"}
                                << QSize(3195, 1575);
        QTest::newRow("Pick 4") << int(Game::Pick4)
                                << QStringList{"mskPick4Constant0", "mskPick4Constant1", "mskPick4Constant2",
                                               "mskPick4Constant3"}
                                << QStringList{"_", "_", "_", "_"}
                                << QStringList{"Place the number(s) in the order you want", "  1       2       3       4"}
                                << QSize(3135, 1650);
        QTest::newRow("Pick 5") << int(Game::Pick5) << QStringList{"mskPick5Constant"}
                                << QStringList{"__-__-__-__-__"} << QStringList{include0} << QSize(2715, 1635);
        QTest::newRow("Pick 6") << int(Game::Pick6) << QStringList{"mskPick6Constant"}
                                << QStringList{"__-__-__-__-__-__"} << QStringList{include0} << QSize(2715, 1530);
        QTest::newRow("PowerBall") << int(Game::Power)
                                   << QStringList{"mskPowerConstant", "mskPowerBallConstant"}
                                   << QStringList{"__-__-__-__-__", "__"}
                                   << QStringList{"  1st Five Numbers        PowerBall", include0} << QSize(2835, 1845);
        QTest::newRow("Keno") << int(Game::Keno) << QStringList{"mskKenoConstant"}
                              << QStringList{"__-__-__-__-__-__-__-__-__-__"} << QStringList{include0}
                              << QSize(2895, 1530);
    }

    void dialogLayout()
    {
        QFETCH(int, game);
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, labels);
        QFETCH(QSize, size);
        // These fix the Pick 5 and Pick 6 variants for their rows; pick5OneDigitAndEnter's panel
        // text shows that 17 is the 5/26 variant.
        ProgramState::instance().Pick5Game = 17;
        ProgramState::instance().Pick6Game = 1;
        GeneratorWindow *w = openGame(Game(game));
        const QString prefix = w->spec().constantsName;
        QVERIFY(withDialog(w, [&](ConstantsDialog *d) {
            QCOMPARE(d->objectName(), prefix);
            QVERIFY(d->isModal());
            // The dialog has neither a title bar nor a close button.
            QVERIFY(!(d->windowFlags() & Qt::WindowTitleHint));
            QVERIFY(!(d->windowFlags() & Qt::WindowCloseButtonHint));
            // The design size; wider only where a box needs room for its whole mask.
            QCOMPARE(d->height(), twipsToPixels(size.height()));
            QVERIFY(d->width() >= twipsToPixels(size.width()));
            const QRect screen = programScreen()->geometry();
            // The dialog is centred on the program's screen. The position is worked out as if the
            // screen started at 0, then shifted by the screen's top-left corner.
            QCOMPARE(d->frameGeometry().topLeft(),
                     placementPosition(Placement::CentredOnScreen, d->frameGeometry().size(), QSize(),
                                       screen.size(), 0)
                         + screen.topLeft());
            QCOMPARE(d->boxes().size(), boxes.size());
            for (int i = 0; i < boxes.size(); ++i) {
                QCOMPARE(d->boxes()[i]->objectName(), boxes[i]);
                QLineEdit *box = d->boxes()[i];
                QCOMPARE(box->displayText(), shown[i]);
                // The whole empty mask must fit in its box with 8 pixels to spare, and each box
                // must end inside the dialog.
                QVERIFY(box->fontMetrics().horizontalAdvance(box->displayText()) + 8 <= box->width());
                QVERIFY(box->geometry().right() < d->width());
            }
            // The first box has focus when the dialog opens.
            QCOMPARE(d->focusWidget(), d->boxes().first());
            QStringList texts;
            // Every label's text is gathered, so a listed label only has to appear somewhere in
            // the dialog.
            for (QLabel *l : d->findChildren<QLabel *>())
                texts << l->text();
            for (const QString &l : labels)
                QVERIFY2(texts.contains(l), qPrintable(l));
            // Tab order: the boxes from the left, then OK, then Off/Cancel.
            for (int i = 0; i + 1 < d->boxes().size(); ++i)
                QCOMPARE(d->boxes()[i]->nextInFocusChain(), d->boxes()[i + 1]);
            QCOMPARE(d->boxes().last()->nextInFocusChain(), okButton(d));
            QCOMPARE(okButton(d)->nextInFocusChain(), cancelButton(d));
            // Neither button is an auto-default. The Enter tests in pick5OneDigitAndEnter and
            // emptyOkIsRefused check what Enter does instead.
            QVERIFY(!okButton(d)->autoDefault() && !cancelButton(d)->autoDefault());
            QCOMPARE(okButton(d)->text(), QStringLiteral("OK"));
            QCOMPARE(cancelButton(d)->text(), QStringLiteral("Off/Cancel"));
            QVERIFY(okButton(d)->objectName().startsWith(QStringLiteral("cmd")));

            // Hover hints go to the status bar; a point inside the dialog away from the controls
            // clears it.
            GeneratorFixture::moveOver(okButton(d));
            QCOMPARE(statusText(), QStringLiteral("This puts the constants into effect"));
            GeneratorFixture::moveOver(cancelButton(d));
            QCOMPARE(statusText(),
                     QStringLiteral("Click to turn the constants off or to cancel the command before entering them"));
            GeneratorFixture::moveOver(d, QPoint(1, 1));
            QCOMPARE(statusText(), QString());

            // Esc and Alt+F4 do nothing.
            QTest::keyClick(d->boxes().first(), Qt::Key_Escape);
            QVERIFY(d->isVisible());
            // A close request is ignored too; only the Cancel click below closes the dialog.
            d->close();
            QVERIFY(d->isVisible());
            QTest::mouseClick(cancelButton(d), Qt::LeftButton);
        }));
        // No modal widget is left once withDialog returns.
        QVERIFY(!QApplication::activeModalWidget());
    }

    void storedTextKeepsFieldPlaces_data()
    {
        // stored is the text kept in ProgramState. Separators drop out, each empty digit place
        // becomes a space, and trailing empty places are cut. For example, __-07-__-__-__ is
        // stored as two spaces then 07, and an all-empty box as an empty string.
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("stored");
        QTest::newRow("empty") << "__-__-__-__-__" << "";
        QTest::newRow("typed without gaps") << "07-12-__-__-__" << "0712";
        QTest::newRow("one digit") << "7_-__-__-__-__" << "7";
        QTest::newRow("first field empty") << "__-07-__-__-__" << "  07";
        QTest::newRow("one digit before a field") << "7_-12-__-__-__" << "7 12";
        QTest::newRow("second place of a field") << "_7-12-__-__-__" << " 712";
        QTest::newRow("last field only") << "__-__-__-__-42" << "        42";
        QTest::newRow("full") << "01-02-03-04-05" << "0102030405";
        QTest::newRow("one-digit box") << "5" << "5";
        QTest::newRow("one-digit box empty") << "_" << "";
    }

    void storedTextKeepsFieldPlaces()
    {
        QFETCH(QString, shown);
        QFETCH(QString, stored);
        // First the display is turned into stored text, then the reverse is done through a plain
        // box with the same layout.
        QCOMPARE(ConstantsTextFromDisplay(shown), stored);
        // Written back, the box shows the same digits at the same places.
        QLineEdit box;
        // The mask is rebuilt from the shown text: each digit place becomes 0 (a digit that may be
        // left empty), and ;_ makes _ the blank character. So 07-12-__-__-__ gives
        // 00-00-00-00-00;_.
        QString mask = shown;
        for (QChar &c : mask)
            if (c != QLatin1Char('-'))
                c = QLatin1Char('0');
        box.setInputMask(mask + QStringLiteral(";_"));
        // PlaceConstantsText puts each stored character back at its place, so the round trip must
        // give the same display and stored text.
        PlaceConstantsText(&box, stored);
        QCOMPARE(box.displayText(), shown);
        QCOMPARE(ConstantsTextOf(&box), stored);
    }

    void pick3OnlyTheThirdBox()
    {
        GeneratorWindow *w = openGame(Game::Pick3);
        QVERIFY(withDialog(w, [&](ConstantsDialog *d) {
            // Signs are refused; one digit per box.
            typeInto(d->boxes()[2], QStringLiteral("+-57"));
            QCOMPARE(d->boxes()[2]->displayText(), QStringLiteral("5"));
            QTest::mouseClick(okButton(d), Qt::LeftButton);
        }));
        const ProgramState &state = ProgramState::instance();
        // Only the third box is stored; the first two stay empty strings.
        QCOMPARE(state.Pick3Constants, (std::array<QString, 3>{"", "", "5"}));
        auto *panel = child<QLabel>(w, "pnlPick3ConstantsOn");
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->text(), QStringLiteral("Pick 3 Constants are on"));
        // The status bar is empty once the dialog has closed.
        QCOMPARE(statusText(), QString());

        // The generators keep the 5 in the third place.
        script({4, 0});
        QTest::mouseClick(w->numbersButton(), Qt::LeftButton);
        QCOMPARE(panelText(w, "PanelDisplayPick32"), QStringLiteral("5"));
        QCOMPARE(panelText(w, "PanelDisplayPick30"), QStringLiteral("4"));
        // In multiple mode the report shows two selections, so four draws fill the two free places
        // of each, and every line ends in 5.
        QTest::mouseClick(w->multipleCheck(), Qt::LeftButton);
        script({1, 2, 3, 4});
        QTest::mouseClick(w->numbersButton(), Qt::LeftButton);
        auto *sel = open<SelectionsWindow>("frmPick3Multiple");
        QCOMPARE(sel->box()->toPlainText(),
                 QStringLiteral("Varnel 96\n12/14/26     4:29:35 PM\nConstants: On\n2 selections\n\nPick 3\n\n"
                                "All of the below are based\non random computer picks\n\n1 - 2 - 5\n3 - 4 - 5\n"));
    }

    // A click anywhere in a box, then a digit: the digit is in the box. A
    // click past the middle of a one-digit box's position used to leave the
    // cursor after it, and the digit was dropped. Past the end of a longer box
    // the cursor goes to its last digit position; on a separator, to the next
    // one, as typing there does (also when the cursor was further right).
    void clickThenTypeFillsTheBox_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("held"); // the box's stored text before
        QTest::addColumn<double>("across"); // the click: a share of the box's width
        QTest::addColumn<int>("thenOn"); // then a click on the left half of this character (-1: none)
        QTest::addColumn<char>("digit");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("stored");
        // A share of 1.0 would land just past the box's edge; clickThenTypeFillsTheBox clamps it
        // to the last pixel.
        const double rightEdge = 1.0;
        QTest::newRow("Pick 3 empty, two thirds") << int(Game::Pick3) << 0 << "" << 2.0 / 3 << -1 << '7' << "7" << "7";
        QTest::newRow("Pick 3 held, right edge")
            << int(Game::Pick3) << 2 << "4" << rightEdge << -1 << '7' << "7" << "7";
        QTest::newRow("Pick 4 empty, right edge")
            << int(Game::Pick4) << 3 << "" << rightEdge << -1 << '9' << "9" << "9";
        QTest::newRow("Pick 4 held, two thirds") << int(Game::Pick4) << 1 << "2" << 2.0 / 3 << -1 << '5' << "5" << "5";
        QTest::newRow("PowerBall held, right edge")
            << int(Game::Power) << 1 << "07" << rightEdge << -1 << '9' << "09" << "09";
        // A full Pick 5 box clicked past its end puts the cursor on the last digit place, so 9
        // replaces the 5 of 05.
        QTest::newRow("Pick 5 full, past the end")
            << int(Game::Pick5) << 0 << "0102030405" << rightEdge << -1 << '9' << "01-02-03-04-09" << "0102030409";
        // Character 8 of 01-02-03-04-05 is the separator before 04. A click on it moves the cursor
        // to the 0 of 04, which 7 replaces, giving 74.
        QTest::newRow("Pick 5 full, on a separator")
            << int(Game::Pick5) << 0 << "0102030405" << rightEdge << 8 << '7' << "01-02-03-74-05" << "0102037405";
    }

    void clickThenTypeFillsTheBox()
    {
        QFETCH(int, game);
        QFETCH(int, box);
        QFETCH(QString, held);
        QFETCH(double, across);
        QFETCH(int, thenOn);
        QFETCH(char, digit);
        QFETCH(QString, shown);
        QFETCH(QString, stored);
        ProgramState &state = ProgramState::instance();
        state.Pick5Game = 17;
        *gameFields(state, Game(game)).constants[box] = held;
        GeneratorWindow *w = openGame(Game(game));
        QVERIFY(withDialog(w, [&](ConstantsDialog *d) {
            QLineEdit *b = d->boxes()[box];
            const int y = b->height() / 2;
            // The x is clamped to width minus 1, so a share of 1.0 still lands inside the box.
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(std::min(int(b->width() * across), b->width() - 1), y));
            QCOMPARE(d->focusWidget(), b);
            if (thenOn >= 0) {
                // The middle of the character is where the place nearest a
                // click turns from before it to after it.
                int x = 0;
                // Scanning right, x stops at the first pixel whose nearest cursor place lies past
                // character thenOn. x minus 1 is then the last pixel of that character's left
                // half.
                while (x < b->width() && b->cursorPositionAt(QPoint(x, y)) <= thenOn)
                    ++x;
                QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(x - 1, y));
            }
            QTest::keyClick(b, digit);
            QCOMPARE(b->displayText(), shown);
            QTest::mouseClick(okButton(d), Qt::LeftButton);
        }));
        // No message was shown, so OK accepted the constants.
        QVERIFY(messages().shown.isEmpty());
        QCOMPARE(*gameFields(state, Game(game)).constants[box], stored);
    }

    // One plain click anywhere in an empty field of a box of two-digit fields,
    // or past its last field, then a number typed with its leading zero, as the
    // dialog asks: the number is that field's, whole. In a field that holds
    // digits the click places the cursor on the digit clicked, never past the
    // field's digits; a double click selects the field and the number typed
    // replaces it.
    void numberTypedAfterAClickFillsTheField_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("held");  // the box's stored text before
        QTest::addColumn<int>("field");     // the field clicked (from 0); -1: past the last field
        QTest::addColumn<double>("across"); // where in it: a share of its width
        QTest::addColumn<bool>("twice");    // a double click
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("stored");
        // Each place in FieldClicks::places is tried on three boxes: the PowerBall box, and the
        // third and last fields of the 6/49 box. Each empty field before the filled one is stored
        // as two spaces: four spaces then 07 for the third field, ten for the last.
        for (const FieldClicks::Place &p : FieldClicks::places) {
            QTest::addRow("PowerBall box, %s", p.name)
                << int(Game::Power) << 1 << "" << 0 << p.across << false << "07" << "07";
            QTest::addRow("6/49, third field, %s", p.name)
                << int(Game::Pick6) << 0 << "" << 2 << p.across << false << "07" << "    07";
            QTest::addRow("6/49, last field, %s", p.name)
                << int(Game::Pick6) << 0 << "" << 5 << p.across << false << "07" << "          07";
        }
        QTest::newRow("PowerBall box, past the field") << int(Game::Power) << 1 << "" << -1 << 0.0 << false << "07" << "07";
        QTest::newRow("6/49, past the last field")
            << int(Game::Pick6) << 0 << "0102" << -1 << 0.0 << false << "07" << "0102      07";
        QTest::newRow("Keno, past the last field")
            << int(Game::Keno) << 0 << "" << -1 << 0.0 << false << "80" << "                  80";
        // Field 2 holds 3 and a blank. A click at its right edge puts the cursor on the blank, not
        // past the field, so 4 completes 34.
        QTest::newRow("first five, second field holding 3, right edge")
            << int(Game::Power) << 0 << "013" << 1 << 1.0 << false << "4" << "0134";
        QTest::newRow("PowerBall box holding 1, right edge") << int(Game::Power) << 1 << "1" << 0 << 1.0 << false << "2" << "12";
        // Clicked at the right edge, the cursor sits on the 2, which 5 replaces, giving 15.
        QTest::newRow("PowerBall box holding 12, right edge") << int(Game::Power) << 1 << "12" << 0 << 1.0 << false << "5" << "15";
        QTest::newRow("PowerBall box holding 12, left edge") << int(Game::Power) << 1 << "12" << 0 << 0.0 << false << "34" << "34";
        // A double click selects the fourth field, 04, and the typed 07 replaces it.
        QTest::newRow("6/49, full field double-clicked")
            << int(Game::Pick6) << 0 << "010203040506" << 3 << 0.5 << true << "07" << "010203070506";
    }
    void numberTypedAfterAClickFillsTheField()
    {
        QFETCH(int, game);
        QFETCH(int, box);
        QFETCH(QString, held);
        QFETCH(int, field);
        QFETCH(double, across);
        QFETCH(bool, twice);
        QFETCH(QString, keys);
        QFETCH(QString, stored);
        ProgramState &state = ProgramState::instance();
        state.Pick6Game = 13; // 6/49
        *gameFields(state, Game(game)).constants[box] = held;
        GeneratorWindow *w = openGame(Game(game));
        QVERIFY(withDialog(w, [&](ConstantsDialog *d) {
            QLineEdit *b = d->boxes()[box];
            const QPoint at = field < 0 ? FieldClicks::pastTheLastField(b) : FieldClicks::inField(b, field, across);
            // The point past the last field must map to the cursor place after every character;
            // otherwise the row would not test what its name says.
            if (field < 0)
                QCOMPARE(b->cursorPositionAt(at), int(b->displayText().size())); // past every position
            if (twice)
                QTest::mouseDClick(b, Qt::LeftButton, {}, at);
            else
                QTest::mouseClick(b, Qt::LeftButton, {}, at);
            QCOMPARE(d->focusWidget(), b);
            // The number is typed whole, leading zero included.
            QTest::keyClicks(b, keys);
            QTest::mouseClick(okButton(d), Qt::LeftButton);
        }));
        QVERIFY(messages().shown.isEmpty());
        QCOMPARE(*gameFields(state, Game(game)).constants[box], stored);
    }

    void powerBallOnlyThePowerBall()
    {
        GeneratorWindow *w = openGame(Game::Power);
        QVERIFY(withDialog(w, [&](ConstantsDialog *d) {
            typeInto(d->boxes()[1], QStringLiteral("07"));
            QTest::mouseClick(okButton(d), Qt::LeftButton);
        }));
        // A number typed into the second box is stored only as the PowerBall constant; the
        // five-number constants stay empty.
        QCOMPARE(ProgramState::instance().PowerConstants, QString());
        QCOMPARE(ProgramState::instance().PowerBallConstant, QStringLiteral("07"));
        QCOMPARE(panelText(w, "pnlPowerConstantsOn"), QStringLiteral("PowerBall Constants are on"));
        // Five draws fill the first five panels. The sixth shows the constant as 7, without its
        // leading zero.
        script({1, 2, 3, 4, 5});
        QTest::mouseClick(w->numbersButton(), Qt::LeftButton);
        QCOMPARE(panelText(w, "pnlPowerDisplay5"), QStringLiteral("7"));
    }

    void pick5OneDigitAndEnter()
    {
        ProgramState::instance().Pick5Game = 17;
        GeneratorWindow *w = openGame(Game::Pick5);
        QVERIFY(withDialog(w, [&](ConstantsDialog *d) {
            typeInto(d->boxes()[0], QStringLiteral("7"));
            // Return in the box runs OK and closes the dialog without a message.
            QTest::keyClick(d->boxes()[0], Qt::Key_Return);
            QVERIFY(!d->isVisible());
        }));
        QCOMPARE(ProgramState::instance().Pick5Constants[0], QStringLiteral("7"));
        QCOMPARE(panelText(w, "pnlPick5ConstantsOn"), QStringLiteral("5/26 Constants are on"));
        QVERIFY(messages().shown.isEmpty());
        // The constant takes position 1, so four draws fill the other four; the last draw, 4,
        // lands in the fifth panel.
        script({1, 2, 3, 4});
        QTest::mouseClick(w->numbersButton(), Qt::LeftButton);
        QCOMPARE(panelText(w, "pnlPick5Display0"), QStringLiteral("7"));
        QCOMPARE(panelText(w, "pnlPick5Display4"), QStringLiteral("4"));
    }

    void kenoAllTenAndNoMoreThanTheMask()
    {
        GeneratorWindow *w = openGame(Game::Keno);
        QVERIFY(withDialog(w, [&](ConstantsDialog *d) {
            // Twenty-two digits are typed, but the mask holds twenty, so the last two are dropped.
            typeInto(d->boxes()[0], QStringLiteral("0102030405060708091011"));
            QCOMPARE(d->boxes()[0]->displayText(), QStringLiteral("01-02-03-04-05-06-07-08-09-10"));
            QTest::mouseClick(okButton(d), Qt::LeftButton);
        }));
        QCOMPARE(ProgramState::instance().KenoConstants, QStringLiteral("01020304050607080910"));
        QCOMPARE(panelText(w, "pnlKenoConstantsOn"), QStringLiteral("Keno Constants are on"));
        // Ten spots, so every spot takes a constant.
        w->spotsBar()->setValue(10);
        script({80, 80, 80, 80, 80, 80, 80, 80, 80, 80}); // first pass; every spot is constant
        QTest::mouseClick(w->numbersButton(), Qt::LeftButton);
        QCOMPARE(panelText(w, "pnlKenoDisplay10"), QStringLiteral("10"));
    }

    void pick6DoubleZero()
    {
        ProgramState::instance().Pick6Game = 13;
        GeneratorWindow *w = openGame(Game::Pick6);
        QVERIFY(withDialog(w, [&](ConstantsDialog *d) {
            typeInto(d->boxes()[0], QStringLiteral("00"));
            QTest::mouseClick(okButton(d), Qt::LeftButton);
        }));
        // Constants are kept per variant: with Pick6Game 13 they are stored at index 12.
        QCOMPARE(ProgramState::instance().Pick6Constants[12], QStringLiteral("00"));
        QCOMPARE(panelText(w, "pnlPick6ConstantsOn"), QStringLiteral("6/49 Constants are on"));
        script({1, 2, 3, 4, 5});
        QTest::mouseClick(w->numbersButton(), Qt::LeftButton);
        // The constant 00 is shown as 0 in the first panel.
        QCOMPARE(panelText(w, "pnlPick6Display0"), QStringLiteral("0"));
    }

    void offCancelWithNothingSet()
    {
        GeneratorWindow *w = openGame(Game::Pick4);
        QVERIFY(withDialog(w, [&](ConstantsDialog *d) { QTest::mouseClick(cancelButton(d), Qt::LeftButton); }));
        for (const QString &t : ProgramState::instance().Pick4Constants)
            QCOMPARE(t, QString());
        QVERIFY(!child<QLabel>(w, "pnlPick4ConstantsOn")->isVisible());
        QVERIFY(messages().shown.isEmpty());
        // Off/Cancel with nothing set shows no message and does not beep.
        QCOMPARE(messages().beeps, 0);
    }

    void offCancelClearsAndHides()
    {
        // Seeded constants make the panel visible as soon as the window opens.
        ProgramState::instance().Pick4Constants = {"1", "", "3", ""};
        GeneratorWindow *w = openGame(Game::Pick4);
        QVERIFY(child<QLabel>(w, "pnlPick4ConstantsOn")->isVisible());
        QVERIFY(withDialog(w, [&](ConstantsDialog *d) {
            QCOMPARE(d->boxes()[0]->displayText(), QStringLiteral("1"));
            QCOMPARE(d->boxes()[2]->displayText(), QStringLiteral("3"));
            QTest::mouseClick(cancelButton(d), Qt::LeftButton);
        }));
        // Off/Cancel clears all four boxes, not just the seeded ones.
        QCOMPARE(ProgramState::instance().Pick4Constants, (std::array<QString, 4>{"", "", "", ""}));
        QVERIFY(!child<QLabel>(w, "pnlPick4ConstantsOn")->isVisible());
    }

    void eachVariantKeepsItsOwnConstants()
    {
        ProgramState &state = ProgramState::instance();
        state.Pick5Game = 17;
        GeneratorWindow *w = openGame(Game::Pick5);
        QVERIFY(withDialog(w, [&](ConstantsDialog *d) {
            typeInto(d->boxes()[0], QStringLiteral("0712"));
            QTest::mouseClick(okButton(d), Qt::LeftButton);
        }));
        // Pick5Game 17 stores at index 0; the check after the 5/39 cancel shows that 24 stores at
        // index 7.
        QCOMPARE(state.Pick5Constants[0], QStringLiteral("0712"));
        QTest::mouseClick(child<QPushButton>(w, "cmdPick5NewGame"), Qt::LeftButton);
        // New Game unloads the window; the check polls until it is gone.
        QTRY_VERIFY(!registry().find(QStringLiteral("frmPick5")));

        state.Pick5Game = 24; // 5/39
        w = openGame(Game::Pick5);
        QVERIFY(!child<QLabel>(w, "pnlPick5ConstantsOn")->isVisible());
        QVERIFY(withDialog(w, [&](ConstantsDialog *d) {
            // The 5/39 variant starts with an empty box, even though 5/26 has constants.
            QCOMPARE(d->boxes()[0]->displayText(), QStringLiteral("__-__-__-__-__"));
            typeInto(d->boxes()[0], QStringLiteral("01"));
            QTest::mouseClick(okButton(d), Qt::LeftButton);
        }));
        QCOMPARE(panelText(w, "pnlPick5ConstantsOn"), QStringLiteral("5/39 Constants are on"));
        QVERIFY(withDialog(w, [&](ConstantsDialog *d) { QTest::mouseClick(cancelButton(d), Qt::LeftButton); }));
        // Off/Cancel clears only this variant's slot; the 5/26 constants survive.
        QCOMPARE(state.Pick5Constants[7], QString());
        QCOMPARE(state.Pick5Constants[0], QStringLiteral("0712"));
        QTest::mouseClick(child<QPushButton>(w, "cmdPick5NewGame"), Qt::LeftButton);
        QTRY_VERIFY(!registry().find(QStringLiteral("frmPick5")));

        state.Pick5Game = 17;
        w = openGame(Game::Pick5);
        // Reopened with its kept constants, the panel says "still on"; after OK it reads "are on"
        // again.
        QCOMPARE(panelText(w, "pnlPick5ConstantsOn"), QStringLiteral("5/26 Constants are still on"));
        // Reopening shows the stored digits; OK without changes stores them again.
        QVERIFY(withDialog(w, [&](ConstantsDialog *d) {
            QCOMPARE(d->boxes()[0]->displayText(), QStringLiteral("07-12-__-__-__"));
            QTest::mouseClick(okButton(d), Qt::LeftButton);
        }));
        QCOMPARE(state.Pick5Constants[0], QStringLiteral("0712"));
        QCOMPARE(panelText(w, "pnlPick5ConstantsOn"), QStringLiteral("5/26 Constants are on"));
    }

    void aGapKeepsItsPlace()
    {
        ProgramState &state = ProgramState::instance();
        state.Pick6Game = 1; // 6/25
        GeneratorWindow *w = openGame(Game::Pick6);
        QVERIFY(withDialog(w, [&](ConstantsDialog *d) {
            QLineEdit *box = d->boxes()[0];
            // The second field filled, the first left empty; a third field
            // with one digit in front of a filled fourth one.
            box->setFocus();
            // Places 3, 6 and 9 are the first digits of fields 2, 3 and 4 in __-__-__-__-__-__,
            // because each field takes two places followed by a separator.
            box->setCursorPosition(3);
            QTest::keyClicks(box, QStringLiteral("07"));
            box->setCursorPosition(6);
            QTest::keyClicks(box, QStringLiteral("9"));
            box->setCursorPosition(9);
            QTest::keyClicks(box, QStringLiteral("11"));
            QCOMPARE(box->displayText(), QStringLiteral("__-07-9_-11-__-__"));
            QTest::mouseClick(okButton(d), Qt::LeftButton);
        }));
        // The text is stored by place: two spaces for field 1, then 07, then 9 and a space for
        // field 3, then 11. The empty last two fields are cut.
        QCOMPARE(state.Pick6Constants[0], QStringLiteral("  079 11"));
        // Position 1 is drawn, 2 is 7, 3 is 9, 4 is 11, 5 and 6 are drawn.
        script({7, 2, 3});
        QTest::mouseClick(w->numbersButton(), Qt::LeftButton);
        QStringList shown;
        for (int i = 0; i < 6; ++i)
            shown << panelText(w, QStringLiteral("pnlPick6Display%1").arg(i));
        QCOMPARE(shown, (QStringList{"7", "7", "9", "11", "2", "3"}));
        // Reopened, every digit is back at its place.
        QVERIFY(withDialog(w, [&](ConstantsDialog *d) {
            QCOMPARE(d->boxes()[0]->displayText(), QStringLiteral("__-07-9_-11-__-__"));
            QTest::mouseClick(okButton(d), Qt::LeftButton);
        }));
        QCOMPARE(state.Pick6Constants[0], QStringLiteral("  079 11"));
    }

    void otherScriptDigitsAreRefused()
    {
        // U+0663 (ARABIC-INDIC DIGIT THREE) passes the "0" mask on its own; the
        // stored text would drop it and pull the later digits one field forward.
        ProgramState &state = ProgramState::instance();
        state.Pick6Game = 1; // 6/25
        GeneratorWindow *w = openGame(Game::Pick6);
        QVERIFY(withDialog(w, [&](ConstantsDialog *d) {
            QLineEdit *box = d->boxes()[0];
            box->setFocus();
            QTest::keyClick(box, '1');
            // A raw QKeyEvent carries U+0663 as its text, which a char-based QTest key click
            // cannot send.
            QKeyEvent otherDigit(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x0663)));
            QApplication::sendEvent(box, &otherDigit);
            // The character is refused: the box still shows only the 1.
            QCOMPARE(box->displayText(), QStringLiteral("1_-__-__-__-__-__"));
            QTest::keyClicks(box, QStringLiteral("207"));
            // 2 completes field 1 as 12, and 07 fills field 2; stored, that is 1207.
            QCOMPARE(box->displayText(), QStringLiteral("12-07-__-__-__-__"));
            QTest::mouseClick(okButton(d), Qt::LeftButton);
        }));
        QCOMPARE(state.Pick6Constants[0], QStringLiteral("1207"));
        // 12 is drawn first, 7 second: each where the box showed it.
        script({1, 2, 3, 4});
        QTest::mouseClick(w->numbersButton(), Qt::LeftButton);
        QStringList shown;
        for (int i = 0; i < 6; ++i)
            shown << panelText(w, QStringLiteral("pnlPick6Display%1").arg(i));
        QCOMPARE(shown, (QStringList{"12", "7", "1", "2", "3", "4"}));
    }

    void emptyOkIsRefused()
    {
        ProgramState &state = ProgramState::instance();
        // A seeded first-five constant makes the panel visible on opening.
        state.PowerConstants = QStringLiteral("05");
        GeneratorWindow *w = openGame(Game::Power);
        QVERIFY(child<QLabel>(w, "pnlPowerConstantsOn")->isVisible());
        QVERIFY(withDialog(w, [&](ConstantsDialog *d) {
            // Box 0 is cleared inside the dialog and box 1 holds nothing, so OK has no number to
            // take.
            d->boxes()[0]->clear();
            d->boxes()[1]->setFocus();
            // Enter runs OK exactly once: one beep, one box.
            QTest::keyClick(d->boxes()[1], Qt::Key_Return);
            QCOMPARE(messages().shown.size(), 1);
            QCOMPARE(messages().beeps, 1);
            const ShownMessage m = messages().shown.first();
            QCOMPARE(m.icon, MessageIcon::None);
            QCOMPARE(m.title, QStringLiteral("Varnel 96"));
            QCOMPARE(m.text, QStringLiteral("You must enter at least one number or click the Off/Cancel Button"));
            // beepsBefore is 1, so the beep comes before the message.
            QCOMPARE(m.beepsBefore, 1);
            QVERIFY(d->isVisible());
            // After the refusal, focus goes back to the first box.
            QCOMPARE(d->focusWidget(), d->boxes()[0]);
            // The empty boxes are stored; the panel keeps its state.
            QCOMPARE(state.PowerConstants, QString());
            QVERIFY(child<QLabel>(w, "pnlPowerConstantsOn")->isVisible());
            // A mouse click on OK is refused the same way and shows a second message.
            QTest::mouseClick(okButton(d), Qt::LeftButton);
            QCOMPARE(messages().shown.size(), 2);
            QVERIFY(d->isVisible());
            typeInto(d->boxes()[0], QStringLiteral("12"));
            // Keypad Enter runs OK like Return does; with 12 typed, it is accepted and the dialog
            // closes.
            QTest::keyClick(d->boxes()[0], Qt::Key_Enter);
            QVERIFY(!d->isVisible());
        }));
        // No further message appears, because the accepted OK showed none.
        QCOMPARE(messages().shown.size(), 2);
        QCOMPARE(state.PowerConstants, QStringLiteral("12"));
        QCOMPARE(panelText(w, "pnlPowerConstantsOn"), QStringLiteral("PowerBall Constants are on"));
    }

    // Every constants dialog with a number typed, and its generator with the
    // constants on, show whole (pictures saved when asked for:
    // common/TestPictures.h).
    void screenshots()
    {
        PICTURES_ONLY();
        ProgramState::instance().Pick5Game = 17;
        ProgramState::instance().Pick6Game = 1;
        // Each generator game is tested in turn.
        for (Game g : allGeneratorGames()) {
            GeneratorWindow *w = openGame(g);
            QVERIFY(withDialog(w, [&](ConstantsDialog *d) {
                // One digit is enough for OK to accept.
                typeInto(d->boxes()[0], QStringLiteral("1"));
                QVERIFY(takePicture(d, d->objectName()));
                QTest::mouseClick(okButton(d), Qt::LeftButton);
            }));
            QVERIFY(w->constantsAreOn());
            QVERIFY(takePicture(WindowRegistry::subWindowOf(w), QStringLiteral("on-") + w->objectName()));
            // A QPointer shows when the window has been deleted, before the next game is opened.
            QPointer<GeneratorWindow> unloaded = w;
            registry().unload(w);
            QTRY_VERIFY(!unloaded);
        }
    }
};

QTEST_MAIN(TestConstantsDialogs)
#include "tst_constantsdialogs.moc"
