// The winner Add/Remove dialogs, shown modally by the real "Add/Remove" button
// over a real tracker, driven with keys and clicks while they are on view.

#include "TrackerFixture.h"

#include "platform/TitleBars.h"
#include "tracker_windows/TrackerSession.h"
#include "tracker_windows/WinnerEntryDialog.h"

#include <QClipboard>
#include <QLineEdit>

#include <functional>

// Tests the winner Add/Remove dialog of each lottery family against a tracker window opened by the
// fixture. Most tests seed a ".vrn" draw file and open the tracker, then run their steps inside
// withDialog while the dialog's modal loop is running. Afterwards they check the stored list, the
// tracker's display text, and the message boxes the fixture's services recorded. Several tests are
// data-driven through their "_data" tables. They share fixture state: the window registry, the
// recorded messages with their queued answers, the fake clock and the status text.
Q_DECLARE_METATYPE(WinnerFamily)

namespace {

// Titles and texts are compared verbatim with what the dialog shows; each character error is
// Digits followed by a per-family example sentence.
const QString UhOh = QStringLiteral("Uh-Oh");
const QString EntryError = QStringLiteral("Entry Error");
const QString Empty = QStringLiteral("You gotta enter some numbers for this to work");
const QString Digits = QStringLiteral("Enter only numbers; no spaces, hyphens or other characters allowed.");
// The leading space is needed because this sentence is appended directly to Digits.
const QString Pick3Example = QStringLiteral(" For example, enter 1-2-3 simply as 123.");
const QString Pick3Length = QStringLiteral("You haven't entered enough digits (there must be a total of 3).");
// Expected only when a PowerBall entry is short; other families' length messages are written out
// in their own rows.
const QString PowerLength = QStringLiteral(
    "You haven't entered enough digits (there must be a total of 12 which includes a \"0\" in front of single "
    "digits). The PowerBall must be the LAST two entered.");

} // namespace

class TestWinnerEntryDialogs : public TrackerFixture
{
    Q_OBJECT

    static WinnerList &listOf(TrackerWindow *t) { return *t->currentList(); }

    // Clicks the tracker's "Add/Remove" and runs `steps` while the dialog is on
    // view (inside its modal loop); "Close" ends it unless the steps did.
    static void withDialog(TrackerWindow *t, const std::function<void(WinnerEntryDialog *)> &steps)
    {
        // The entry name serves both as the dialog's object name and as the key the registry is
        // searched by, which is how "still open" is detected.
        const QString name = trackerFamily(t->family()).entryName;
        // The first lambda opens the dialog by clicking the tracker's button; the second gets the
        // shown widget and runs the steps while it is up.
        QVERIFY(whileModal(
            name, [&] { QTest::mouseClick(t->addRemoveButton(), Qt::LeftButton); },
            [&](QWidget *w) {
                auto *d = qobject_cast<WinnerEntryDialog *>(w);
                QVERIFY(d);
                steps(d);
                // Close is clicked only if the dialog is still registered, so steps that already
                // closed it (close box, close()) are not followed by a second close.
                if (registry().find(name))
                    QTest::mouseClick(d->closeButton(), Qt::LeftButton);
            }));
        // Every test built on this helper therefore also proves the dialog is gone once its modal
        // loop has returned.
        QVERIFY(!registry().find(name));
    }

    // Types `text` into the box key by key, any script's characters too.
    static void type(QLineEdit *box, const QString &text)
    {
        // Each event carries key code 0 and the character as its text, so the line edit inserts
        // that text; characters with no Qt key, such as Arabic-Indic digits, arrive the same way
        // as ASCII.
        for (const QChar ch : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(box, &press);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(box, &release);
        }
    }

    static bool boxHasFocus(WinnerEntryDialog *d) { return d->focusWidget() == d->entryBox(); }

