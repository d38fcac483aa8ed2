// The five Find/Highlight panels, driven through the real trackers and
// statistics windows inside the real main window.

#include "StatsFindFixture.h"
#include "common/TitleBarLook.h"

#include <QSignalSpy>

#include "platform/Placement.h"
#include "tracker_windows/WinnerEntryDialog.h"

#include <QGroupBox>

namespace {

// The information text every Auto Find ends with, found or not; the tests compare each shown
// message against it.
const QString Completed = QStringLiteral("Search Completed!");

// A mark expected at `offset` characters into the first occurrence of
// `context` in the display's text.
struct Expected {
    // Searched in the display's plain text with indexOf, so only its first occurrence counts; make
    // it unique enough to pick the intended place.
    QString context;
    // Added to the context's position. For example, {"01-09-12-19-24 (12)", 16, 2} means the "12"
    // inside the brackets, characters 16 and 17 of the combination.
    int offset;
    // The number of characters the mark should cover, starting at position plus offset.
    int length;
};

} // namespace

// Registers the list type so addColumn and QFETCH can carry the expected marks through the data
// rows of autoFindMarks.
Q_DECLARE_METATYPE(QList<Expected>)

class TestFindPanels : public StatsFindFixture
{
    Q_OBJECT

    // A PowerBall tracker dated 12/13/96 whose listing holds
    // 01-09-12-19-24 (12) and the odd entries #123 and x12.
    TrackerWindow *openPowerTracker()
    {
        // The test clock is set before the tracker opens, so its listing shows 12/13/96. That date
        // holds one of the three whole-word "12"s the searches expect.
        services_->clock.at = QDateTime(QDate(1996, 12, 13), QTime(17, 43, 12));
        // "010912192412" is one draw, five numbers and a PowerBall, shown as 01-09-12-19-24 (12).
        // In "#123" the 12 is followed by 3, and in "x12" it follows a letter, so a whole-word
        // "12" matches in neither.
        TrackerWindow *tracker = openTracker(powerGame(), {"010912192412", "#123", "x12"});
        // A listing that differs only gives a warning. The test's own comparisons then fail with
        // the details, and the full text is printed to help read them.
        if (tracker) {
            const QString text = tracker->display()->toPlainText();
            if (!text.contains(QStringLiteral("01-09-12-19-24 (12)")) || !text.contains(QStringLiteral("12/13/96"))
                || !text.contains(QStringLiteral("#123")) || !text.contains(QStringLiteral("x12")))
                qWarning("unexpected listing:\n%s", qPrintable(text));
        }
        return tracker;
    }

    // Clicking Find/Highlight opens the family's panel, or brings forward the one already open.
    // The panel is then looked up by family, and the result is null if none came up.
    static FindPanel *openPanel(TrackerWindow *tracker)
    {
        StatsFindFixture::click(tracker->findButton());
        return FindPanel::find(tracker->family());
    }

    // The colour option is clicked before the search so Auto Find uses that colour. setText fills
    // the box without key presses, so no Enter search happens before the button click.
    static void search(FindPanel *panel, const QString &text, HighlightColour colour)
    {
        StatsFindFixture::click(panel->colourOption(colour));
        panel->findBox()->setText(text);
        StatsFindFixture::click(panel->autoFindButton());
    }

