// The windows a user opens most, and what they do, against a floor: the same
// widgets built from plain Qt classes with the same texts, fonts, edges, sizes
// and places (each frame at the program's fixed size, so that the floor paints
// what the program paints), in the same main window, doing the same thing the
// toolkit's own way.
//
//   bench_windows                 every action, program and floor, and the ratios
//   bench_windows ACTION...       only those actions
//   bench_windows --run ACTION program|floor
//                                 one side of one action (what the first form runs)
//
// Each side runs in a process of its own, opens its window once to warm up and
// then does the action several times; only the action is counted. Where
// valgrind is installed the count is instructions (callgrind, the same on a busy
// machine); elsewhere, or with BENCH_CPU_TIME=1, the median processor time.

#include "common/WindowTestBase.h"
#include "generator_windows/GeneratorWindow.h"
#include "listings/WinnersListing.h"
#include "platform/WindowNames.h"
#include "tracker/WinnerGames.h"
#include "tracker_windows/FindPanel.h"
#include "tracker_windows/StatsWindow.h"
#include "tracker_windows/TrackerFamilies.h"
#include "tracker_windows/TrackerWindow.h"

#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextEdit>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>

// The one counted function: callgrind collects inside it only.
extern "C" __attribute__((noinline)) void varnel_bench_measured(const std::function<void()> *work)
{
    (*work)();
}

namespace {

constexpr int Repeats = 3; // counted actions per run (instructions)
constexpr int TimedRepeats = 15; // per run, processor time: the median

bool g_cpuTime = false;
QList<double> g_samples; // instructions: none; processor time: ns per action

double cpuNow()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e9 + double(t.tv_nsec);
}

// Lets the posted work of an action run: layouts, the paint of what changed.
void settleAndPaint()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

void measure(const std::function<void()> &action)
{
    const std::function<void()> work = [&] {
        action();
        settleAndPaint();
    };
    const double start = cpuNow();
    varnel_bench_measured(&work);
    if (g_cpuTime)
        g_samples << cpuNow() - start;
}

// ---- the floor: plain Qt widgets copied from the program's window ---------------

struct Copy {
    QString className;
    QRect geometry;
    QFont font;
    QPalette palette;
    QString text;
    bool checked = false;
    bool visible = true;
    int maxLength = 0;
    int frameStyle = -1; // a QFrame's (labels, panels, borders)
    int lineWidth = 1;
    Qt::Alignment alignment;
    bool wordWrap = false;
    Qt::Orientation orientation = Qt::Horizontal; // a scroll bar's
    int minimum = 0, maximum = 0, value = 0;
    QSize minimumSize, maximumSize;
    QList<Copy> children;
};

Copy copyOf(QWidget *w)
{
    Copy c;
    c.className = QString::fromLatin1(w->metaObject()->className());
    c.geometry = w->geometry();
    c.font = w->font();
    c.palette = w->palette();
    c.visible = !w->isHidden();
    c.minimumSize = w->minimumSize();
    c.maximumSize = w->maximumSize();
    if (auto *f = qobject_cast<QFrame *>(w)) {
        c.frameStyle = f->frameStyle();
        c.lineWidth = f->lineWidth();
    }
    if (auto *e = qobject_cast<QTextEdit *>(w)) {
        c.className = QStringLiteral("QTextEdit");
        c.text = e->toPlainText();
        return c; // its viewport and bars are its own
    }
    if (auto *b = qobject_cast<QAbstractButton *>(w)) {
        c.text = b->text();
        c.checked = b->isChecked();
    } else if (auto *l = qobject_cast<QLabel *>(w)) {
        c.text = l->text();
        c.alignment = l->alignment();
        c.wordWrap = l->wordWrap();
    } else if (auto *g = qobject_cast<QGroupBox *>(w)) {
        c.text = g->title();
    } else if (auto *e = qobject_cast<QLineEdit *>(w)) {
        c.text = e->text();
        c.maxLength = e->maxLength();
        return c;
    } else if (auto *b = qobject_cast<QScrollBar *>(w)) {
        c.orientation = b->orientation();
        c.minimum = b->minimum();
        c.maximum = b->maximum();
        c.value = b->value();
        return c;
    } else if (c.className == QLatin1String("QFrame")) {
        return c; // a drawn border
    }
    for (QObject *o : w->children())
        if (auto *child = qobject_cast<QWidget *>(o); child && !child->isWindow())
            c.children << copyOf(child);
    return c;
}