    // Returns the tracker's list as plain strings, without the blank slots that follow the stored
    // draws.
    static QStringList stored(TrackerWindow *t)
    {
        QStringList entries;
        for (const QString &e : listOf(t))
            entries << e;
        // Only trailing blanks are cut: {"111", "", ""} gives {"111"}, while a blank between draws
        // would stay.
        while (!entries.isEmpty() && entries.last().isEmpty())
            entries.removeLast();
        return entries;
    }

private slots:
    // A typed draw goes dialog -> book -> listChanged -> the tracker's redraw:
    // the listing shows it while the dialog is still up, and without the
    // signal nothing redraws it.
    void typedDrawReachesListingThroughSignal()
    {
        // One stored draw, so the listing proves that the new draw is appended behind it.
        writeFile("Pick3.vrn", "111\r\n");
        TrackerWindow *t = openTracker(WinnerFamily::Pick3);
        QVERIFY(t);
        // The spy stays alive across both showings, so its count adds up both adds.
        QSignalSpy changed(t->session(), &TrackerSession::listChanged);
        withDialog(t, [&](WinnerEntryDialog *d) {
            type(d->entryBox(), QStringLiteral("123"));
            QTest::keyClick(d->entryBox(), Qt::Key_Return);
            // Exactly one signal per accepted draw, and the listing is already redrawn while the
            // dialog is still modal.
            QCOMPARE(changed.count(), 1);
            QCOMPARE(t->display()->toPlainText(), listingOf(pick3Game(), {"111", "123"}));
        });

        const QString shown = t->display()->toPlainText();
        // Removes every connection from the session's listChanged to the tracker, so nothing else
        // is left to trigger a redraw.
        QObject::disconnect(t->session(), &TrackerSession::listChanged, t, nullptr);
        withDialog(t, [&](WinnerEntryDialog *d) {
            type(d->entryBox(), QStringLiteral("456"));
            QTest::mouseClick(d->addButton(), Qt::LeftButton);
        });
        // The second add still emits and is stored, but the text stays as it was before, so the
        // redraw depends on the signal alone.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(stored(t), (QStringList{"111", "123", "456"}));
        QCOMPARE(t->display()->toPlainText(), shown);
    }

