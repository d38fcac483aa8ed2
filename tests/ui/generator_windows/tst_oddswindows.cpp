#include <QMainWindow> // complete types first: platform headers hold QPointers to them
#include "common/TestPictures.h"
#include "common/WindowTestBase.h"
#include <QWidget>

#include "generator_windows/OddsWindows.h"

#include "common/ExpectedOdds.h"
#include "generator_windows/GeneratorWindow.h"
#include "platform/Placement.h"
#include "platform/StatusHints.h"
#include "platform/WindowRegistry.h"
#include "shell/MDIQuillaby.h"
#include "state/ProgramState.h"
#include "shell/InfoScreens.h"

#include <QAccessible>
#include <QDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <cstdlib>
#include <memory>

using namespace ExpectedOdds;

namespace {

// The first and last columns that carry ink in rows [top, bottom) of a
// picture (faint edge pixels of the smoothing left out), or {-1, -1}.
std::pair<int, int> inkColumns(const QImage &image, const QColor &background, int top, int bottom)
{
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = std::max(top, 0); y < bottom && y < image.height(); ++y)
            if (std::abs(image.pixelColor(x, y).lightness() - background.lightness()) > 64) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return {first, last};
}

const char *const OddsNames[] = {"frmPick3odds", "frmPick4Odds", "frmPick5Odds",
                                 "frmPick6Odds", "frmPowerOdds", "frmKenoOdds"};

} // namespace

class TestOddsWindows : public WindowTestBase
{
    Q_OBJECT
public:
    TestOddsWindows() { windowSize = QSize(1024, 700); }

private:
    // Runs `action`, which opens the about box, and notes the windows open
    // while it is on view; then closes it with its OK. Returns whether it showed.
    static bool aboutBox(const std::function<void()> &action, QStringList *openWhenShown)
    {
        return whileModal(QStringLiteral("frmAbout"), action, [openWhenShown](QWidget *w) {
            *openWhenShown = registry().openWindows();
            QTest::mouseClick(qobject_cast<frmAbout *>(w)->cmdAboutOK(), Qt::LeftButton);
        });
    }

    OddsWindow *open(const QString &name)
    {
        auto *odds = qobject_cast<OddsWindow *>(registry().show(name));
        if (odds) // on view as the active child
            static_cast<void>(QTest::qWaitFor([odds] {
                return odds->isVisible() && registry().mdiArea()->activeSubWindow() == WindowRegistry::subWindowOf(odds);
            }));
        return odds;
    }
    static GeneratorWindow *generator(const char *name)
    {
        return qobject_cast<GeneratorWindow *>(registry().show(QString::fromLatin1(name)));
    }
    static QPushButton *button(QWidget *window, const char *name)
    {
        return window->findChild<QPushButton *>(QString::fromLatin1(name));
    }
    // The mouse moving over a widget (two moves: a move to where the pointer
    // already is sends nothing).
    static void hover(QWidget *widget)
    {
        QTest::mouseMove(widget, QPoint(5, 5));
        QTest::mouseMove(widget, QPoint(12, 9));
    }
    // A point of the window's own background, where no control lies.
    static QPoint background(QWidget *window)
    {
        for (int y = window->height() - 3; y > 0; y -= 4)
            for (int x = 3; x < window->width(); x += 4)
                if (!window->childAt(x, y))
                    return {x, y};
        return {};
    }
    static QStringList openOdds()
    {
        QStringList names;
        for (const QString &name : registry().openWindows())
            if (name.endsWith(QLatin1String("odds"), Qt::CaseInsensitive))
                names << name;
        return names;
    }

private slots:
    void initTestCase() override
    {
        WindowTestBase::initTestCase();
        main->enableMenuItems();
        QVERIFY(waitActive(main.get()));
    }
    void init() override
    {
        WindowTestBase::init();
        main->activateWindow();
        QVERIFY(waitActive(main.get()));
    }

    // What each window prints, its caption and its inner size.
    void content_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("pick5Game");
        QTest::addColumn<int>("pick6Game");
        QTest::addColumn<int>("spots");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("twips");
        QTest::addColumn<QStringList>("lines");

