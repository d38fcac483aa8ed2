#include "tracker_windows/TrackerFamilies.h"

#include "platform/WindowNames.h"

#include <array>

namespace {

TrackerFamily row(WinnerFamily family, const QString &window, const QString &entry, const QString &stats,
                  const QString &high, const QString &generator, const char *caption, const char *game,
                  const char *compile, const char *find, const char *restore, const char *ret, int width,
                  int height, int displayWidth, int buttonLeft, int returnLeft, int panelLeft,
                  const char *restoreHint, const char *generatorLabel)
{
    const QString g = QString::fromLatin1(game);
    TrackerFamily f;
    f.family = family;
    f.windowName = window;
    f.entryName = entry;
    f.statsName = stats;
    f.highName = high;
    f.generatorName = generator;
    f.caption = QString::fromLatin1(caption);
    f.displayName = QStringLiteral("rtxt") + g + QStringLiteral("Stats");
    f.addName = QStringLiteral("cmd") + g + QStringLiteral("NewEntry");
    f.compileName = QString::fromLatin1(compile);
    f.findName = QString::fromLatin1(find);
    f.clearName = QStringLiteral("cmd") + g + QStringLiteral("ClearAll");
    f.restoreName = QString::fromLatin1(restore);
    f.saveName = QStringLiteral("cmd") + g + QStringLiteral("Save");
    f.returnName = QString::fromLatin1(ret);
    f.modifiedName = QStringLiteral("pnl") + g + QStringLiteral("Modified");
    f.width = width;
    f.height = height;
    f.displayWidth = displayWidth;
    f.buttonLeft = buttonLeft;
    f.returnLeft = returnLeft;
    f.panelLeft = panelLeft;
    f.restoreHint = QString::fromLatin1(restoreHint);
    f.returnHint = QStringLiteral("Closes the Statistic-Tracker and returns to the ")
        + QString::fromLatin1(generatorLabel) + QStringLiteral(" Number Generator");
    return f;
}

const char *const RestoreAnd = "Restore and display the last SAVED entries";
const char *const RestoreAmpersand = "Restore & display the last SAVED entries";

const std::array<TrackerFamily, 5> &table()
{
    using namespace WindowNames;
    static const std::array<TrackerFamily, 5> rows{
        row(WinnerFamily::Pick3, Pick3Tracker, Pick3StatEntry, Pick3PrintStats, Pick3High, Pick3,
            "Pick 3 Tracker", "Pick3", "cmdPick3Hot", "cmdPick3High", "cmdPick3ResetStats", "CmdPick3Return",
            7995, 4515, 6375, 6540, 2580, 5940, RestoreAnd, "Pick 3"),
        row(WinnerFamily::Pick4, Pick4Tracker, Pick4StatEntry, Pick4PrintStats, Pick4High, Pick4,
            "Pick 4 Tracker", "Pick4", "cmdPick4Compile", "cmdPick4High", "cmdPick4RestoreStats",
            "cmdPick4Return", 8010, 4515, 6375, 6540, 2520, 5940, RestoreAmpersand, "Pick 4"),
        row(WinnerFamily::Power, PowerTracker, PowerStatEntry, PowerPrintStats, PowerHigh, Power,
            "PowerBall Tracker", "Power", "cmdPowerCompile", "cmdPick6High", "cmdPowerRestoreStats",
            "cmdPowerReturn", 9765, 4545, 8115, 8280, 3420, 7680, RestoreAmpersand, "PowerBall"),
        row(WinnerFamily::Pick5, Pick5Tracker, Pick5StatEntry, Pick5PrintStats, Pick5High, Pick5,
            "Pick 5 Tracker", "Pick5", "cmdPick5Compile", "cmdPick5High", "cmdPick5RestoreStats",
            "cmdPick5Return", 8115, 4515, 6495, 6660, 2640, 6060, RestoreAmpersand, "Pick 5"),
        row(WinnerFamily::Pick6, Pick6Tracker, Pick6StatEntry, Pick6PrintStats, Pick6High, Pick6,
            "Pick 6 Tracker", "Pick6", "cmdPick6Compile", "cmdPick6High", "cmdPick6RestoreStats",
            "cmdPick6Return", 9270, 4515, 7635, 7800, 3180, 7200, RestoreAmpersand, "Pick 6"),
    };
    return rows;
}

} // namespace

const TrackerFamily &trackerFamily(WinnerFamily family)
{
    for (const TrackerFamily &f : table())
        if (f.family == family)
            return f;
    return table().front();
}

QString trackerCaption(const WinnerGame &game)
{
    return game.label + QStringLiteral(" Tracker");
}

QString entryDialogCaption(const WinnerGame &game)
{
    return game.label + QStringLiteral(" Winner Add/Remove");
}