    void opensModallyAndEmpty_data()
    {
        QTest::addColumn<WinnerFamily>("family");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("note");
        // Columns: the code passed to openTracker, the expected caption, the box's object name,
        // its maxLength, and whether the "SSPanel1" note label exists.
        QTest::newRow("Pick 3") << WinnerFamily::Pick3 << 0 << "Pick 3 Winner Add/Remove" << "mskPick3Entry" << 3
                                << false;
        QTest::newRow("Pick 4") << WinnerFamily::Pick4 << 0 << "Pick 4 Winner Add/Remove" << "mskPick4Entry" << 4
                                << false;
        QTest::newRow("PowerBall") << WinnerFamily::Power << 0 << "PowerBall Winner Add/Remove" << "mskPowerEntry"
                                   << 12 << true;
        QTest::newRow("Pick 5/26") << WinnerFamily::Pick5 << 17 << "Pick 5/26 Winner Add/Remove"
                                   << "mskPick5Entry" << 10 << true;
        QTest::newRow("Pick 6/54") << WinnerFamily::Pick6 << 16 << "Pick 6/54 Winner Add/Remove"
                                   << "mskPick6Entry" << 12 << true;
    }
    void opensModallyAndEmpty()
    {
        QFETCH(WinnerFamily, family);
        QFETCH(int, code);
        QFETCH(QString, caption);
        QFETCH(QString, box);
        QFETCH(int, length);
        QFETCH(bool, note);
        TrackerWindow *t = openTracker(family, code);
        QVERIFY(t);
        // Two showings on one tracker: "12" is typed and never added each time; the first ends at
        // Close, the second at the drawn close box, and both must open with an empty box.
        for (int showing = 0; showing < 2; ++showing) {
            withDialog(t, [&](WinnerEntryDialog *d) {
                QCOMPARE(d->objectName(), trackerFamily(family).entryName);
                QCOMPARE(d->windowTitle(), caption);
                // Accepts either QDialog's modal flag or any window modality other than none.
                QVERIFY(d->isModal() || d->windowModality() != Qt::NonModal);
                QCOMPARE(d->entryBox()->objectName(), box);
                QCOMPARE(d->entryBox()->maxLength(), length);
                QCOMPARE(d->entryBox()->text(), QString()); // every showing starts empty
                QVERIFY(boxHasFocus(d));
                auto *panel = d->findChild<QLabel *>("SSPanel1");
                QCOMPARE(panel != nullptr, note);
                if (panel)
                    QCOMPARE(panel->text(), QStringLiteral("Include a \"0\" in front of single digits"));
                // A tool window's title bar of its own: the whole caption
                // beside its close box, and no window manager's buttons.
                QVERIFY(d->windowFlags() & Qt::FramelessWindowHint);
                DrawnTitleBar *bar = drawnTitleBar(d);
                QVERIFY(bar);
                QCOMPARE(bar->caption(), caption);
                // The whole caption must fit in its rectangle, so it is shown without eliding.
                QVERIFY(QFontMetrics(bar->font()).horizontalAdvance(caption) <= bar->captionRect().width());
                QVERIFY(!bar->closeBoxRect().isEmpty());
                QVERIFY(!bar->captionRect().intersects(bar->closeBoxRect()));
                // Typed and not added: dropped at Close, or at the close box
                // (held down while the bar repaints, then let go over it).
                type(d->entryBox(), "12");
                if (showing == 1) {
                    // The press alone must not close the dialog: grabbing forces a repaint while
                    // the button is held, and the dialog stays registered until the release over
                    // the close box.
                    QTest::mousePress(bar, Qt::LeftButton, {}, bar->closeBoxRect().center());
                    QVERIFY(!bar->grab().isNull());
                    QVERIFY(registry().find(trackerFamily(family).entryName));
                    QTest::mouseRelease(bar, Qt::LeftButton, {}, bar->closeBoxRect().center());
                    QVERIFY(!registry().find(trackerFamily(family).entryName));
                }
            });
        }
        // Both showings dropped the typed "12", so nothing is stored and no message was shown.
        QCOMPARE(stored(t), QStringList());
        QCOMPARE(messages().shown.size(), 0);
    }

