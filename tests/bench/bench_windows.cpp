// The windows a user opens most, and what they do, against a floor: the same
// widgets built from plain Qt classes with the same texts, fonts, edges, sizes
// and places (each frame at the program's fixed size and title bar), in the
// same main window, doing the same visible work the toolkit's own way. After
// each run the floor's MDI area must be the program's, pixel for pixel, or
// the benchmark fails.
//
//   bench_windows                 every action, program and floor, and the ratios
//   bench_windows ACTION...       only those actions
//   bench_windows --run ACTION program|floor first|later
//                                 one side of one action (what the first form runs,
//                                 BENCH_MODEL_DIR naming where the program's side
//                                 leaves its models and pictures for the floor's)
//
// Each side runs in a process of its own. An opening is counted the first time
// in the process, or the later times, as asked; the floor builds from the
// program's models and never from its windows, so that its first opening is as
// cold. An action on open windows is counted after a first run that warms up.
// Where valgrind is installed the count is instructions (callgrind, the same on
// a busy machine), collected inside the counted action only (an opening with
// the events it posts, up to its paint); elsewhere, or with BENCH_CPU_TIME=1,
// the median processor time. BENCH_CALLGRIND_DIR names a folder that keeps
// each side's callgrind file (ACTION-SIDE-PHASE.out), for callgrind_annotate.

#include "common/WindowTestBase.h"
#include "generator_windows/GeneratorWindow.h"
#include "listings/WinnersListing.h"
#include "platform/TextDisplays.h"
#include "platform/TitleBars.h"
#include "platform/WindowNames.h"
#include "tracker/WinnerGames.h"
#include "tracker_windows/FindPanel.h"
#include "tracker_windows/StatsWindow.h"
#include "tracker_windows/TrackerFamilies.h"
#include "tracker_windows/TrackerWindow.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPaintEvent>
#include <QPainter>
#include <QDataStream>
#include <QImage>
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
bool g_first = false; // an opening: the first one counted, or the later ones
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
    qreal documentMargin = 4; // a text box's
    int horizontalPolicy = 0, verticalPolicy = 0; // a text box's scroll bars
    bool focusFrame = false; // a text box's: a focus frame shows inside its edge while it has the focus
    QList<Copy> children;
};

QDataStream &operator<<(QDataStream &out, const Copy &c)
{
    return out << c.className << c.geometry << c.font << c.palette << c.text << c.checked << c.visible << c.maxLength
               << c.frameStyle << c.lineWidth << int(c.alignment) << c.wordWrap << int(c.orientation) << c.minimum
               << c.maximum << c.value << c.minimumSize << c.maximumSize << c.documentMargin << c.horizontalPolicy
               << c.verticalPolicy << c.focusFrame << c.children;
}

QDataStream &operator>>(QDataStream &in, Copy &c)
{
    int alignment = 0, orientation = 0;
    in >> c.className >> c.geometry >> c.font >> c.palette >> c.text >> c.checked >> c.visible >> c.maxLength
        >> c.frameStyle >> c.lineWidth >> alignment >> c.wordWrap >> orientation >> c.minimum >> c.maximum >> c.value
        >> c.minimumSize >> c.maximumSize >> c.documentMargin >> c.horizontalPolicy >> c.verticalPolicy >> c.focusFrame
        >> c.children;
    c.alignment = Qt::Alignment(alignment);
    c.orientation = Qt::Orientation(orientation);
    return in;
}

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
        c.documentMargin = e->document()->documentMargin();
        c.horizontalPolicy = e->horizontalScrollBarPolicy();
        c.verticalPolicy = e->verticalScrollBarPolicy();
        c.focusFrame = qobject_cast<Kit::TextDisplay *>(e) != nullptr;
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

