/*
 * Holds one fixed string for each window of the program, kept in one namespace so that every place
 * naming a window shares the same value. The constants are grouped by window: the shell, the
 * generators of each game with their multiple, constant and odds windows, the Custom game, and the
 * tracker family. Each is a namespace-scope QString built from a QStringLiteral, so it is
 * constructed during static initialisation. Reading one from another file's static initialiser may
 * find it not yet constructed.
 */
#include "platform/WindowNames.h"

namespace WindowNames {

// Shell
const QString MainWindow = QStringLiteral("MDIQuillaby");
const QString OpeningChoices = QStringLiteral("frmOpeningChoices");
const QString Pick5Menu = QStringLiteral("frmPick5Menu");
const QString Pick6Menu = QStringLiteral("frmPick6Menu");
const QString Lucky = QStringLiteral("frmLucky");
const QString Welcome = QStringLiteral("frmWelcome");
const QString Splash = QStringLiteral("frmSplash");
const QString About = QStringLiteral("frmAbout");
const QString Thanks = QStringLiteral("frmThanks");

// Generators, their selections, constants and odds windows
const QString Pick3 = QStringLiteral("frmPick3");
const QString Pick4 = QStringLiteral("frmPick4");
const QString Power = QStringLiteral("frmPower");
const QString Pick5 = QStringLiteral("frmPick5");
const QString Pick6 = QStringLiteral("frmPick6");
const QString Keno = QStringLiteral("frmKeno");
// The multiple, constant and odds groups list the six games in the same order as the generators
// above, from Pick3 to Keno, one window per game in each group.
const QString Pick3Multiple = QStringLiteral("frmPick3Multiple");
const QString Pick4Multiple = QStringLiteral("frmPick4Multiple");
const QString PowerMultiple = QStringLiteral("frmPowerMultiple");
const QString Pick5Multiple = QStringLiteral("frmPick5Multiple");
const QString Pick6Multiple = QStringLiteral("frmPick6Multiple");
const QString KenoMultiple = QStringLiteral("frmKenoMultiple");
const QString Pick3Constant = QStringLiteral("frmPick3Constant");
const QString Pick4Constant = QStringLiteral("frmPick4Constant");
const QString PowerConstant = QStringLiteral("frmPowerConstant");
const QString Pick5Constant = QStringLiteral("frmPick5Constant");
const QString Pick6Constant = QStringLiteral("frmPick6Constant");
const QString KenoConstant = QStringLiteral("frmKenoConstant");
const QString Pick3Odds = QStringLiteral("frmPick3odds");
const QString Pick4Odds = QStringLiteral("frmPick4Odds");
const QString PowerOdds = QStringLiteral("frmPowerOdds");
const QString Pick5Odds = QStringLiteral("frmPick5Odds");
const QString Pick6Odds = QStringLiteral("frmPick6Odds");
const QString KenoOdds = QStringLiteral("frmKenoOdds");

// The Custom game
const QString CustomEnter = QStringLiteral("frmCustomEnter");
const QString Custom = QStringLiteral("frmCustom");
const QString CustomMultiple = QStringLiteral("frmCustomMultiple");
// Custom has three constant windows, one per numbered set, where every other game has a single
// one.
const QString Custom1Constant = QStringLiteral("frmCustom1Constant");
const QString Custom2Constant = QStringLiteral("frmCustom2Constant");
const QString Custom3Constant = QStringLiteral("frmCustom3Constant");

// The Statistic-Tracker: trackers, Add/Remove dialogs, statistics windows and
// Find/Highlight panels of the five families
const QString Pick3Tracker = QStringLiteral("frmPick3Analyzer");
// The tracker constants' names need not match their values: Pick3's value has a different ending
// from the other four. Refer to these windows through the constants, not by retyping the strings.
const QString Pick4Tracker = QStringLiteral("frmPick4Stats");
const QString PowerTracker = QStringLiteral("frmPowerStats");
const QString Pick5Tracker = QStringLiteral("frmPick5Stats");
const QString Pick6Tracker = QStringLiteral("frmPick6Stats");
// StatEntry names the Add/Remove dialogs, PrintStats the statistics windows and High the
// Find/Highlight panels. Each has one per tracker family, five in all; Keno has no tracker
// windows.
const QString Pick3StatEntry = QStringLiteral("frmPick3StatEntry");
const QString Pick4StatEntry = QStringLiteral("frmPick4StatEntry");
const QString PowerStatEntry = QStringLiteral("frmPowerStatEntry");
const QString Pick5StatEntry = QStringLiteral("frmPick5StatEntry");
const QString Pick6StatEntry = QStringLiteral("frmPick6StatEntry");
const QString Pick3PrintStats = QStringLiteral("frmPick3PrintStats");
const QString Pick4PrintStats = QStringLiteral("frmPick4PrintStats");
const QString PowerPrintStats = QStringLiteral("frmPowerPrintStats");
const QString Pick5PrintStats = QStringLiteral("frmPick5PrintStats");
const QString Pick6PrintStats = QStringLiteral("frmPick6PrintStats");
const QString Pick3High = QStringLiteral("frmPick3High");
const QString Pick4High = QStringLiteral("frmPick4High");
const QString PowerHigh = QStringLiteral("frmPowerHigh");
const QString Pick5High = QStringLiteral("frmPick5High");
const QString Pick6High = QStringLiteral("frmPick6High");

} // namespace WindowNames
