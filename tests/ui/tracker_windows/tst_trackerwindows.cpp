// The five tracker windows through the real windows: opened from their
// generators, over history files in a temporary folder, with the message boxes
// recorded.

#include "TrackerFixture.h"

#include "platform/Placement.h"
#include "tracker_windows/TextFit.h"

#include <QAccessible>
#include <QClipboard>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTextBlock>

// Registering both enums lets QTest::addColumn and QFETCH carry WinnerFamily and MessageAnswer as
// data columns, so the tables below can hold them directly.
Q_DECLARE_METATYPE(WinnerFamily)
Q_DECLARE_METATYPE(MessageAnswer)

namespace {

// The exact text of the save question asked when a tracker with unsaved draws is closed; several
// tests compare the shown message against it character for character.
const QString Question = QStringLiteral("There have been changes made. Do you want to save them?");
// The text expected when the history file on disk no longer matches what the tracker last read or
// saved; a Save shows exactly this, while a close shows it with ChangedAtClose appended.
const QString ChangedQuestion = QStringLiteral(
    "The history file \"Pick3.vrn\" has been changed by another program, or another copy of "
    "Varnel 96, since the Tracker last read or saved it. Saving now replaces it with the "
    "Tracker's draws, and the changes made to it are lost. Do you want to save anyway?");
// What the question adds when a close asked for the save.
const QString ChangedAtClose =
    QStringLiteral("\n\nNo keeps the file as it is, and the Tracker stays open with the new draws.");

} // namespace

// Each slot opens a tracker through the fixture, queues the answers the recorded message boxes
// will give in messages().answers, acts on the window, then checks messages().shown, the files in
// the temporary folder and which windows the registry still holds.
class TestTrackerWindows : public TrackerFixture
{
    Q_OBJECT

    // Answers the Clear All question.
    void clearAll(TrackerWindow *t, MessageAnswer answer)
    {
        // The answer is queued before the click because the Clear All question comes up while the
        // click is being handled, and it takes its answer from this list.
        messages().answers = {answer};
        QTest::mouseClick(t->clearAllButton(), Qt::LeftButton);
    }

private slots:
    // Each row gives a family, the game code that picks its variant (0 where the family has none),
    // the caption expected and the draws written to the file; for example, Pick 5 with code 22 is
    // captioned "Pick 5/37 Tracker" and code 17 is captioned "Pick 5/26 Tracker".
    void opensWithTheFile_data()
    {
        QTest::addColumn<WinnerFamily>("family");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("Pick 3") << WinnerFamily::Pick3 << 0 << "Pick 3 Tracker" << QStringList{"123", "000", "907"};
        QTest::newRow("Pick 4") << WinnerFamily::Pick4 << 0 << "Pick 4 Tracker" << QStringList{"1234", "0009"};
        QTest::newRow("PowerBall") << WinnerFamily::Power << 0 << "PowerBall Tracker"
                                   << QStringList{"010912243022", "454443424140"};
        QTest::newRow("Pick 5/37") << WinnerFamily::Pick5 << 22 << "Pick 5/37 Tracker"
                                   << QStringList{"0109121924", "0203040506"};
        QTest::newRow("Pick 5/26") << WinnerFamily::Pick5 << 17 << "Pick 5/26 Tracker" << QStringList{"2122232425"};
        QTest::newRow("Pick 6/49") << WinnerFamily::Pick6 << 13 << "Pick 6/49 Tracker"
                                   << QStringList{"010912192430", "434445464748"};
        QTest::newRow("Pick 6/25") << WinnerFamily::Pick6 << 1 << "Pick 6/25 Tracker" << QStringList{"010203040506"};
    }
    void opensWithTheFile()
    {
        QFETCH(WinnerFamily, family);
        QFETCH(int, code);
        QFETCH(QString, caption);
        QFETCH(QStringList, entries);

        ProgramState &state = ProgramState::instance();
        // The variant codes are set only for their own family, so currentWinnerGame resolves the
        // variant under test; for every other family both stay 0.
        state.Pick5Game = int16_t(family == WinnerFamily::Pick5 ? code : 0);
        state.Pick6Game = int16_t(family == WinnerFamily::Pick6 ? code : 0);
        const WinnerGame *game = currentWinnerGame(state, family);
        QVERIFY(game);
        // The file holds one CRLF-ended line per draw, so {"123", "000", "907"} is written as
        // "123\r\n000\r\n907\r\n".
        writeFile(game->fileName, entries.join("\r\n").toLatin1() + "\r\n");
        // A list left over from an earlier opening is dropped.
        state.WinnerLists[size_t(game->winnerList)] = WinnerList{};
        (*state.WinnerLists[size_t(game->winnerList)])[10] = QStringLiteral("999");
        // A hint is left in the status line so the check on it below can show that opening the
        // tracker clears it.
        setStatusText(QStringLiteral("a hint"));

        TrackerWindow *t = openTracker(family, code);
        QVERIFY(t);
        const TrackerFamily &s = trackerFamily(family);
        QCOMPARE(t->objectName(), s.windowName);
        QCOMPARE(t->windowTitle(), caption);
        QCOMPARE(main->windowTitle(), QStringLiteral("Varnel 96 (Statistic-Tracker)"));
        // While the tracker is open, its generator window is unloaded rather than hidden, so the
        // registry cannot find it.
        QVERIFY(!registry().find(s.generatorName));
        QCOMPARE(statusText(), QString());

        QCOMPARE(t->display()->toPlainText(), listingOf(*game, entries));
        QCOMPARE(t->modifiedPanel()->text(), modifiedText(game->fileName));
        // The saved text is the baseline the close compares the display with; right after opening
        // it equals the display, so a close asks nothing.
        QCOMPARE(savedTextOf(state, family), t->display()->toPlainText());

        // An MDI child without a control box, fixed border, centred on the main window.
        QMdiSubWindow *sub = WindowRegistry::subWindowOf(t);
        QVERIFY(sub);
        // Without a close button, the only way back to the generator is the Return to Game button.
        QVERIFY(!(sub->windowFlags() & Qt::WindowCloseButtonHint));
        // Equal minimum and maximum sizes are what make the border fixed: the sub-window cannot be
        // resized.
        QCOMPARE(sub->minimumSize(), sub->maximumSize());
        // The form's width and height are given in twips and converted to pixels before they are
        // compared with the window's size.
        QCOMPARE(t->size(), twipsToPixels(s.width, s.height));
        // The expected position comes from the same placement function with the main window's
        // frame size, an empty size and 0 for its remaining arguments.
        QCOMPARE(sub->pos(), placementPosition(Placement::CentredOnMain, sub->frameGeometry().size(),
                                               main->frameGeometry().size(), QSize(), 0));
        QVERIFY(t->display()->isReadOnly());
        QCOMPARE(t->compileButton()->objectName(), s.compileName);
        QCOMPARE(t->compileButton()->text(), QStringLiteral("Compile Stats"));
        QCOMPARE(t->findButton()->text(), QStringLiteral("Find/Highlight"));
        QCOMPARE(t->returnButton()->text(), QStringLiteral("Return to Game"));
        // No Add/Remove dialog is made, hidden, to read an empty box.
        QVERIFY(!registry().find(s.entryName));

        // Nothing changed: back to the generator without a question.
        TrackerFixture::returnToGame(t);
        QCOMPARE(messages().shown.size(), 0);
        QVERIFY(!TrackerWindow::find(family));
        QVERIFY(registry().find(s.generatorName));
        QCOMPARE(main->windowTitle(), QStringLiteral("Varnel 96 (Number Generator)"));
        // Returning to the generator drops the saved baseline.
        QCOMPARE(savedTextOf(state, family), QString());
        // The file is byte for byte what was written, so a return without changes writes nothing.
        QCOMPARE(readFile(game->fileName), entries.join("\r\n").toLatin1() + "\r\n");
    }