// A text box with a focus frame, as a plain Qt program draws one: an outline
// in the highlight colour, two pixels wide, just inside the box's edge, drawn
// over its text in its own paint while the box has the focus (out of the
// text's scrolling). The style marks no focused text box of its own.
class FramedTextEdit : public QTextEdit
{
public:
    using QTextEdit::QTextEdit;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QTextEdit::paintEvent(event);
        if (!hasFocus())
            return;
        QPainter painter(viewport());
        QPen pen(palette().color(QPalette::Active, QPalette::Highlight), 2);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.drawRect(QRectF(viewport()->rect()).adjusted(1, 1, -1, -1));
    }

    // The outline comes and goes, and follows a scroll, by its own strips.
    void focusInEvent(QFocusEvent *event) override
    {
        QTextEdit::focusInEvent(event);
        viewport()->update(strips());
    }

    void focusOutEvent(QFocusEvent *event) override
    {
        QTextEdit::focusOutEvent(event);
        viewport()->update(strips());
    }

    void scrollContentsBy(int dx, int dy) override
    {
        QTextEdit::scrollContentsBy(dx, dy);
        if (hasFocus())
            viewport()->update(strips() + strips().translated(dx, dy));
    }

private:
    QRegion strips() const
    {
        const QRect r = viewport()->rect();
        return QRegion(r) - QRegion(r.adjusted(2, 2, -2, -2));
    }
};