        QTest::newRow("Pick 3") << "frmPick3odds" << 0 << 0 << 0 << "Pick 3 Odds" << QSize(3495, 1395)
                                << pick3();
        QTest::newRow("Pick 4") << "frmPick4Odds" << 0 << 0 << 0 << "Pick 4 Odds" << QSize(3495, 1410)
                                << pick4();
        QTest::newRow("PowerBall") << "frmPowerOdds" << 0 << 0 << 0 << "PowerBall Odds"
                                   << QSize(3765, 2400) << powerBall();
        for (const LottoRow &row : LottoRows) {
            const bool five = row.picks == 5;
            QTest::newRow(row.caption) << (five ? "frmPick5Odds" : "frmPick6Odds")
                                       << (five ? row.code : 0) << (five ? 0 : row.code) << 0
                                       << QString(row.caption) << QSize(3480, 1215) << lotto(row);
        }
        // The other family's code does not choose the variant.
        QTest::newRow("Pick 5 with only a Pick 6 variant")
            << "frmPick5Odds" << 0 << 13 << 0 << "Odds" << QSize(3480, 1215)
            << QStringList{"", "  " + RoundedOff};
        QTest::newRow("Pick 6 with only a Pick 5 variant")
            << "frmPick6Odds" << 24 << 0 << 0 << "Odds" << QSize(3480, 1215)
            << QStringList{"", "  " + RoundedOff};
        for (int spots = 1; spots <= 10; ++spots)
            QTest::newRow(qPrintable(kenoCaption(spots)))
                << "frmKenoOdds" << 0 << 0 << spots << kenoCaption(spots)
                << QSize(2745, 800 + 200 * spots) << ExpectedOdds::keno(spots);
    }
    void content()
    {
        QFETCH(QString, name);
        QFETCH(int, pick5Game);
        QFETCH(int, pick6Game);
        QFETCH(int, spots);
        QFETCH(QString, caption);
        QFETCH(QSize, twips);
        QFETCH(QStringList, lines);

        ProgramState::instance().Pick5Game = int16_t(pick5Game);
        ProgramState::instance().Pick6Game = int16_t(pick6Game);
        if (spots > 0)
            generator("frmKeno")->spotsBar()->setValue(spots);

        OddsWindow *odds = open(name);
        QVERIFY(odds);
        QCOMPARE(odds->objectName(), name);
        QMdiSubWindow *frame = WindowRegistry::subWindowOf(odds);
        QVERIFY(frame);
        QCOMPARE(frame->windowTitle(), caption);
        QVERIFY(frame->isVisible());
        QCOMPARE(main->mdiArea()->activeSubWindow(), frame);
        QCOMPARE(odds->size(), twipsToPixels(twips.width(), twips.height()));
        QCOMPARE(odds->printedLines(), lines);

        // What a screen reader gets: the caption as the window's name, and
        // every printed line that is not empty, in order, as a static text of
        // its own (and together as the description), each where it is painted.
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(odds);
        QVERIFY(face);
        QCOMPARE(face->text(QAccessible::Name), caption);
        QStringList printed;
        for (const QString &line : lines)
            if (!line.trimmed().isEmpty())
                printed << line.trimmed();
        QCOMPARE(face->text(QAccessible::Description), printed.join(QLatin1Char('\n')));
        QStringList heard;
        int lastTop = -1;
        for (int i = 0; i < face->childCount(); ++i) {
            QAccessibleInterface *line = face->child(i);
            QVERIFY(line && line->isValid());
            QCOMPARE(line->role(), QAccessible::StaticText);
            QCOMPARE(line->parent(), face);
            QCOMPARE(face->indexOfChild(line), i);
            QVERIFY(line->rect().top() > lastTop);
            QVERIFY(face->rect().contains(line->rect().center()));
            QCOMPARE(face->childAt(line->rect().center().x(), line->rect().center().y()), line);
            lastTop = line->rect().top();
            heard << line->text(QAccessible::Name);
        }
        QCOMPARE(heard, printed);
        QAccessibleInterface *frameFace = QAccessible::queryAccessibleInterface(frame);
        QVERIFY(frameFace);
        QCOMPARE(frameFace->indexOfChild(face) >= 0, true);

        // Top edge, centred across the main window.
        QCOMPARE(frame->pos().y(), twipsToPixels(100));
        QCOMPARE(frame->pos().x(), (main->frameGeometry().width() - frame->frameGeometry().width()) / 2);

        // As painted: every line ends clear of the window's right edge, the
        // lines fit its height, and the figures ("1000 to 1") of all lines
        // start at one x. Every figure ends in "1": where its ink ends, less
        // its width, is where it starts.
        const QFontMetrics metrics(odds->font());
        QVERIFY(metrics.height() * lines.size() <= odds->height());
        const QImage picture = odds->grab().toImage();
        const QColor background = odds->palette().color(QPalette::Window);
        static const QRegularExpression figureLine(QStringLiteral("^.*\\S +(\\S+ to 1)$"));
        QList<qreal> figureStarts;
        for (int i = 0; i < lines.size(); ++i) {
            const auto [first, last] = inkColumns(picture, background, i * metrics.height(),
                                                  (i + 1) * metrics.height());
            QCOMPARE(first < 0, lines[i].trimmed().isEmpty());
            QVERIFY2(last <= odds->width() - 3, qPrintable(lines[i]));
            const QRegularExpressionMatch figure = figureLine.match(lines[i]);
            if (figure.hasMatch())
                figureStarts << last + 1 - QFontMetricsF(odds->font()).horizontalAdvance(figure.captured(1));
        }
        if (!figureStarts.isEmpty()) {
            const auto [lowest, highest] = std::minmax_element(figureStarts.cbegin(), figureStarts.cend());
            QVERIFY2(*highest - *lowest <= 2.0,
                     qPrintable(QStringLiteral("figures start between x %1 and %2").arg(*lowest).arg(*highest)));
        }
    }

    // At 96 dpi, 15 twips make a pixel.
    void sizeInPixels()
    {
        if (!qFuzzyCompare(main->screen()->logicalDotsPerInch(), 96.0))
            QSKIP("sizes in pixels are given for 96 dpi");
        QCOMPARE(open("frmPick3odds")->size(), QSize(233, 93));
        registry().unload(QStringLiteral("frmPick3odds"));
        QCOMPARE(showKenoOdds(10)->size(), QSize(183, 187));
    }

    // The lines are painted on the window's surface, each in its own row,
    // and painted again whenever the window is drawn.
    void paintsItsLines()
    {
        OddsWindow *odds = open("frmPick3odds");
        const QImage first = odds->grab().toImage();
        const QImage again = odds->grab().toImage();
        QCOMPARE(first, again);
        QVERIFY(takePicture(odds, QStringLiteral("odds-pick3")));

        const QColor background = odds->palette().color(QPalette::Window);
        const int rowHeight = QFontMetrics(odds->font()).height();
        auto ink = [&](int line) {
            int dark = 0;
            for (int y = line * rowHeight; y < (line + 1) * rowHeight && y < first.height(); ++y)
                for (int x = 0; x < first.width(); ++x)
                    if (first.pixelColor(x, y) != background)
                        ++dark;
            return dark;
        };
        QCOMPARE(ink(0), 0); // the empty first line
        QVERIFY(ink(1) > 0);
        QVERIFY(ink(3) > 0);
        QCOMPARE(ink(4), 0);
        QVERIFY(ink(6) > 0);
    }

    void hintOnMouseMoveClearedOnUnload_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("hint");
        QTest::newRow("Pick 3") << "frmPick3odds" << "Click anywhere on the Pick 3 window to remove the odds display";
        QTest::newRow("Pick 4") << "frmPick4Odds" << "Click anywhere on the Pick 4 window to remove the odds display";
        QTest::newRow("Pick 5") << "frmPick5Odds" << "Click anywhere on the Pick 5 window to remove the odds display";
        QTest::newRow("Pick 6") << "frmPick6Odds" << "Click anywhere on the Pick 6 window to remove the odds display";
        QTest::newRow("PowerBall") << "frmPowerOdds"
                                   << "Click anywhere on the PowerBall window to remove the odds display";
        QTest::newRow("Keno") << "frmKenoOdds" << "Click anywhere on the Keno window to remove the odds display";
    }
    void hintOnMouseMoveClearedOnUnload()
    {
        QFETCH(QString, name);
        QFETCH(QString, hint);
        OddsWindow *odds = open(name);
        QVERIFY(statusText().isEmpty());
        hover(odds);
        QCOMPARE(statusText(), hint);
        QCOMPARE(main->statusLabel()->text(), hint);
        registry().unload(name);
        QCOMPARE(statusText(), QString());
    }

    void takesTheFocusWhenShown()
    {
        button(generator("frmPick4"), "cmdPick4Stats")->setFocus();
        OddsWindow *odds = open("frmPick4Odds");
        QCOMPARE(QApplication::focusWidget(), odds);
    }

    // The generator's Odds button shows the game's odds window; a click on
    // the generator's background takes the focus, the odds window unloads and
    // the status bar is cleared.
    void userPath_data()
    {
        QTest::addColumn<QString>("generatorName");
        QTest::addColumn<QString>("oddsButton");
        QTest::addColumn<QString>("oddsName");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("Pick 3") << "frmPick3" << "cmdPick3ShowOdds" << "frmPick3odds" << "Pick 3 Odds" << pick3();
        QTest::newRow("Pick 4") << "frmPick4" << "cmdPick4ShowOdds" << "frmPick4Odds" << "Pick 4 Odds" << pick4();
        QTest::newRow("5/39") << "frmPick5" << "cmdPick5ShowOdds" << "frmPick5Odds" << "5/39 Odds"
                              << lotto(LottoRows[7]);
        QTest::newRow("6/50") << "frmPick6" << "cmdPick6ShowOdds" << "frmPick6Odds" << "6/50 Odds"
                              << lotto(LottoRows[23]);
        QTest::newRow("PowerBall") << "frmPower" << "cmdPowerShowOdds" << "frmPowerOdds" << "PowerBall Odds"
                                   << powerBall();
        QTest::newRow("Keno, 7 spots") << "frmKeno" << "cmdKenoShowOdds" << "frmKenoOdds"
                                       << "Keno Odds for 7 Spots" << ExpectedOdds::keno(7);
    }
    void userPath()
    {
        QFETCH(QString, generatorName);
        QFETCH(QString, oddsButton);
        QFETCH(QString, oddsName);
        QFETCH(QString, caption);
        QFETCH(QStringList, lines);
        QCOMPARE(QString(LottoRows[7].caption), QString("5/39 Odds"));
        QCOMPARE(QString(LottoRows[23].caption), QString("6/50 Odds"));

        ProgramState::instance().Pick5Game = 24;
        ProgramState::instance().Pick6Game = 14;
        auto *gen = qobject_cast<GeneratorWindow *>(registry().show(generatorName));
        QVERIFY(gen);
        if (gen->spotsBar())
            gen->spotsBar()->setValue(7);

        QTest::mouseClick(gen->findChild<QPushButton *>(oddsButton), Qt::LeftButton);
        QPointer<OddsWindow> odds = qobject_cast<OddsWindow *>(registry().find(oddsName));
        QVERIFY(odds);
        QCOMPARE(WindowRegistry::subWindowOf(odds)->windowTitle(), caption);
        QCOMPARE(odds->printedLines(), lines);
        QCOMPARE(QApplication::focusWidget(), odds.data());
        hover(odds);
        QCOMPARE(statusText(), OddsWindow::hint(odds->game()));

        QTest::mouseClick(gen, Qt::LeftButton, {}, background(gen));
        QCOMPARE(registry().find(oddsName), nullptr);
        QCOMPARE(statusText(), QString());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(odds.isNull());
        QCOMPARE(registry().openWindows(), QStringList{generatorName});

        // A click on a control of the generator does the same.
        QTest::mouseClick(gen->findChild<QPushButton *>(oddsButton), Qt::LeftButton);
        QVERIFY(registry().find(oddsName));
        hover(registry().find(oddsName));
        QVERIFY(!statusText().isEmpty());
        QTest::mouseClick(gen->numbersButton(), Qt::LeftButton);
        QCOMPARE(openOdds(), QStringList());
        QCOMPARE(QApplication::focusWidget(), gen->numbersButton());
    }

    // A click on the Odds button while its odds window is open: the old one
    // unloads as the button takes the focus, a fresh one loads.
    void oddsButtonAgainLoadsAFreshWindow()
    {
        GeneratorWindow *keno = generator("frmKeno");
        QPushButton *odds = button(keno, "cmdKenoShowOdds");
        QTest::mouseClick(odds, Qt::LeftButton);
        QPointer<QWidget> first = registry().find(QStringLiteral("frmKenoOdds"));
        QVERIFY(first);
        QTest::mouseClick(odds, Qt::LeftButton);
        QWidget *second = registry().find(QStringLiteral("frmKenoOdds"));
        QVERIFY(second);
        QVERIFY(second != first);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
    }

    // Clicks on the odds window itself, its surface or its title bar, leave
    // it open.
    void staysOpenWhenClickedItself()
    {
        generator("frmPick3");
        OddsWindow *odds = open("frmPick3odds");
        QTest::mouseClick(odds, Qt::LeftButton, {}, QPoint(40, 30));
        QMdiSubWindow *frame = WindowRegistry::subWindowOf(odds);
        QTest::mouseClick(frame, Qt::LeftButton, {}, QPoint(frame->width() / 2, 4));
        QCOMPARE(openOdds(), QStringList{"frmPick3odds"});
        QCOMPARE(QApplication::focusWidget(), odds);
        // Tab has no control to go to.
        QTest::keyClick(odds, Qt::Key_Tab);
        QTest::keyClick(odds, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(openOdds(), QStringList{"frmPick3odds"});
        QCOMPARE(QApplication::focusWidget(), odds);
    }

    // Activating another child window, where nothing takes the focus, also
    // takes it from the odds window.
    void closesWhenAnotherChildIsActivated()
    {
        GeneratorWindow *power = generator("frmPower");
        open("frmPowerOdds");
        main->mdiArea()->setActiveSubWindow(WindowRegistry::subWindowOf(power));
        QCOMPARE(openOdds(), QStringList());
    }

    // Showing another odds window takes the focus from the first.
    void oneOddsWindowAtATime()
    {
        open("frmPick5Odds");
        OddsWindow *second = open("frmPick6Odds");
        QCOMPARE(openOdds(), QStringList{"frmPick6Odds"});
        QCOMPARE(QApplication::focusWidget(), second);
    }

    // Every load picks up the count in force: open, close, change the spots,
    // open again.
    void kenoFollowsTheSpotsBar()
    {
        GeneratorWindow *keno = generator("frmKeno");
        QPushButton *oddsButton = button(keno, "cmdKenoShowOdds");
        keno->spotsBar()->setValue(3);
        QTest::mouseClick(oddsButton, Qt::LeftButton);
        auto *odds = qobject_cast<OddsWindow *>(registry().find(QStringLiteral("frmKenoOdds")));
        QVERIFY(odds);
        QCOMPARE(WindowRegistry::subWindowOf(odds)->windowTitle(), QString("Keno Odds for 3 Spots"));
        QCOMPARE(odds->printedLines(), ExpectedOdds::keno(3));

        QTest::mouseClick(keno, Qt::LeftButton, {}, background(keno)); // closes the odds
        QCOMPARE(openOdds(), QStringList());
        keno->spotsBar()->setValue(1);
        QTest::mouseClick(oddsButton, Qt::LeftButton);
        odds = qobject_cast<OddsWindow *>(registry().find(QStringLiteral("frmKenoOdds")));
        QVERIFY(odds);
        QCOMPARE(WindowRegistry::subWindowOf(odds)->windowTitle(), QString("Keno Odds for 1 Spot"));
        QCOMPARE(odds->size(), twipsToPixels(2745, 1000));
        QCOMPARE(odds->printedLines(),
                 (QStringList{"", " 1 out of 1          4 to 1", " 0 out of 1          1.3 to 1"}));
    }

    // The Keno window may hand over its count; a count outside 1 to 10 keeps
    // the design caption and prints the empty line alone.
    void kenoCountHandedOver()
    {
        generator("frmKeno")->spotsBar()->setValue(2);
        OddsWindow *odds = showKenoOdds(10);
        QVERIFY(odds);
        QCOMPARE(WindowRegistry::subWindowOf(odds)->windowTitle(), QString("Keno Odds for 10 Spots"));
        QCOMPARE(odds->printedLines().at(1), QString(" 10 out of 10         8,911,711 to 1"));
        QVERIFY(takePicture(odds, QStringLiteral("odds-keno10")));
        registry().unload(odds);

        odds = showKenoOdds(0);
        QCOMPARE(WindowRegistry::subWindowOf(odds)->windowTitle(), QString("Keno Odds"));
        QCOMPARE(odds->printedLines(), QStringList{""});
        registry().unload(odds);

        // Nothing handed over: the bar again.
        QCOMPARE(open("frmKenoOdds")->printedLines(), ExpectedOdds::keno(2));
    }

    // Without the Keno window the count is the bar's design value, 1.
    void kenoWithoutTheKenoWindow()
    {
        QCOMPARE(open("frmKenoOdds")->printedLines(), ExpectedOdds::keno(1));
    }

    // Help > About closes the odds window before the about box shows.
    void aboutClosesTheOddsWindows_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : OddsNames)
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void aboutClosesTheOddsWindows()
    {
        QFETCH(QString, name);
        generator("frmPick3");
        QPointer<OddsWindow> odds = open(name);
        QVERIFY(odds);
        QStringList openWhenAboutShowed;
        QVERIFY(aboutBox([this] { choose("mnuHelpAbout"); }, &openWhenAboutShowed));
        QVERIFY(!openWhenAboutShowed.isEmpty());
        QVERIFY(!openWhenAboutShowed.contains(name));
        QCOMPARE(openWhenAboutShowed, (QStringList{"frmPick3", "frmAbout"}));
        QCOMPARE(openOdds(), QStringList());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(odds.isNull());
    }

    // The about box's shortcut acts while the odds window has the focus.
    void aboutShortcutFromTheOddsWindow()
    {
        open("frmPick3odds");
        QStringList openWhenAboutShowed;
        QVERIFY(aboutBox([this] { QTest::keyClick(main.get(), Qt::Key_A, Qt::ControlModifier); },
                         &openWhenAboutShowed));
        QVERIFY(!openWhenAboutShowed.contains(QStringLiteral("frmPick3odds")));
        QCOMPARE(openOdds(), QStringList());
    }

    // Each odds window shows on its own and in the main window (pictures
    // saved when asked for: common/TestPictures.h).
    void grabWindows()
    {
        PICTURES_ONLY();
        ProgramState::instance().Pick6Game = 16;
        QVERIFY(takePicture(open("frmPick6Odds"), QStringLiteral("odds-pick654")));
        QVERIFY(takePicture(open("frmPowerOdds"), QStringLiteral("odds-power")));
        QVERIFY(takePicture(open("frmPick4Odds"), QStringLiteral("odds-pick4")));
        GeneratorWindow *keno = generator("frmKeno");
        keno->spotsBar()->setValue(7);
        QTest::mouseClick(button(keno, "cmdKenoShowOdds"), Qt::LeftButton);
        QWidget *kenoOdds = registry().find(QStringLiteral("frmKenoOdds"));
        QVERIFY(kenoOdds);
        hover(kenoOdds);
        QCOMPARE(statusText(), OddsWindow::hint(Game::Keno));
        QVERIFY(takePicture(main.get(), QStringLiteral("odds-main")));
    }
};

QTEST_MAIN(TestOddsWindows)
#include "tst_oddswindows.moc"