QWidget *build(const Copy &c, QWidget *parent)
{
    QWidget *w = nullptr;
    if (c.className == QLatin1String("QTextEdit")) {
        auto *e = new QTextEdit(parent);
        e->setReadOnly(true);
        e->setLineWrapMode(QTextEdit::NoWrap);
        w = e; // its text once it has its font and size, as the program's
    } else if (c.className == QLatin1String("QPushButton")) {
        w = new QPushButton(c.text, parent);
    } else if (c.className == QLatin1String("QRadioButton")) {
        auto *b = new QRadioButton(c.text, parent);
        b->setChecked(c.checked);
        w = b;
    } else if (c.className == QLatin1String("QCheckBox")) {
        auto *b = new QCheckBox(c.text, parent);
        b->setChecked(c.checked);
        w = b;
    } else if (c.className == QLatin1String("QLineEdit")) {
        auto *e = new QLineEdit(c.text, parent);
        e->setMaxLength(c.maxLength);
        w = e;
    } else if (c.className == QLatin1String("QGroupBox")) {
        w = new QGroupBox(c.text, parent);
    } else if (c.className == QLatin1String("QScrollBar")) {
        auto *b = new QScrollBar(c.orientation, parent);
        b->setRange(c.minimum, c.maximum);
        b->setValue(c.value);
        w = b;
    } else if (c.className == QLatin1String("QLabel")) {
        auto *l = new QLabel(c.text, parent);
        l->setAlignment(c.alignment);
        l->setWordWrap(c.wordWrap);
        w = l;
    } else if (c.className == QLatin1String("QFrame")) {
        w = new QFrame(parent);
    } else {
        w = new QWidget(parent);
    }
    w->setFont(c.font);
    w->setPalette(c.palette);
    if (auto *f = qobject_cast<QFrame *>(w); f && c.frameStyle >= 0) {
        f->setFrameStyle(c.frameStyle);
        f->setLineWidth(c.lineWidth);
    }
    w->setMinimumSize(c.minimumSize);
    w->setMaximumSize(c.maximumSize);
    w->setGeometry(c.geometry);
    if (auto *e = qobject_cast<QTextEdit *>(w))
        e->document()->setPlainText(c.text);
    if (!c.visible)
        w->hide();
    for (const Copy &child : c.children)
        build(child, w);
    return w;
}

// A window of the program as the floor builds it: its copy, its title, its
// frame's flags and place.
struct FloorWindow {
    Copy copy;
    QString title;
    Qt::WindowFlags flags;
    QRect frame;

    static FloorWindow of(QWidget *window)
    {
        QMdiSubWindow *sub = WindowRegistry::subWindowOf(window);
        return {copyOf(window), window->windowTitle(), sub->windowFlags(), sub->geometry()};
    }

    QWidget *open(QMdiArea *area) const
    {
        QWidget *w = build(copy, nullptr);
        w->setWindowTitle(title);
        QMdiSubWindow *sub = area->addSubWindow(w, flags);
        sub->setFixedSize(frame.size()); // a fixed border, as the program's
        sub->move(frame.topLeft());
        sub->show();
        area->setActiveSubWindow(sub);
        return w;
    }
};

void closeFloor(QWidget *w)
{
    if (QMdiSubWindow *sub = WindowRegistry::subWindowOf(w))
        delete sub;
    settleAndPaint();
}

// ---- the actions ------------------------------------------------------------------

struct Bench : WindowTestBase {
    QTemporaryDir drawsFolder;
    bool floor = false;

    void begin()
    {
        start(QSize(1100, 800));
        services().historyFolder = drawsFolder.path();
        services_->clock.at = QDateTime(QDate(2026, 12, 14), QTime(16, 29, 35));
    }

    QMdiArea *area() const { return main->mdiArea(); }