    // Builds the marks a search should leave, all in the colour's style from highlightStyle. Each
    // mark is placed at its context's position plus the offset in the text as it stands now.
    static QList<Mark> expectedMarks(QTextEdit *display, const QList<Expected> &expected, HighlightColour colour)
    {
        const QString text = display->toPlainText();
        const HighlightStyle style = highlightStyle(colour);
        QList<Mark> marks;
        for (const Expected &e : expected) {
            // When the context is missing, at is -1, so the mark lands at offset - 1 and the
            // comparison fails next to the warning.
            const int at = int(text.indexOf(e.context));
            if (at < 0)
                qWarning("no \"%s\" in the display", qPrintable(e.context));
            marks << Mark{at + e.offset, e.length, style.colour, style.underline};
        }
        // Sorted by start because marks() reads the document from its beginning. For "12", the
        // date's mark may come before or after the combination's two, depending on where the
        // listing puts it.
        std::sort(marks.begin(), marks.end(), [](const Mark &a, const Mark &b) { return a.start < b.start; });
        return marks;
    }

private slots:
    // Whole words, case counting, from an index.
    void findWholeWord_data()
    {
        // The text to search, the word, and the index to start from. found is the index of the
        // first whole-word match at or after from, or -1.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("found");
        QTest::newRow("between dashes") << "01-09-12-19-24" << "12" << 0 << 6;
        // The 12 in "123" is followed by 3, the one in "x12" follows x, "12a" and "a12b" touch
        // letters, so the first whole word starts at 17, after "123 x12 12a a12b ".
        QTest::newRow("not inside numbers or words") << "123 x12 12a a12b 12" << "12" << 0 << 17;
        QTest::newRow("in brackets") << "(12)" << "12" << 0 << 1;
        QTest::newRow("in a date") << "12/13/96" << "12" << 0 << 0;
        // The apostrophe is not a word character, so the match at 0 stands.
        QTest::newRow("before 's") << "12's" << "12" << 0 << 0;
        // é is a letter, so it joins the 12 to a word and nothing is found.
        QTest::newRow("a letter of any script joins") << "\u00e912" << "12" << 0 << -1;
        QTest::newRow("case counts") << "Winners" << "winners" << 0 << -1;
        QTest::newRow("same case") << "past Winners as" << "Winners" << 0 << 5;
        // The 12 at 0 lies before the starting index 1, so the next one, at 3, is found.
        QTest::newRow("from an index") << "12 12" << "12" << 1 << 3;
        QTest::newRow("at the first character, from 1") << "12" << "12" << 1 << -1;
        // The word's own ends are dashes, so its edges need no word boundary. It matches literally
        // at 2 in "09-12-19".
        QTest::newRow("edge that is no word character") << "09-12-19" << "-12-" << 0 << 2;
        // The trailing blank is matched as typed: "12 " starting at 4 fits, and the one at 0 lies
        // before from.
        QTest::newRow("blanks as typed") << "12  12 " << "12 " << 1 << 4;
        QTest::newRow("past the end") << "12" << "12" << 5 << -1;
        QTest::newRow("empty word") << "12" << "" << 0 << -1;
    }

    void findWholeWord()
    {
        QFETCH(QString, text);
        QFETCH(QString, word);
        QFETCH(int, from);
        QFETCH(int, found);
        // The leading :: reaches the free function, which the slot of the same name would
        // otherwise hide inside the class.
        QCOMPARE(::findWholeWord(text, word, from), found);
    }

    // Each family's panel as it loads: caption, names, find box, presets,
    // place and size.
    void panelOfEachFamily_data()
    {
        // The family is stored as an int so it fits a plain column. code picks the game within
        // Pick 5 and Pick 6 and is unused for the other three.
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("findBox");
        // The most characters the find box takes: 8 for Pick 3 and Pick 4, 20 for the others.
        QTest::addColumn<int>("length");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("Pick 3") << int(WinnerFamily::Pick3) << 0 << "Pick 3 Find/Highlight" << "rtxtPick3Find" << 8
                                << QStringList{"cmdPick3HighlightSearch", "cmdPick3Highlight", "cmdPick3HighExit"};
        QTest::newRow("Pick 4") << int(WinnerFamily::Pick4) << 0 << "Pick 4 Find/Highlight" << "rtxtPick4Find" << 8
                                << QStringList{"cmdPick4HighlightSearch", "cmdPick4Highlight", "cmdPick4HighExit"};
        QTest::newRow("PowerBall") << int(WinnerFamily::Power) << 0 << "PowerBall Find/Highlight" << "rtxtPowerFind"
                                   << 20
                                   << QStringList{"cmdPowerHighlightSearch", "cmdPowerHighlight", "cmdPowerHighExit"};
        QTest::newRow("Pick 5") << int(WinnerFamily::Pick5) << 22 << "Pick 5 Find/Highlight" << "rtxtPick5Find" << 20
                                << QStringList{"cmdPick5HighlightSearch", "cmdPick5Highlight", "cmdPick5HighExit"};
        QTest::newRow("Pick 6") << int(WinnerFamily::Pick6) << 9 << "Pick 6 Find/Highlight" << "rtxtPick6Find" << 20
                                << QStringList{"cmdPick6HighlightSearch", "cmdPick6Highlight", "cmdPick6HighExit"};
    }