    void add_data()
    {
        QTest::addColumn<WinnerFamily>("family");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("title"); // empty: stored, no message
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("boxAfter");

        const auto p3 = WinnerFamily::Pick3;
        // A short entry keeps its text in the box (boxAfter equals typed); an empty box gives
        // "Uh-Oh"; every rejected character clears the box.
        QTest::newRow("empty") << p3 << "" << UhOh << Empty << "";
        QTest::newRow("short") << p3 << "12" << EntryError << Pick3Length << "12";
        QTest::newRow("blank inside") << p3 << "1 2" << EntryError << Digits + Pick3Example << "";
        // Three blanks reach the Pick 3 length of 3 but still count as a character error, not a
        // length error.
        QTest::newRow("blanks only") << p3 << "   " << EntryError << Digits + Pick3Example << "";
        QTest::newRow("hyphen") << p3 << "1-2" << EntryError << Digits + Pick3Example << "";
        QTest::newRow("letter") << p3 << "12a" << EntryError << Digits + Pick3Example << "";
        // These characters are digits in Unicode, but this row expects them to be refused like
        // letters.
        QTest::newRow("Arabic-Indic digits") << p3 << QString::fromUtf8("\u0661\u0662\u0663") << EntryError
                                             << Digits + Pick3Example << "";
        QTest::newRow("Pick 3 draw") << p3 << "007" << "" << "" << "";
        QTest::newRow("Pick 4 draw") << WinnerFamily::Pick4 << "1234" << "" << "" << "";
        QTest::newRow("Pick 4 sign") << WinnerFamily::Pick4 << "+123" << EntryError
                                     << Digits + " For example, enter 1-2-3-4 simply as 1234." << "";
        QTest::newRow("PowerBall draw") << WinnerFamily::Power << "010912243022" << "" << "" << "";
        // A PowerBall of 00 is accepted; the rows check length and characters, not number ranges.
        QTest::newRow("PowerBall 00") << WinnerFamily::Power << "454443424100" << "" << "" << "";
        QTest::newRow("PowerBall 11 digits") << WinnerFamily::Power << "01091224302" << EntryError << PowerLength
                                             << "01091224302";
        QTest::newRow("PowerBall point")
            << WinnerFamily::Power << "0109122430.2" << EntryError
            << Digits
                   + " For example, enter 01-09-12-24-30 (22) simply as 010912243022. Make sure the PowerBall is "
                     "the LAST two digits entered."
            << "";
        QTest::newRow("Pick 5 nines") << WinnerFamily::Pick5 << "9999999999" << "" << "" << "";
        // Nine of the ten digits gives the Pick 5 length message, and the text is left in the box.
        QTest::newRow("Pick 5 short")
            << WinnerFamily::Pick5 << "010912192" << EntryError
            << "You haven't entered enough digits (there must be a total of 10 which includes a \"0\" in front of "
               "single digits)."
            << "010912192";
        // Repeated numbers are accepted.
        QTest::newRow("Pick 6 pairs of 01") << WinnerFamily::Pick6 << "010101010101" << "" << "" << "";
        QTest::newRow("Pick 6 blank")
            << WinnerFamily::Pick6 << "01 912192430" << EntryError
            << Digits + " For example, enter 01-09-12-19-24-30 simply as 010912192430." << "";
    }
    void add()
    {
        QFETCH(WinnerFamily, family);
        QFETCH(QString, typed);
        QFETCH(QString, title);
        QFETCH(QString, message);
        QFETCH(QString, boxAfter);
        // With "111" stored, before is {"111"} and a valid Pick 3 entry gives {"111", "007"}.
        if (family == WinnerFamily::Pick3)
            writeFile("Pick3.vrn", "111\r\n"); // the draw goes behind the stored one
        TrackerWindow *t = openTracker(family);
        QVERIFY(t);
        const QStringList before = stored(t);
        const QString display = t->display()->toPlainText();
        QStringList boxWhileMessageUp; // what the box shows while each message is on view
        withDialog(t, [&](WinnerEntryDialog *d) {
            type(d->entryBox(), typed);
            QCOMPARE(d->entryBox()->text(), typed);
            // The hook records the box's text at the moment each message is shown; it is cleared
            // after the click so later messages do not touch the dialog.
            messages().onShow = [&](const ShownMessage &) { boxWhileMessageUp << d->entryBox()->text(); };
            QTest::mouseClick(d->addButton(), Qt::LeftButton);
            messages().onShow = {};
            QCOMPARE(d->entryBox()->text(), boxAfter);
            // Focus goes back to the box after an accepted entry and after a refused one.
            QVERIFY(boxHasFocus(d));
        });
        if (title.isEmpty()) {
            QCOMPARE(messages().shown.size(), 0);
            QCOMPARE(stored(t), before + QStringList{typed});
            // The display is compared with a listing built from the tracker's current game and the
            // expected list.
            QCOMPARE(t->display()->toPlainText(), listingOf(*t->currentGame(), before + QStringList{typed}));
        } else {
            QCOMPARE(messages().shown.size(), 1);
            const ShownMessage m = messages().shown[0];
            QCOMPARE(m.icon, MessageIcon::Exclamation);
            QCOMPARE(m.buttons, MessageButtons::Ok);
            QCOMPARE(m.title, title);
            QCOMPARE(m.text, message);
            // The refused text stays in view until the message has been read.
            QCOMPARE(boxWhileMessageUp, QStringList{typed});
            QCOMPARE(stored(t), before);
            QCOMPARE(t->display()->toPlainText(), display);
        }
    }