QWidget *build(const Copy &c, QWidget *parent, bool textLater)
{
    QWidget *w = nullptr;
    if (c.className == QLatin1String("QTextEdit")) {
        auto *e = c.focusFrame ? new FramedTextEdit(parent) : new QTextEdit(parent);
        e->setReadOnly(true);
        e->setLineWrapMode(QTextEdit::NoWrap);
        e->document()->setDocumentMargin(c.documentMargin);
        e->setHorizontalScrollBarPolicy(Qt::ScrollBarPolicy(c.horizontalPolicy));
        e->setVerticalScrollBarPolicy(Qt::ScrollBarPolicy(c.verticalPolicy));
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
    // A text box takes its size before its font, as the program's: each font
    // change lays its text out again at the size it has.
    auto *edit = qobject_cast<QTextEdit *>(w);
    if (!edit)
        w->setFont(c.font);
    w->setPalette(c.palette);
    if (auto *f = qobject_cast<QFrame *>(w); f && c.frameStyle >= 0) {
        f->setFrameStyle(c.frameStyle);
        f->setLineWidth(c.lineWidth);
    }
    w->setMinimumSize(c.minimumSize);
    w->setMaximumSize(c.maximumSize);
    w->setGeometry(c.geometry);
    if (edit) {
        edit->setFont(c.font);
        if (!textLater)
            edit->document()->setPlainText(c.text);
    }
    if (!c.visible)
        w->hide();
    for (const Copy &child : c.children)
        build(child, w, textLater);
    return w;
}

// A window of the program as the floor builds it: its copy, its title, its
// frame's flags, place and title bar. The program's side writes it where the
// floor's side reads it: the floor never builds a window of the program, so
// that its first opening is as cold as the program's.
struct FloorWindow {
    Copy copy;
    QString title;
    Qt::WindowFlags flags;
    QRect frame;
    bool smallTitleBar = false;
    // A window filled after it shows may open with another title (or none),
    // which the filling changes (the statistics window).
    bool titleLater = false;
    QString openingTitle;

    static FloorWindow of(QWidget *window)
    {
        QMdiSubWindow *sub = WindowRegistry::subWindowOf(window);
        FloorWindow w;
        w.copy = copyOf(window);
        w.title = window->windowTitle();
        w.flags = sub->windowFlags();
        w.frame = sub->geometry();
        w.smallTitleBar = sub->style() == smallTitleBarStyle();
        return w;
    }

    void save(const QString &path) const
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(path));
        QDataStream out(&file);
        out << copy << title << int(flags) << frame << smallTitleBar;
    }

    static FloorWindow load(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            qFatal("no model of the program's window in %s: the program's side runs first", qPrintable(path));
        QDataStream in(&file);
        FloorWindow w;
        int flags = 0;
        in >> w.copy >> w.title >> flags >> w.frame >> w.smallTitleBar;
        w.flags = Qt::WindowFlags(flags);
        return w;
    }

    // Builds and shows it; a text box's text comes after the window shows
    // where the program's does (a report filled into an open window).
    QWidget *open(QMdiArea *area, bool textLater = false) const
    {
        QWidget *w = build(copy, nullptr, textLater);
        // As a window sets its title: before the area frames it.
        w->setWindowTitle(titleLater ? openingTitle : title);
        QMdiSubWindow *sub = area->addSubWindow(w, flags);
        // The tool windows' small title bar: the program's own drawing of it,
        // which a plain Qt program wanting that look would run the same (a
        // QProxyStyle on the frame), so that both sides pay it alike and the
        // pictures stay equal whatever the program's title bar becomes.
        if (smallTitleBar)
            sub->setStyle(smallTitleBarStyle());
        sub->setFixedSize(frame.size()); // a fixed border, as the program's
        sub->move(frame.topLeft());
        sub->show();
        area->setActiveSubWindow(sub);
        if (textLater) {
            if (titleLater)
                w->setWindowTitle(title);
            fillTexts(w, copy);
        }
        return w;
    }

    static void textsOf(const Copy &c, QStringList &texts)
    {
        if (c.className == QLatin1String("QTextEdit"))
            texts << c.text;
        for (const Copy &child : c.children)
            textsOf(child, texts);
    }

    static void fillTexts(QWidget *w, const Copy &c)
    {
        QStringList texts;
        textsOf(c, texts);
        const auto boxes = w->findChildren<QTextEdit *>();
        for (qsizetype i = 0; i < boxes.size() && i < texts.size(); ++i)
            boxes[i]->document()->setPlainText(texts[i]);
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

    // Ends the process at once (no teardown to count or wait for), its
    // temporary folders removed: only the models' folder, the caller's, may
    // be kept.
    [[noreturn]] void leave(int code)
    {
        std::fflush(stdout);
        std::fflush(stderr);
        drawsFolder.remove();
        if (folder)
            folder->remove();
        std::_Exit(code);
    }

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
            if (file.write(entry.toLatin1() + "\r\n") < 0)
                qFatal("cannot write %s", qPrintable(file.fileName()));
        }
        // One time of change on both sides: the tracker shows it.
        if (!file.flush() || !file.setFileTime(QDateTime(QDate(2026, 12, 14), QTime(9, 15)), QFileDevice::FileModificationTime))
            qFatal("cannot date %s", qPrintable(file.fileName()));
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

    // Where the program's side leaves its windows' models and pictures for the
    // floor's side.
    static QString modelPath(const QString &name)
    {
        return QDir(qEnvironmentVariable("BENCH_MODEL_DIR")).filePath(name);
    }

    // The MDI area as the user sees it after an action: the program's is
    // kept, the floor's must be the same, pixel for pixel.
    void comparePicture(int run)
    {
        const QImage picture = area()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QString path = modelPath(QStringLiteral("opening-%1.png").arg(run));
        if (!floor) {
            if (!picture.save(path))
                qFatal("cannot write %s", qPrintable(path));
            return;
        }
        const QImage program = QImage(path).convertToFormat(QImage::Format_RGB32);
        if (program != picture) {
            const QString mine = modelPath(QStringLiteral("floor-%1.png").arg(run));
            picture.save(mine);
            std::fprintf(stderr, "FLOOR DIFFERS from the program after run %d: %s against %s\n", run + 1,
                         qPrintable(mine), qPrintable(path));
            leave(3);
        }
    }

    // Opening a window `runs` times: `open` the program's way, the model it
    // leaves on the floor (`openFloor`); the first opening or the later ones
    // counted, as g_first asks. `before` readies each opening, uncounted.
    void opening(const std::function<QWidget *()> &open, const std::function<QWidget *(const FloorWindow &)> &openFloor,
                 const std::function<void()> &before = {}, const std::function<void(QWidget *)> &close = {})
    {
        const int runs = 1 + (g_cpuTime ? TimedRepeats : Repeats);
        const FloorWindow model = floor ? FloorWindow::load(modelPath(QStringLiteral("window"))) : FloorWindow();
        for (int i = 0; i < runs; ++i) {
            if (before)
                before();
            QWidget *w = nullptr;
            auto act = [&] { w = floor ? openFloor(model) : open(); };
            if ((i == 0) == g_first)
                measure(act);
            else
                act(), settleAndPaint();
            if (!w)
                qFatal("opening %d opened no window", i + 1);
            if (!floor && i == 0)
                FloorWindow::of(w).save(modelPath(QStringLiteral("window")));
            comparePicture(i);
            if (close)
                close(w);
            else
                floor ? closeFloor(w) : closeProgram(w);
        }
    }

    void tracker(WinnerFamily family, int code)
    {
        const WinnerGame &game = gameOf(family, code);
        writeDraws(game);
        opening([&] { return openTracker(game); }, [&](const FloorWindow &m) { return m.open(area()); });
    }

    // A window a tracker's button opens: the program's tracker is open first,
    // uncounted (the floor's: its model); the click is counted, with what it
    // changes in the tracker (the button's caption) and the window it opens.
    void fromTracker(const WinnerGame &game, QPushButton *(TrackerWindow::*button)() const,
                     const std::function<QWidget *()> &opened, bool textLater)
    {
        writeDraws(game);
        TrackerWindow *t = nullptr;
        QWidget *floorTracker = nullptr;
        QPushButton *floorButton = nullptr;
        QString floorCaption, floorOpenCaption;
        QWidget *floorOpened = nullptr;
        FloorWindow openedModel; // what the button opens on the floor
        QString caption; // the program's button's, before its click
        if (!floor) {
            t = openTracker(game);
            FloorWindow::of(t).save(modelPath(QStringLiteral("tracker")));
            caption = (t->*button)()->text();
        } else {
            const FloorWindow trackerModel = FloorWindow::load(modelPath(QStringLiteral("tracker")));
            openedModel = FloorWindow::load(modelPath(QStringLiteral("window")));
            QFile firstTitle(modelPath(QStringLiteral("opening title")));
            if (textLater && firstTitle.open(QIODevice::ReadOnly)) {
                openedModel.titleLater = true;
                openedModel.openingTitle = QString::fromUtf8(firstTitle.readAll());
            }
            floorTracker = trackerModel.open(area());
            settleAndPaint();
            QFile captions(modelPath(QStringLiteral("captions")));
            if (!captions.open(QIODevice::ReadOnly))
                qFatal("no captions from the program's side");
            const QStringList texts = QString::fromUtf8(captions.readAll()).split(u'\n');
            floorCaption = texts.value(0);
            floorOpenCaption = texts.value(1);
            for (QPushButton *b : floorTracker->findChildren<QPushButton *>())
                if (b->text() == floorCaption)
                    floorButton = b;
            if (!floorButton)
                qFatal("no button \"%s\" on the floor's tracker", qPrintable(floorCaption));
            // The button's own connection, made with the tracker, as the program's.
            QObject::connect(floorButton, &QPushButton::clicked, floorButton, [&, textLater, this] {
                floorOpened = openedModel.open(area(), textLater);
                floorButton->setText(floorOpenCaption);
            });
        }
        opening(
            [&]() -> QWidget * {
                QTest::mouseClick((t->*button)(), Qt::LeftButton);
                return opened();
            },
            [&](const FloorWindow &) -> QWidget * {
                QTest::mouseClick(floorButton, Qt::LeftButton);
                return floorOpened;
            },
            [&] { area()->setActiveSubWindow(WindowRegistry::subWindowOf(floor ? floorTracker : t)); },
            [&](QWidget *w) {
                if (floor) {
                    closeFloor(w);
                    floorButton->setText(floorCaption);
                    settleAndPaint();
                } else {
                    // The captions before and after the click, for the floor's side.
                    QFile captions(modelPath(QStringLiteral("captions")));
                    if (!captions.open(QIODevice::WriteOnly)
                        || captions.write((caption + u'\n' + (t->*button)()->text()).toUtf8()) < 0)
                        qFatal("cannot write the captions");
                    closeProgram(w);
                }
            });
        if (!floor && textLater)
            saveOpeningTitle([&] { QTest::mouseClick((t->*button)(), Qt::LeftButton); });
    }

    // The title a window filled after it shows opens with, before the filling
    // changes it: seen at one more opening, once all are counted, and left for
    // the floor's side.
    void saveOpeningTitle(const std::function<void()> &open)
    {
        struct FirstTitle : QObject {
            QString className, title;
            bool seen = false;
            bool eventFilter(QObject *watched, QEvent *event) override
            {
                if (event->type() == QEvent::WindowTitleChange && !seen
                    && QLatin1String(watched->metaObject()->className()) == className) {
                    seen = true;
                    title = static_cast<QWidget *>(watched)->windowTitle();
                }
                return false;
            }
        } first;
        const FloorWindow model = FloorWindow::load(modelPath(QStringLiteral("window")));
        first.className = model.copy.className;
        qApp->installEventFilter(&first);
        open();
        settleAndPaint();
        qApp->removeEventFilter(&first);
        QFile file(modelPath(QStringLiteral("opening title")));
        if (first.seen && first.title != model.title
            && (!file.open(QIODevice::WriteOnly) || file.write(first.title.toUtf8()) < 0))
            qFatal("cannot write %s", qPrintable(file.fileName()));
    }

    void stats(WinnerFamily family, int code)
    {
        fromTracker(gameOf(family, code), &TrackerWindow::compileButton, [&] { return StatsWindow::find(family); },
                    true);
    }

    void findPanel()
    {
        fromTracker(gameOf(WinnerFamily::Pick6, 16), &TrackerWindow::findButton,
                    [] { return FindPanel::find(WinnerFamily::Pick6); }, false);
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
            comparePicture(i);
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
        QString report = selections->findChild<QTextEdit *>()->toPlainText();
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
            // The program's numbers of the same run (each side draws its own).
            QObject::connect(button, &QPushButton::clicked, button, [=, &report, this] {
                floorSelections->setWindowTitle(caption);
                area()->setActiveSubWindow(WindowRegistry::subWindowOf(floorSelections));
                box->setFocus();
                box->document()->setPlainText(report);
            });
            settleAndPaint();
        }
        const int runs = 1 + (g_cpuTime ? TimedRepeats : Repeats);
        for (int i = 0; i < runs; ++i) {
            area()->setActiveSubWindow(WindowRegistry::subWindowOf(floorGenerator));
            settleAndPaint();
            QFile batch(modelPath(QStringLiteral("batch-%1.txt").arg(i)));
            if (floor) {
                if (!batch.open(QIODevice::ReadOnly))
                    qFatal("no batch %d from the program's side", i + 1);
                report = QString::fromUtf8(batch.readAll());
            }
            auto click = [&] { QTest::mouseClick(button, Qt::LeftButton); };
            if (i == 0)
                click(), settleAndPaint();
            else
                measure(click);
            if (!floor
                && (!batch.open(QIODevice::WriteOnly)
                    || batch.write(selections->findChild<QTextEdit *>()->toPlainText().toUtf8()) < 0))
                qFatal("cannot write %s", qPrintable(batch.fileName()));
            comparePicture(i);
        }
    }

    void generatorWindow(const QString &name, int pick6Game = 0)
    {
        ProgramState::instance().Pick6Game = int16_t(pick6Game);
        opening([&] { return registry().show(name); }, [&](const FloorWindow &m) { return m.open(area()); });
    }
};

