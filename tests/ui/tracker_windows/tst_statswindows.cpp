// The Compile Stats button and the five statistics windows, driven through
// the real trackers inside the real main window.

#include "StatsFindFixture.h"

#include "platform/Placement.h"
#include "tracker_windows/TextFit.h"
#include "tracker_windows/TrackerSession.h"
#include "common/ReportText.h"
#include "common/TitleBarLook.h"

#include <QClipboard>
#include <QFontMetricsF>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {

// The caption every "no entries" message is compared against, in the empty-list and Clear All
// tests.
const QString Whoops = QStringLiteral("Whoops");
// The full text of that message, matched character for character, including the quoted button
// name.
const QString NoEntries = QStringLiteral(
    "You have to enter at least 1 combination in order to get the stat info. Click on \"Add/Remove\" to do so.");

// Maps a test row's family and code to a game: Pick 5 and Pick 6 look the code up, so Pick5 with
// code 17 gives the game the rows label "Pick 5/26". The other families ignore the code, and their
// rows pass 0.
const WinnerGame &gameOf(int family, int code)
{
    if (WinnerFamily(family) == WinnerFamily::Pick5)
        return *findPick5Game(code);
    if (WinnerFamily(family) == WinnerFamily::Pick6)
        return *findPick6Game(code);
    // Any family not matched above falls through to the Pick 3 game, and that includes Pick3
    // itself.
    return WinnerFamily(family) == WinnerFamily::Pick4 ? pick4Game()
           : WinnerFamily(family) == WinnerFamily::Power ? powerGame()
                                                         : pick3Game();
}

} // namespace

// Each slot opens a tracker, clicks its Compile button and checks the statistics window, found by
// family through StatsWindow::find. The messages() recorder, the clock and the registry come from
// the base class and are read or driven here. pictures calls cleanup and init by hand, as happens
// between tests.
class TestStatsWindows : public StatsFindFixture
{
    Q_OBJECT
private slots:
    // Each family's window over a prepared list: the report the logic writes
    // for that list, its caption, size, place, box and the Compile caption.
    void reportOfEachFamily_data()
    {
        // The family is stored as an int and cast back with WinnerFamily(family) wherever it is
        // used.
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("boxName");
        // Only the Pick 3 row expects the horizontal bar switched off entirely; every other row
        // expects it shown as needed.
        QTest::addColumn<bool>("horizontalBar");
        QTest::newRow("Pick 3") << int(WinnerFamily::Pick3) << 0 << QStringList{"123", "007", "999", "120"}
                                << "Pick 3 Stats" << "rtxtPick3PS" << false;
        QTest::newRow("Pick 4") << int(WinnerFamily::Pick4) << 0 << QStringList{"1234", "0000", "9876"}
                                << "Pick 4 Stats" << "rtxtPick4PS" << true;
        QTest::newRow("PowerBall") << int(WinnerFamily::Power) << 0
                                   << QStringList{"010203040545", "050912193307", "454443424101"}
                                   << "PowerBall Stats" << "rtxtPowerPS" << true;
        // Codes 17 and 26 pick two Pick 5 variants that share one box name, so only the caption
        // tells them apart.
        QTest::newRow("Pick 5/26") << int(WinnerFamily::Pick5) << 17 << QStringList{"0102030426", "2625242322"}
                                   << "Pick 5/26 Stats" << "rtxtPick5PS" << true;
        QTest::newRow("Pick 5/42") << int(WinnerFamily::Pick5) << 26 << QStringList{"4241403938"}
                                   << "Pick 5/42 Stats" << "rtxtPick5PS" << true;
        QTest::newRow("Pick 6/49") << int(WinnerFamily::Pick6) << 13
                                   << QStringList{"010203040506", "444546474849", "121314151617"} << "Pick 6/49 Stats"
                                   << "rtxtPick6PS" << true;
        QTest::newRow("Pick 6/54") << int(WinnerFamily::Pick6) << 16 << QStringList{"545352515049"}
                                   << "Pick 6/54 Stats" << "rtxtPick6PS" << true;
    }

