// The floor of the start-up benchmark (scripts/bench-startup.sh): the
// program's first pictures built from plain Qt classes, doing the same visible
// work and nothing else. The window icon is set (from the program's icon
// files) while the welcome screen is up; the welcome screen (the program's
// title, its icon and the two lines under it in their edges) stays for
// VARNEL_SCREEN_TIME_MS (0 to 3000, default 3000) before the main window is
// on screen; then the Main Menu (its seven options and Exit, the first option
// focused and marked) is placed in the MDI area and the main window, with the
// program's menus and status bar, opens maximised over the whole screen.
// Places and sizes are the program's on a screen of 96 dots per inch (the
// offscreen platform's and Xvfb's).
//
// With VARNEL_EXIT_AFTER_MENU_PAINT=1 it prints "painted <ns>" (wall-clock
// nanoseconds since the epoch) and "cpu <ns>" (processor time used) once the
// Main Menu has been painted and ends, as the program does. With
// VARNEL_STARTUP_PICTURES=<folder> as well, it takes the pictures the program
// leaves there (welcome.png, main.png) the same way, keeps its own as
// floor-welcome.png and floor-main.png, and ends with code 3 if one differs
// from the program's by a pixel, or is missing on one side.

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

// Where the pictures go, or nothing; and whether every one taken matched.
QString g_pictures;
bool g_picturesDiffer = false;

void comparePicture(QWidget *window, const QString &name)
{
    const QDir folder(g_pictures);
    const QImage mine = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    mine.save(folder.filePath(QStringLiteral("floor-") + name));
    const QImage program = QImage(folder.filePath(name)).convertToFormat(QImage::Format_RGB32);
    if (program.isNull() || program != mine) {
        std::fprintf(stderr, "FLOOR DIFFERS from the program: %s against %s\n",
                     qPrintable(folder.filePath(QStringLiteral("floor-") + name)),
                     qPrintable(folder.filePath(name)));
        g_picturesDiffer = true;
    }
}

class PaintedExit : public QObject
{
public:
    PaintedExit(QObject *parent, QWidget *welcome, QWidget *menu)
        : QObject(parent), m_welcome(welcome), m_menu(menu)
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        if (!m_welcomeTaken && !g_pictures.isEmpty() && watched == m_welcome) {
            m_welcomeTaken = true;
            QTimer::singleShot(0, this, [this] {
                if (m_welcome)
                    comparePicture(m_welcome, QStringLiteral("welcome.png"));
            });
        }
        if (!m_done && watched == m_menu) {
            m_done = true;
            QTimer::singleShot(0, qApp, [this] {
                const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                    std::chrono::system_clock::now().time_since_epoch());
                timespec cpu{};
                clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
                std::printf("painted %lld\ncpu %lld\n", static_cast<long long>(ns.count()),
                            static_cast<long long>(cpu.tv_sec) * 1000000000LL + cpu.tv_nsec);
                std::fflush(stdout);
                if (!g_pictures.isEmpty()) {
                    comparePicture(m_menu->window(), QStringLiteral("main.png"));
                    if (!m_welcomeTaken)
                        g_picturesDiffer = true; // the welcome screen was never painted
                }
                QCoreApplication::exit(g_picturesDiffer ? 3 : 0);
            });
        }
        return false;
    }

private:
    QPointer<QWidget> m_welcome;
    QWidget *m_menu;
    bool m_welcomeTaken = false;
    bool m_done = false;
};

QFont sans(qreal points, bool bold = false)
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QAction *addItem(QMenu *menu, const QString &caption, const QKeySequence &key, bool checked = false,
                 bool checkable = false)
{
    QAction *a = menu->addAction(caption);
    a->setShortcut(key);
    a->setCheckable(checkable);
    a->setChecked(checked);
    return a;
}

