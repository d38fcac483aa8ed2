// The floor of the start-up benchmark (scripts/bench-startup.sh): a bare Qt
// MDI main window with the program's menus and status bar, full screen, and
// nothing else. With VARNEL_EXIT_AFTER_MENU_PAINT=1 it prints "painted <ns>"
// (wall-clock nanoseconds since the epoch) and "cpu <ns>" (processor time
// used) once its MDI area has been painted and ends, as the program does
// after its Main Menu.

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

class PaintedExit : public QObject
{
public:
    PaintedExit(QObject *parent, QWidget *watched) : QObject(parent), m_watched(watched) {}
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_done && event->type() == QEvent::Paint && watched == m_watched) {
            m_done = true;
            QTimer::singleShot(0, qApp, [] {
                const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                    std::chrono::system_clock::now().time_since_epoch());
                timespec cpu{};
                clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
                std::printf("painted %lld\ncpu %lld\n", static_cast<long long>(ns.count()),
                            static_cast<long long>(cpu.tv_sec) * 1000000000LL + cpu.tv_nsec);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    QWidget *m_watched;
    bool m_done = false;
};

void addItem(QMenu *menu, const QString &caption, const QKeySequence &key)
{
    QAction *a = menu->addAction(caption);
    a->setShortcut(key);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8);
    QApplication::setFont(font);

    QMainWindow main;
    main.setWindowTitle(QStringLiteral("Varnel 96"));
    auto *mdi = new QMdiArea(&main);
    main.setCentralWidget(mdi);

    QMenuBar *bar = main.menuBar();
    QMenu *file = bar->addMenu(QStringLiteral("&File"));
    addItem(file, QStringLiteral("E&xit"), Qt::CTRL | Qt::Key_X);
    QMenu *config = bar->addMenu(QStringLiteral("&Configure"));
    addItem(config, QStringLiteral("&Random Numbers"), Qt::CTRL | Qt::Key_R);
    addItem(config, QStringLiteral("&Lucky Number"), Qt::CTRL | Qt::Key_L);
    QMenu *status = bar->addMenu(QStringLiteral("&Status Bar"));
    addItem(status, QStringLiteral("&Enabled"), Qt::CTRL | Qt::Key_E);
    addItem(status, QStringLiteral("&Disabled"), Qt::CTRL | Qt::Key_D);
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
    main.statusBar()->addPermanentWidget(new QLabel(main.statusBar()), 1);

    if (qEnvironmentVariableIntValue("VARNEL_EXIT_AFTER_MENU_PAINT") == 1)
        app.installEventFilter(new PaintedExit(&app, mdi->viewport()));

    main.setGeometry(main.screen()->geometry());
    // VARNEL_BARE_WAIT_MS=<ms>: the window is built, then shown only after
    // that long on a precise timer, as the program shows its main window
    // after the welcome screen's timer: both then carry the same timer
    // wake-up, and the same time is taken off both.
    const int waitMs = qEnvironmentVariableIntValue("VARNEL_BARE_WAIT_MS");
    if (waitMs > 0)
        QTimer::singleShot(waitMs, Qt::PreciseTimer, &main, [&main] { main.showMaximized(); });
    else
        main.showMaximized();
    return app.exec();
}
