#include "platform/GraphicalSession.h"

#include <QtGlobal>

bool hasGraphicalSession(const QStringList &arguments)
{
    if (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return true;
    QString platforms = qEnvironmentVariable("QT_QPA_PLATFORM");
    for (qsizetype i = 0; i + 1 < arguments.size(); ++i)
        if (arguments[i] == QLatin1String("-platform") || arguments[i] == QLatin1String("--platform"))
            platforms = arguments[++i];
    // A list ("wayland;xcb") is tried in turn; options follow a colon ("vnc:size=800x600").
    for (const QString &entry : platforms.split(QLatin1Char(';'))) {
        const QString name = entry.section(QLatin1Char(':'), 0, 0);
        if (!name.isEmpty() && name != QLatin1String("xcb") && !name.startsWith(QLatin1String("wayland")))
            return true;
    }
    return false;
}

QString noGraphicalSessionText(const QString &command)
{
    return QStringLiteral(
               "Varnel 96 needs a graphical session to show its windows, and there is none here:\n"
               "neither DISPLAY nor WAYLAND_DISPLAY is set (as over ssh, or on a text console).\n"
               "Start it from a terminal in your desktop, or, as the user signed in at that\n"
               "desktop, name its display:\n"
               "\n"
               "  DISPLAY=:0 %1\n")
        .arg(command);
}