    void longPasteIsCut()
    {
        TrackerWindow *t = openTracker(WinnerFamily::Pick4);
        QVERIFY(t);
        // Seven digits pasted into a Pick 4 box with maxLength 4 are cut to "1234"; nothing is
        // added because Add is never clicked.
        QGuiApplication::clipboard()->setText(QStringLiteral("1234567"));
        withDialog(t, [&](WinnerEntryDialog *d) {
            d->entryBox()->paste();
            QCOMPARE(d->entryBox()->text(), QStringLiteral("1234"));
        });
        QCOMPARE(stored(t), QStringList());
    }

    void enterAddsOnce()
    {
        TrackerWindow *t = openTracker(WinnerFamily::Pick3);
        QVERIFY(t);
        withDialog(t, [&](WinnerEntryDialog *d) {
            // Return on an empty box must show exactly one message, even though both the box and
            // the default button could react to it.
            QTest::keyClick(d->entryBox(), Qt::Key_Return);
            QCOMPARE(messages().shown.size(), 1); // one "Uh-Oh", not two
            QCOMPARE(messages().shown[0].title, UhOh);
            type(d->entryBox(), "456");
            // The keypad Enter adds too, and an accepted draw empties the box.
            QTest::keyClick(d->entryBox(), Qt::Key_Enter);
            QCOMPARE(d->entryBox()->text(), QString());
            // Esc closes nothing.
            QTest::keyClick(d->entryBox(), Qt::Key_Escape);
            QVERIFY(d->isVisible());
        });
        // The valid add showed no message, so the count is still the single "Uh-Oh".
        QCOMPARE(stored(t), QStringList{"456"});
        QCOMPARE(messages().shown.size(), 1);
    }

    // One button at a time looks like the default: the focused button, else
    // Add (the one Enter clicks from the box); Enter clicks that one, once.
    void oneButtonLooksLikeTheDefault()
    {
        writeFile("Pick3.vrn", "123\r\n456\r\n");
        TrackerWindow *t = openTracker(WinnerFamily::Pick3);
        QVERIFY(t);
        withDialog(t, [&](WinnerEntryDialog *d) {
            // Collects the object names of the buttons that currently report isDefault; every
            // check expects exactly one name.
            const auto lookingDefault = [&] {
                QStringList names;
                for (QPushButton *b : d->findChildren<QPushButton *>())
                    if (b->isDefault())
                        names << b->objectName();
                return names;
            };
            d->entryBox()->setFocus();
            QTRY_VERIFY(d->entryBox()->hasFocus());
            QCOMPARE(lookingDefault(), QStringList{d->addButton()->objectName()});
            // Add is captured while it looks like the default, then again after focus has moved to
            // another button, to prove that its look changes.
            const QImage addAsDefault = d->addButton()->grab().toImage();
            QImage addPlain;
            QWidget *at = d->entryBox();
            // Tabs at most six times until Close has focus; at each step the default follows a
            // focused button, or returns to Add when the focus is not on a button.
            for (int i = 0; i < 6 && at != d->closeButton(); ++i) {
                QTest::keyClick(at, Qt::Key_Tab);
                at = d->focusWidget();
                auto *button = qobject_cast<QPushButton *>(at);
                QCOMPARE(lookingDefault(), QStringList{button ? button->objectName() : d->addButton()->objectName()});
                if (button && button != d->addButton())
                    addPlain = d->addButton()->grab().toImage();
            }
            QCOMPARE(at, static_cast<QWidget *>(d->closeButton()));
            QVERIFY(addPlain != addAsDefault);
            // Enter on the focused Remove First removes the first entry only.
            d->removeFirstButton()->setFocus();
            QTRY_VERIFY(d->removeFirstButton()->hasFocus());
            QCOMPARE(lookingDefault(), QStringList{d->removeFirstButton()->objectName()});
            // Started from {"123", "456"}; one size-1 result shows that Return clicked Remove
            // First once and the Add path did not run.
            QTest::keyClick(d->removeFirstButton(), Qt::Key_Return);
        });
        QCOMPARE(stored(t).size(), 1);
    }

