/*
 * Holds one fixed row per tracker family (window and control names, layout in twips and the hints
 * that differ) and looks a row up by family. The table is built on the first lookup and kept for
 * the rest of the program. The two caption helpers do not use the table. They build their text
 * from the game's own label, so Pick 5 and Pick 6 variants get the variant's name.
 */
#include "tracker_windows/TrackerFamilies.h"

#include "platform/WindowNames.h"
#include "tracker/FamilyRows.h"

#include <array>

namespace {

using namespace Qt::Literals::StringLiterals;

// One row per family, read side by side.
const std::array<TrackerFamily, 5> &table()
{
    using namespace WindowNames;
    // These locals are built on every call, but only the first call reads them, when the static
    // table is initialised. The Pick 3 row takes the "and" wording and the other four rows take
    // the "&" one.
    const QString RestoreAnd = u"Restore and display the last SAVED entries"_s;
    const QString RestoreAmpersand = u"Restore & display the last SAVED entries"_s;
    // Ends in "the " so each row can append its generator's name, e.g. "Closes the
    // Statistic-Tracker and returns to the Pick 3 Number Generator".
    const QString ReturnHint = u"Closes the Statistic-Tracker and returns to the "_s;
    // A function-local static: built once on first use, its initialisation is thread-safe under
    // C++, and the reference handed out stays valid. In every row the button column starts 165
    // twips right of the display (Pick 3: 6375 wide, buttons at 6540), and the modified panel
    // starts 600 twips left of the buttons (6540 − 600 = 5940).
    static const std::array<TrackerFamily, 5> rows{{
        {.family = WinnerFamily::Pick3,
         .windowName = Pick3Tracker,
         .entryName = Pick3StatEntry,
         .statsName = Pick3PrintStats,
         .highName = Pick3High,
         .generatorName = Pick3,
         .caption = u"Pick 3 Tracker"_s,
         .displayName = u"rtxtPick3Stats"_s,
         .addName = u"cmdPick3NewEntry"_s,
         .compileName = u"cmdPick3Hot"_s,
         .findName = u"cmdPick3High"_s,
         .clearName = u"cmdPick3ClearAll"_s,
         .restoreName = u"cmdPick3ResetStats"_s,
         .saveName = u"cmdPick3Save"_s,
         .returnName = u"CmdPick3Return"_s,
         .modifiedName = u"pnlPick3Modified"_s,
         .width = 7995,
         .height = 4515,
         .displayWidth = 6375,
         .buttonLeft = 6540,
         .returnLeft = 2580,
         .panelLeft = 5940,
         .restoreHint = RestoreAnd,
         .returnHint = ReturnHint + u"Pick 3 Number Generator"_s},
        {.family = WinnerFamily::Pick4,
         .windowName = Pick4Tracker,
         .entryName = Pick4StatEntry,
         .statsName = Pick4PrintStats,
         .highName = Pick4High,
         .generatorName = Pick4,
         .caption = u"Pick 4 Tracker"_s,
         .displayName = u"rtxtPick4Stats"_s,
         .addName = u"cmdPick4NewEntry"_s,
         .compileName = u"cmdPick4Compile"_s,
         .findName = u"cmdPick4High"_s,
         .clearName = u"cmdPick4ClearAll"_s,
         .restoreName = u"cmdPick4RestoreStats"_s,
         .saveName = u"cmdPick4Save"_s,
         .returnName = u"cmdPick4Return"_s,
         .modifiedName = u"pnlPick4Modified"_s,
         .width = 8010,
         .height = 4515,
         .displayWidth = 6375,
         .buttonLeft = 6540,
         .returnLeft = 2520,
         .panelLeft = 5940,
         .restoreHint = RestoreAmpersand,
         .returnHint = ReturnHint + u"Pick 4 Number Generator"_s},
        {.family = WinnerFamily::Power,
         .windowName = PowerTracker,
         .entryName = PowerStatEntry,
         .statsName = PowerPrintStats,
         .highName = PowerHigh,
         .generatorName = Power,
         .caption = u"PowerBall Tracker"_s,
         .displayName = u"rtxtPowerStats"_s,
         .addName = u"cmdPowerNewEntry"_s,
         .compileName = u"cmdPowerCompile"_s,
         .findName = u"cmdPick6High"_s,
         .clearName = u"cmdPowerClearAll"_s,
         .restoreName = u"cmdPowerRestoreStats"_s,
         .saveName = u"cmdPowerSave"_s,
         .returnName = u"cmdPowerReturn"_s,
         .modifiedName = u"pnlPowerModified"_s,
         .width = 9765,
         .height = 4545,
         .displayWidth = 8115,
         .buttonLeft = 8280,
         .returnLeft = 3420,
         .panelLeft = 7680,
         .restoreHint = RestoreAmpersand,
         .returnHint = ReturnHint + u"PowerBall Number Generator"_s},
        {.family = WinnerFamily::Pick5,
         .windowName = Pick5Tracker,
         .entryName = Pick5StatEntry,
         .statsName = Pick5PrintStats,
         .highName = Pick5High,
         .generatorName = Pick5,
         .caption = u"Pick 5 Tracker"_s,
         .displayName = u"rtxtPick5Stats"_s,
         .addName = u"cmdPick5NewEntry"_s,
         .compileName = u"cmdPick5Compile"_s,
         .findName = u"cmdPick5High"_s,
         .clearName = u"cmdPick5ClearAll"_s,
         .restoreName = u"cmdPick5RestoreStats"_s,
         .saveName = u"cmdPick5Save"_s,
         .returnName = u"cmdPick5Return"_s,
         .modifiedName = u"pnlPick5Modified"_s,
         .width = 8115,
         .height = 4515,
         .displayWidth = 6495,
         .buttonLeft = 6660,
         .returnLeft = 2640,
         .panelLeft = 6060,
         .restoreHint = RestoreAmpersand,
         .returnHint = ReturnHint + u"Pick 5 Number Generator"_s},
        {.family = WinnerFamily::Pick6,
         .windowName = Pick6Tracker,
         .entryName = Pick6StatEntry,
         .statsName = Pick6PrintStats,
         .highName = Pick6High,
         .generatorName = Pick6,
         .caption = u"Pick 6 Tracker"_s,
         .displayName = u"rtxtPick6Stats"_s,
         .addName = u"cmdPick6NewEntry"_s,
         .compileName = u"cmdPick6Compile"_s,
         .findName = u"cmdPick6High"_s,
         .clearName = u"cmdPick6ClearAll"_s,
         .restoreName = u"cmdPick6RestoreStats"_s,
         .saveName = u"cmdPick6Save"_s,
         .returnName = u"cmdPick6Return"_s,
         .modifiedName = u"pnlPick6Modified"_s,
         .width = 9270,
         .height = 4515,
         .displayWidth = 7635,
         .buttonLeft = 7800,
         .returnLeft = 3180,
         .panelLeft = 7200,
         .restoreHint = RestoreAmpersand,
         .returnHint = ReturnHint + u"Pick 6 Number Generator"_s},
    }};
    // Rows run Pick 3, Pick 4, PowerBall, Pick 5, Pick 6, and each row carries its own family
    // field.
    return rows;
}

} // namespace

const TrackerFamily &trackerFamily(WinnerFamily family)
{
    // The first call here builds the table. Finding the row is left to familyRow.
    return familyRow(table(), family);
}

QString trackerCaption(const WinnerGame &game)
{
    // Uses the game's label rather than the table's fixed caption, so a variant gets its own name:
    // label "Pick 5/26" gives "Pick 5/26 Tracker".
    return game.label + QStringLiteral(" Tracker");
}

QString entryDialogCaption(const WinnerGame &game)
{
    // Built from the same label, e.g. "Pick 5/26 Winner Add/Remove", so the dialog names the
    // variant just as the tracker's caption does.
    return game.label + QStringLiteral(" Winner Add/Remove");
}
