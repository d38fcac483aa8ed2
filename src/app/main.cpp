#include "platform/EndSignals.h"
#include "platform/Fonts.h"
#include "platform/GraphicalSession.h"
#include "platform/Services.h"
#include "platform/WindowNames.h"
#include "shell/MDIQuillaby.h"
#include "shell/ProgramIcon.h"
#include "app/WindowCatalog.h"
#include "tracker/WinnerHistory.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QPixmap>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

// For the start-up benchmark (VARNEL_EXIT_AFTER_MENU_PAINT=1, never set for
// users): once the Main Menu has been painted, prints the wall-clock time in
// nanoseconds since the epoch ("painted <ns>") and the processor time the run
// has used ("cpu <ns>"), and ends the run. With VARNEL_STARTUP_PICTURES=<folder>
// it also leaves there what the user saw: the welcome screen after its first
// paint (welcome.png) and the main window after the Main Menu's (main.png).
class MenuPaintedExit : public QObject
{
public:
    explicit MenuPaintedExit(QObject *parent)
        : QObject(parent), m_pictures(qEnvironmentVariable("VARNEL_STARTUP_PICTURES"))
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        if (!m_welcomeTaken && !m_pictures.isEmpty() && watched->objectName() == WindowNames::Welcome) {
            m_welcomeTaken = true;
            QPointer<QWidget> welcome = static_cast<QWidget *>(watched);
            QTimer::singleShot(0, this, [this, welcome] {
                if (welcome)
                    savePicture(welcome, QStringLiteral("welcome.png"));
            });
        }
        if (!m_done && watched->objectName() == WindowNames::OpeningChoices) {
            m_done = true;
            QWidget *mainWindow = static_cast<QWidget *>(watched)->window();
            // After the paint event (and the flush of the window it belongs to).
            QTimer::singleShot(0, qApp, [this, mainWindow] {
                const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                    std::chrono::system_clock::now().time_since_epoch());
                timespec cpu{};
                clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
                std::printf("painted %lld\ncpu %lld\n", static_cast<long long>(ns.count()),
                            static_cast<long long>(cpu.tv_sec) * 1000000000LL + cpu.tv_nsec);
                std::fflush(stdout);
                if (!m_pictures.isEmpty())
                    savePicture(mainWindow, QStringLiteral("main.png"));
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    void savePicture(QWidget *window, const QString &name) const
    {
        const QString path = QDir(m_pictures).filePath(name);
        if (!window->grab().save(path))
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    }

    QString m_pictures;
    bool m_welcomeTaken = false;
    bool m_done = false;
};

} // namespace

int main(int argc, char *argv[])
{
    // A file-size limit fails a save, which says so, instead of ending the program.
    ignoreFileSizeSignal();
    // Without a display, or with an X display that cannot be opened, the
    // application object would end the program with Qt's advice to reinstall
    // it: say what it needs instead.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // The command to start it again with, as the user gave it: scripts/run.sh
    // names itself here (VARNEL_STARTED_AS), else the program's own.
    const QString command = qEnvironmentVariableIsEmpty("VARNEL_STARTED_AS")
                                ? QString::fromLocal8Bit(argv[0])
                                : qEnvironmentVariable("VARNEL_STARTED_AS");
    const QString cannotShow =
        hasGraphicalSession(arguments) ? unopenedDisplayText(arguments, command) : noGraphicalSessionText(command);
    if (!cannotShow.isEmpty()) {
        std::fputs(qPrintable(cannotShow), stderr);
        return 1;
    }
    QApplication app(argc, argv);
    // SIGTERM, SIGHUP and SIGINT from here on are the File menu's Exit, questions and all.
    watchEndSignals();
    QApplication::setApplicationName(QStringLiteral("Varnel 96"));
    QApplication::setFont(dialogFont(8));
    // The icon of every window (the main window takes the program's): read
    // from its files while the welcome screen is up, not before it.
    QTimer::singleShot(0, &app, [] { QApplication::setWindowIcon(programIcon()); });
    readStartupEnvironment();
    if (qEnvironmentVariableIntValue("VARNEL_EXIT_AFTER_MENU_PAINT") == 1)
        app.installEventFilter(new MenuPaintedExit(&app));

    registerProgramWindows();
    MDIQuillaby main;
    main.load();
    return app.exec();
}