    // The listing lines its columns up by runs of blanks, whatever digits
    // stand in them: no two digits are kerned closer, so a row holding
    // "02-11-13-15-29-52" starts its next column where the rows around it do.
    void listingColumnsLineUp_data()
    {
        // The fields column is the number of two-digit numbers in one draw: 5 for Pick 5/37, and 6
        // for both Pick 6/49 and PowerBall.
        QTest::addColumn<WinnerFamily>("family");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("fields");
        QTest::newRow("Pick 5/37") << WinnerFamily::Pick5 << 22 << 5;
        QTest::newRow("Pick 6/49") << WinnerFamily::Pick6 << 13 << 6;
        QTest::newRow("PowerBall") << WinnerFamily::Power << 0 << 6;
    }
    void listingColumnsLineUp()
    {
        QFETCH(WinnerFamily, family);
        QFETCH(int, code);
        QFETCH(int, fields);
        // 30 draws: two columns in every row, the first one's digits differing
        // from row to row ("11", "7", "1" pairs among them).
        QStringList entries{QStringLiteral("021113152952").left(2 * fields)};
        for (int i = 1; i < 30; ++i) {
            QString entry;
            for (int k = 0; k < fields; ++k)
                entry += QString::number((i * 7 + k * 11) % 36 + 1).rightJustified(2, u'0');
            entries << entry;
        }
        ProgramState &state = ProgramState::instance();
        state.Pick5Game = int16_t(family == WinnerFamily::Pick5 ? code : 0);
        state.Pick6Game = int16_t(family == WinnerFamily::Pick6 ? code : 0);
        const WinnerGame *game = currentWinnerGame(state, family);
        QVERIFY(game);
        writeFile(game->fileName, entries.join("\r\n").toLatin1() + "\r\n");
        TrackerWindow *t = openTracker(family, code);
        QVERIFY(t);
        QTextEdit *display = t->display();
        // Kerning must be off in the listing's font; otherwise pairs such as "11" or "71" could be
        // drawn closer and shift the columns that follow.
        QVERIFY(!display->font().kerning());

        // Where each column of a row starts on screen, against the first row.
        QList<int> first;
        int rows = 0;
        // Rows are walked upward from the last block for 15 rows, so every row measured is a draw
        // row in the lower part of the listing.
        for (QTextBlock block = display->document()->lastBlock(); rows < 15; block = block.previous(), ++rows) {
            const QString text = block.text();
            QList<int> starts;
            for (qsizetype i = 0; i < text.size(); ++i) {
                // Only the first character of a run that follows blanks counts as a column start
                // (a character at position 0 also counts), except an opening parenthesis, which is
                // skipped.
                if (text[i] == u' ' || (i > 0 && text[i - 1] != u' ') || (i > 0 && text[i] == u'('))
                    continue;
                QTextCursor at(block);
                at.setPosition(block.position() + int(i));
                // The cursor rectangle's x is the on-screen pixel where that character is drawn,
                // which is what must match from row to row.
                starts << display->cursorRect(at).x();
            }
            // Each draw row must show exactly two column starts, matching the two columns per row
            // that 30 draws give.
            QCOMPARE(starts.size(), 2);
            if (first.isEmpty())
                first = starts;
            // Every row is held to the bottom row's starts, so any digit pair drawn at a different
            // width shows up as a pixel mismatch.
            QCOMPARE(starts, first);
        }
        TrackerFixture::returnToGame(t);
    }