    void panelOfEachFamily()
    {
        QFETCH(int, family);
        QFETCH(int, code);
        QFETCH(QString, caption);
        QFETCH(QString, findBox);
        QFETCH(int, length);
        QFETCH(QStringList, buttons);
        // Pick 3, Pick 4 and PowerBall each have one game. Pick 5 and Pick 6 are looked up by the
        // row's code.
        const WinnerFamily fam = WinnerFamily(family);
        const WinnerGame *game = fam == WinnerFamily::Pick3   ? &pick3Game()
                                 : fam == WinnerFamily::Pick4 ? &pick4Game()
                                 : fam == WinnerFamily::Power ? &powerGame()
                                 : fam == WinnerFamily::Pick5 ? findPick5Game(code)
                                                              : findPick6Game(code);
        // An empty history is enough here: the panel's look does not depend on the listing.
        TrackerWindow *tracker = openTracker(*game, {});
        QVERIFY(tracker);
        FindPanel *panel = openPanel(tracker);
        QVERIFY(panel);
        // Each family's panel has its own object name, as FindPanel::nameOf gives it.
        QCOMPARE(panel->objectName(), FindPanel::nameOf(fam));
        QCOMPARE(panel->windowTitle(), caption);
        QCOMPARE(panel->findBox()->objectName(), findBox);
        QCOMPARE(panel->autoFindButton()->objectName(), buttons[0]);
        QCOMPARE(panel->highlightButton()->objectName(), buttons[1]);
        QCOMPARE(panel->closeButton()->objectName(), buttons[2]);
        QCOMPARE(panel->autoFindButton()->text(), QStringLiteral("Auto Find"));
        QCOMPARE(panel->highlightButton()->text(), QStringLiteral("Manual Highlight"));
        QCOMPARE(panel->closeButton()->text(), QStringLiteral("Close"));
        QCOMPARE(panel->findChild<QGroupBox *>("SSFrame1")->title(), QStringLiteral("Highlight Color"));
        QCOMPARE(panel->findChild<QGroupBox *>("SSFrame2")->title(), QStringLiteral("Look In"));
        // The option's object name and label are checked exactly as the panel sets them.
        QCOMPARE(panel->colourOption(HighlightColour::Magenta)->objectName(), QStringLiteral("optHighlightGreen"));
        QCOMPARE(panel->colourOption(HighlightColour::Magenta)->text(), QStringLiteral("Magenta"));

        // Red, Tracker, an empty find box with the focus.
        QVERIFY(panel->colourOption(HighlightColour::Red)->isChecked());
        // A fresh panel looks in the tracker. Stats needs an open statistics window, as
        // statsPlaceAndMessages shows.
        QVERIFY(panel->trackerOption()->isChecked());
        QVERIFY(!panel->statsOption()->isChecked());
        QCOMPARE(panel->findBox()->text(), QString());
        QVERIFY(panel->findBox()->hasFocus());
        // The panel itself is the active child, not the tracker that opened it.
        QVERIFY(isActive(panel));

        // The find box takes `length` characters and no more.
        QTest::keyClicks(panel->findBox(), QString(length + 1, QLatin1Char('7')));
        // One character too many is typed. For PowerBall, 21 sevens are typed and 20 stay.
        QCOMPARE(panel->findBox()->text(), QString(length, QLatin1Char('7')));

        // A child with a close box, at top 100, centred across the main window.
        QMdiSubWindow *sub = WindowRegistry::subWindowOf(panel);
        QVERIFY(sub->windowFlags() & Qt::WindowCloseButtonHint);
        {
            // The title bar is read from what is drawn: the right end holds the close box, and the
            // left end is empty.
            const TitleBarLook::Ends ends = TitleBarLook::titleBarEnds(sub);
            QVERIFY2(ends.right > 8, "a close box at the right end"); // drawn, not only asked for
            QCOMPARE(ends.left, 0);                                    // no window icon
        }
        // Equal minimum and maximum sizes keep the panel from being resized.
        QCOMPARE(sub->minimumSize(), sub->maximumSize());
        QCOMPARE(panel->size(), twipsToPixels(4170, 2115));
        // The expected position comes from the same placement helper, fed with the sub-window's
        // and the main window's frame sizes and an offset of 100.
        QCOMPARE(sub->pos(), placementPosition(Placement::TopEdgeCentredAcross, sub->frameGeometry().size(),
                                               main->frameGeometry().size(), QSize(), twipsToPixels(100)));
    }