// A caption panel: a raised edge around a centred caption.
QLabel *panel(QWidget *parent, const QString &caption, const QRect &place, const QFont &font)
{
    auto *p = new QLabel(caption, parent);
    p->setFont(font);
    p->setGeometry(place);
    p->setAlignment(Qt::AlignCenter);
    p->setFrameStyle(QFrame::Panel | QFrame::Raised);
    return p;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Varnel 96"));
    QApplication::setFont(sans(8));
    // The window icon, while the welcome screen is up.
    QTimer::singleShot(0, &app, [] {
        QIcon icon;
        for (int size : {16, 32, 48, 64})
            icon.addFile(QStringLiteral(":/icons/program-%1.png").arg(size), QSize(size, size));
        QApplication::setWindowIcon(icon);
    });
    bool ok = false;
    int screenMs = qEnvironmentVariableIntValue("VARNEL_SCREEN_TIME_MS", &ok);
    if (!ok || screenMs < 0 || screenMs > 3000)
        screenMs = 3000;

    QMainWindow main;
    main.setWindowTitle(QStringLiteral("Varnel 96"));
    auto *mdi = new QMdiArea(&main);
    main.setCentralWidget(mdi);

    QMenuBar *bar = main.menuBar();
    QMenu *file = bar->addMenu(QStringLiteral("&File"));
    addItem(file, QStringLiteral("E&xit"), Qt::CTRL | Qt::Key_X);
    QMenu *config = bar->addMenu(QStringLiteral("&Configure"));
    addItem(config, QStringLiteral("&Random Numbers"), Qt::CTRL | Qt::Key_R, true, true);
    addItem(config, QStringLiteral("&Lucky Number"), Qt::CTRL | Qt::Key_L, false, true);
    QMenu *status = bar->addMenu(QStringLiteral("&Status Bar"));
    addItem(status, QStringLiteral("&Enabled"), Qt::CTRL | Qt::Key_E, true, true);
    addItem(status, QStringLiteral("&Disabled"), Qt::CTRL | Qt::Key_D, false, true);
    QMenu *accessories = bar->addMenu(QStringLiteral("&Accessories"));
    addItem(accessories, QStringLiteral("&Calculator"), Qt::CTRL | Qt::Key_C);
    accessories->addSeparator();
    addItem(accessories, QStringLiteral("C&lock"), Qt::CTRL | Qt::Key_T);
    accessories->addSeparator();
    addItem(accessories, QStringLiteral("&WordPad"), Qt::CTRL | Qt::Key_W);
    QMenu *help = bar->addMenu(QStringLiteral("&Help"));
    addItem(help, QStringLiteral("&Contents"), Qt::Key_F1);
    addItem(help, QStringLiteral("&Disclaimer"), QKeySequence());
    help->addSeparator();
    addItem(help, QStringLiteral("&About Varnel..."), Qt::CTRL | Qt::Key_A);
    main.statusBar()->setSizeGripEnabled(false);
    main.statusBar()->setFixedHeight(19);
    main.statusBar()->addPermanentWidget(new QLabel(main.statusBar()), 1);
    const QRect screen = main.screen()->geometry();
    main.setGeometry(screen);

    // The welcome screen, centred on the screen (the main window is not shown yet).
    auto *welcome = new QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint);
    welcome->setAttribute(Qt::WA_DeleteOnClose);
    welcome->setFont(sans(8.25));
    welcome->setFixedSize(221, 133);
    auto *edge = new QFrame(welcome);
    edge->setFrameStyle(QFrame::WinPanel | QFrame::Raised);
    edge->setGeometry(welcome->rect());
    panel(welcome, QStringLiteral("Varnel 96"), QRect(44, 4, 133, 33), sans(14, true));
    auto *icon = new QLabel(welcome);
    icon->setGeometry(92, 40, 36, 36);
    icon->setPixmap(QPixmap(QStringLiteral(":/icons/program-32.png")));
    icon->setAlignment(Qt::AlignCenter);
    icon->setFrameStyle(QFrame::Box | QFrame::Plain);
    panel(welcome, QStringLiteral("Lottery Tracking System"), QRect(16, 84, 189, 17), sans(8.25, true));
    panel(welcome, QStringLiteral("Copyright \u00A9 1996  All Rights Reserved"), QRect(8, 108, 205, 17),
          sans(8.25));
    welcome->move(screen.x() + (screen.width() - welcome->width()) / 2,
                  screen.y() + (screen.height() - welcome->height()) / 2);

    // The Main Menu: built now, placed in the MDI area (centred on the main
    // window) once the welcome screen has gone.
    auto *menu = new QWidget;
    menu->setWindowTitle(QStringLiteral("Main Menu"));
    menu->setFixedSize(113, 217);
    const struct {
        const char *caption;
        int top, width;
    } options[] = {{"Pick 3", 8, 57},  {"Pick 4", 32, 57}, {"Pick 5", 56, 57}, {"Pick 6", 80, 57},
                   {"PowerBall", 104, 77}, {"Keno", 128, 49}, {"Custom", 152, 61}};
    for (const auto &o : options)
        (new QRadioButton(QString::fromLatin1(o.caption), menu))->setGeometry(20, o.top, o.width, 21);
    auto *exit = new QPushButton(QStringLiteral("Exit"), menu);
    exit->setAutoDefault(false);
    exit->setGeometry(20, 184, 73, 29);

    g_pictures = qEnvironmentVariable("VARNEL_STARTUP_PICTURES");
    if (qEnvironmentVariableIntValue("VARNEL_EXIT_AFTER_MENU_PAINT") == 1)
        app.installEventFilter(new PaintedExit(&app, welcome, menu));

    QTimer::singleShot(screenMs, Qt::PreciseTimer, welcome, &QDialog::accept);
    welcome->exec();

    QMdiSubWindow *sub = mdi->addSubWindow(menu, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    sub->adjustSize();
    sub->setFixedSize(sub->size());
    sub->move((screen.width() - sub->width()) / 2, (screen.height() - sub->height()) / 2);
    sub->show();
    mdi->setActiveSubWindow(sub); // the first option takes the focus
    main.showMaximized();
    main.setAttribute(Qt::WA_KeyboardFocusChange); // the focused option shows its mark from the start
    return app.exec();
}
