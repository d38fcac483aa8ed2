/*
 * Holds one GeneratorGameSpec per fixed game and the lookups over it. The table is built once, on
 * first use, and handed out by reference. generatorGameSpec finds a row by its game field, and
 * allGeneratorGames gives the six games in the order registerGeneratorWindows walks them.
 * GeneratorWindow reads every window name, control name, text and rectangle from the row for its
 * game. gameText puts the current variant's name from ProgramState in front of a row's text for
 * games with variants, and KenoOddsCaption builds the Keno odds button's caption from the spot
 * count.
 */
#include "generator_windows/GeneratorGames.h"

#include "engine/EngineTexts.h"
#include "platform/WindowNames.h"
#include "state/GameVariants.h"
#include "state/ProgramState.h"
#include "state/TableLookup.h"

namespace {

// One row per game, in the order of the Game enum.
const std::vector<GeneratorGameSpec> &table()
{
    // A function-local static: the rows are built on the first call and live until exit, so every
    // reference handed out stays valid. Each row's displayX must hold at least displayCount
    // entries, because GeneratorWindow::buildControls reads displayX[i] for every display panel;
    // Keno's ten entries also place its ten order panels. The selectionsCaption lambdas capture
    // nothing, so they convert to the plain function pointer the field holds, and only Keno's uses
    // the spots argument. Keno leaves trackerName and statButton empty and statButtonName null,
    // and that null makes buildControls skip the stat button.
    static const std::vector<GeneratorGameSpec> rows = {
    {.game = Game::Pick3, .windowName = WindowNames::Pick3, .designCaption = "Pick 3 Number Generator",
     .selectionsName = WindowNames::Pick3Multiple, .selectionsBox = "rtxtPick3Multiple",
     .selectionsSize = {2475, 5115},
     .selectionsCaption = [](int count, int) { return Pick3SelectionsCaption(count); },
     .constantsName = WindowNames::Pick3Constant, .oddsName = WindowNames::Pick3Odds,
     .trackerName = WindowNames::Pick3Tracker, .menuTarget = WindowNames::OpeningChoices,
     .displayBase = "PanelDisplayPick3", .displayFirst = 0, .displayCount = 3,
     .basedName = "pnlPick3Based", .constantsOnName = "pnlPick3ConstantsOn", .numbersName = "cmd3dpick3Numbers",
     .multipleName = "chkPick3Multiple", .countBarName = "hsbPick3Multiple", .barPanelName = "pnlScroll",
     .countPanelName = "panel3dPickMultiple",
     .multipleFrameName = "Frame3D3", .navFrameName = "Frame3D2",
     .oddsButtonName = "cmdPick3ShowOdds", .statButtonName = "cmdPick3Analyzer", .menuButtonName = "Command3D1",
     .menuCaption = "Main Menu",
     .menuHint = "Closes the Pick 3 window and brings up the game menu",
     .constantsButtonName = "cmdPick3Constants",
     .stillOnText = " Pick 3 Constants are still on",
     .onText = "Pick 3 Constants are on",
     .constantsTitle = "Pick 3 Constants",
     .width = 5190, .height = 3315, .constantsOn = {1200, 60, 2835, 240},
     .displayX = {1200, 2340, 3540}, .displayY = 360,
     .based = {60, 780, 5055, 240}, .constantsButton = {2070, 2230, 1035, 435},
     .numbersButton = {1620, 2820, 1950, 435},
     .multipleFrame = {60, 1080, 1815, 1650}, .multipleCheck = {150, 150, 1605, 315},
     .countPanel = {660, 660, 495, 375}, .barPanel = {180, 1140, 1455, 375}, .countBar = {60, 60, 1350, 240},
     .navFrame = {3300, 1080, 1815, 1650}, .oddsButton = {180, 180, 1455, 435},
     .statButton = {180, 660, 1455, 435}, .menuButton = {180, 1140, 1455, 435}},
    {.game = Game::Pick4, .windowName = WindowNames::Pick4, .designCaption = "Pick 4 Number Generator",
     .selectionsName = WindowNames::Pick4Multiple, .selectionsBox = "rtxtPick4Multiple",
     .selectionsSize = {2475, 5115},
     .selectionsCaption = [](int count, int) { return SelectionsCaption(count); },
     .constantsName = WindowNames::Pick4Constant, .oddsName = WindowNames::Pick4Odds,
     .trackerName = WindowNames::Pick4Tracker, .menuTarget = WindowNames::OpeningChoices,
     .displayBase = "PanelDisplayPick4", .displayFirst = 0, .displayCount = 4,
     .basedName = "pnlPick4Based", .constantsOnName = "pnlPick4ConstantsOn", .numbersName = "cmd3dpick4Numbers",
     .multipleName = "chkPick4Multiple", .countBarName = "hsbPick4Multiple", .barPanelName = "pnlScroll",
     .countPanelName = "pnlPick4Multiple",
     .multipleFrameName = "Frame3D3", .navFrameName = "Frame3D2",
     .oddsButtonName = "cmdPick4ShowOdds", .statButtonName = "cmdPick4Stats", .menuButtonName = "cmdPick4Change",
     .menuCaption = "Main Menu",
     .menuHint = "Closes the Pick 4 window and brings up the game menu",
     .constantsButtonName = "cmdPick4Constants",
     .stillOnText = "Pick 4 Constants are still on",
     .onText = "Pick 4 Constants are on",
     .constantsTitle = "Pick 4 Constants",
     .width = 5175, .height = 3315, .constantsOn = {840, 60, 3615, 240},
     .displayX = {840, 1860, 2880, 3960}, .displayY = 360,
     .based = {60, 780, 5055, 240}, .constantsButton = {2070, 2235, 1035, 435},
     .numbersButton = {1650, 2820, 1890, 435},
     .multipleFrame = {60, 1080, 1815, 1650}, .multipleCheck = {150, 150, 1605, 315},
     .countPanel = {660, 660, 495, 375}, .barPanel = {180, 1140, 1455, 375}, .countBar = {60, 60, 1350, 240},
     .navFrame = {3300, 1080, 1815, 1650}, .oddsButton = {180, 180, 1455, 435},
     .statButton = {180, 660, 1455, 435}, .menuButton = {180, 1140, 1455, 435}},
    {.game = Game::Power, .windowName = WindowNames::Power, .designCaption = "PowerBall Number Generator",
     .selectionsName = WindowNames::PowerMultiple, .selectionsBox = "rtxtPowerMultiple",
     .selectionsSize = {2535, 5115},
     .selectionsCaption = [](int count, int) { return SelectionsCaption(count); },
     .constantsName = WindowNames::PowerConstant, .oddsName = WindowNames::PowerOdds,
     .trackerName = WindowNames::PowerTracker, .menuTarget = WindowNames::OpeningChoices,
     .displayBase = "pnlPowerDisplay", .displayFirst = 0, .displayCount = 6,
     .basedName = "pnlPowerBased", .constantsOnName = "pnlPowerConstantsOn", .numbersName = "cmdPowerNumbers",
     .multipleName = "chkPowerMultiple", .countBarName = "hsbPowerMultiple", .barPanelName = "pnlScroll",
     .countPanelName = "pnlPowerMultiple",
     .multipleFrameName = "Frame3D5", .navFrameName = "Frame3D4",
     .oddsButtonName = "cmdPowerShowOdds", .statButtonName = "cmdPowerStats", .menuButtonName = "cmdPowerNewGame",
     .menuCaption = "Main Menu",
     .menuHint = "Closes the PowerBall window and brings up the game menu",
     .constantsButtonName = "cmdPowerConstants",
     .stillOnText = "PowerBall Constants are still on",
     .onText = "PowerBall Constants are on",
     .constantsTitle = "PowerBall Constants",
     .width = 5190, .height = 3555, .constantsOn = {900, 60, 3375, 240},
     .displayX = {120, 900, 1680, 2520, 3360, 4500}, .displayY = 600,
     .based = {60, 1020, 5055, 240}, .constantsButton = {2070, 2480, 1035, 435},
     .numbersButton = {1620, 3060, 1950, 435},
     .multipleFrame = {60, 1320, 1815, 1650}, .multipleCheck = {150, 150, 1605, 315},
     .countPanel = {660, 660, 495, 375}, .barPanel = {180, 1140, 1455, 375}, .countBar = {60, 60, 1350, 240},
     .navFrame = {3300, 1320, 1815, 1650}, .oddsButton = {180, 180, 1455, 435},
     .statButton = {180, 660, 1455, 435}, .menuButton = {180, 1140, 1455, 435}},
    {.game = Game::Pick5, .windowName = WindowNames::Pick5, .designCaption = "",
     .selectionsName = WindowNames::Pick5Multiple, .selectionsBox = "rtxtPick5Multiple",
     .selectionsSize = {2475, 5130},
     .selectionsCaption = [](int count, int) { return SelectionsCaption(count); },
     .constantsName = WindowNames::Pick5Constant, .oddsName = WindowNames::Pick5Odds,
     .trackerName = WindowNames::Pick5Tracker, .menuTarget = WindowNames::Pick5Menu,
     .displayBase = "pnlPick5Display", .displayFirst = 0, .displayCount = 5,
     .basedName = "pnlPick5Based", .constantsOnName = "pnlPick5ConstantsOn", .numbersName = "cmdPick5Numbers",
     .multipleName = "chkPick5Multiple", .countBarName = "hsbPick5Multiple", .barPanelName = "pnlPick5Scroll",
     .countPanelName = "pnlPick5Multiple",
     .multipleFrameName = "Frame3D3", .navFrameName = "Frame3D2",
     .oddsButtonName = "cmdPick5ShowOdds", .statButtonName = "cmdPick5Stats", .menuButtonName = "cmdPick5NewGame",
     .menuCaption = "Sub Menu",
     .menuHint = "Closes the Pick 5 window and brings up the Pick 5 sub menu",
     .constantsButtonName = "cmdPick5Constants",
     .stillOnText = " Constants are still on",
     .onText = " Constants are on",
     .constantsTitle = " Constants",
     .width = 5190, .height = 3315, .constantsOn = {960, 60, 3255, 240},
     .displayX = {225, 1275, 2325, 3375, 4425}, .displayY = 360,
     .based = {60, 780, 5055, 240}, .constantsButton = {2070, 2240, 1035, 435},
     .numbersButton = {1605, 2820, 1950, 435},
     .multipleFrame = {60, 1080, 1815, 1650}, .multipleCheck = {150, 150, 1605, 315},
     .countPanel = {660, 660, 495, 375}, .barPanel = {180, 1140, 1455, 375}, .countBar = {60, 60, 1350, 240},
     .navFrame = {3300, 1080, 1815, 1650}, .oddsButton = {195, 180, 1455, 435},
     .statButton = {195, 660, 1455, 435}, .menuButton = {195, 1140, 1455, 435}},
    {.game = Game::Pick6, .windowName = WindowNames::Pick6, .designCaption = "",
     .selectionsName = WindowNames::Pick6Multiple, .selectionsBox = "rtxtPick6Multiple",
     .selectionsSize = {2475, 5130},
     .selectionsCaption = [](int count, int) { return SelectionsCaption(count); },
     .constantsName = WindowNames::Pick6Constant, .oddsName = WindowNames::Pick6Odds,
     .trackerName = WindowNames::Pick6Tracker, .menuTarget = WindowNames::Pick6Menu,
     .displayBase = "pnlPick6Display", .displayFirst = 0, .displayCount = 6,
     .basedName = "pnlPick6Based", .constantsOnName = "pnlPick6ConstantsOn", .numbersName = "cmdPick6Numbers",
     .multipleName = "chkPick6Multiple", .countBarName = "hsbPick6Multiple", .barPanelName = "pnlPick6Scroll",
     .countPanelName = "pnlPick6Multiple",
     .multipleFrameName = "Frame3D3", .navFrameName = "Frame3D2",
     .oddsButtonName = "cmdPick6ShowOdds", .statButtonName = "cmdPick6Stats", .menuButtonName = "cmdPick6NewGame",
     .menuCaption = "Sub Menu",
     .menuHint = "Closes the Pick 6 window and brings up the Pick 6 sub menu",
     .constantsButtonName = "cmdPick6Constants",
     .stillOnText = " Constants are still on",
     .onText = " Constants are on",
     .constantsTitle = " Constants",
     .width = 5190, .height = 3315, .constantsOn = {900, 60, 3435, 240},
     .displayX = {390, 1185, 1965, 2745, 3525, 4305}, .displayY = 345,
     .based = {60, 780, 5055, 240}, .constantsButton = {2070, 2240, 1035, 435},
     .numbersButton = {1620, 2820, 1950, 435},
     .multipleFrame = {60, 1080, 1815, 1650}, .multipleCheck = {150, 180, 1605, 315},
     .countPanel = {660, 660, 495, 375}, .barPanel = {180, 1140, 1455, 375}, .countBar = {60, 60, 1350, 240},
     .navFrame = {3300, 1080, 1815, 1650}, .oddsButton = {195, 180, 1455, 435},
     .statButton = {195, 660, 1455, 435}, .menuButton = {195, 1140, 1455, 435}},
    {.game = Game::Keno, .windowName = WindowNames::Keno, .designCaption = "Keno Number Generator",
     .selectionsName = WindowNames::KenoMultiple, .selectionsBox = "rtxtKenoMultiple",
     .selectionsSize = {3195, 5115},
     .selectionsCaption = [](int count, int spots) { return KenoSelectionsCaption(count, spots); },
     .constantsName = WindowNames::KenoConstant, .oddsName = WindowNames::KenoOdds, .trackerName = {},
     .menuTarget = WindowNames::OpeningChoices,
     .displayBase = "pnlKenoDisplay", .displayFirst = 1, .displayCount = 10,
     .basedName = "pnlKenoBased", .constantsOnName = "pnlKenoConstantsOn", .numbersName = "cmdKenoNumbers",
     .multipleName = "chkKenoMultiple", .countBarName = "hsbKenoMultiple", .barPanelName = "pnlScroll",
     .countPanelName = "pnlKenoMultiple",
     .multipleFrameName = "Frame3D3", .navFrameName = "Frame3D2",
     .oddsButtonName = "cmdKenoShowOdds", .statButtonName = nullptr, .menuButtonName = "cmdKenoNewGame",
     .menuCaption = "Main Menu",
     .menuHint = "Closes the Keno window and brings up the game menu",
     .constantsButtonName = "cmdKenoConstants",
     .stillOnText = "Keno Constants are still on",
     .onText = "Keno Constants are on",
     .constantsTitle = "Keno Constants",
     .width = 6675, .height = 3690, .constantsOn = {1620, 60, 3375, 240},
     .displayX = {360, 960, 1560, 2160, 2760, 3360, 3960, 4560, 5160, 5760}, .displayY = 360,
     .based = {360, 1020, 5895, 255}, .constantsButton = {2820, 2655, 1035, 435},
     .numbersButton = {2400, 3195, 1890, 435},
     .multipleFrame = {60, 1335, 2130, 1215}, .multipleCheck = {120, 180, 1905, 315},
     .countPanel = {120, 660, 495, 375}, .barPanel = {840, 660, 1155, 375}, .countBar = {60, 60, 1050, 240},
     .navFrame = {4500, 1335, 2130, 1215}, .oddsButton = {300, 180, 1515, 435}, .statButton = {},
     .menuButton = {300, 660, 1515, 435}},
    };
    // Rows are matched by their game field, not by position. Position matters only for front(),
    // the fallback in generatorGameSpec.
    return rows;
}

} // namespace