struct Action {
    const char *name;
    const char *label;
    bool opening; // a window opened: its first opening and its later ones, apart
    std::function<void(Bench &)> run;
};

const QList<Action> &actions()
{
    static const QList<Action> list = {
        {"generator", "generator window (Pick 3)", true, [](Bench &b) { b.generatorWindow(WindowNames::Pick3); }},
        {"generator-pick6", "generator window (6/54)", true,
         [](Bench &b) { b.generatorWindow(WindowNames::Pick6, 16); }},
        {"tracker-pick6", "tracker, 75 draws (6/54)", true, [](Bench &b) { b.tracker(WinnerFamily::Pick6, 16); }},
        {"tracker-power", "tracker, 75 draws (PowerBall)", true, [](Bench &b) { b.tracker(WinnerFamily::Power, 0); }},
        {"tracker-pick3", "tracker, 75 draws (Pick 3)", true, [](Bench &b) { b.tracker(WinnerFamily::Pick3, 0); }},
        {"stats-pick6", "statistics window (6/54)", true, [](Bench &b) { b.stats(WinnerFamily::Pick6, 16); }},
        {"stats-power", "statistics window (PowerBall)", true, [](Bench &b) { b.stats(WinnerFamily::Power, 0); }},
        {"find-panel", "Find/Highlight panel opened", true, [](Bench &b) { b.findPanel(); }},
        {"find", "Auto Find over the listing", false, [](Bench &b) { b.find(); }},
        {"batch", "25-line batch (Pick 6)", false, [](Bench &b) { b.batch(); }},
    };
    return list;
}

