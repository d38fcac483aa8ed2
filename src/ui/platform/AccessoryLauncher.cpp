/*
 * Turns an accessory's file name into an ordered list of commands and starts the first one found
 * on PATH.
 */
#include "platform/AccessoryLauncher.h"

#include <QProcess>
#include <QStandardPaths>

QList<QStringList> DesktopLauncher::candidates(const QString &fileName)
{
    // The given name always comes first, so a real program of that name wins.
    QList<QStringList> list{{fileName}};
    // Lowered, so "CALC.EXE" gets the same fallbacks as "calc.exe".
    const QString name = fileName.toLower();
    if (name == u"calc.exe")
        list += QList<QStringList>{{"gnome-calculator"}, {"kcalc"}, {"mate-calc"},
                                   {"galculator"}, {"qalculate-gtk"}, {"xcalc"}};
    else if (name == u"clock.exe")
        list += QList<QStringList>{{"gnome-clocks"}, {"kclock"}, {"xclock"}, {"oclock"}};
    else if (name == u"write.exe")
        list += QList<QStringList>{{"lowriter"}, {"libreoffice", "--writer"},
                                   {"soffice", "--writer"}, {"abiword"}, {"calligrawords"}};
    return list;
}

bool DesktopLauncher::start(const QString &fileName)
{
    for (const QStringList &command : candidates(fileName)) {
        const QString program = QStandardPaths::findExecutable(command.first());
        if (program.isEmpty())
            continue;
        // A start that fails moves on to the next candidate rather than giving up.
        if (QProcess::startDetached(program, command.mid(1)))
            return true;
    }
    return false;
}