    // Find/Highlight opens the panel with the focus in its find box: the new
    // panel is painted once, each of its widgets. Opened again after a close
    // too.
    void openingPaintsOnce()
    {
        // One Pick 6 entry, so the tracker behind the panel has a listing to draw.
        TrackerWindow *tracker = openTracker(*findPick6Game(16), {"545352515049"});
        QVERIFY(tracker);
        // The second pass checks that reopening a panel that was unloaded also paints once.
        for (int opening = 1; opening <= 2; ++opening) {
            // The first callable is the user's click. The second finds the panel it opened, so
            // paints are counted from before the click until the panel is painted.
            const QString faults = paintedOtherThanOnce([&] { click(tracker->findButton()); },
                                                        [] { return FindPanel::find(WinnerFamily::Pick6); });
            QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("opening %1: %2").arg(opening).arg(faults)));
            // The panel is unloaded and the tracker brought forward, as a user would do. Unloaded
            // windows are then deleted, so the next opening starts with nothing pending from this
            // one.
            unloadWindow(FindPanel::find(WinnerFamily::Pick6));
            activate(tracker);
            deleteUnloaded();
        }
    }

    // Showing the panel again brings it forward as the user left it; after
    // Close it loads fresh.
    void showAgainKeepsThePanel()
    {
        // Typed text and a chosen colour form the state that should survive. Bringing the tracker
        // forward puts the panel behind it.
        TrackerWindow *tracker = openPowerTracker();
        FindPanel *panel = openPanel(tracker);
        QTest::keyClicks(panel->findBox(), QStringLiteral("19"));
        click(panel->colourOption(HighlightColour::Blue));
        activate(tracker);

        // A second Find/Highlight returns the same panel object, made active, with its text and
        // colour kept.
        QCOMPARE(openPanel(tracker), panel);
        QVERIFY(isActive(panel));
        QCOMPARE(panel->findBox()->text(), QStringLiteral("19"));
        QVERIFY(panel->colourOption(HighlightColour::Blue)->isChecked());

        // Hovering over Close writes its hint to the status line. Once the panel is gone, the line
        // is blank.
        moveOver(panel->closeButton());
        QCOMPARE(statusText(), QStringLiteral("Closes the Find/Highlight panel"));
        // A QPointer turns null when the panel is deleted, so the wait ends when the close has
        // really finished.
        QPointer<FindPanel> closing = panel;
        click(panel->closeButton());
        QTRY_VERIFY(!closing);
        QVERIFY(!FindPanel::find(WinnerFamily::Power));
        QCOMPARE(statusText(), QString());

        // After Close, a new panel starts with defaults: empty box, Red, Tracker.
        panel = openPanel(tracker);
        QCOMPARE(panel->findBox()->text(), QString());
        QVERIFY(panel->colourOption(HighlightColour::Red)->isChecked());
        QVERIFY(panel->trackerOption()->isChecked());
    }

    // Ctrl+F4 closes the panel as its close box does, wherever the focus is
    // in it; the next showing loads it fresh.
    void ctrlF4ClosesThePanel()
    {
        // The focus is on a colour option, not the find box, to show that Ctrl+F4 works from any
        // control.
        TrackerWindow *tracker = openPowerTracker();
        QPointer<FindPanel> panel = openPanel(tracker);
        QTest::keyClicks(panel->findBox(), QStringLiteral("19"));
        click(panel->colourOption(HighlightColour::Blue));
        // The wait lets the click's focus change arrive before the key goes to that option.
        QTRY_VERIFY(panel->colourOption(HighlightColour::Blue)->hasFocus());
        QTest::keyClick(panel->colourOption(HighlightColour::Blue), Qt::Key_F4, Qt::ControlModifier);
        QTRY_VERIFY(!panel);
        QVERIFY(!FindPanel::find(WinnerFamily::Power));
        QCOMPARE(statusText(), QString());
        // Only the panel closes; the tracker stays open.
        QVERIFY(registry().isOpen(tracker));
        panel = openPanel(tracker);
        QCOMPARE(panel->findBox()->text(), QString());
    }

    // What ends up marked, read from the display's character formats.
    void autoFindMarks_data()
    {
        // inStats searches the statistics report instead of the listing. The colour is stored as
        // an int.
        QTest::addColumn<QString>("find");
        QTest::addColumn<bool>("inStats");
        QTest::addColumn<int>("colour");
        QTest::addColumn<QList<Expected>>("expected");
        const QString combination = QStringLiteral("01-09-12-19-24 (12)");
        // Offsets 6 and 16 are the two "12"s in the combination. The date gives the third. "#123"
        // and "x12" give none.
        QTest::newRow("12: dashes, brackets, date") << "12" << false << int(HighlightColour::Red)
                                                    << QList<Expected>{{combination, 6, 2},
                                                                       {combination, 16, 2},
                                                                       {"12/13/96", 0, 2}};
        // Matching is case-sensitive, so nothing is marked, and the display sees no edit and no
        // cursor move.
        QTest::newRow("case counts") << "winners" << false << int(HighlightColour::Red) << QList<Expected>{};
        QTest::newRow("Winners") << "Winners" << false << int(HighlightColour::Blue)
                                 << QList<Expected>{{"Winners as of", 0, 7}};
        // The brackets are part of the search text, so all four characters are marked at the first
        // "(12)", which is the combination's.
        QTest::newRow("(12) in Magenta") << "(12)" << false << int(HighlightColour::Magenta)
                                         << QList<Expected>{{"(12)", 0, 4}};
        QTest::newRow("x12 in White") << "x12" << false << int(HighlightColour::White)
                                      << QList<Expected>{{"x12", 0, 3}};
        // The whole combination is one match of its 19 characters, since its edges are digits next
        // to line text.
        QTest::newRow("a whole combination") << combination << false << int(HighlightColour::Blue)
                                             << QList<Expected>{{combination, 0, 19}};
        QTest::newRow("report: 12's") << "12's" << true << int(HighlightColour::Red)
                                      << QList<Expected>{{"12's", 0, 4}};
        // "PowerBall " is 10 characters, so "Statistics" starts at offset 10 of the report's
        // heading.
        QTest::newRow("report: Statistics") << "Statistics" << true << int(HighlightColour::Magenta)
                                            << QList<Expected>{{"PowerBall Statistics", 10, 10}};
    }

    void autoFindMarks()
    {
        QFETCH(QString, find);
        QFETCH(bool, inStats);
        QFETCH(int, colour);
        QFETCH(QList<Expected>, expected);
        TrackerWindow *tracker = openPowerTracker();
        QTextEdit *target = tracker->display();
        // Compile Stats opens the PowerBall statistics window, and the search then targets its
        // report box.
        if (inStats) {
            click(tracker->compileButton());
            target = StatsWindow::find(WinnerFamily::Power)->reportBox();
        }
        // Kept to show that marking changes only character formats, never the text.
        const QString textBefore = target->toPlainText();
        FindPanel *panel = openPanel(tracker);
        // Stats can be chosen only now that the statistics window is open.
        if (inStats)
            click(panel->statsOption());
        QCOMPARE(panel->statsOption()->isChecked(), inStats);

        // All the marks are one edit of the display, and its cursor moves once,
        // to the last match (not at all when nothing matched).
        QSignalSpy edits(target->document(), &QTextDocument::contentsChange);
        QSignalSpy moves(target, &QTextEdit::cursorPositionChanged);
        search(panel, find, HighlightColour(colour));
        QCOMPARE(marks(target), expectedMarks(target, expected, HighlightColour(colour)));
        QCOMPARE(target->toPlainText(), textBefore);
        // One contentsChange for all matches together, and none when nothing matched.
        QCOMPARE(edits.size(), expected.isEmpty() ? 0 : 1);
        QCOMPARE(moves.size(), expected.isEmpty() ? 0 : 1);

        // One "Search Completed!" under the panel's title for the place, and
        // the focus in the window searched.
        QCOMPARE(messages().shown.size(), 1);
        QCOMPARE(messages().shown[0].icon, MessageIcon::Information);
        QCOMPARE(messages().shown[0].text, Completed);
        // The message title names the place searched.
        QCOMPARE(messages().shown[0].title, inStats ? QStringLiteral("PowerBall Find (Stats)")
                                                      : QStringLiteral("PowerBall Find (Tracker)"));
        // static_cast gives both branches of the conditional one type, QWidget pointer.
        QVERIFY(isActive(inStats ? static_cast<QWidget *>(StatsWindow::find(WinnerFamily::Power)) : tracker));
        QVERIFY(target->hasFocus());
        // The cursor ends on the last match, which equals the search text exactly.
        if (!expected.isEmpty())
            QCOMPARE(target->textCursor().selectedText(), find); // the last match stays selected

        // The marks are no change: closing the tracker asks nothing.
        QPointer<TrackerWindow> closing = tracker;
        // The marks are not changes to save, so unloading asks nothing and the message count stays
        // 1.
        unloadWindow(tracker);
        QTRY_VERIFY(!closing);
        QCOMPARE(messages().shown.size(), 1);
    }

    // Black takes a mark away: black, no underline, as the display shows text.
    void blackRemovesAMark()
    {
        // Red first leaves the three marks of "12".
        TrackerWindow *tracker = openPowerTracker();
        FindPanel *panel = openPanel(tracker);
        search(panel, QStringLiteral("12"), HighlightColour::Red);
        QCOMPARE(marks(tracker->display()).size(), 3);
        // Auto Find moved the activation to the tracker, so the panel is brought back before the
        // second search.
        activate(panel);
        // Searching the same text in Black returns those runs to plain black text, which marks()
        // does not report.
        search(panel, QStringLiteral("12"), HighlightColour::Black);
        QCOMPARE(marks(tracker->display()), QList<Mark>{});
    }

    // Enter in the find box searches once.
    void enterSearchesOnce()
    {
        TrackerWindow *tracker = openPowerTracker();
        FindPanel *panel = openPanel(tracker);
        // The text is typed and Return pressed in the box. Exactly one message shows the search
        // ran once, not twice.
        QTest::keyClicks(panel->findBox(), QStringLiteral("12"));
        QTest::keyClick(panel->findBox(), Qt::Key_Return);
        QCOMPARE(messages().shown.size(), 1);
        QCOMPARE(messages().shown[0].text, Completed);
        QCOMPARE(marks(tracker->display()).size(), 3);

        // Enter on a focused button clicks that button, once.
        activate(panel);
        panel->autoFindButton()->setFocus();
        // Return on the focused Auto Find button clicks it once, taking the count from 1 to 2.
        QTest::keyClick(panel->autoFindButton(), Qt::Key_Return);
        QCOMPARE(messages().shown.size(), 2);
        QCOMPARE(messages().shown[1].text, Completed);
    }

    // A new listing or report is written clean.
    void redrawsDropTheMarks()
    {
        // The listing and the report both get marks first, so their loss can be seen after the
        // redraws.
        TrackerWindow *tracker = openPowerTracker();
        click(tracker->compileButton());
        QTextEdit *report = StatsWindow::find(WinnerFamily::Power)->reportBox();
        FindPanel *panel = openPanel(tracker);
        search(panel, QStringLiteral("12"), HighlightColour::Red);
        activate(panel);
        click(panel->statsOption());
        search(panel, QStringLiteral("12's"), HighlightColour::Blue);
        QCOMPARE(marks(tracker->display()).size(), 3);
        QCOMPARE(marks(report).size(), 1);

        // A draw added through the Add/Remove dialog: a new listing.
        QVERIFY(whileModal(
            WindowNames::PowerStatEntry, [&] { click(tracker->addRemoveButton()); },
            [&](QWidget *w) {
                auto *dialog = qobject_cast<WinnerEntryDialog *>(w);
                QVERIFY(dialog);
                // Twelve digits make the draw 12-12-12-12-12 (12). The listing then holds many
                // "12"s, yet none is marked.
                QTest::keyClicks(dialog->entryBox(), QStringLiteral("121212121212"));
                click(dialog->addButton());
                click(dialog->closeButton());
            }));
        QVERIFY(tracker->display()->toPlainText().contains(QStringLiteral("12-12-12-12-12 (12)")));
        QCOMPARE(marks(tracker->display()), QList<Mark>{});
        // The Compile button now refreshes the open report, which is written again without marks.
        click(tracker->compileButton()); // Refresh Stats
        QCOMPARE(marks(report), QList<Mark>{});
    }

    // Manual Highlight styles the selection as it stands, silently; with
    // nothing selected nothing shows. An Auto Find that finds nothing styles
    // what the user had selected.
    void manualHighlight()
    {
        TrackerWindow *tracker = openPowerTracker();
        QTextEdit *display = tracker->display();
        FindPanel *panel = openPanel(tracker);

        // With nothing selected, Manual Highlight marks nothing and shows no message.
        click(panel->colourOption(HighlightColour::Magenta));
        click(panel->highlightButton());
        QCOMPARE(marks(display), QList<Mark>{});

        QTextCursor selection(display->document());
        // Characters 5 to 8 are selected, so the mark is {5, 4} in Magenta (255, 0, 255),
        // underlined.
        selection.setPosition(5);
        selection.setPosition(9, QTextCursor::KeepAnchor);
        display->setTextCursor(selection);
        click(panel->highlightButton());
        QCOMPARE(marks(display), (QList<Mark>{{5, 4, QColor(255, 0, 255), true}}));
        // Manual Highlight leaves the panel active, unlike Auto Find, which moves to the place it
        // searched.
        QVERIFY(isActive(panel));

        // "77" does not occur, so Auto Find styles the user's selection, characters 20 and 21, in
        // Blue. It still shows the usual message.
        selection.setPosition(20);
        selection.setPosition(22, QTextCursor::KeepAnchor);
        display->setTextCursor(selection);
        search(panel, QStringLiteral("77"), HighlightColour::Blue);
        QCOMPARE(marks(display), (QList<Mark>{{5, 4, QColor(255, 0, 255), true}, {20, 2, QColor(0, 0, 255), true}}));
        QCOMPARE(messages().shown.size(), 1);
        QCOMPARE(messages().shown[0].text, Completed);

        // In the report, while the statistics window is open.
        click(tracker->compileButton());
        QTextEdit *report = StatsWindow::find(WinnerFamily::Power)->reportBox();
        activate(panel);
        click(panel->statsOption());
        QTextCursor inReport(report->document());
        // Characters 1 to 7 of the report are selected, giving the red mark {1, 7}.
        inReport.setPosition(1);
        inReport.setPosition(8, QTextCursor::KeepAnchor);
        report->setTextCursor(inReport);
        click(panel->colourOption(HighlightColour::Red));
        click(panel->highlightButton());
        QCOMPARE(marks(report), (QList<Mark>{{1, 7, QColor(255, 0, 0), true}}));
        // Still the single message from the Auto Find above: the manual highlight in the report
        // says nothing.
        QCOMPARE(messages().shown.size(), 1);
    }

    // Stats only while the Compile button reads "Refresh Stats"; the panel's
    // refusals and messages in their order.
    void statsPlaceAndMessages()
    {
        TrackerWindow *tracker = openPowerTracker();
        FindPanel *panel = openPanel(tracker);

        // No statistics window is open yet, so choosing Stats gives a warning and the choice goes
        // back to Tracker.
        click(panel->statsOption());
        QCOMPARE(messages().shown.size(), 1);
        QCOMPARE(messages().shown[0].icon, MessageIcon::Exclamation);
        QCOMPARE(messages().shown[0].title, QStringLiteral("Watch Out"));
        QCOMPARE(messages().shown[0].text,
                 QStringLiteral("You have to open the Stats window first. Click on \"Compile Stats\" then try it again."));
        QVERIFY(panel->trackerOption()->isChecked());
        QVERIFY(!panel->statsOption()->isChecked());
        messages().clear();

        // Open: chosen without a word.
        click(tracker->compileButton());
        activate(panel);
        click(panel->statsOption());
        QVERIFY(panel->statsOption()->isChecked());
        QCOMPARE(messages().shown.size(), 0);

        // The statistics window closes: Stats stays chosen, Auto Find refuses,
        // Manual Highlight does nothing, and choosing Stats again refuses.
        QPointer<StatsWindow> stats = StatsWindow::find(WinnerFamily::Power);
        WindowRegistry::subWindowOf(stats)->close();
        QTRY_VERIFY(!stats);
        QVERIFY(panel->statsOption()->isChecked());
        // A selection and a search text are both ready, so any marks would show. With the report
        // gone, Auto Find warns and Manual Highlight is silent; the listing stays unmarked.
        QTextCursor selection(tracker->display()->document());
        selection.setPosition(5);
        selection.setPosition(9, QTextCursor::KeepAnchor);
        tracker->display()->setTextCursor(selection);
        panel->findBox()->setText(QStringLiteral("12"));
        click(panel->autoFindButton());
        click(panel->highlightButton());
        QCOMPARE(messages().shown.size(), 1);
        QCOMPARE(messages().shown[0].icon, MessageIcon::Exclamation);
        QCOMPARE(messages().shown[0].title, QStringLiteral("Hold On There"));
        QCOMPARE(messages().shown[0].text,
                 QStringLiteral(
                     "You can't search the Stats window if it isn't open. Click \"Compile Stats\" then try it again."));
        QCOMPARE(marks(tracker->display()), QList<Mark>{});
        // Switching back to Tracker and then choosing Stats again gives the first warning, and
        // Tracker is checked again.
        click(panel->trackerOption());
        click(panel->statsOption());
        QCOMPARE(messages().shown.size(), 2);
        QCOMPARE(messages().shown[1].title, QStringLiteral("Watch Out"));
        QVERIFY(panel->trackerOption()->isChecked());
        messages().clear();

        // An empty find box.
        panel->findBox()->clear();
        click(panel->autoFindButton());
        QCOMPARE(messages().shown.size(), 1);
        QCOMPARE(messages().shown[0].icon, MessageIcon::Exclamation);
        QCOMPARE(messages().shown[0].title, QStringLiteral("Don't be Cute"));
        QCOMPARE(messages().shown[0].text, QStringLiteral("Can't find it if you don't enter it"));
        QVERIFY(panel->findBox()->hasFocus());
        messages().clear();

        // An empty listing, whichever place is chosen.
        tracker->display()->document()->setPlainText(QString());
        panel->findBox()->setText(QStringLiteral("12"));
        click(panel->autoFindButton());
        click(panel->highlightButton());
        QCOMPARE(messages().shown.size(), 2);
        for (const ShownMessage &m : messages().shown) {
            QCOMPARE(m.icon, MessageIcon::Exclamation);
            QCOMPARE(m.title, QStringLiteral("No Can Do"));
        }
        QCOMPARE(messages().shown[0].text, QStringLiteral("There nothing in the display area to search for"));
        QCOMPARE(messages().shown[1].text, QStringLiteral("There nothing in the display area to highlight"));
    }

    // The tracker's close takes the panel with it.
    void trackerCloseClosesThePanel()
    {
        TrackerWindow *tracker = openPowerTracker();
        // Return to Game unloads the tracker, and the panel goes with it without a message.
        QPointer<FindPanel> panel = openPanel(tracker);
        click(tracker->returnButton());
        QTRY_VERIFY(!panel);
        QCOMPARE(messages().shown.size(), 0);
    }

    void hints()
    {
        TrackerWindow *tracker = openPowerTracker();
        FindPanel *panel = openPanel(tracker);
        // The two group boxes are found by object name. The colour frame has a hint; the look-in
        // frame does not.
        auto *colours = panel->findChild<QGroupBox *>("SSFrame1");
        auto *places = panel->findChild<QGroupBox *>("SSFrame2");
        const struct {
            QWidget *control;
            QString hint;
        } rows[] = {
            {panel->findBox(),
             "Enter/change the number you want to search for then press the enter key for Auto Find"},
            {colours, "Highlighting colors. Choosing white \"hides\" the numbers and black restores them"},
            {panel->trackerOption(), "Click here to search for numbers in the the Tracker display "},
            {panel->statsOption(), "Click here to search for numbers in the the Stats display "},
            {panel->autoFindButton(), "This automatically finds and highlights the numbers you're searching for"},
            {panel->highlightButton(),
             "Press the left mouse button and drag the cursor over what you want highlighted then click this"},
            {panel->closeButton(), "Closes the Find/Highlight panel"},
        };
        // The status line is cleared before each hover, so text left by the previous control
        // cannot pass. The pointer rests near each control's bottom-left corner.
        for (const auto &row : rows) {
            clearStatus();
            moveOver(row.control, QPoint(1, row.control->height() - 2));
            QCOMPARE(statusText(), row.hint);
        }

        // The colour options write nothing: the frame's text stays.
        moveOver(colours, QPoint(2, colours->height() - 2));
        for (HighlightColour c : {HighlightColour::Red, HighlightColour::Magenta, HighlightColour::Blue,
                                  HighlightColour::White, HighlightColour::Black}) {
            moveOver(panel->colourOption(c));
            QCOMPARE(statusText(), QString::fromLatin1(
                                       "Highlighting colors. Choosing white \"hides\" the numbers and black restores them"));
        }
        // The look-in frame and the background blank the line.
        moveOver(places, QPoint(2, places->height() - 2));
        QCOMPARE(statusText(), QString());
        // Hovering over Tracker writes its hint first, so the blank line after the background
        // hover is a real clearing.
        moveOver(panel->trackerOption());
        moveOver(panel, QPoint(1, 1));
        QCOMPARE(statusText(), QString());
    }

    // A look at each family's panel, and at marks in a listing and a report
    // (saved with VARNEL_TEST_PICTURES=1).
    void pictures()
    {
        // The rest of the test is skipped unless pictures are being taken.
        PICTURES_ONLY();
        // One game per family, the same five kinds as in panelOfEachFamily, with other codes for
        // Pick 5 and Pick 6.
        for (const WinnerGame *game : {&pick3Game(), &pick4Game(), &powerGame(), findPick5Game(17), findPick6Game(1)}) {
            cleanup(); // a fresh start, as between two tests
            init();
            TrackerWindow *tracker = openTracker(*game, {});
            FindPanel *panel = openPanel(tracker);
            QVERIFY(panel);
            // Each panel's frame is saved under the panel's object name, which differs by family.
            QVERIFY(takePicture(WindowRegistry::frameOf(panel), panel->objectName()));
        }
        cleanup(); // a fresh start, as between two tests
        init();
        // The same marks as in redrawsDropTheMarks, three red "12"s in the listing and a blue
        // "12's" in the report, pictured in the whole main window.
        TrackerWindow *tracker = openPowerTracker();
        click(tracker->compileButton());
        FindPanel *panel = openPanel(tracker);
        search(panel, QStringLiteral("12"), HighlightColour::Red);
        activate(panel);
        click(panel->statsOption());
        search(panel, QStringLiteral("12's"), HighlightColour::Blue);
        QVERIFY(takePicture(main.get(), QStringLiteral("marks-in-PowerBall")));
    }
};

// Creates the application and runs each private slot as a test. Each _data slot supplies the rows
// of the test with the same name.
QTEST_MAIN(TestFindPanels)
#include "tst_findpanels.moc"