    // 75 draws of the game in its history file.
    void writeDraws(const WinnerGame &game)
    {
        const bool digits = game.top <= 9;
        const int fields = digits ? game.layout->entryLength : game.layout->entryLength / 2;
        QFile file(QDir(drawsFolder.path()).filePath(game.fileName));
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(file.fileName()));
        for (int i = 0; i < 75; ++i) {
            QString entry;
            for (int k = 0; k < fields; ++k)
                entry += digits ? QString::number((i * 7 + k * 3) % 10)
                                : QString::number((i * 7 + k * 11) % game.top + 1).rightJustified(2, u'0');
            file.write(entry.toLatin1() + "\r\n");
        }
    }

    static const WinnerGame &gameOf(WinnerFamily family, int code)
    {
        for (const WinnerGame &game : winnerGames())
            if (game.family == family && (code == 0 || game.code == code))
                return game;
        qFatal("no such game");
    }

    TrackerWindow *openTracker(const WinnerGame &game)
    {
        ProgramState &state = ProgramState::instance();
        if (game.family == WinnerFamily::Pick5)
            state.Pick5Game = int16_t(game.code);
        if (game.family == WinnerFamily::Pick6)
            state.Pick6Game = int16_t(game.code);
        auto *t = qobject_cast<TrackerWindow *>(registry().show(trackerFamily(game.family).windowName));
        settleAndPaint();
        return t;
    }

    void closeProgram(QWidget *w)
    {
        unloadWindow(w);
        settle();
        settleAndPaint();
    }

    // Opening a window: `open` the program's way, its copy on the floor.
    void opening(const std::function<QWidget *()> &open, const std::function<void()> &before = {})
    {
        if (before)
            before();
        QWidget *first = open(); // the first opening: warm-up, and the floor's model
        const FloorWindow model = FloorWindow::of(first);
        closeProgram(first);
        const int runs = g_cpuTime ? TimedRepeats : Repeats;
        for (int i = 0; i < runs; ++i) {
            if (before)
                before();
            QWidget *w = nullptr;
            measure([&] { w = floor ? model.open(area()) : open(); });
            floor ? closeFloor(w) : closeProgram(w);
        }
    }

    void tracker(WinnerFamily family, int code)
    {
        const WinnerGame &game = gameOf(family, code);
        writeDraws(game);
        opening([&] { return openTracker(game); });
    }

    void stats(WinnerFamily family, int code)
    {
        const WinnerGame &game = gameOf(family, code);
        writeDraws(game);
        TrackerWindow *t = openTracker(game);
        opening([&]() -> QWidget * {
            QTest::mouseClick(t->compileButton(), Qt::LeftButton);
            return StatsWindow::find(family);
        });
    }

    void findPanel()
    {
        const WinnerGame &game = gameOf(WinnerFamily::Pick6, 16);
        writeDraws(game);
        TrackerWindow *t = openTracker(game);
        opening([&]() -> QWidget * {
            QTest::mouseClick(t->findButton(), Qt::LeftButton);
            return FindPanel::find(WinnerFamily::Pick6);
        }, [&] { area()->setActiveSubWindow(WindowRegistry::subWindowOf(t)); });
    }

    // Auto Find over the listing; the floor marks the same hits with
    // QTextDocument::find in one edit block and selects the last one.
    void find()
    {
        const WinnerGame &game = gameOf(WinnerFamily::Pick6, 16);
        writeDraws(game);
        TrackerWindow *t = openTracker(game);
        QTest::mouseClick(t->findButton(), Qt::LeftButton);
        settleAndPaint();
        FindPanel *panel = FindPanel::find(WinnerFamily::Pick6);
        const QString word = QStringLiteral("05");
        panel->findBox()->setText(word);
        QTextEdit *display = t->display();
        int hits = 0;
        for (qsizetype at = display->toPlainText().indexOf(word); at >= 0;
             at = display->toPlainText().indexOf(word, at + 1))
            ++hits;
        std::fprintf(stderr, "find: %d hits\n", hits);

        // The floor's own pair: a plain tracker copy and a plain panel copy.
        QWidget *floorTracker = nullptr;
        QWidget *floorPanel = nullptr;
        QTextEdit *floorDisplay = nullptr;
        QPushButton *floorButton = nullptr;
        if (floor) {
            const FloorWindow trackerModel = FloorWindow::of(t);
            const FloorWindow panelModel = FloorWindow::of(panel);
            unloadWindow(panel);
            unloadWindow(t);
            settle();
            floorTracker = trackerModel.open(area());
            floorDisplay = floorTracker->findChild<QTextEdit *>();
            floorPanel = panelModel.open(area());
            const auto buttons = floorPanel->findChildren<QPushButton *>();
            floorButton = buttons.value(0);
            QObject::connect(floorButton, &QPushButton::clicked, floorButton, [=, this] {
                QTextCharFormat mark;
                mark.setFontUnderline(true);
                mark.setForeground(QColor(255, 0, 0));
                QTextDocument *doc = floorDisplay->document();
                QTextCursor edit(doc);
                edit.beginEditBlock();
                QTextCursor last;
                for (QTextCursor hit = doc->find(word, 0, QTextDocument::FindWholeWords | QTextDocument::FindCaseSensitively);
                     !hit.isNull();
                     hit = doc->find(word, hit, QTextDocument::FindWholeWords | QTextDocument::FindCaseSensitively)) {
                    hit.mergeCharFormat(mark);
                    last = hit;
                }
                edit.endEditBlock();
                if (!last.isNull())
                    floorDisplay->setTextCursor(last);
                area()->setActiveSubWindow(WindowRegistry::subWindowOf(floorTracker));
                floorDisplay->setFocus();
            });
            settleAndPaint();
        }
        const QString text = floor ? floorDisplay->toPlainText() : display->toPlainText();
        const int runs = 1 + (g_cpuTime ? TimedRepeats : Repeats);
        for (int i = 0; i < runs; ++i) {
            // Back to an unmarked listing, the panel in front.
            if (floor) {
                floorDisplay->document()->setPlainText(text);
                area()->setActiveSubWindow(WindowRegistry::subWindowOf(floorPanel));
            } else {
                t->showListing();
                area()->setActiveSubWindow(WindowRegistry::subWindowOf(panel));
            }
            settleAndPaint();
            QPushButton *button = floor ? floorButton : panel->autoFindButton();
            auto click = [&] { QTest::mouseClick(button, Qt::LeftButton); };
            if (i == 0)
                click(), settleAndPaint(); // warm-up
            else
                measure(click);
        }
    }

    // A batch of 25 Pick 6 selections: the generator's button writes it into the
    // selections window and brings that window forward.
    void batch()
    {
        ProgramState::instance().Pick6Game = 16;
        auto *generator = qobject_cast<GeneratorWindow *>(registry().show(WindowNames::Pick6));
        settleAndPaint();
        generator->multipleCheck()->setChecked(true);
        settleAndPaint();
        for (QScrollBar *bar : generator->findChildren<QScrollBar *>())
            bar->setValue(25);
        QTest::mouseClick(generator->numbersButton(), Qt::LeftButton);
        settleAndPaint();
        QWidget *selections = registry().find(WindowNames::Pick6Multiple);
        const QString report = selections->findChild<QTextEdit *>()->toPlainText();
        const QString caption = selections->windowTitle();
        std::fprintf(stderr, "batch: %lld lines\n", static_cast<long long>(report.count(u'\n') + 1));

        QWidget *floorGenerator = generator;
        QWidget *floorSelections = selections;
        QPushButton *button = generator->numbersButton();
        if (floor) {
            const FloorWindow generatorModel = FloorWindow::of(generator);
            const FloorWindow selectionsModel = FloorWindow::of(selections);
            const QString buttonText = button->text();
            button = nullptr;
            unloadWindow(selections);
            unloadWindow(generator);
            settle();
            floorGenerator = generatorModel.open(area());
            floorSelections = selectionsModel.open(area());
            QTextEdit *box = floorSelections->findChild<QTextEdit *>();
            for (QPushButton *b : floorGenerator->findChildren<QPushButton *>())
                if (b->text() == buttonText)
                    button = b;
            if (!button)
                qFatal("no button \"%s\" on the floor", qPrintable(buttonText));
            QObject::connect(button, &QPushButton::clicked, button, [=, this] {
                floorSelections->setWindowTitle(caption);
                area()->setActiveSubWindow(WindowRegistry::subWindowOf(floorSelections));
                floorSelections->setFocus();
                box->document()->setPlainText(report);
            });
            settleAndPaint();
        }
        const int runs = 1 + (g_cpuTime ? TimedRepeats : Repeats);
        for (int i = 0; i < runs; ++i) {
            area()->setActiveSubWindow(WindowRegistry::subWindowOf(floorGenerator));
            settleAndPaint();
            auto click = [&] { QTest::mouseClick(button, Qt::LeftButton); };
            if (i == 0)
                click(), settleAndPaint();
            else
                measure(click);
        }
    }

    void generatorWindow()
    {
        opening([] {
            QWidget *w = registry().show(WindowNames::Pick3);
            return w;
        });
    }
};