    // Runs once per row above. The first click must open the window, flip the button caption and
    // raise no message. The window must then match its fixed design in text, size, place and look.
    void reportOfEachFamily()
    {
        QFETCH(int, family);
        QFETCH(int, code);
        QFETCH(QStringList, entries);
        QFETCH(QString, caption);
        QFETCH(QString, boxName);
        QFETCH(bool, horizontalBar);
        const WinnerGame &game = gameOf(family, code);
        TrackerWindow *tracker = openTracker(game, entries);
        QVERIFY(tracker);
        QCOMPARE(tracker->compileButton()->text(), QStringLiteral("Compile Stats"));

        // The window is looked up by family only after the click.
        click(tracker->compileButton());
        auto *stats = StatsWindow::find(WinnerFamily(family));
        QVERIFY(stats);
        QCOMPARE(stats->objectName(), StatsWindow::nameOf(WinnerFamily(family)));
        QCOMPARE(stats->windowTitle(), caption);
        // The caption flips on opening, so a second click refreshes the window rather than opening
        // another one.
        QCOMPARE(tracker->compileButton()->text(), QStringLiteral("Refresh Stats"));
        // An open with entries raises no message box, unlike the empty list in emptyAndGapLists.
        QCOMPARE(messages().shown.size(), 0);

        QTextEdit *box = stats->reportBox();
        QCOMPARE(box->objectName(), boxName);
        // The box holds exactly the text expectedReport gives for this game, so any change in the
        // report shows up here as a text mismatch.
        QCOMPARE(box->toPlainText(), expectedReport(game).text);
        QVERIFY(box->isReadOnly());
        // Checked against the row's flag: false, as for Pick 3, means ScrollBarAlwaysOff.
        QCOMPARE(box->horizontalScrollBarPolicy(), horizontalBar ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        QCOMPARE(box->font().pointSizeF(), 8.5);
        QCOMPARE(box->palette().color(QPalette::Base), QColor(Qt::white));
        QCOMPARE(box->palette().color(QPalette::Text), QColor(Qt::black));

        // A fixed-size child with a close box, at left 100 and halfway down.
        QMdiSubWindow *sub = WindowRegistry::subWindowOf(stats);
        QVERIFY(sub);
        QVERIFY(sub->windowFlags() & Qt::WindowCloseButtonHint);
        {
            // titleBarEnds measures what sits at each end of the sub-window's title bar. More than
            // 8 px on the right counts as a close box, and both sides are printed on failure.
            const TitleBarLook::Ends ends = TitleBarLook::titleBarEnds(sub);
            QVERIFY2(ends.right > 8, qPrintable(QStringLiteral("a close box at the right end: %1 / %2").arg(ends.right).arg(ends.left)));
            QCOMPARE(ends.left, 0);                                    // no window icon
        }
        QVERIFY(!(sub->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        // Equal minimum and maximum sizes keep the child from being resized.
        QCOMPARE(sub->minimumSize(), sub->maximumSize());
        const QSize size = StatsWindow::designSize(WinnerFamily(family));
        // designSize is in twips, and the window must match it once converted to pixels.
        QCOMPARE(stats->size(), twipsToPixels(size.width(), size.height()));
        const QSize boxSize = StatsWindow::boxSize(WinnerFamily(family));
        // The box sits 60 twips in from the top-left corner and has the family's box size, both
        // converted to pixels.
        QCOMPARE(box->geometry(), QRect(QPoint(twipsToPixels(60), twipsToPixels(60)),
                                        twipsToPixels(boxSize.width(), boxSize.height())));
        // The sub-window's frame is placed against the main window's frame with a 100-twip left
        // offset, and an empty QSize goes in as the third argument.
        QCOMPARE(sub->pos(), placementPosition(Placement::LeftEdgeCentredDown, sub->frameGeometry().size(),
                                               main->frameGeometry().size(), QSize(), twipsToPixels(100)));
        // After opening, the statistics window is the active child and its report box holds focus.
        QVERIFY(isActive(stats));
        QVERIFY(box->hasFocus());
    }

    // Compile Stats opens the window and writes the report into it, and
    // changes its own caption: the new window is painted once, each of its
    // widgets, whichever of those comes first. Opened again after a close
    // too, with the Refresh caption going back and forth.
    void openingPaintsOnce_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("Pick 3") << int(WinnerFamily::Pick3) << 0 << QStringList{"123", "007", "999", "120"};
        QTest::newRow("PowerBall") << int(WinnerFamily::Power) << 0
                                   << QStringList{"010203040545", "050912193307", "454443424101"};
        QTest::newRow("Pick 6/54") << int(WinnerFamily::Pick6) << 16 << QStringList{"545352515049", "010203040506"};
    }

    // paintedOtherThanOnce runs the click, finds the window through the second lambda, and returns
    // text describing any widget not painted exactly once. An empty result means a clean opening.
    void openingPaintsOnce()
    {
        QFETCH(int, family);
        QFETCH(int, code);
        QFETCH(QStringList, entries);
        TrackerWindow *tracker = openTracker(gameOf(family, code), entries);
        QVERIFY(tracker);
        // Two rounds: the first opens a fresh window, and the second opens one after the first was
        // unloaded.
        for (int opening = 1; opening <= 2; ++opening) {
            const QString faults = paintedOtherThanOnce([&] { click(tracker->compileButton()); },
                                                        [&] { return StatsWindow::find(WinnerFamily(family)); });
            QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("opening %1: %2").arg(opening).arg(faults)));
            QCOMPARE(tracker->compileButton()->text(), QStringLiteral("Refresh Stats"));
            // The caption goes back to Compile Stats only after the unload has gone through, hence
            // QTRY_COMPARE.
            unloadWindow(StatsWindow::find(WinnerFamily(family)));
            QTRY_COMPARE(tracker->compileButton()->text(), QStringLiteral("Compile Stats"));
            // Reactivating the tracker and deleting unloaded windows puts the second round in the
            // same state as the first.
            activate(tracker);
            deleteUnloaded();
        }
    }