int runOne(int argc, char **argv, const QString &name, bool floor, bool first)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    g_cpuTime = qEnvironmentVariableIntValue("BENCH_CPU_TIME") != 0;
    g_first = first;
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
    services().historyFolder.clear();
    registry().reset();
    bench.settle();
    bench.leave(0);
}

// One side of one action in a child process: instructions per action, or the
// median processor time in nanoseconds; negative on failure. `models` is where
// the program's side leaves its windows for the floor's.
double countOf(const QString &self, const QString &action, const QString &side, const QString &phase,
               const QString &models, bool cpuTime)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList args{QStringLiteral("--run"), action, side, phase};
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("BENCH_MODEL_DIR"), models);
    if (cpuTime) {
        env.insert(QStringLiteral("BENCH_CPU_TIME"), QStringLiteral("1"));
        p.setProcessEnvironment(env);
        p.start(self, args);
        p.waitForFinished(-1);
        return p.exitCode() == 0 ? QString::fromLatin1(p.readAllStandardOutput()).trimmed().toDouble() : -1;
    }
    p.setProcessEnvironment(env);
    QTemporaryDir dir;
    const QString kept = qEnvironmentVariable("BENCH_CALLGRIND_DIR");
    const QString out = kept.isEmpty() ? dir.filePath(QStringLiteral("callgrind.out"))
                                       : QDir(kept).filePath(QStringLiteral("%1-%2-%3.out").arg(action, side, phase));
    p.start(QStringLiteral("valgrind"), QStringList{QStringLiteral("--tool=callgrind"),
                                                    QStringLiteral("--collect-atstart=no"),
                                                    QStringLiteral("--toggle-collect=varnel_bench_measured"),
                                                    QStringLiteral("--callgrind-out-file=") + out, self}
                                            + args);
    p.waitForFinished(-1);
    QFile file(out);
    if (p.exitCode() != 0 || !file.open(QIODevice::ReadOnly))
        return -1;
    const int counted = phase == QLatin1String("first") ? 1 : Repeats;
    for (const QByteArray &line : file.readAll().split('\n'))
        if (line.startsWith("summary:") || line.startsWith("totals:"))
            return line.mid(line.indexOf(':') + 1).trimmed().toDouble() / counted;
    return -1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 5 && QByteArray(argv[1]) == "--run")
        return runOne(argc, argv, QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]) == "floor",
                      QByteArray(argv[4]) == "first");

    QCoreApplication app(argc, argv);
    QStringList chosen = app.arguments().mid(1);
    const bool cpuTime = qEnvironmentVariableIntValue("BENCH_CPU_TIME") != 0
                         || QStandardPaths::findExecutable(QStringLiteral("valgrind")).isEmpty();
    std::printf("%s per action against the floor (the same windows, pixel for pixel, from plain Qt widgets)\n",
                cpuTime ? "processor time (median, ms)" : "instructions (millions)");
    std::printf("%-34s %-7s %10s %10s %7s\n", "action", "", "program", "floor", "ratio");
    const QString kept = qEnvironmentVariable("BENCH_CALLGRIND_DIR");
    if (!cpuTime && !kept.isEmpty() && !QDir().mkpath(kept))
        qFatal("cannot make %s", qPrintable(kept));
    bool failed = false;
    for (const Action &a : actions()) {
        if (!chosen.isEmpty() && !chosen.contains(QLatin1String(a.name)))
            continue;
        const QString name = QString::fromLatin1(a.name);
        QStringList phases{QStringLiteral("later")};
        if (a.opening)
            phases.prepend(QStringLiteral("first"));
        for (const QString &phase : phases) {
            QTemporaryDir models;
            const QString self = app.applicationFilePath();
            const double program = countOf(self, name, QStringLiteral("program"), phase, models.path(), cpuTime);
            const double floorCount =
                program < 0 ? -1 : countOf(self, name, QStringLiteral("floor"), phase, models.path(), cpuTime);
            const char *label = phase == QLatin1String("first") ? "first" : a.opening ? "later" : "";
            if (program < 0 || floorCount < 0) {
                models.setAutoRemove(false); // what each side left, for a look
                std::printf("%-34s %-7s FAILED (%s side; models kept in %s)\n", a.label, label,
                            program < 0 ? "program" : "floor", qPrintable(models.path()));
                failed = true;
                continue;
            }
            const double scale = 1e6; // millions of instructions, or ms
            std::printf("%-34s %-7s %10.2f %10.2f %7.3f\n", a.label, label, program / scale, floorCount / scale,
                        program / floorCount);
            std::fflush(stdout);
        }
    }
    return failed ? 1 : 0;
}
