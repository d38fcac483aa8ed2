#include "platform/Services.h"
#include "shell/MDIQuillaby.h"
#include "shell/ProgramIcon.h"
#include "shell/WindowCatalog.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Varnel 96"));
    QApplication::setFont(dialogFont(8));
    QApplication::setWindowIcon(programIcon());
    // The exit screen stays its full time after the main window has gone.
    QApplication::setQuitOnLastWindowClosed(false);

    registerProgramWindows();
    MDIQuillaby main;
    main.load();
    return app.exec();
}