struct Action {
    const char *name;
    const char *label;
    std::function<void(Bench &)> run;
};

const QList<Action> &actions()
{
    static const QList<Action> list = {
        {"generator", "generator window (Pick 3)", [](Bench &b) { b.generatorWindow(); }},
        {"tracker-pick6", "tracker, 75 draws (6/54)", [](Bench &b) { b.tracker(WinnerFamily::Pick6, 16); }},
        {"tracker-power", "tracker, 75 draws (PowerBall)", [](Bench &b) { b.tracker(WinnerFamily::Power, 0); }},
        {"tracker-pick3", "tracker, 75 draws (Pick 3)", [](Bench &b) { b.tracker(WinnerFamily::Pick3, 0); }},
        {"stats-pick6", "statistics window (6/54)", [](Bench &b) { b.stats(WinnerFamily::Pick6, 16); }},
        {"stats-power", "statistics window (PowerBall)", [](Bench &b) { b.stats(WinnerFamily::Power, 0); }},
        {"find-panel", "Find/Highlight panel opened", [](Bench &b) { b.findPanel(); }},
        {"find", "Auto Find over the listing", [](Bench &b) { b.find(); }},
        {"batch", "25-line batch (Pick 6)", [](Bench &b) { b.batch(); }},
    };
    return list;
}