    void fullListDropsTheOldest()
    {
        QByteArray file;
        QStringList draws;
        // Seventy-five draws, "000" to "074", fill the list; adding "999" drops "000" without any
        // message.
        for (int i = 0; i < 75; ++i) {
            // Width 3 with '0' fill pads the number, e.g. 7 becomes "007".
            draws << QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'));
            file += draws.last().toLatin1() + "\r\n";
        }
        writeFile("Pick3.vrn", file);
        TrackerWindow *t = openTracker(WinnerFamily::Pick3);
        QVERIFY(t);
        QCOMPARE(stored(t), draws);
        withDialog(t, [&](WinnerEntryDialog *d) {
            type(d->entryBox(), "999");
            QTest::mouseClick(d->addButton(), Qt::LeftButton);
        });
        QCOMPARE(messages().shown.size(), 0);
        QCOMPARE(stored(t), draws.mid(1) + QStringList{"999"});
        // The slot after the 75 draws stays blank, so the list never holds more than 75 draws.
        QCOMPARE(listOf(t)[75], QString());
    }

    void remove_data()
    {
        QTest::addColumn<QStringList>("draws");
        QTest::addColumn<QString>("button"); // "first" or "last"
        QTest::addColumn<QString>("typed"); // left in the box, never stored
        QTest::addColumn<bool>("tryAdd");   // Add refuses it first (too short: it stays in the box)
        QTest::addColumn<QStringList>("after");
        const QStringList abc{"111", "222", "333"};
        QTest::newRow("first of three") << abc << "first" << "" << false << QStringList{"222", "333"};
        QTest::newRow("last of three") << abc << "last" << "" << false << QStringList{"111", "222"};
        QTest::newRow("first of one") << QStringList{"111"} << "first" << "" << false << QStringList{};
        QTest::newRow("last of one") << QStringList{"111"} << "last" << "" << false << QStringList{};
        QTest::newRow("first of none") << QStringList{} << "first" << "" << false << QStringList{};
        QTest::newRow("last of none") << QStringList{} << "last" << "" << false << QStringList{};
        QTest::newRow("last with text typed") << abc << "last" << "456" << false << QStringList{"111", "222"};
        QTest::newRow("first with text typed") << abc << "first" << "456" << false << QStringList{"222", "333"};
        // Add refuses "12" with one message and leaves it in the box; Remove Last then removes the
        // newest stored draw, not the typed text.
        QTest::newRow("last with text refused") << abc << "last" << "12" << true << QStringList{"111", "222"};
    }
    void remove()
    {
        QFETCH(QStringList, draws);
        QFETCH(QString, button);
        QFETCH(QString, typed);
        QFETCH(bool, tryAdd);
        QFETCH(QStringList, after);
        QByteArray file;
        for (const QString &d : draws)
            file += d.toLatin1() + "\r\n";
        writeFile("Pick3.vrn", file);
        TrackerWindow *t = openTracker(WinnerFamily::Pick3);
        QVERIFY(t);
        // A later date shows that the display is drawn anew, also on an empty list.
        services_->clock.at = services_->clock.at.addDays(1);
        withDialog(t, [&](WinnerEntryDialog *d) {
            type(d->entryBox(), typed);
            if (tryAdd)
                QTest::mouseClick(d->addButton(), Qt::LeftButton);
            QTest::mouseClick(button == "first" ? d->removeFirstButton() : d->removeLastButton(), Qt::LeftButton);
            // Focus returns to the box after either remove button.
            QVERIFY(boxHasFocus(d));
        });
        QCOMPARE(stored(t), after);
        QCOMPARE(t->display()->toPlainText(), listingOf(pick3Game(), after));
        // Only the tryAdd row shows a message, the length error.
        QCOMPARE(messages().shown.size(), tryAdd ? 1 : 0);
    }

