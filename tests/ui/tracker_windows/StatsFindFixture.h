#pragma once

// What the statistics-window and Find-panel tests share: the program started
// (common/WindowTestBase.h) with a temporary history folder, a tracker opened
// on a prepared history file through its generator's "Stat-Tracker" button,
// and a reading of the marks a display carries.

#include "common/TestPictures.h"
#include "common/WindowTestBase.h"
#include "platform/WindowNames.h"
#include "reports/StatsReports.h"
#include "tracker/WinnerGames.h"
#include "tracker_windows/FindPanel.h"
#include "tracker_windows/StatsWindow.h"
#include "tracker_windows/TrackerFamilies.h"
#include "tracker_windows/TrackerWindow.h"

#include <QAbstractScrollArea>
#include <QFile>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>

// One run of characters that a display shows marked: coloured other than
// black, or underlined.
struct Mark {
    int start;
    int length;
    QColor colour;
    bool underline;
    bool operator==(const Mark &) const = default;
};

inline char *toString(const Mark &m)
{
    return QTest::toString(QStringLiteral("%1+%2 %3%4")
                               .arg(m.start)
                               .arg(m.length)
                               .arg(m.colour.name(), m.underline ? QStringLiteral(" underlined") : QString()));
}

class StatsFindFixture : public WindowTestBase
{
public:
    StatsFindFixture() { windowSize = QSize(1100, 800); }

protected slots:
    void init() override
    {
        WindowTestBase::init();
        // The main window is the active one again (a modal dialog may have
        // taken that from it), so the focus tests see where the focus is.
        main->activateWindow();
        QVERIFY(waitActive(main.get()));
    }

    // A tracker a test left with changes is closed without saving by the
    // next fresh run or the program's end.
    void cleanup() override
    {
        WindowTestBase::cleanup();
        messages().answers = QList<MessageAnswer>(5, MessageAnswer::No);
    }

public:
    // Writes the game's history file holding `entries`, one a line (an empty
    // one a gap), then opens the game's tracker as its generator's
    // Stat-Tracker button does.
    TrackerWindow *openTracker(const WinnerGame &game, const QStringList &entries)
    {
        writeHistory(game.fileName, entries);
        return WindowTestBase::openTracker(game.family, game.code);
    }

    // The report the logic gives for the game's list as it stands now.
    StatsReport expectedReport(const WinnerGame &game)
    {
        const WinnerList *list = winnerListOf(ProgramState::instance(), game);
        if (!list)
            return {};
        return CompileStats(statsReportRowOf(game), *list, services_->clock.at,
                            QLocale(QLocale::English, QLocale::UnitedStates));
    }

    static QMdiSubWindow *activeChild()
    {
        return registry().mdiArea() ? registry().mdiArea()->activeSubWindow() : nullptr;
    }

    // The user brings a child window to the front (a click on its title bar).
    static void activate(QWidget *window)
    {
        if (QMdiSubWindow *sub = WindowRegistry::subWindowOf(window))
            registry().mdiArea()->setActiveSubWindow(sub);
    }

    static bool isActive(QWidget *window)
    {
        return window && activeChild() == WindowRegistry::subWindowOf(window);
    }

    // A press of a mouse button on a text box.
    static void press(QTextEdit *box, Qt::MouseButton button)
    {
        QTest::mousePress(box->viewport(), button, Qt::NoModifier, QPoint(20, 20));
        QTest::mouseRelease(box->viewport(), button, Qt::NoModifier, QPoint(20, 20));
    }

    // Runs `open`, a click that opens a window (`opened` finds it), waits
    // until the window is painted (its text display's viewport, where it has
    // one) and nothing more comes, and names the window's visible widgets
    // painted other than once, with their counts; empty when each was
    // painted once.
    static QString paintedOtherThanOnce(const std::function<void()> &open, const std::function<QWidget *()> &opened)
    {
        PaintCount count;
        // The windows unloaded before (the generator the tracker replaced)
        // gone first, their place painted. A click comes in a turn of the
        // event loop, once what was posted before it has been sent: so here
        // too (a test's waits end on a send of the deferred deletes only,
        // which leaves Qt's queue of posted events in another state than the
        // event loop does).
        deleteUnloaded();
        QCoreApplication::processEvents();
        qApp->installEventFilter(&count);
        open();
        QWidget *window = opened();
        QWidget *frame = window ? WindowRegistry::frameOf(window) : nullptr;
        const auto *display = window ? window->findChild<QAbstractScrollArea *>() : nullptr;
        QObject *viewport = display ? display->viewport() : nullptr;
        const bool painted = frame && QTest::qWaitFor([&] { return count.paints.value(viewport ? viewport : frame) > 0; });
        happens([&] { return count.paints.value(frame) > 1; }); // whatever more was pending
        qApp->removeEventFilter(&count);
        if (!painted)
            return QStringLiteral("no paint of the window");
        QStringList faults;
        QList<QWidget *> widgets = frame->findChildren<QWidget *>();
        widgets.prepend(frame);
        for (QWidget *w : std::as_const(widgets)) {
            const int paints = count.paints.value(w);
            if (w->isVisible() && paints != 1)
                faults << QStringLiteral("%1(%2) %3 times")
                              .arg(QLatin1String(w->metaObject()->className()), w->objectName())
                              .arg(paints);
        }
        return faults.join(QStringLiteral(", "));
    }

    // The runs a display shows marked, read from its character formats.
    static QList<Mark> marks(QTextEdit *display)
    {
        QList<Mark> found;
        for (QTextBlock block = display->document()->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                const QTextCharFormat format = fragment.charFormat();
                const QColor colour = format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color()
                                                                                        : QColor(Qt::black);
                const bool underline = format.fontUnderline();
                if (colour == QColor(Qt::black) && !underline)
                    continue;
                const Mark mark{fragment.position(), fragment.length(), colour, underline};
                if (!found.isEmpty() && found.last().start + found.last().length == mark.start
                    && found.last().colour == colour && found.last().underline == underline)
                    found.last().length += mark.length;
                else
                    found << mark;
            }
        }
        return found;
    }
};