int runOne(int argc, char **argv, const QString &name, bool floor)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    g_cpuTime = qEnvironmentVariableIntValue("BENCH_CPU_TIME") != 0;
    Bench bench;
    bench.floor = floor;
    bench.begin();
    for (const Action &a : actions())
        if (name == QLatin1String(a.name))
            a.run(bench);
    if (g_cpuTime) {
        std::sort(g_samples.begin(), g_samples.end());
        std::printf("%.0f\n", g_samples.isEmpty() ? 0.0 : g_samples[g_samples.size() / 2]);
    }
    std::fflush(stdout);
    services().historyFolder.clear();
    registry().reset();
    bench.settle();
    std::_Exit(0); // no teardown to count or wait for
}

// One side of one action in a child process: instructions per action, or the
// median processor time in nanoseconds; negative on failure.
double countOf(const QString &self, const QString &action, const QString &side, bool cpuTime)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList args{QStringLiteral("--run"), action, side};
    if (cpuTime) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("BENCH_CPU_TIME"), QStringLiteral("1"));
        p.setProcessEnvironment(env);
        p.start(self, args);
        p.waitForFinished(-1);
        return p.exitCode() == 0 ? QString::fromLatin1(p.readAllStandardOutput()).trimmed().toDouble() : -1;
    }
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("callgrind.out"));
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start(QStringLiteral("valgrind"), QStringList{QStringLiteral("--tool=callgrind"),
                                                    QStringLiteral("--collect-atstart=no"),
                                                    QStringLiteral("--toggle-collect=varnel_bench_measured"),
                                                    QStringLiteral("--callgrind-out-file=") + out, self}
                                            + args);
    p.waitForFinished(-1);
    QFile file(out);
    if (p.exitCode() != 0 || !file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s", p.readAllStandardError().constData());
        return -1;
    }
    for (const QByteArray &line : file.readAll().split('\n'))
        if (line.startsWith("summary:") || line.startsWith("totals:"))
            return line.mid(line.indexOf(':') + 1).trimmed().toDouble() / Repeats;
    return -1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 4 && QByteArray(argv[1]) == "--run")
        return runOne(argc, argv, QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]) == "floor");

    QCoreApplication app(argc, argv);
    QStringList chosen = app.arguments().mid(1);
    const bool cpuTime = qEnvironmentVariableIntValue("BENCH_CPU_TIME") != 0
                         || QStandardPaths::findExecutable(QStringLiteral("valgrind")).isEmpty();
    std::printf("%s per action, second opening on, against the floor\n",
                cpuTime ? "processor time (median, ms)" : "instructions (millions)");
    std::printf("%-34s %10s %10s %7s\n", "action", "program", "floor", "ratio");
    for (const Action &a : actions()) {
        if (!chosen.isEmpty() && !chosen.contains(QLatin1String(a.name)))
            continue;
        const QString name = QString::fromLatin1(a.name);
        const double program = countOf(app.applicationFilePath(), name, QStringLiteral("program"), cpuTime);
        const double floorCount = countOf(app.applicationFilePath(), name, QStringLiteral("floor"), cpuTime);
        const double scale = 1e6; // millions of instructions, or ms
        std::printf("%-34s %10.2f %10.2f %7.2f\n", a.label, program / scale, floorCount / scale,
                    floorCount > 0 ? program / floorCount : 0.0);
        std::fflush(stdout);
    }
    return 0;
}