    void closeAsksOnlyAfterAChange_data()
    {
        QTest::addColumn<bool>("removeAgain");
        QTest::newRow("draw added") << false;
        QTest::newRow("draw added and removed") << true;
    }
    void closeAsksOnlyAfterAChange()
    {
        QFETCH(bool, removeAgain);
        writeFile("Pick4.vrn", "1234\r\n");
        TrackerWindow *t = openTracker(WinnerFamily::Pick4);
        QVERIFY(t);
        withDialog(t, [&](WinnerEntryDialog *d) {
            type(d->entryBox(), "5678");
            QTest::mouseClick(d->addButton(), Qt::LeftButton);
            if (removeAgain)
                QTest::mouseClick(d->removeLastButton(), Qt::LeftButton);
        });
        // Queues Yes for a save question. Adding and then removing leaves the list as loaded, so
        // nothing is asked and the file keeps only "1234"; otherwise the one question answered Yes
        // writes both draws.
        messages().answers = {MessageAnswer::Yes};
        TrackerFixture::returnToGame(t);
        QCOMPARE(messages().shown.size(), removeAgain ? 0 : 1);
        QCOMPARE(readFile("Pick4.vrn"), removeAgain ? QByteArray("1234\r\n") : QByteArray("1234\r\n5678\r\n"));
    }

    void titleBarCloseUnloads()
    {
        TrackerWindow *t = openTracker(WinnerFamily::Power);
        QVERIFY(t);
        withDialog(t, [&](WinnerEntryDialog *d) {
            type(d->entryBox(), "010912243022");
            // close() must report success, and the typed but not added draw is dropped.
            QVERIFY(d->close());
        });
        QCOMPARE(stored(t), QStringList());
    }

    void hints_data()
    {
        QTest::addColumn<WinnerFamily>("family");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("hint");
        // Control names are built from each family's prefix, e.g. "mskPick3Entry" or
        // "cmdPowerUndoFirst".
        const auto all = {std::pair{WinnerFamily::Pick3, "Pick3"}, std::pair{WinnerFamily::Power, "Power"},
                          std::pair{WinnerFamily::Pick6, "Pick6"}};
        for (const auto &[family, p] : all) {
            auto row = [&](const QString &control, const QString &hint) {
                QTest::addRow("%s %s", p, qPrintable(control)) << family << control << hint;
            };
            const QString prefix = QString::fromLatin1(p);
            row("msk" + prefix + "Entry", "Enter only numbers; no spaces or other separators allowed");
            row("cmd" + prefix + "StatEntryOK",
                "Click this to add the numbers to the Tracker display or just press the enter key");
            row("cmd" + prefix + "UndoFirst", "This removes the first (oldest) entry with each click. If it wasn't "
                                              "saved prior to this it will be DELETED");
            row("cmd" + prefix + "StatEntryUndo", "This removes the last (newest) entry with each click. If it "
                                                  "wasn't saved prior to this it will be DELETED");
            row("cmd" + prefix + "StatEntryCancel", "This cancels the operation and closes the panel");
            // Only the families that show the note have "SSPanel1"; its hint is expected to be
            // empty.
            if (family != WinnerFamily::Pick3)
                row("SSPanel1", "");
        }
    }
    void hints()
    {
        QFETCH(WinnerFamily, family);
        QFETCH(QString, control);
        QFETCH(QString, hint);
        TrackerWindow *t = openTracker(family);
        QVERIFY(t);
        withDialog(t, [&](WinnerEntryDialog *d) {
            // The status is preset before each move, so the compared text proves that the move
            // itself wrote it.
            setStatusText(QStringLiteral("a hint"));
            QWidget *w = d->findChild<QWidget *>(control);
            QVERIFY(w);
            TrackerFixture::moveOver(w);
            QCOMPARE(statusText(), hint);
            setStatusText(QStringLiteral("a hint"));
            // A point near the top-right corner of the dialog is expected to clear the status.
            TrackerFixture::moveOver(d, QPoint(d->width() - 2, 2));
            QCOMPARE(statusText(), QString());
            // Ends over Close, whose hint is then checked after the dialog has closed.
            TrackerFixture::moveOver(d->closeButton());
        });
        // Close writes nothing: its hint stays.
        QCOMPARE(statusText(), QStringLiteral("This cancels the operation and closes the panel"));
    }
};

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestWinnerEntryDialogs)
#include "tst_winnerentrydialogs.moc"