    // The stand-in face runs wider than the one the windows were sized for: a
    // report of 75 draws is narrowed as far as its widest line needs and no
    // further (the stretch a search over every stretch finds), and a second
    // report of the same shape takes the same width. Every game.
    void reportNarrowsOnlyAsFarAsItMust_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("code");
        // One row per game in winnerGames, named by its label, so every Pick 5 and Pick 6 variant
        // gets its own row.
        for (const WinnerGame &game : winnerGames())
            QTest::newRow(qPrintable(game.label)) << int(game.family) << game.code;
    }
    void reportNarrowsOnlyAsFarAsItMust()
    {
        QFETCH(int, family);
        QFETCH(int, code);
        const WinnerGame &game = gameOf(family, code);
        // Games whose top number is at most 9 take one digit per field. The others take two
        // characters per number, so a 12-character entry has 6 fields.
        const bool digits = game.top <= 9;
        const int fields = digits ? game.layout->entryLength : game.layout->entryLength / 2;
        // Builds 75 entries from a seed. For digit games, field k of entry i is (i*seed + k*3) %
        // 10, so seed 7 with i=1 gives 7, 0, 3. For other games it is (i*seed + k*11) % top + 1,
        // padded to two places, so top 49, seed 7, i=1, k=1 gives 19. Every value stays within
        // 1..top.
        auto draws = [&](int seed) {
            QStringList entries;
            for (int i = 0; i < 75; ++i) {
                QString entry;
                for (int k = 0; k < fields; ++k)
                    entry += digits ? QString::number((i * seed + k * 3) % 10)
                                    : QString::number((i * seed + k * 11) % game.top + 1).rightJustified(2, u'0');
                entries << entry;
            }
            return entries;
        };
        // Seed 7 gives the first list; seed 13 later gives a different list with the same length
        // and field count.
        TrackerWindow *tracker = openTracker(game, draws(7));
        QVERIFY(tracker);
        click(tracker->compileButton());
        QTextEdit *box = StatsWindow::find(WinnerFamily(family))->reportBox();
        // The horizontal bar must not get a positive range while the report settles.
        QVERIFY(!happens([box] { return box->horizontalScrollBar()->maximum() > 0; }));
        const QFont fitted = box->font();
        QVERIFY(!fitted.kerning());
        QCOMPARE(fitted.pointSizeF(), 8.5);
        // A stretch of 0 means none was set and counts as 100, so the accepted range is 80 to 100.
        const int stretch = fitted.stretch() == 0 ? 100 : fitted.stretch();
        QVERIFY2(stretch >= 80 && stretch <= 100, qPrintable(QString::number(stretch)));
        // The stretch a search over every stretch, measuring every line, finds.
        const QStringList lines = box->toPlainText().split(QLatin1Char('\n'));
        // The document margin sits on both sides and is rounded up first, so a margin of 4.5 px
        // gives 10 px.
        const int margins = 2 * int(std::ceil(box->document()->documentMargin()));
        const QRect room = box->contentsRect();
        // Tries each candidate stretch on a copy of the fitted font. The width offered is the box
        // contents less both margins and the report's 4 px gap, and the height is the contents
        // less both margins. The vertical bar's hinted width is passed too. The box's own stretch
        // must equal the value largestFitting returns.
        const int searched = largestFitting(NarrowestReportStretch, 100, [&](int s) {
            QFont tried = fitted;
            tried.setStretch(s);
            return reportFits(lines, lines.size(), tried, room.width() - margins - 4, room.height() - margins,
                              box->verticalScrollBar()->sizeHint().width());
        });
        QCOMPARE(stretch, searched);
        QCOMPARE(box->horizontalScrollBar()->maximum(), 0);
        // At 100 there is no wider stretch to try.
        if (stretch < 100) {
            // One notch wider, the widest line would no longer keep the
            // report's 4 px free before the box's right edge.
            QFont wider = fitted;
            wider.setStretch(stretch + 1);
            // Measures every line at one stretch more, against the viewport width rather than
            // contentsRect.
            const QFontMetricsF metrics(wider);
            qreal widest = 0;
            for (const QString &line : box->toPlainText().split(QLatin1Char('\n')))
                widest = std::max(widest, metrics.horizontalAdvance(line));
            // This room uses the unrounded margin, unlike the search above.
            const qreal room = box->viewport()->width() - 2 * box->document()->documentMargin() - 4;
            QVERIFY2(widest > room, qPrintable(QStringLiteral("%1 in %2").arg(widest).arg(room)));
        }

        // Other draws, a report of the same shape: the same width, no bar.
        QPointer<TrackerWindow> closing = tracker;
        // The QPointer goes null only once the tracker is really deleted, and the new tracker
        // opens after that.
        unloadWindow(tracker);
        QTRY_VERIFY(!closing);
        tracker = openTracker(game, draws(13));
        click(tracker->compileButton());
        box = StatsWindow::find(WinnerFamily(family))->reportBox();
        QVERIFY(!happens([box] { return box->horizontalScrollBar()->maximum() > 0; }));
        // The second report must come out at the stretch the first one reached, and still without
        // a horizontal range.
        QCOMPARE(box->font().stretch() == 0 ? 100 : box->font().stretch(), stretch);
        QCOMPARE(box->horizontalScrollBar()->maximum(), 0);
    }

    // The window against a report worked out by hand: one Pick 3 draw, 007.
    void pick3ReportByHand()
    {
        // A single draw keeps every count easy to follow by hand.
        TrackerWindow *tracker = openTracker(pick3Game(), {"007"});
        click(tracker->compileButton());
        // With 007, digit 0 appears in the 1st and 2nd places and 7 in the 3rd. Their totals are
        // 02 and 01 out of 3 digits, giving 66.7% and 33.3%, and every other digit reads 00 and
        // 00.0%.
        const QStringList rows = {
            "{5}0's{12}01{10}01{10}00{15}02{5}66.7%", "{5}1's{12}00{10}00{10}00{15}00{5}00.0%",
            "{5}2's{12}00{10}00{10}00{15}00{5}00.0%", "{5}3's{12}00{10}00{10}00{15}00{5}00.0%",
            "{5}4's{12}00{10}00{10}00{15}00{5}00.0%", "{5}5's{12}00{10}00{10}00{15}00{5}00.0%",
            "{5}6's{12}00{10}00{10}00{15}00{5}00.0%", "{5}7's{12}00{10}00{10}01{15}01{5}33.3%",
            "{5}8's{12}00{10}00{10}00{15}00{5}00.0%", "{5}9's{12}00{10}00{10}00{15}00{5}00.0%",
        };
        // Header lines come first, with a blank line after the entry count and another after the
        // column heading. goldenText turns the whole list into the expected text.
        const QStringList lines = QStringList{
                                      " Varnel 96",
                                      " Pick 3 Statistics",
                                      " 12/14/26{5}4:29:35 PM",
                                      " Number of entries: 1",
                                      "",
                                      " Number{7}1st #{5}2nd #{5}3rd #{6} Total Occurrences",
                                      "",
                                  }
                                  + rows;
        // The window is found afresh by family rather than through the tracker.
        QCOMPARE(StatsWindow::find(WinnerFamily::Pick3)->reportBox()->toPlainText(), goldenText(lines));
    }

    // No draw: "Whoops", and nothing else changes. A gap before the only draw
    // still counts it.
    void emptyAndGapLists()
    {
        // An empty list must stop the compile at a message.
        TrackerWindow *tracker = openTracker(pick4Game(), {});
        click(tracker->compileButton());
        // Exactly one message: an exclamation icon, the Whoops caption and the fixed text. No
        // window opens, and the caption stays Compile Stats.
        QCOMPARE(messages().shown.size(), 1);
        QCOMPARE(messages().shown[0].icon, MessageIcon::Exclamation);
        QCOMPARE(messages().shown[0].title, Whoops);
        QCOMPARE(messages().shown[0].text, NoEntries);
        QVERIFY(!StatsWindow::find(WinnerFamily::Pick4));
        QCOMPARE(tracker->compileButton()->text(), QStringLiteral("Compile Stats"));
        // The tracker is unloaded and awaited, so the next openTracker starts with no tracker
        // open.
        QPointer<TrackerWindow> closing = tracker;
        unloadWindow(tracker);
        QTRY_VERIFY(!closing);

        // The recorder is cleared so the gap case below counts only its own messages.
        messages().clear();
        // Five blank entries precede one draw. The stored list keeps the draw at index 5, and the
        // report still counts one entry.
        tracker = openTracker(pick4Game(), {"", "", "", "", "", "4321"});
        QCOMPARE(winnerListOf(ProgramState::instance(), pick4Game())->at(5), QStringLiteral("4321"));
        click(tracker->compileButton());
        QCOMPARE(messages().shown.size(), 0);
        auto *stats = StatsWindow::find(WinnerFamily::Pick4);
        QVERIFY(stats);
        QVERIFY(stats->reportBox()->toPlainText().contains(QStringLiteral(" Number of entries: 1\n")));
        // Beyond the entry count, the whole report must match expectedReport.
        QCOMPARE(stats->reportBox()->toPlainText(), expectedReport(pick4Game()).text);
    }

    // Refresh: the same window, where the user left it, rewritten with the
    // list and the time of now, and focused again.
    void refreshRewritesTheSameWindow()
    {
        TrackerWindow *tracker = openTracker(powerGame(), {"010203040506"});
        click(tracker->compileButton());
        StatsWindow *stats = StatsWindow::find(WinnerFamily::Power);
        QVERIFY(stats);
        QMdiSubWindow *sub = WindowRegistry::subWindowOf(stats);
        // Moved by 30 and 10 px so the test can show that a refresh leaves the window where the
        // user put it.
        sub->move(sub->pos() + QPoint(30, 10));
        const QPoint moved = sub->pos();
        const QString before = stats->reportBox()->toPlainText();

        // The tracker changes the list; the open report stays as it was.
        tracker->session()->add(QStringLiteral("454443424140"));
        // Adding an entry through the session leaves an open report untouched; only a click
        // rewrites it.
        QCOMPARE(stats->reportBox()->toPlainText(), before);
        // The clock moves on 61 seconds so the refreshed report carries a later time.
        services_->clock.at = services_->clock.at.addSecs(61);
        // While the tracker is active the report window is not, so the later isActive check shows
        // that a refresh reactivates it.
        activate(tracker);
        QVERIFY(!isActive(stats));

        click(tracker->compileButton());
        // The same object comes back, and the registry holds only one window under that name.
        QCOMPARE(StatsWindow::find(WinnerFamily::Power), stats);
        QCOMPARE(registry().openWindows().count(StatsWindow::nameOf(WinnerFamily::Power)), 1);
        QCOMPARE(sub->pos(), moved);
        // The rewritten text includes the added draw, giving two entries and the time after the
        // 61-second step.
        QCOMPARE(stats->reportBox()->toPlainText(), expectedReport(powerGame()).text);
        QVERIFY(stats->reportBox()->toPlainText().contains(QStringLiteral(" Number of entries: 2\n")));
        QVERIFY(stats->reportBox()->toPlainText().contains(QStringLiteral("4:30:36 PM")));
        QVERIFY(isActive(stats));
        QCOMPARE(tracker->compileButton()->text(), QStringLiteral("Refresh Stats"));
        QCOMPARE(messages().shown.size(), 0);
    }

    void refreshAfterClearAllKeepsTheReport()
    {
        TrackerWindow *tracker = openTracker(pick3Game(), {"123", "456"});
        click(tracker->compileButton());
        StatsWindow *stats = StatsWindow::find(WinnerFamily::Pick3);
        const QString report = stats->reportBox()->toPlainText();
        activate(tracker);

        // The recorder answers Yes to the question Clear All asks. It is then cleared, so only the
        // compile's message is counted.
        messages().answers = {MessageAnswer::Yes};
        click(tracker->clearAllButton());
        messages().clear();
        click(tracker->compileButton());
        QCOMPARE(messages().shown.size(), 1);
        QCOMPARE(messages().shown[0].title, Whoops);
        // Once the list is cleared, a compile shows Whoops but leaves the open window and its old
        // text as they were. The tracker stays active and the caption stays Refresh Stats.
        QCOMPARE(StatsWindow::find(WinnerFamily::Pick3), stats);
        QCOMPARE(stats->reportBox()->toPlainText(), report);
        QVERIFY(isActive(tracker));
        QCOMPARE(tracker->compileButton()->text(), QStringLiteral("Refresh Stats"));
    }

    // The close box: caption back, status line blank, and the next click
    // opens a new window placed again.
    void closeBoxResetsTheCaption()
    {
        TrackerWindow *tracker = openTracker(pick3Game(), {"123"});
        click(tracker->compileButton());
        // The QPointer turns null when the window is destroyed, which is what the QTRY below waits
        // for.
        QPointer<StatsWindow> stats = StatsWindow::find(WinnerFamily::Pick3);
        QMdiSubWindow *sub = WindowRegistry::subWindowOf(stats);
        const QPoint placed = sub->pos();
        // Moved away from its first place so the reopen can show that the window is placed afresh.
        sub->move(placed + QPoint(40, 40));
        moveOver(stats->reportBox()->viewport());
        // Hovering over the report box puts the window's hint in the status line, and closing must
        // blank it.
        QCOMPARE(statusText(), QString::fromLatin1(StatsWindow::BoxHint));

        sub->close();
        QTRY_VERIFY(!stats);
        QVERIFY(!StatsWindow::find(WinnerFamily::Pick3));
        QCOMPARE(tracker->compileButton()->text(), QStringLiteral("Compile Stats"));
        QCOMPARE(statusText(), QString());

        click(tracker->compileButton());
        StatsWindow *again = StatsWindow::find(WinnerFamily::Pick3);
        QVERIFY(again);
        // A window opened after the close lands where the first was placed, not where it was
        // dragged.
        QCOMPARE(WindowRegistry::subWindowOf(again)->pos(), placed);
        QCOMPARE(tracker->compileButton()->text(), QStringLiteral("Refresh Stats"));
    }

    // Ctrl+F4 does what the close box does: the window goes through the
    // registry's unload and the tracker's button reads "Compile Stats" again.
    void ctrlF4ClosesLikeTheCloseBox()
    {
        TrackerWindow *tracker = openTracker(pick3Game(), {"123"});
        click(tracker->compileButton());
        QPointer<StatsWindow> stats = StatsWindow::find(WinnerFamily::Pick3);
        QVERIFY(stats);
        // The window is activated, and its box must hold focus before the key is sent to it.
        activate(stats);
        QTRY_VERIFY(stats->reportBox()->hasFocus());
        QTest::keyClick(stats->reportBox(), Qt::Key_F4, Qt::ControlModifier);
        QTRY_VERIFY(!stats);
        // The close goes through the registry, so the window's name is gone from the open windows.
        QVERIFY(!registry().openWindows().contains(WindowNames::Pick3PrintStats));
        QCOMPARE(tracker->compileButton()->text(), QStringLiteral("Compile Stats"));
        QCOMPARE(statusText(), QString());
        // The tracker has no close box: Ctrl+F4 leaves it.
        activate(tracker);
        // The same keys on the tracker leave it registered as open.
        QTest::keyClick(tracker->compileButton(), Qt::Key_F4, Qt::ControlModifier);
        QVERIFY(registry().isOpen(tracker));
    }

    // Shift+F10 and the Menu key on the focused report copy it as the right
    // button does.
    void keysCopyTheReport()
    {
        TrackerWindow *tracker = openTracker(pick4Game(), {"1234", "5678"});
        click(tracker->compileButton());
        QTextEdit *box = StatsWindow::find(WinnerFamily::Pick4)->reportBox();
        activate(box->window());
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        // Each key is tried in turn. The clipboard and recorder are reset on every pass, so one
        // key's copy cannot pass for the other's.
        for (const QKeyCombination key : {QKeyCombination(Qt::ShiftModifier, Qt::Key_F10), QKeyCombination(Qt::Key_Menu)}) {
            messages().clear();
            QGuiApplication::clipboard()->setText(QStringLiteral("before"));
            QTest::keyClick(box, key.key(), key.keyboardModifiers());
            QCOMPARE(QGuiApplication::clipboard()->text(), expectedReport(pick4Game()).text);
            QCOMPARE(messages().shown.size(), 1);
            QCOMPARE(messages().shown[0].title, QStringLiteral("Copy Made"));
            QCOMPARE(messages().shown[0].text, QStringLiteral(" A copy of the statistics was placed on the clipboard."));
        }
    }

    // Return to Game closes the statistics window with the tracker, and asks
    // nothing when nothing changed.
    void trackerCloseClosesIt()
    {
        TrackerWindow *tracker = openTracker(pick3Game(), {"123"});
        click(tracker->compileButton());
        QPointer<StatsWindow> stats = StatsWindow::find(WinnerFamily::Pick3);
        QVERIFY(stats);
        // Return to Game closes the tracker and takes the statistics window with it. No question
        // is asked because the list was not changed.
        click(tracker->returnButton());
        QTRY_VERIFY(!stats);
        QVERIFY(!registry().openWindows().contains(WindowNames::Pick3PrintStats));
        QCOMPARE(messages().shown.size(), 0);
        QCOMPARE(statusText(), QString());
    }

    // The program's end unloads it like its close box.
    void shutDownUnloadsIt()
    {
        TrackerWindow *tracker = openTracker(pick4Game(), {"1234"});
        click(tracker->compileButton());
        QPointer<StatsWindow> stats = StatsWindow::find(WinnerFamily::Pick4);
        QVERIFY(stats);
        // Shutdown is begun and then every window is unloaded. The statistics window must go
        // without any message.
        registry().beginShutdown();
        registry().unloadAll();
        QTRY_VERIFY(!stats);
        QCOMPARE(messages().shown.size(), 0);
    }

    // The right button copies the whole report, whatever is selected; the
    // other buttons copy nothing.
    void rightButtonCopiesTheReport()
    {
        TrackerWindow *tracker = openTracker(pick5Game26(), {"0102030405", "2122232425"});
        click(tracker->compileButton());
        QTextEdit *box = StatsWindow::find(WinnerFamily::Pick5)->reportBox();
        // Selects characters 3 to 12 so the test can show that the copy ignores the selection.
        QTextCursor part(box->document());
        part.setPosition(3);
        part.setPosition(12, QTextCursor::KeepAnchor);
        box->setTextCursor(part);

        // A right press copies the whole report as plain text with no HTML, and an Information
        // message confirms it. The selection is left as it was.
        press(box, Qt::RightButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), expectedReport(pick5Game26()).text);
        QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasHtml());
        QCOMPARE(messages().shown.size(), 1);
        QCOMPARE(messages().shown[0].icon, MessageIcon::Information);
        QCOMPARE(messages().shown[0].title, QStringLiteral("Copy Made"));
        QCOMPARE(messages().shown[0].text, QStringLiteral(" A copy of the statistics was placed on the clipboard."));
        QCOMPARE(box->textCursor().selectedText(), part.selectedText());

        messages().clear();
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        // Left and middle presses leave the clipboard holding "before" and show no message.
        press(box, Qt::LeftButton);
        press(box, Qt::MiddleButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
        QCOMPARE(messages().shown.size(), 0);
    }

    // Pick 5 and Pick 6: the report names the variant in the caption at
    // every click; a code outside the family does nothing at all.
    void variantCaptions()
    {
        // Code 2 is the Pick 6 variant captioned 6/30, and the caption is checked on the first
        // open and again on a refresh.
        TrackerWindow *tracker = openTracker(*findPick6Game(2), {"010203040506"});
        for (int round = 0; round < 2; ++round) {
            click(tracker->compileButton());
            QCOMPARE(StatsWindow::find(WinnerFamily::Pick6)->windowTitle(), QStringLiteral("Pick 6/30 Stats"));
        }
        const QString report = StatsWindow::find(WinnerFamily::Pick6)->reportBox()->toPlainText();

        // The stored Pick 6 code is set to 17, and the next click must then show no message and
        // leave the report text unchanged.
        ProgramState::instance().Pick6Game = 17;
        click(tracker->compileButton());
        QCOMPARE(messages().shown.size(), 0);
        QCOMPARE(StatsWindow::find(WinnerFamily::Pick6)->reportBox()->toPlainText(), report);
    }

    // Hints: the box's, the background's blank, and the Compile button's
    // following its caption.
    void hints()
    {
        TrackerWindow *tracker = openTracker(pick3Game(), {"123"});
        moveOver(tracker->compileButton());
        // The button's hint follows its caption: the opening text before the first click, the
        // refresh text after it.
        QCOMPARE(statusText(), QStringLiteral("Brings up the Stat window that displays a breakdown of the picks"));
        click(tracker->compileButton());
        moveOver(tracker->compileButton());
        QCOMPARE(statusText(), QStringLiteral("Refreshes the statistical information to reflect any changes made"));

        StatsWindow *stats = StatsWindow::find(WinnerFamily::Pick3);
        moveOver(stats->reportBox()->viewport());
        QCOMPARE(statusText(),
                 QStringLiteral("Right click this part of the Stat window to copy the contents to the clipboard"));
        // A point at the window's corner, outside the box, gives a blank status line.
        moveOver(stats, QPoint(1, 1));
        QCOMPARE(statusText(), QString());

        QPointer<StatsWindow> closing = stats;
        // Once the window is closed, the button's hint goes back along with its caption.
        WindowRegistry::subWindowOf(stats)->close();
        QTRY_VERIFY(!closing);
        moveOver(tracker->compileButton());
        QCOMPARE(statusText(), QStringLiteral("Brings up the Stat window that displays a breakdown of the picks"));
    }

    // A look at every family's window over a report (saved with
    // VARNEL_TEST_PICTURES=1).
    void pictures()
    {
        PICTURES_ONLY();
        // One game and one list per family; the Pick 5 and Pick 6 looks use codes 26 and 16.
        const struct {
            const WinnerGame *game;
            QStringList entries;
        } looks[] = {
            {&pick3Game(), {"123", "007", "999", "120", "455"}},
            {&pick4Game(), {"1234", "0000", "9876", "5555"}},
            {&powerGame(), {"010203040545", "050912193307", "454443424101"}},
            {findPick5Game(26), {"0102030426", "2625242322", "4241403938"}},
            {findPick6Game(16), {"010203040506", "545352515049", "121314151617"}},
        };
        for (const auto &look : looks) {
            // cleanup and init are called by hand so each look starts as a new test would, with no
            // window left from the previous look.
            cleanup(); // a fresh start, as between two tests
            init();
            TrackerWindow *tracker = openTracker(*look.game, look.entries);
            click(tracker->compileButton());
            StatsWindow *stats = StatsWindow::find(look.game->family);
            QVERIFY(stats);
            // The picture is taken of the sub-window's frame and named after the window's object
            // name.
            QVERIFY(takePicture(WindowRegistry::frameOf(stats), stats->objectName()));
        }
    }

private:
    // Code 17 is the Pick 5 game the data rows call Pick 5/26.
    static const WinnerGame &pick5Game26() { return *findPick5Game(17); }
};

// QTEST_MAIN creates the application and runs every private slot. The moc include supplies the
// Q_OBJECT code for this class, which is defined in the .cpp file.
QTEST_MAIN(TestStatsWindows)
#include "tst_statswindows.moc"