    // The wide listings take the largest size, in quarter points from 8.5
    // down, at which a full list of 75 draws shows without a scroll bar: the
    // size a search over every size, measuring every line, finds. A second
    // opening takes the same. Every game.
    void listingSizeFitsAFullList_data()
    {
        QTest::addColumn<WinnerFamily>("family");
        QTest::addColumn<int>("code");
        // One data row per game in winnerGames(), named by the game's label, so every variant of
        // every family is covered.
        for (const WinnerGame &game : winnerGames())
            QTest::newRow(qPrintable(game.label)) << game.family << game.code;
    }
    void listingSizeFitsAFullList()
    {
        QFETCH(WinnerFamily, family);
        QFETCH(int, code);
        ProgramState &state = ProgramState::instance();
        state.Pick5Game = int16_t(family == WinnerFamily::Pick5 ? code : 0);
        state.Pick6Game = int16_t(family == WinnerFamily::Pick6 ? code : 0);
        const WinnerGame *game = currentWinnerGame(state, family);
        QVERIFY(game);
        QByteArray file;
        for (int i = 0; i < 75; ++i)
            file += QByteArray(game->layout->entryLength, '0' + char(i % 10)) + "\r\n";
        writeFile(game->fileName, file);

        TrackerWindow *t = openTracker(family, code);
        QVERIFY(t);
        QTextEdit *display = t->display();
        const qreal points = display->font().pointSizeF();
        // The chosen size must lie in the range the search covers, 6 to 8.5 points; if it does
        // not, the failure message prints the size.
        QVERIFY2(points >= 6.0 && points <= 8.5, qPrintable(QString::number(points)));
        const QStringList lines = fullListing(*game);
        // The usable area excludes the frame on both sides, the document margin on both sides and
        // 2 more pixels, and is measured the same way in both directions.
        const qreal margins = 2 * display->frameWidth() + 2 * display->document()->documentMargin() + 2;
        // This is the reference result: the largest step at which listingFits says the whole full
        // listing fits the display's inner width and height at listingFont's size for that step.
        const int searched = largestFitting(0, ListingSizes::Steps, [&](int step) {
            return listingFits(lines, lines.size(), listingFont(ListingSizes::points(step)), display->width() - margins,
                               display->height() - margins);
        });
        // The size the window picked must equal the size for the step the search found, which ties
        // the window's choice to the measured fit.
        QCOMPARE(points, ListingSizes::points(searched));
        // Beyond the measured fit, the real widget is checked: its scroll bars must not come up
        // while the layout settles, and both maximums are then checked to be 0 directly.
        QVERIFY(!happens([display] {
            return display->horizontalScrollBar()->maximum() > 0 || display->verticalScrollBar()->maximum() > 0;
        }));
        QCOMPARE(display->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(display->verticalScrollBar()->maximum(), 0);
        // At 8.5 points there is no larger size to try, since that is the top of the range.
        if (points < 8.5) {
            // A quarter point larger and the listing no longer fits.
            const QFont fitted = display->font();
            QFont larger = fitted;
            larger.setPointSizeF(points + 0.25);
            display->setFont(larger);
            // The scroll bars are re-evaluated after the font change is laid out, so the check
            // waits for them instead of reading them at once.
            QTRY_VERIFY(display->horizontalScrollBar()->maximum() > 0 || display->verticalScrollBar()->maximum() > 0);
            // The fitted font is put back before the window is closed.
            display->setFont(fitted);
        }
        TrackerFixture::returnToGame(t);

        // A second opening must land on the same size as the first.
        t = openTracker(family, code);
        QVERIFY(t);
        QCOMPARE(t->display()->font().pointSizeF(), points);
        TrackerFixture::returnToGame(t);
    }

    void missingFileIsCreated()
    {
        // No Pick4.vrn is written beforehand, so the opening has to create the file; it comes out
        // empty and is reported with no message.
        TrackerWindow *t = openTracker(WinnerFamily::Pick4);
        QVERIFY(t);
        QCOMPARE(readFile("Pick4.vrn"), QByteArray());
        QCOMPARE(t->display()->toPlainText(), listingOf(pick4Game(), {}));
        QVERIFY(!t->modifiedPanel()->text().isEmpty());
        QCOMPARE(t->modifiedPanel()->text(), modifiedText("Pick4.vrn"));
        QCOMPARE(messages().shown.size(), 0);
        // A hint is set so that the return can be shown to clear the status line.
        setStatusText(QStringLiteral("a hint"));
        TrackerFixture::returnToGame(t);
        QCOMPARE(messages().shown.size(), 0);
        QCOMPARE(statusText(), QString());
    }

    void unreadableFileOpensEmpty()
    {
        // A folder named like the history file makes the file unreadable, while the opening still
        // goes on with an empty listing.
        QVERIFY(QDir(folder->path()).mkdir("Pick3.vrn"));
        TrackerWindow *t = openTracker(WinnerFamily::Pick3);
        QVERIFY(t);
        QCOMPARE(messages().shown.size(), 1);
        QCOMPARE(messages().shown[0].icon, MessageIcon::Exclamation);
        QVERIFY(messages().shown[0].text.contains("\"Pick3.vrn\""));
        QCOMPARE(t->display()->toPlainText(), listingOf(pick3Game(), {}));
        QVERIFY(!t->modifiedPanel()->text().isEmpty());
        TrackerFixture::returnToGame(t);
        // The count is still 1: the close asks nothing more, because the empty listing is also the
        // saved baseline.
        QCOMPARE(messages().shown.size(), 1);
    }

    void failedSaveIsReported()
    {
        writeFile("Power.vrn", "010912243022\r\n");
        TrackerWindow *t = openTracker(WinnerFamily::Power);
        QVERIFY(t);
        const QString panel = t->modifiedPanel()->text();
        // After Clear All is answered Yes, the display differs from the saved baseline, so there
        // is something to save.
        clearAll(t, MessageAnswer::Yes);
        // The file gives way to a folder of its name: the save cannot write it.
        QVERIFY(QFile::remove(path("Power.vrn")));
        QVERIFY(QDir(folder->path()).mkdir("Power.vrn"));
        messages().clear();
        QTest::mouseClick(t->saveButton(), Qt::LeftButton);
        QCOMPARE(messages().shown.size(), 1);
        const ShownMessage m = messages().shown[0];
        QCOMPARE(m.icon, MessageIcon::Exclamation);
        QCOMPARE(m.title, QStringLiteral("Save Failed"));
        QVERIFY(m.text.contains("\"Power.vrn\""));
        // A failed save leaves the modified panel as it was, since no new write time exists to
        // show.
        QCOMPARE(t->modifiedPanel()->text(), panel);
        // The baseline is not moved to the display, so the draws still count as unsaved and the
        // close below asks.
        QVERIFY(savedTextOf(ProgramState::instance(), WinnerFamily::Power) != t->display()->toPlainText());

        // The close still asks (its Yes failing stops it: tst_trackerclose);
        // only its No lets the draws go.
        messages().clear();
        messages().answers = {MessageAnswer::No};
        TrackerFixture::returnToGame(t);
        QCOMPARE(messages().shown.size(), 1);
        QCOMPARE(messages().shown[0].text, Question);
        // After No, the PowerBall generator window is back in the registry.
        QVERIFY(registry().find(WindowNames::Power));
    }

    void longFileIsReportedAndKept()
    {
        // 76 draws: the Tracker would keep 75 and drop the newest at the next save.
        QByteArray bytes;
        // The entries "100" to "175" are 76 valid Pick 3 draws, one more than the 75 the tracker
        // keeps.
        for (int i = 0; i < 76; ++i)
            bytes += QByteArray::number(100 + i) + "\r\n";
        writeFile("Pick3.vrn", bytes);
        TrackerWindow *t = openTracker(WinnerFamily::Pick3);
        QVERIFY(t);
        QCOMPARE(messages().shown.size(), 1);
        QCOMPARE(messages().shown[0].title, QStringLiteral("Load Failed"));
        QCOMPARE(messages().shown[0].text,
                 QStringLiteral("The history file \"Pick3.vrn\" could not be read; the Tracker shows no draws "
                                "from it.\n\nIt holds more than 75 entries, and the Tracker keeps at most 75: "
                                "the entries after the 75th would be lost."));
        // The refused file is shown as an empty listing instead of being cut to 75 entries.
        QCOMPARE(t->display()->toPlainText(), listingOf(pick3Game(), {}));
        messages().clear();
        // A save after a refused load reports Save Failed and leaves all 76 lines in the file
        // untouched.
        QTest::mouseClick(t->saveButton(), Qt::LeftButton);
        QCOMPARE(messages().shown.size(), 1);
        QCOMPARE(messages().shown[0].title, QStringLiteral("Save Failed"));
        QCOMPARE(readFile("Pick3.vrn"), bytes);
    }

    void fileChangedElsewhereAsksBeforeItIsReplaced_data()
    {
        // byClose picks whether the replacement is reached through Return to Game or through the
        // Save button; answer is given to the changed-file question.
        QTest::addColumn<bool>("byClose");
        QTest::addColumn<MessageAnswer>("answer");
        QTest::newRow("Save, No") << false << MessageAnswer::No;
        QTest::newRow("Save, Yes") << false << MessageAnswer::Yes;
        QTest::newRow("close, No") << true << MessageAnswer::No;
        QTest::newRow("close, Yes") << true << MessageAnswer::Yes;
    }

    void fileChangedElsewhereAsksBeforeItIsReplaced()
    {
        QFETCH(bool, byClose);
        QFETCH(MessageAnswer, answer);
        writeFile("Pick3.vrn", "111\r\n");
        TrackerWindow *t = openTracker(WinnerFamily::Pick3);
        QVERIFY(t);
        const QString panel = t->modifiedPanel()->text();
        clearAll(t, MessageAnswer::Yes);
        // Meanwhile another program (or a second copy of this one) adds a draw.
        writeFile("Pick3.vrn", "111\r\n222\r\n");

        messages().clear();
        if (byClose) {
            // On a close, Yes answers the save question first, which leads to the changed-file
            // question that takes the row's answer.
            messages().answers = {MessageAnswer::Yes, answer};
            // The QPointer turns null once the tracker window is deleted, so it shows whether the
            // close went through.
            QPointer<TrackerWindow> open = t;
            QTest::mouseClick(t->returnButton(), Qt::LeftButton);
            // Yes replaces the file and the close goes on; No keeps the tracker open.
            QTRY_COMPARE(open.isNull(), answer == MessageAnswer::Yes);
            QCOMPARE(messages().shown.size(), 2);
            // The save question is taken off the front, so shown[0] below is the changed-file
            // question in both branches.
            QCOMPARE(messages().shown.takeFirst().text, Question);
        } else {
            messages().answers = {answer};
            QTest::mouseClick(t->saveButton(), Qt::LeftButton);
            QCOMPARE(messages().shown.size(), 1);
        }
        const ShownMessage m = messages().shown[0];
        QCOMPARE(m.icon, MessageIcon::Exclamation);
        QCOMPARE(m.title, QStringLiteral("Just Checking"));
        // A close appends ChangedAtClose to the question, because a No there keeps the tracker
        // open instead of ending it.
        QCOMPARE(m.text, byClose ? ChangedQuestion + ChangedAtClose : ChangedQuestion);
        QCOMPARE(m.buttons, MessageButtons::YesNo);
        // No is the default button, so simply dismissing the question never overwrites the other
        // program's draws.
        QCOMPARE(m.defaultButton, MessageAnswer::No);
        // Yes writes the cleared list, which leaves an empty file; No leaves the two draws the
        // other program wrote.
        QCOMPARE(readFile("Pick3.vrn"), answer == MessageAnswer::Yes ? QByteArray() : QByteArray("111\r\n222\r\n"));
        if (byClose && answer == MessageAnswer::Yes) {
            QVERIFY(!TrackerWindow::find(WinnerFamily::Pick3));
            return;
        }
        if (byClose) {
            // Still open with its draws; No to saving lets them go.
            QCOMPARE(TrackerWindow::find(WinnerFamily::Pick3), t);
            messages().clear();
            messages().answers = {MessageAnswer::No};
            TrackerFixture::returnToGame(t);
            QCOMPARE(messages().shown.size(), 1);
            QCOMPARE(readFile("Pick3.vrn"), QByteArray("111\r\n222\r\n"));
            return;
        }
        // No: still unsaved, the panel as it was; closing asks again.
        QCOMPARE(t->modifiedPanel()->text(), answer == MessageAnswer::No ? panel : modifiedText("Pick3.vrn"));
        // Only a Yes moves the saved baseline to the display; after a No the draws stay unsaved.
        QCOMPARE(savedTextOf(ProgramState::instance(), WinnerFamily::Pick3) == t->display()->toPlainText(),
                 answer == MessageAnswer::Yes);
        messages().clear();
        messages().answers = {MessageAnswer::No};
        TrackerFixture::returnToGame(t);
        // The close asks once after No, since draws are still unsaved, and asks nothing after Yes.
        QCOMPARE(messages().shown.size(), answer == MessageAnswer::No ? 1 : 0);
    }

    void clearAllAsksFirst()
    {
        writeFile("Pick3.vrn", "123\r\n456\r\n");
        TrackerWindow *t = openTracker(WinnerFamily::Pick3);
        QVERIFY(t);
        const QString before = t->display()->toPlainText();
        const QString panel = t->modifiedPanel()->text();

        // Answering No leaves the listing exactly as it was.
        clearAll(t, MessageAnswer::No);
        QCOMPARE(messages().shown.size(), 1);
        const ShownMessage m = messages().shown[0];
        QCOMPARE(m.icon, MessageIcon::Exclamation);
        QCOMPARE(m.title, QStringLiteral("Just Checking"));
        QCOMPARE(m.text, QStringLiteral("This will delete all the UNSAVED entries. Do you want to continue?"));
        QCOMPARE(m.buttons, MessageButtons::YesNo);
        // No is the default here too, so a dismissed question clears nothing.
        QCOMPARE(m.defaultButton, MessageAnswer::No);
        QCOMPARE(t->display()->toPlainText(), before);

        clearAll(t, MessageAnswer::Yes);
        QCOMPARE(t->display()->toPlainText(), listingOf(pick3Game(), {}));
        // Clearing writes nothing, so both the panel's time and the file stay as they were.
        QCOMPARE(t->modifiedPanel()->text(), panel);
        QCOMPARE(readFile("Pick3.vrn"), QByteArray("123\r\n456\r\n"));

        // Restore brings the saved draws back; the close then asks nothing.
        messages().clear();
        QTest::mouseClick(t->restoreButton(), Qt::LeftButton);
        // Restore reloads the saved draws, so the display matches the baseline again and the close
        // has nothing to ask.
        QCOMPARE(t->display()->toPlainText(), before);
        QCOMPARE(t->modifiedPanel()->text(), panel);
        TrackerFixture::returnToGame(t);
        QCOMPARE(messages().shown.size(), 0);
    }

    void closeQuestion_data()
    {
        QTest::addColumn<MessageAnswer>("answer");
        QTest::addColumn<QByteArray>("file");
        // Yes saves the cleared list, which leaves an empty file; No leaves the file's two draws
        // in place.
        QTest::newRow("Yes saves") << MessageAnswer::Yes << QByteArray();
        QTest::newRow("No writes nothing") << MessageAnswer::No << QByteArray("0109121924\r\n2122232425\r\n");
    }
    void closeQuestion()
    {
        QFETCH(MessageAnswer, answer);
        QFETCH(QByteArray, file);
        writeFile("Pick539.vrn", "0109121924\r\n2122232425\r\n");
        // Code 24 selects the variant stored in Pick539.vrn, whose generator is captioned "5/39
        // Number Generator".
        TrackerWindow *t = openTracker(WinnerFamily::Pick5, 24);
        QVERIFY(t);
        clearAll(t, MessageAnswer::Yes);
        messages().clear();
        messages().answers = {answer};
        TrackerFixture::returnToGame(t);
        QCOMPARE(messages().shown.size(), 1);
        const ShownMessage m = messages().shown[0];
        // Unlike the Just Checking questions above, the close question uses the Question icon and
        // has Yes as its default.
        QCOMPARE(m.icon, MessageIcon::Question);
        QCOMPARE(m.title, QStringLiteral("Just Checking"));
        QCOMPARE(m.text, Question);
        QCOMPARE(m.defaultButton, MessageAnswer::Yes);
        QCOMPARE(readFile("Pick539.vrn"), file);
        // The baseline is dropped on the close whichever answer is given.
        QCOMPARE(savedTextOf(ProgramState::instance(), WinnerFamily::Pick5), QString());
        QWidget *generator = registry().find(WindowNames::Pick5);
        QVERIFY(generator);
        QCOMPARE(generator->windowTitle(), QStringLiteral("5/39 Number Generator"));
    }

    void saveThenCloseAsksNothing()
    {
        writeFile("Pick625.vrn", "010203040506\r\n");
        // Code 1 is the Pick 6 variant stored in Pick625.vrn.
        TrackerWindow *t = openTracker(WinnerFamily::Pick6, 1);
        QVERIFY(t);
        clearAll(t, MessageAnswer::Yes);
        QTest::mouseClick(t->saveButton(), Qt::LeftButton);
        QCOMPARE(readFile("Pick625.vrn"), QByteArray());
        // A successful save refreshes the panel with the file's new time and makes the display the
        // baseline, so the close below asks nothing.
        QCOMPARE(t->modifiedPanel()->text(), modifiedText("Pick625.vrn"));
        messages().clear();
        TrackerFixture::returnToGame(t);
        QCOMPARE(messages().shown.size(), 0);
    }

    void redrawNextDayAsks()
    {
        // A tracker left open past midnight: the listing's date makes the text differ.
        TrackerWindow *t = openTracker(WinnerFamily::Pick3);
        QVERIFY(t);
        // The fixture's clock moves a day ahead, so a listing redrawn now carries a different date
        // than the baseline saved at opening.
        services_->clock.at = services_->clock.at.addDays(1);
        clearAll(t, MessageAnswer::Yes);
        messages().answers = {MessageAnswer::No};
        TrackerFixture::returnToGame(t);
        // The first message is the Clear All question; the second is the close question, asked
        // because the redrawn text no longer matches the baseline.
        QCOMPARE(messages().shown.size(), 2);
        QCOMPARE(messages().shown[1].text, Question);
    }

    void closeUnloadsTheStatsAndFindWindows()
    {
        const TrackerFamily &s = trackerFamily(WinnerFamily::Power);
        // Asked for by name alone, a tracker's window is made only for its open tracker.
        for (const QString &name : {s.entryName, s.statsName, s.highName})
            QVERIFY2(!registry().window(name), qPrintable(name));
        TrackerWindow *t = openTracker(WinnerFamily::Power);
        QVERIFY(t);
        for (const QString &name : {s.statsName, s.highName})
            QVERIFY(registry().show(name));
        QCOMPARE(t->compileButton()->text(), QStringLiteral("Refresh Stats")); // the tracker's session
        TrackerFixture::returnToGame(t);
        // Neither window outlives the tracker: both are gone once it returns to the generator.
        QVERIFY(!registry().find(s.statsName));
        QVERIFY(!registry().find(s.highName));
        QVERIFY(registry().find(s.generatorName));
        QCOMPARE(main->windowTitle(), QStringLiteral("Varnel 96 (Number Generator)"));
        QCOMPARE(statusText(), QString());
    }

    void rightButtonCopies()
    {
        writeFile("Pick4.vrn", "1234\r\n");
        TrackerWindow *t = openTracker(WinnerFamily::Pick4);
        QVERIFY(t);
        QClipboard *clipboard = QGuiApplication::clipboard();
        clipboard->setText(QStringLiteral("old"));
        QWidget *viewport = t->display()->viewport();
        // Left and middle clicks neither copy nor show a message; the clipboard keeps its "old"
        // marker.
        QTest::mouseClick(viewport, Qt::LeftButton);
        QTest::mouseClick(viewport, Qt::MiddleButton);
        QCOMPARE(messages().shown.size(), 0);
        QCOMPARE(clipboard->text(), QStringLiteral("old"));

        // A right click copies even with Shift held, and it copies the whole listing rather than a
        // selection.
        QTest::mouseClick(viewport, Qt::RightButton, Qt::ShiftModifier, QPoint(30, 30));
        QCOMPARE(clipboard->text(), t->display()->toPlainText());
        QCOMPARE(messages().shown.size(), 1);
        const ShownMessage m = messages().shown[0];
        QCOMPARE(m.icon, MessageIcon::Information);
        QCOMPARE(m.title, QStringLiteral("Copy Made"));
        QCOMPARE(m.text, QStringLiteral(" A copy of the Tracker's contents was placed on the clipboard."));
        QCOMPARE(m.buttons, MessageButtons::Ok);
    }

    // The keys that stand for the right button copy the focused listing, once
    // a press (the Menu key's context-menu request that follows copies
    // nothing more); Ctrl+C stays the calculator's; other chords do nothing.
    void keysCopyTheListing_data()
    {
        // Keys and modifiers are stored as plain ints and turned back into Qt::Key and
        // Qt::KeyboardModifiers when the key is sent; started lists the programs the launcher is
        // expected to have been asked to run.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("copies");
        QTest::addColumn<QStringList>("started");
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier) << true << QStringList();
        QTest::newRow("Menu") << int(Qt::Key_Menu) << int(Qt::NoModifier) << true << QStringList();
        // Ctrl+C copies nothing here; the launcher is expected to have started calc.exe instead.
        QTest::newRow("Ctrl+C") << int(Qt::Key_C) << int(Qt::ControlModifier) << false << QStringList{"calc.exe"};
        QTest::newRow("F10") << int(Qt::Key_F10) << int(Qt::NoModifier) << false << QStringList();
        QTest::newRow("Ctrl+Shift+F10") << int(Qt::Key_F10) << int(Qt::ControlModifier | Qt::ShiftModifier) << false
                                        << QStringList();
    }
    void keysCopyTheListing()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, copies);
        QFETCH(QStringList, started);
        writeFile("Pick4.vrn", "1234\r\n5678\r\n");
        registry().show(WindowNames::OpeningChoices); // its load makes the menu items usable
        TrackerWindow *t = openTracker(WinnerFamily::Pick4);
        QVERIFY(t);
        // The launcher's record is cleared after the opening and set to report success, so only
        // starts caused by the key are compared.
        services_->launcher.started.clear();
        services_->launcher.succeed = true;
        QTextEdit *display = t->display();
        display->setFocus();
        // Focus can arrive after setFocus returns, so the check waits for it before the key is
        // sent.
        QTRY_VERIFY(display->hasFocus());
        QClipboard *clipboard = QGuiApplication::clipboard();
        clipboard->setText(QStringLiteral("old"));

        QTest::keyClick(display, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        if (key == Qt::Key_Menu) { // as the desktop follows the Menu key
            // The follow-up request is sent by hand as a keyboard context-menu event; the message
            // count of 1 below shows that it does not copy a second time.
            QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(5, 5), display->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(display, &request);
        }
        QCOMPARE(clipboard->text(), copies ? display->toPlainText() : QStringLiteral("old"));
        QCOMPARE(messages().shown.size(), copies ? 1 : 0);
        if (copies) {
            QCOMPARE(messages().shown[0].icon, MessageIcon::Information);
            QCOMPARE(messages().shown[0].title, QStringLiteral("Copy Made"));
            QCOMPARE(messages().shown[0].text, QStringLiteral(" A copy of the Tracker's contents was placed on the clipboard."));
        }
        QCOMPARE(services_->launcher.started, started);
    }

    // The focused listing shows a focus frame from the first moment, before
    // any key; it goes when the focus leaves.
    void focusedListingShowsAFrame()
    {
        writeFile("Pick3.vrn", "123\r\n");
        TrackerWindow *t = openTracker(WinnerFamily::Pick3);
        QVERIFY(t);
        QTextEdit *display = t->display();
        // Focus is moved to the Compile button first, so the unfocused image is taken without the
        // frame.
        t->compileButton()->setFocus();
        QTRY_VERIFY(!display->hasFocus());
        const QImage unfocused = display->grab().toImage();
        display->setFocus(Qt::OtherFocusReason); // no key yet
        QTRY_VERIFY(display->hasFocus());
        const QImage focused = display->grab().toImage();
        // The frame: the highlight colour along the text area's left edge.
        const QColor highlight = display->palette().color(QPalette::Active, QPalette::Highlight);
        // The sample point is one pixel inside the viewport's left edge at half its height, where
        // the frame is drawn.
        const QPoint edge = display->viewport()->geometry().topLeft() + QPoint(1, display->viewport()->height() / 2);
        QCOMPARE(focused.pixelColor(edge), highlight);
        QVERIFY(unfocused.pixelColor(edge) != highlight);
        // The frame is no part of the listing for a screen reader: drawn in
        // the listing's own paint, it is no widget of its own, and the
        // listing keeps its role and name.
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(display);
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::EditableText);
        QCOMPARE(face->text(QAccessible::Name), t->windowTitle());
        // The focused listing has no more child widgets than a plain QTextEdit, which shows the
        // frame adds no widget.
        QCOMPARE(display->findChildren<QWidget *>().size(), QTextEdit().findChildren<QWidget *>().size());
        t->compileButton()->setFocus();
        QTRY_VERIFY(!display->hasFocus());
        // Once focus leaves, the listing is pixel for pixel the image taken before it was focused.
        QCOMPARE(display->grab().toImage(), unfocused);
    }

    void hints_data()
    {
        QTest::addColumn<WinnerFamily>("family");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("hint");
        // Each family is paired with the label used both in the row names and in the Return to
        // Game hint.
        const auto all = {std::pair{WinnerFamily::Pick3, "Pick 3"}, std::pair{WinnerFamily::Pick4, "Pick 4"},
                          std::pair{WinnerFamily::Power, "PowerBall"}, std::pair{WinnerFamily::Pick5, "Pick 5"},
                          std::pair{WinnerFamily::Pick6, "Pick 6"}};
        for (const auto &[family, label] : all) {
            const TrackerFamily &s = trackerFamily(family);
            auto row = [&](const QString &control, const QString &hint) {
                // Rows are named by the label and the control's object name, such as "Pick 3"
                // followed by the Add control's name.
                QTest::addRow("%s %s", label, qPrintable(control)) << family << control << hint;
            };
            row(s.addName, "Brings up a panel to add or remove the past winning numbers");
            row(s.compileName, "Brings up the Stat window that displays a breakdown of the picks");
            row(s.findName, "Brings up the Find/Highlight panel to search for specific numbers");
            row(s.clearName, "This clears all the visible SAVED entries but doesn't delete them unless the "
                             "\"Save\" button is clicked");
            // Only the Pick 3 tracker's Restore hint spells out "and"; every other family uses
            // "&".
            row(s.restoreName, family == WinnerFamily::Pick3 ? "Restore and display the last SAVED entries"
                                                             : "Restore & display the last SAVED entries");
            row(s.saveName, "Saves your new entries and/or changes");
            row(s.returnName, QStringLiteral("Closes the Statistic-Tracker and returns to the %1 Number Generator")
                                  .arg(QLatin1String(label)));
            row(s.modifiedName, "This is the last date and time this Tracker was modified");
            row(s.displayName,
                "Right click this part of the Tracker window to copy the contents to the clipboard");
        }
    }
    void hints()
    {
        QFETCH(WinnerFamily, family);
        QFETCH(QString, control);
        QFETCH(QString, hint);
        TrackerWindow *t = openTracker(family);
        QVERIFY(t);
        QWidget *w = t->findChild<QWidget *>(control);
        QVERIFY(w);
        // For the listing, the pointer is moved over its viewport, since that is the widget that
        // receives the mouse moves.
        if (auto *box = qobject_cast<QTextEdit *>(w))
            w = box->viewport();
        TrackerFixture::moveOver(w);
        QCOMPARE(statusText(), hint);
        // The separator writes nothing; the background clears the line.
        TrackerFixture::moveOver(t->findChild<QWidget *>("SSPanel1"));
        QCOMPARE(statusText(), hint);
        // A point 2 pixels in from the tracker's top-right corner is plain background, which
        // clears the status line.
        TrackerFixture::moveOver(t, QPoint(t->width() - 2, 2));
        QCOMPARE(statusText(), QString());
    }

    // The Compile hint follows the statistics window, as its caption does.
    void compileHintFollowsTheStatsWindow()
    {
        const QString compile = QStringLiteral("Brings up the Stat window that displays a breakdown of the picks");
        const QString refresh = QStringLiteral("Refreshes the statistical information to reflect any changes made");
        writeFile("Pick3.vrn", "123\r\n");
        TrackerWindow *t = openTracker(WinnerFamily::Pick3);
        QVERIFY(t);
        TrackerFixture::moveOver(t->compileButton());
        QCOMPARE(statusText(), compile);
        // Clicking Compile brings up the statistics window, after which the same button's hint
        // switches to the Refresh text.
        click(t->compileButton());
        QPointer<QWidget> stats = registry().find(t->spec().statsName);
        QVERIFY(stats);
        TrackerFixture::moveOver(t->compileButton());
        QCOMPARE(statusText(), refresh);
        WindowRegistry::subWindowOf(stats)->close(); // its close box
        // The QPointer turns null once the statistics window is deleted, which the check waits for
        // before hovering again.
        QTRY_VERIFY(!stats);
        TrackerFixture::moveOver(t->compileButton());
        QCOMPARE(statusText(), compile);
    }

    // Last: the program ends (a fresh main window is put in for any test after it).
    void exitWithChangesAsksOnceAndSaves()
    {
        writeFile("Pick3.vrn", "123\r\n");
        TrackerWindow *t = openTracker(WinnerFamily::Pick3);
        QVERIFY(t);
        clearAll(t, MessageAnswer::Yes);
        messages().clear();
        messages().answers = {MessageAnswer::Yes};
        // The callback records whether the thanks window already exists when a message is shown;
        // it must not, because the question has to come before it.
        bool thanksBeforeQuestion = false;
        messages().onShow = [&](const ShownMessage &) {
            thanksBeforeQuestion = registry().find(QStringLiteral("frmThanks")) != nullptr;
        };
        // When choose reports false, the remaining checks are skipped.
        const bool chosen = choose("mnuFileExit");
        // The callback is removed before the test returns, because it captures the local flag by
        // reference.
        messages().onShow = {};
        if (!chosen)
            return;
        QCOMPARE(messages().shown.size(), 1);
        QCOMPARE(messages().shown[0].text, Question);
        QVERIFY(!thanksBeforeQuestion);
        // The Yes answer saved the cleared list, leaving an empty file.
        QCOMPARE(readFile("Pick3.vrn"), QByteArray());
        // No generator comes back while the program ends; the program ends.
        QCOMPARE(registry().openWindows(), QStringList{"frmThanks"});
        // The program's end is recorded by the fixture's services; the check waits for a single
        // end with code 0.
        QTRY_COMPARE(services_->endedWith, QList<int>{0});
        deleteUnloaded(); // still nothing comes back, also once the unloaded windows are gone
        // The check confirms that no other window comes up after the unloaded windows are deleted.
        QVERIFY(!happens([] { return registry().openWindows() != QStringList{"frmThanks"}; }));
        QCOMPARE(registry().openWindows(), QStringList{"frmThanks"});

        QPointer<QWidget> thanks = registry().find(QStringLiteral("frmThanks"));
        // The registry is reset, the thanks window's deletion is awaited, and a new main window is
        // shown at 1000 × 700 so that any test run after this one still has a main window.
        registry().reset();
        QTRY_VERIFY(!thanks);
        main = std::make_unique<MDIQuillaby>();
        main->resize(1000, 700);
        main->show();
    }
};

QTEST_MAIN(TestTrackerWindows)
#include "tst_trackerwindows.moc"
