#include "platform/EndSignals.h"
#include "platform/Services.h"
#include "platform/WindowNames.h"
#include "shell/MDIQuillaby.h"
#include "shell/ProgramIcon.h"
#include "app/WindowCatalog.h"
#include "tracker/WinnerHistory.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

// For the start-up benchmark (VARNEL_EXIT_AFTER_MENU_PAINT=1, never set for
// users): once the Main Menu has been painted, prints the wall-clock time in
// nanoseconds since the epoch ("painted <ns>") and the processor time the run
// has used ("cpu <ns>"), and ends the run.
class MenuPaintedExit : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_done && event->type() == QEvent::Paint
            && watched->objectName() == WindowNames::OpeningChoices) {
            m_done = true;
            // After the paint event (and the flush of the window it belongs to).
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
    bool m_done = false;
};

} // namespace

int main(int argc, char *argv[])
{
    // A file-size limit fails a save, which says so, instead of ending the program.
    ignoreFileSizeSignal();
    QApplication app(argc, argv);
    // SIGTERM, SIGHUP and SIGINT from here on are the File menu's Exit, questions and all.
    watchEndSignals();
    QApplication::setApplicationName(QStringLiteral("Varnel 96"));
    QApplication::setFont(dialogFont(8));
    // The icon of every window (the main window takes the program's): read
    // from its files while the welcome screen is up, not before it.
    QTimer::singleShot(0, &app, [] { QApplication::setWindowIcon(programIcon()); });
    // The exit screen stays its full time after the main window has gone.
    QApplication::setQuitOnLastWindowClosed(false);
    readStartupEnvironment();
    if (qEnvironmentVariableIntValue("VARNEL_EXIT_AFTER_MENU_PAINT") == 1)
        app.installEventFilter(new MenuPaintedExit(&app));

    registerProgramWindows();
    MDIQuillaby main;
    main.load();
    return app.exec();
}
