#include "generator_windows/GeneratorGames.h"

#include "platform/WindowNames.h"

#include <array>

namespace {

// The insides shared by Pick 3, Pick 4, Pick 5, Pick 6 and PowerBall.
GeneratorGameSpec common(GeneratorGameSpec s, int frameTop, int checkTop, int navButtonLeft)
{
    s.based = s.based.isNull() ? QRect(60, 780, 5055, 240) : s.based;
    s.multipleFrame = QRect(60, frameTop, 1815, 1650);
    s.multipleCheck = QRect(150, checkTop, 1605, 315);
    s.countPanel = QRect(660, 660, 495, 375);
    s.barPanel = QRect(180, 1140, 1455, 375);
    s.countBar = QRect(60, 60, 1350, 240);
    s.navFrame = QRect(3300, frameTop, 1815, 1650);
    s.oddsButton = QRect(navButtonLeft, 180, 1455, 435);
    s.statButton = QRect(navButtonLeft, 660, 1455, 435);
    s.menuButton = QRect(navButtonLeft, 1140, 1455, 435);
    return s;
}

std::array<GeneratorGameSpec, 6> buildTable()
{
    GeneratorGameSpec pick3{};
    pick3.game = Game::Pick3;
    pick3.windowName = WindowNames::Pick3;
    pick3.designCaption = "Pick 3 Number Generator";
    pick3.selectionsName = WindowNames::Pick3Multiple;
    pick3.constantsName = WindowNames::Pick3Constant;
    pick3.oddsName = WindowNames::Pick3Odds;
    pick3.trackerName = WindowNames::Pick3Tracker;
    pick3.menuTarget = WindowNames::OpeningChoices;
    pick3.displayBase = "PanelDisplayPick3";
    pick3.displayFirst = 0;
    pick3.displayCount = 3;
    pick3.basedName = "pnlPick3Based";
    pick3.constantsOnName = "pnlPick3ConstantsOn";
    pick3.numbersName = "cmd3dpick3Numbers";
    pick3.multipleName = "chkPick3Multiple";
    pick3.countBarName = "hsbPick3Multiple";
    pick3.barPanelName = "pnlScroll";
    pick3.countPanelName = "panel3dPickMultiple";
    pick3.multipleFrameName = "Frame3D3";
    pick3.navFrameName = "Frame3D2";
    pick3.oddsButtonName = "cmdPick3ShowOdds";
    pick3.statButtonName = "cmdPick3Analyzer";
    pick3.menuButtonName = "Command3D1";
    pick3.menuCaption = "Main Menu";
    pick3.menuHint = "Closes the Pick 3 window and brings up the game menu";
    pick3.constantsButtonName = "cmdPick3Constants";
    pick3.stillOnText = " Pick 3 Constants are still on";
    pick3.onText = "Pick 3 Constants are on";
    pick3.width = 5190;
    pick3.height = 3315;
    pick3.constantsOn = QRect(1200, 60, 2835, 240);
    pick3.displayX = {1200, 2340, 3540};
    pick3.displayY = 360;
    pick3.constantsButton = QRect(2070, 2230, 1035, 435);
    pick3.numbersButton = QRect(1620, 2820, 1950, 435);
    pick3 = common(pick3, 1080, 150, 180);

    GeneratorGameSpec pick4{};
    pick4.game = Game::Pick4;
    pick4.windowName = WindowNames::Pick4;
    pick4.designCaption = "Pick 4 Number Generator";
    pick4.selectionsName = WindowNames::Pick4Multiple;
    pick4.constantsName = WindowNames::Pick4Constant;
    pick4.oddsName = WindowNames::Pick4Odds;
    pick4.trackerName = WindowNames::Pick4Tracker;
    pick4.menuTarget = WindowNames::OpeningChoices;
    pick4.displayBase = "PanelDisplayPick4";
    pick4.displayFirst = 0;
    pick4.displayCount = 4;
    pick4.basedName = "pnlPick4Based";
    pick4.constantsOnName = "pnlPick4ConstantsOn";
    pick4.numbersName = "cmd3dpick4Numbers";
    pick4.multipleName = "chkPick4Multiple";
    pick4.countBarName = "hsbPick4Multiple";
    pick4.barPanelName = "pnlScroll";
    pick4.countPanelName = "pnlPick4Multiple";
    pick4.multipleFrameName = "Frame3D3";
    pick4.navFrameName = "Frame3D2";
    pick4.oddsButtonName = "cmdPick4ShowOdds";
    pick4.statButtonName = "cmdPick4Stats";
    pick4.menuButtonName = "cmdPick4Change";
    pick4.menuCaption = "Main Menu";
    pick4.menuHint = "Closes the Pick 4 window and brings up the game menu";
    pick4.constantsButtonName = "cmdPick4Constants";
    pick4.stillOnText = "Pick 4 Constants are still on";
    pick4.onText = "Pick 4 Constants are on";
    pick4.width = 5175;
    pick4.height = 3315;
    pick4.constantsOn = QRect(840, 60, 3615, 240);
    pick4.displayX = {840, 1860, 2880, 3960};
    pick4.displayY = 360;
    pick4.constantsButton = QRect(2070, 2235, 1035, 435);
    pick4.numbersButton = QRect(1650, 2820, 1890, 435);
    pick4 = common(pick4, 1080, 150, 180);

    GeneratorGameSpec pick5{};
    pick5.game = Game::Pick5;
    pick5.windowName = WindowNames::Pick5;
    pick5.designCaption = "";
    pick5.selectionsName = WindowNames::Pick5Multiple;
    pick5.constantsName = WindowNames::Pick5Constant;
    pick5.oddsName = WindowNames::Pick5Odds;
    pick5.trackerName = WindowNames::Pick5Tracker;
    pick5.menuTarget = WindowNames::Pick5Menu;
    pick5.displayBase = "pnlPick5Display";
    pick5.displayFirst = 0;
    pick5.displayCount = 5;
    pick5.basedName = "pnlPick5Based";
    pick5.constantsOnName = "pnlPick5ConstantsOn";
    pick5.numbersName = "cmdPick5Numbers";
    pick5.multipleName = "chkPick5Multiple";
    pick5.countBarName = "hsbPick5Multiple";
    pick5.barPanelName = "pnlPick5Scroll";
    pick5.countPanelName = "pnlPick5Multiple";
    pick5.multipleFrameName = "Frame3D3";
    pick5.navFrameName = "Frame3D2";
    pick5.oddsButtonName = "cmdPick5ShowOdds";
    pick5.statButtonName = "cmdPick5Stats";
    pick5.menuButtonName = "cmdPick5NewGame";
    pick5.menuCaption = "Sub Menu";
    pick5.menuHint = "Closes the Pick 5 window and brings up the Pick 5 sub menu";
    pick5.constantsButtonName = "cmdPick5Constants";
    pick5.stillOnText = " Constants are still on";
    pick5.onText = " Constants are on";
    pick5.width = 5190;
    pick5.height = 3315;
    pick5.constantsOn = QRect(960, 60, 3255, 240);
    pick5.displayX = {225, 1275, 2325, 3375, 4425};
    pick5.displayY = 360;
    pick5.constantsButton = QRect(2070, 2240, 1035, 435);
    pick5.numbersButton = QRect(1605, 2820, 1950, 435);
    pick5 = common(pick5, 1080, 150, 195);

    GeneratorGameSpec pick6 = pick5;
    pick6.game = Game::Pick6;
    pick6.windowName = WindowNames::Pick6;
    pick6.selectionsName = WindowNames::Pick6Multiple;
    pick6.constantsName = WindowNames::Pick6Constant;
    pick6.oddsName = WindowNames::Pick6Odds;
    pick6.trackerName = WindowNames::Pick6Tracker;
    pick6.menuTarget = WindowNames::Pick6Menu;
    pick6.displayBase = "pnlPick6Display";
    pick6.displayCount = 6;
    pick6.basedName = "pnlPick6Based";
    pick6.constantsOnName = "pnlPick6ConstantsOn";
    pick6.numbersName = "cmdPick6Numbers";
    pick6.multipleName = "chkPick6Multiple";
    pick6.countBarName = "hsbPick6Multiple";
    pick6.barPanelName = "pnlPick6Scroll";
    pick6.countPanelName = "pnlPick6Multiple";
    pick6.oddsButtonName = "cmdPick6ShowOdds";
    pick6.statButtonName = "cmdPick6Stats";
    pick6.menuButtonName = "cmdPick6NewGame";
    pick6.menuHint = "Closes the Pick 6 window and brings up the Pick 6 sub menu";
    pick6.constantsButtonName = "cmdPick6Constants";
    pick6.constantsOn = QRect(900, 60, 3435, 240);
    pick6.displayX = {390, 1185, 1965, 2745, 3525, 4305};
    pick6.displayY = 345;
    pick6.constantsButton = QRect(2070, 2240, 1035, 435);
    pick6.numbersButton = QRect(1620, 2820, 1950, 435);
    pick6 = common(pick6, 1080, 180, 195);

    GeneratorGameSpec power{};
    power.game = Game::Power;
    power.windowName = WindowNames::Power;
    power.designCaption = "PowerBall Number Generator";
    power.selectionsName = WindowNames::PowerMultiple;
    power.constantsName = WindowNames::PowerConstant;
    power.oddsName = WindowNames::PowerOdds;
    power.trackerName = WindowNames::PowerTracker;
    power.menuTarget = WindowNames::OpeningChoices;
    power.displayBase = "pnlPowerDisplay";
    power.displayFirst = 0;
    power.displayCount = 6;
    power.basedName = "pnlPowerBased";
    power.constantsOnName = "pnlPowerConstantsOn";
    power.numbersName = "cmdPowerNumbers";
    power.multipleName = "chkPowerMultiple";
    power.countBarName = "hsbPowerMultiple";
    power.barPanelName = "pnlScroll";
    power.countPanelName = "pnlPowerMultiple";
    power.multipleFrameName = "Frame3D5";
    power.navFrameName = "Frame3D4";
    power.oddsButtonName = "cmdPowerShowOdds";
    power.statButtonName = "cmdPowerStats";
    power.menuButtonName = "cmdPowerNewGame";
    power.menuCaption = "Main Menu";
    power.menuHint = "Closes the PowerBall window and brings up the game menu";
    power.constantsButtonName = "cmdPowerConstants";
    power.stillOnText = "PowerBall Constants are still on";
    power.onText = "PowerBall Constants are on";
    power.width = 5190;
    power.height = 3555;
    power.constantsOn = QRect(900, 60, 3375, 240);
    power.displayX = {120, 900, 1680, 2520, 3360, 4500};
    power.displayY = 600;
    power.based = QRect(60, 1020, 5055, 240);
    power.constantsButton = QRect(2070, 2480, 1035, 435);
    power.numbersButton = QRect(1620, 3060, 1950, 435);
    power = common(power, 1320, 150, 180);

    GeneratorGameSpec keno{};
    keno.game = Game::Keno;
    keno.windowName = WindowNames::Keno;
    keno.designCaption = "Keno Number Generator";
    keno.selectionsName = WindowNames::KenoMultiple;
    keno.constantsName = WindowNames::KenoConstant;
    keno.oddsName = WindowNames::KenoOdds;
    keno.trackerName = QString(); // no tracker
    keno.menuTarget = WindowNames::OpeningChoices;
    keno.displayBase = "pnlKenoDisplay";
    keno.displayFirst = 1;
    keno.displayCount = 10;
    keno.basedName = "pnlKenoBased";
    keno.constantsOnName = "pnlKenoConstantsOn";
    keno.numbersName = "cmdKenoNumbers";
    keno.multipleName = "chkKenoMultiple";
    keno.countBarName = "hsbKenoMultiple";
    keno.barPanelName = "pnlScroll";
    keno.countPanelName = "pnlKenoMultiple";
    keno.multipleFrameName = "Frame3D3";
    keno.navFrameName = "Frame3D2";
    keno.oddsButtonName = "cmdKenoShowOdds";
    keno.statButtonName = nullptr;
    keno.menuButtonName = "cmdKenoNewGame";
    keno.menuCaption = "Main Menu";
    keno.menuHint = "Closes the Keno window and brings up the game menu";
    keno.constantsButtonName = "cmdKenoConstants";
    keno.stillOnText = "Keno Constants are still on";
    keno.onText = "Keno Constants are on";
    keno.width = 6675;
    keno.height = 3690;
    keno.constantsOn = QRect(1620, 60, 3375, 240);
    for (int i = 0; i < 10; ++i)
        keno.displayX.push_back(360 + 600 * i);
    keno.displayY = 360;
    keno.based = QRect(360, 1020, 5895, 255);
    keno.constantsButton = QRect(2820, 2655, 1035, 435);
    keno.numbersButton = QRect(2400, 3195, 1890, 435);
    keno.multipleFrame = QRect(60, 1335, 2130, 1215);
    keno.multipleCheck = QRect(120, 180, 1905, 315);
    keno.countPanel = QRect(120, 660, 495, 375);
    keno.barPanel = QRect(840, 660, 1155, 375);
    keno.countBar = QRect(60, 60, 1050, 240);
    keno.navFrame = QRect(4500, 1335, 2130, 1215);
    keno.oddsButton = QRect(300, 180, 1515, 435);
    keno.statButton = QRect();
    keno.menuButton = QRect(300, 660, 1515, 435);

    // In the order of the Game enum: a game's row is table()[size_t(game)].
    return {pick3, pick4, power, pick5, pick6, keno};
}

const std::array<GeneratorGameSpec, 6> &table()
{
    static const std::array<GeneratorGameSpec, 6> t = buildTable();
    return t;
}

} // namespace

const GeneratorGameSpec &generatorGameSpec(Game game)
{
    return table()[size_t(game)];
}

const std::vector<Game> &allGeneratorGames()
{
    static const std::vector<Game> games = {Game::Pick3, Game::Pick4, Game::Pick5,
                                            Game::Pick6, Game::Power, Game::Keno};
    return games;
}

QString KenoOddsCaption(int spots)
{
    return QStringLiteral("Odds for %1 %2").arg(spots).arg(spots == 1 ? QStringLiteral("Spot") : QStringLiteral("Spots"));
}