const GeneratorGameSpec &generatorGameSpec(Game game)
{
    // The member pointer tells findRow which field of each row to compare against game.
    const GeneratorGameSpec *row = findRow(table(), game, &GeneratorGameSpec::game);
    // An unknown game stops here in debug builds.
    Q_ASSERT(row);
    // In release builds Q_ASSERT does nothing, so an unknown game gets the first row, Pick 3, and
    // callers never receive a dangling or null reference.
    return row ? *row : table().front();
}

const std::vector<Game> &allGeneratorGames()
{
    // Pick 5 and Pick 6 come before PowerBall here, unlike the table; registerGeneratorWindows
    // registers the factories in this order.
    static const std::vector<Game> games = {Game::Pick3, Game::Pick4, Game::Pick5,
                                            Game::Pick6, Game::Power, Game::Keno};
    return games;
}

QString KenoOddsCaption(int spots)
{
    // The number fills %1 before the noun fills %2. Only exactly 1 takes the singular, so 0 gives
    // "Odds for 0 Spots".
    return QStringLiteral("Odds for %1 %2").arg(spots).arg(spots == 1 ? QStringLiteral("Spot") : QStringLiteral("Spots"));
}

QString gameText(Game game, const char *text)
{
    // Games without variants show the row's text unchanged, so their rows carry the full text, as
    // in "Pick 3 Constants are on". Texts are decoded as Latin-1.
    if (!hasVariants(game))
        return QString::fromLatin1(text);
    // The variant is read from ProgramState on each call, so the text follows whichever variant is
    // chosen at that moment.
    const GameVariant *v = currentVariant(ProgramState::instance(), game);
    // With no variant the result is empty rather than the bare text;
    // GeneratorWindow::showConstantsOn checks for that and leaves its panel alone. A variant named
    // "5/26" with onText " Constants are on" gives "5/26 Constants are on".
    return v ? QString::fromLatin1(v->name) + QString::fromLatin1(text) : QString();
}
