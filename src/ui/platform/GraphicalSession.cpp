#include "platform/GraphicalSession.h"

#include <QDir>
#include <QLibraryInfo>
#include <QtGlobal>

#include <xcb/xcb.h>

#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <unistd.h>

namespace {

// The value of the last of `options` in the arguments ("-platform offscreen";
// Qt takes "--platform" too), or a null string.
QString argumentValue(const QStringList &arguments, const QString &option)
{
    QString value;
    const QString doubled = QLatin1Char('-') + option;
    for (qsizetype i = 0; i + 1 < arguments.size(); ++i)
        if (arguments[i] == option || arguments[i] == doubled)
            value = arguments[++i];
    return value;
}

// The platforms Qt is told to try, in turn: QT_QPA_PLATFORM, or a -platform
// argument, as a list ("wayland;xcb"), each without its options
// ("vnc:size=800x600"). Empty: Qt chooses.
QStringList namedPlatforms(const QStringList &arguments)
{
    QString platforms = qEnvironmentVariable("QT_QPA_PLATFORM");
    const QString argument = argumentValue(arguments, QStringLiteral("-platform"));
    if (!argument.isNull())
        platforms = argument;
    QStringList names;
    for (const QString &entry : platforms.split(QLatin1Char(';'))) {
        const QString name = entry.section(QLatin1Char(':'), 0, 0);
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

// Why an X display could not be opened, by xcb_connection_has_error()'s code.
struct ConnectionError {
    int code;
    const char *reason;
};
constexpr ConnectionError ConnectionErrors[] = {
    {XCB_CONN_ERROR, "no X server answers there, or it cannot be reached"},
    {XCB_CONN_CLOSED_MEM_INSUFFICIENT, "there was not enough memory to connect to it"},
    {XCB_CONN_CLOSED_PARSE_ERR, "that is not the name of a display (one is named like :0, or host:0)"},
    {XCB_CONN_CLOSED_INVALID_SCREEN, "its X server has no such screen"},
};

// Why an X display did not open: xcb_connection_has_error()'s code, in words.
struct OpenFailure {
    int code;
    QString reason;
};

// Opens the X display `name` (null: DISPLAY's) as Qt's X11 plugin does, and
// closes it again. Nothing when it opens; else why it did not. An X server
// that refuses the connection sends its reason, which the X library writes
// to the standard error: it is caught here, to be told with the rest.
std::optional<OpenFailure> openFails(const QByteArray &name)
{
    int ends[2] = {-1, -1};
    int standardError = -1;
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) == 0) { // never blocks: what does not fit is dropped
        std::fflush(stderr);
        standardError = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        if (standardError >= 0)
            dup2(ends[1], STDERR_FILENO);
    }
    int screen = 0; // asked for, so that a screen the server does not have fails as it fails Qt
    xcb_connection_t *connection = xcb_connect(name.isNull() ? nullptr : name.constData(), &screen);
    const int code = xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    QByteArray said;
    if (standardError >= 0) {
        dup2(standardError, STDERR_FILENO);
        close(standardError);
        char buffer[1024];
        close(ends[1]);
        ends[1] = -1;
        for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;)
            said.append(buffer, n);
    }
    for (int end : ends)
        if (end >= 0)
            close(end);

    if (code == 0)
        return std::nullopt;
    const QString serverSaid = QString::fromLocal8Bit(said).simplified();
    if (code == XCB_CONN_ERROR && !serverSaid.isEmpty())
        return OpenFailure{code, QStringLiteral("its X server refused the connection: ") + serverSaid};
    for (const ConnectionError &e : ConnectionErrors)
        if (e.code == code)
            return OpenFailure{code, QString::fromLatin1(e.reason)};
    return OpenFailure{code, QStringLiteral("the connection failed (X library error %1)").arg(code)};
}

// Whether Qt has a Wayland platform plugin to try (Debian's qt6-wayland,
// which this program does not install): in Qt's plugin folder, one that
// QT_PLUGIN_PATH adds, or the one QT_QPA_PLATFORM_PLUGIN_PATH names.
bool hasWaylandPlugin()
{
    QStringList folders{qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH")};
    const QStringList plugins = QStringList{QLibraryInfo::path(QLibraryInfo::PluginsPath)}
                                + qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator());
    for (const QString &folder : plugins)
        folders << folder + QStringLiteral("/platforms");
    for (const QString &folder : std::as_const(folders))
        if (!folder.isEmpty() && !QDir(folder).entryList({QStringLiteral("libqwayland*")}, QDir::Files).isEmpty())
            return true;
    return false;
}

// The line that starts the program on the X display `display`, named by a
// -display argument (`byArgument`) or by DISPLAY.
QString startLine(const QString &display, bool byArgument, const QString &command)
{
    return byArgument ? QStringLiteral("  %1 -display %2\n").arg(command, display)
                      : QStringLiteral("  DISPLAY=%1 %2\n").arg(display, command);
}

QString howToNameADisplay(const QString &command)
{
    return QStringLiteral("Start it from a terminal in your desktop, or, as the user signed in at that\n"
                          "desktop, name its display:\n"
                          "\n")
        + startLine(QStringLiteral(":0"), false, command);
}

// The X display Qt's X11 plugin opens: a -display argument's (Qt takes
// "--display" too), else DISPLAY's. An empty -display Qt passes over, as the
// X library takes an empty name for DISPLAY's.
struct XDisplay {
    QString name; // empty: none is named
    bool byArgument = false;
    bool emptyArgument = false; // a -display with an empty value was given
};

