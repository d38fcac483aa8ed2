/*
 * Gives each window of the program one fixed name string. The names are grouped by area: the
 * shell, the generators of six games with their Multiple, Constant and Odds windows, the Custom
 * game, and the tracker windows of the five tracked families.
 */
#pragma once

#include <QString>

// The name of every window of the program: its registry key and its objectName.
namespace WindowNames {

// Shell
inline const QString MainWindow = QStringLiteral("MDIQuillaby");
// Each text must differ from every other one here, since two windows with one text would share a
// registry key. Changing a text leaves settings saved under the old key unfound.
inline const QString OpeningChoices = QStringLiteral("frmOpeningChoices");
inline const QString Pick5Menu = QStringLiteral("frmPick5Menu");
inline const QString Pick6Menu = QStringLiteral("frmPick6Menu");
inline const QString Lucky = QStringLiteral("frmLucky");
inline const QString Welcome = QStringLiteral("frmWelcome");
inline const QString Splash = QStringLiteral("frmSplash");
inline const QString About = QStringLiteral("frmAbout");
inline const QString Thanks = QStringLiteral("frmThanks");

// Generators, their selections, constants and odds windows
inline const QString Pick3 = QStringLiteral("frmPick3");
inline const QString Pick4 = QStringLiteral("frmPick4");
inline const QString Power = QStringLiteral("frmPower");
inline const QString Pick5 = QStringLiteral("frmPick5");
inline const QString Pick6 = QStringLiteral("frmPick6");
inline const QString Keno = QStringLiteral("frmKeno");
inline const QString Pick3Multiple = QStringLiteral("frmPick3Multiple");
inline const QString Pick4Multiple = QStringLiteral("frmPick4Multiple");
inline const QString PowerMultiple = QStringLiteral("frmPowerMultiple");
inline const QString Pick5Multiple = QStringLiteral("frmPick5Multiple");
inline const QString Pick6Multiple = QStringLiteral("frmPick6Multiple");
inline const QString KenoMultiple = QStringLiteral("frmKenoMultiple");
inline const QString Pick3Constant = QStringLiteral("frmPick3Constant");
inline const QString Pick4Constant = QStringLiteral("frmPick4Constant");
inline const QString PowerConstant = QStringLiteral("frmPowerConstant");
inline const QString Pick5Constant = QStringLiteral("frmPick5Constant");
inline const QString Pick6Constant = QStringLiteral("frmPick6Constant");
inline const QString KenoConstant = QStringLiteral("frmKenoConstant");
// The text is matched exactly, case included, so it stays "frmPick3odds" as written.
inline const QString Pick3Odds = QStringLiteral("frmPick3odds");
inline const QString Pick4Odds = QStringLiteral("frmPick4Odds");
inline const QString PowerOdds = QStringLiteral("frmPowerOdds");
inline const QString Pick5Odds = QStringLiteral("frmPick5Odds");
inline const QString Pick6Odds = QStringLiteral("frmPick6Odds");
inline const QString KenoOdds = QStringLiteral("frmKenoOdds");

// The Custom game
inline const QString CustomEnter = QStringLiteral("frmCustomEnter");
inline const QString Custom = QStringLiteral("frmCustom");
inline const QString CustomMultiple = QStringLiteral("frmCustomMultiple");
inline const QString Custom1Constant = QStringLiteral("frmCustom1Constant");
inline const QString Custom2Constant = QStringLiteral("frmCustom2Constant");
inline const QString Custom3Constant = QStringLiteral("frmCustom3Constant");

// The Statistic-Tracker: trackers, Add/Remove dialogs, statistics windows and
// Find/Highlight panels of the five families
inline const QString Pick3Tracker = QStringLiteral("frmPick3Analyzer");
inline const QString Pick4Tracker = QStringLiteral("frmPick4Stats");
inline const QString PowerTracker = QStringLiteral("frmPowerStats");
inline const QString Pick5Tracker = QStringLiteral("frmPick5Stats");
inline const QString Pick6Tracker = QStringLiteral("frmPick6Stats");
// The StatEntry windows are the Add/Remove dialogs, one per family.
inline const QString Pick3StatEntry = QStringLiteral("frmPick3StatEntry");
inline const QString Pick4StatEntry = QStringLiteral("frmPick4StatEntry");
inline const QString PowerStatEntry = QStringLiteral("frmPowerStatEntry");
inline const QString Pick5StatEntry = QStringLiteral("frmPick5StatEntry");
inline const QString Pick6StatEntry = QStringLiteral("frmPick6StatEntry");
// PrintStats texts name the statistics windows, one per tracked family.
inline const QString Pick3PrintStats = QStringLiteral("frmPick3PrintStats");
inline const QString Pick4PrintStats = QStringLiteral("frmPick4PrintStats");
inline const QString PowerPrintStats = QStringLiteral("frmPowerPrintStats");
inline const QString Pick5PrintStats = QStringLiteral("frmPick5PrintStats");
inline const QString Pick6PrintStats = QStringLiteral("frmPick6PrintStats");
// These are built when the program starts, so an initializer in another file that reads them may
// run before they exist.
inline const QString Pick3High = QStringLiteral("frmPick3High");
inline const QString Pick4High = QStringLiteral("frmPick4High");
inline const QString PowerHigh = QStringLiteral("frmPowerHigh");
inline const QString Pick5High = QStringLiteral("frmPick5High");
inline const QString Pick6High = QStringLiteral("frmPick6High");

} // namespace WindowNames
