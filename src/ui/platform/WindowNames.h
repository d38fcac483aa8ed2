#pragma once

#include <QString>

// The name of every window of the program: its registry key and its objectName.
// Defined once, in WindowNames.cpp: a string defined in this header would be
// built again by the start-up code of every file that includes it.
namespace WindowNames {

// Shell
extern const QString MainWindow;
extern const QString OpeningChoices;
extern const QString Pick5Menu;
extern const QString Pick6Menu;
extern const QString Lucky;
extern const QString Welcome;
extern const QString Splash;
extern const QString About;
extern const QString Thanks;

// Generators, their selections, constants and odds windows
extern const QString Pick3;
extern const QString Pick4;
extern const QString Power;
extern const QString Pick5;
extern const QString Pick6;
extern const QString Keno;
extern const QString Pick3Multiple;
extern const QString Pick4Multiple;
extern const QString PowerMultiple;
extern const QString Pick5Multiple;
extern const QString Pick6Multiple;
extern const QString KenoMultiple;
extern const QString Pick3Constant;
extern const QString Pick4Constant;
extern const QString PowerConstant;
extern const QString Pick5Constant;
extern const QString Pick6Constant;
extern const QString KenoConstant;
extern const QString Pick3Odds;
extern const QString Pick4Odds;
extern const QString PowerOdds;
extern const QString Pick5Odds;
extern const QString Pick6Odds;
extern const QString KenoOdds;

// The Custom game
extern const QString CustomEnter;
extern const QString Custom;
extern const QString CustomMultiple;
extern const QString Custom1Constant;
extern const QString Custom2Constant;
extern const QString Custom3Constant;

// The Statistic-Tracker: trackers, Add/Remove dialogs, statistics windows and
// Find/Highlight panels of the five families
extern const QString Pick3Tracker;
extern const QString Pick4Tracker;
extern const QString PowerTracker;
extern const QString Pick5Tracker;
extern const QString Pick6Tracker;
extern const QString Pick3StatEntry;
extern const QString Pick4StatEntry;
extern const QString PowerStatEntry;
extern const QString Pick5StatEntry;
extern const QString Pick6StatEntry;
extern const QString Pick3PrintStats;
extern const QString Pick4PrintStats;
extern const QString PowerPrintStats;
extern const QString Pick5PrintStats;
extern const QString Pick6PrintStats;
extern const QString Pick3High;
extern const QString Pick4High;
extern const QString PowerHigh;
extern const QString Pick5High;
extern const QString Pick6High;

} // namespace WindowNames