XDisplay xDisplay(const QStringList &arguments)
{
    const QString argument = argumentValue(arguments, QStringLiteral("-display"));
    if (!argument.isEmpty())
        return {argument, true, false};
    return {qEnvironmentVariable("DISPLAY"), false, !argument.isNull()};
}

// Why no X display is named, in words: "DISPLAY is not set" and the like.
QString whyNoXDisplay(const XDisplay &display)
{
    const QString variable = qEnvironmentVariableIsSet("DISPLAY") ? QStringLiteral("DISPLAY is empty")
                                                                  : QStringLiteral("DISPLAY is not set");
    return display.emptyArgument ? QStringLiteral("-display is empty, and ") + variable : variable;
}

} // namespace

bool hasGraphicalSession(const QStringList &arguments)
{
    if (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return true;
    const QStringList platforms = namedPlatforms(arguments);
    for (const QString &name : platforms)
        if (name != QLatin1String("xcb") && !name.startsWith(QLatin1String("wayland")))
            return true;
    // An X display named by -display, where Qt tries X: with no platform named, or xcb among them.
    return !argumentValue(arguments, QStringLiteral("-display")).isEmpty()
           && (platforms.isEmpty() || platforms.contains(QLatin1String("xcb")));
}

QString noGraphicalSessionText(const QString &command)
{
    return QStringLiteral("Varnel 96 needs a graphical session to show its windows, and there is none here:\n"
                          "neither DISPLAY nor WAYLAND_DISPLAY is set (as over ssh, or on a text console).\n")
        + howToNameADisplay(command);
}

QString anotherDisplayText(const QString &failed, bool byArgument, bool noSuchScreen, const QString &command)
{
    // The display's number comes between the last colon and the screen's: "host:0.1".
    const qsizetype colon = failed.lastIndexOf(QLatin1Char(':'));
    const QString number = failed.mid(colon + 1).section(QLatin1Char('.'), 0, 0);
    bool numbered = false;
    const int n = number.toInt(&numbered);
    QString other;
    if (noSuchScreen && colon >= 0 && numbered)
        other = failed.left(colon + 1) + number; // its first screen
    else
        other = numbered && n == 0 ? QStringLiteral(":1") : QStringLiteral(":0");
    return QStringLiteral("Start it from a terminal in your desktop, or, as the user signed in at that\n"
                          "desktop, name its display, which `echo $DISPLAY` in a terminal there shows.\n"
                          "Were it %1, that would be:\n"
                          "\n")
               .arg(other)
        + startLine(other, byArgument, command);
}

QString unopenedDisplayText(const QStringList &arguments, const QString &command)
{
    const QString waylandDisplay = qEnvironmentVariable("WAYLAND_DISPLAY");
    const bool wayland = !waylandDisplay.isEmpty() && hasWaylandPlugin();
    QStringList platforms = namedPlatforms(arguments);
    if (platforms.isEmpty()) // Qt's own choice: Wayland first where a Wayland display is set, then X
        platforms = waylandDisplay.isEmpty() ? QStringList{QStringLiteral("xcb")}
                                             : QStringList{QStringLiteral("wayland"), QStringLiteral("xcb")};
    const XDisplay display = xDisplay(arguments);

    // Qt tries the platforms in turn and takes the first that starts.
    bool xTried = false;
    bool noWaylandPlugin = false; // a Wayland platform, for a Wayland display, passed over for want of the plugin
    std::optional<OpenFailure> failure;
    for (const QString &name : std::as_const(platforms)) {
        if (name == QLatin1String("xcb")) {
            if (!xTried && !display.name.isEmpty() && !(failure = openFails(display.name.toLocal8Bit())))
                return {};
            xTried = true;
        } else if (!name.startsWith(QLatin1String("wayland")) || wayland) {
            return {}; // a platform that needs no X display (Wayland's, where it can start)
        } else if (!waylandDisplay.isEmpty()) {
            noWaylandPlugin = true;
        }
    }
    if (!xTried)
        return {};
    if (failure)
        return QStringLiteral("Varnel 96 cannot open the X display \"%1\" (named by %2) to show its windows:\n%3.\n")
                   .arg(display.name, display.byArgument ? QStringLiteral("-display") : QStringLiteral("DISPLAY"),
                        failure->reason)
            + anotherDisplayText(display.name, display.byArgument, failure->code == XCB_CONN_CLOSED_INVALID_SCREEN,
                                 command);

    // No X display is named: only a Wayland display is set (else there would be no graphical session).
    const QString nameOne = startLine(QStringLiteral(":0"), display.emptyArgument, command);
    if (noWaylandPlugin)
        return QStringLiteral("Varnel 96 has no display to show its windows on: Qt has no Wayland plugin\n"
                              "for the Wayland display \"%1\" (named by WAYLAND_DISPLAY), and no X display\n"
                              "is named (%2).\n"
                              "Install the plugin (Debian's qt6-wayland package; as root: apt-get install\n"
                              "qt6-wayland), or start it from a terminal in your desktop, or, as the user\n"
                              "signed in at that desktop, name its X display:\n"
                              "\n")
                   .arg(waylandDisplay, whyNoXDisplay(display))
            + nameOne;
    return QStringLiteral("Varnel 96 has no display to show its windows on: Qt is told to use X (xcb),\n"
                          "not the Wayland display \"%1\" (named by WAYLAND_DISPLAY), and no X display\n"
                          "is named (%2).\n"
                          "Start it from a terminal in your desktop, or, as the user signed in at that\n"
                          "desktop, name its X display:\n"
                          "\n")
               .arg(waylandDisplay, whyNoXDisplay(display))
        + nameOne;
}
