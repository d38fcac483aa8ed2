#include "platform/Services.h"

#include "platform/AccessoryLauncher.h"
#include "platform/Clock.h"
#include "platform/HelpViewer.h"
#include "platform/MessageService.h"

#include <QCoreApplication>
#include <QFile>

const QString ProgramTitle = QStringLiteral("Varnel 96");

namespace {

struct RealServices {
    QtMessageService messages;
    SystemClock clock;
    DesktopLauncher launcher;
    HelpWindowViewer help;
};

RealServices &real()
{
    static RealServices r;
    return r;
}

Services makeDefaults()
{
    Services s;
    s.messages = &real().messages;
    s.clock = &real().clock;
    s.launcher = &real().launcher;
    s.help = &real().help;
    s.screenTimeMs = 3000;
    s.endProgram = [](int code) { QCoreApplication::exit(code); };
    return s;
}

} // namespace

Services &services()
{
    static Services s = makeDefaults();
    return s;
}

void resetServices()
{
    services() = makeDefaults();
}

void readStartupEnvironment()
{
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("VARNEL_SCREEN_TIME_MS", &ok);
    if (ok && ms >= 0 && ms <= 3000)
        services().screenTimeMs = ms;
    // The current folder by its full path, taken now: a relative path follows the
    // folder the process stands in, and once that is removed every later load and
    // save would fail, even after a folder is made again at the same path.
    if (services().historyFolder.isEmpty())
        services().historyFolder = HistoryFolder::current();
}

QString historyFilePath(const QString &fileName)
{
    // The folder's path as it is now, after a rename too.
    const HistoryFolder &folder = services().historyFolder;
    return folder.isEmpty() ? fileName : QFile::decodeName(folder.currentPath() + '/' + QFile::encodeName(fileName));
}

void endProgram(int code)
{
    if (services().endProgram)
        services().endProgram(code);
}
