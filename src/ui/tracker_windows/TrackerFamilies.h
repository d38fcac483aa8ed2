#pragma once

#include "tracker/WinnerGames.h"

#include <QString>

// What differs between the five tracker windows (frmPick3Analyzer,
// frmPick4Stats, frmPowerStats, frmPick5Stats, frmPick6Stats): one row per
// family. The Pick 5 and Pick 6 rows serve every variant of their family; the
// variant itself comes from WinnerGames (currentWinnerGame) at every step.
struct TrackerFamily {
    WinnerFamily family;

    // The windows of the family.
    QString windowName;    // the tracker itself
    QString entryName;     // its Add/Remove dialog
    QString statsName;     // its statistics window
    QString highName;      // its Find/Highlight panel
    QString generatorName; // the generator it returns to

    QString caption; // "Pick 3 Tracker"; Pick 5 / Pick 6 take the variant's at load

    // Controls.
    QString displayName;  // rtxtPick3Stats
    QString addName;      // cmdPick3NewEntry
    QString compileName;  // cmdPick3Hot
    QString findName;     // cmdPick3High (PowerBall: cmdPick6High)
    QString clearName;    // cmdPick3ClearAll
    QString restoreName;  // cmdPick3ResetStats
    QString saveName;     // cmdPick3Save
    QString returnName;   // CmdPick3Return
    QString modifiedName; // pnlPick3Modified

    // Layout in twips: inner size, display width, left of the button column,
    // of "Return to Game" and of the last-modified panel.
    int width;
    int height;
    int displayWidth;
    int buttonLeft;
    int returnLeft;
    int panelLeft;

    // Hints that differ.
    QString restoreHint;
    QString returnHint;
};

const TrackerFamily &trackerFamily(WinnerFamily family);

// The window caption of a game's tracker: "Pick 3 Tracker", "Pick 5/26 Tracker".
QString trackerCaption(const WinnerGame &game);
// The caption of a game's Add/Remove dialog: "Pick 5/26 Winner Add/Remove".
QString entryDialogCaption(const WinnerGame &game);

// Texts every tracker shares.
namespace TrackerTexts {
inline constexpr const char *CompileStats = "Compile Stats";
inline constexpr const char *RefreshStats = "Refresh Stats";
inline constexpr const char *NoEntriesTitle = "Whoops";
inline constexpr const char *NoEntriesMessage =
    "You have to enter at least 1 combination in order to get the stat info. Click on \"Add/Remove\" to do so.";

inline constexpr const char *ClearAllQuestion =
    "This will delete all the UNSAVED entries. Do you want to continue?";
inline constexpr const char *ChangesQuestion = "There have been changes made. Do you want to save them?";
inline constexpr const char *QuestionTitle = "Just Checking";
// %1: the history file's name.
inline constexpr const char *ChangedOnDiskQuestion =
    "The history file \"%1\" has been changed by another program, or another copy of "
    "Varnel 96, since the Tracker last read or saved it. Saving now replaces it with the "
    "Tracker's draws, and the changes made to it are lost. Do you want to save anyway?";
// Added to a failed save's message, and to the question about a file changed
// elsewhere, when the save was asked for by a close that then stops.
inline constexpr const char *StillInTracker =
    "The new draws are still in the Tracker, which stays open: save them again once the file can be "
    "written, or copy them with the right mouse button (or Shift+F10) on the list.";
// Added to a save's refusal to replace draws the Tracker never read.
inline constexpr const char *UnreadDrawsKept =
    "The Tracker has not read the draws in the file, so it shows none of them, "
    "and a save never replaces draws that have not been shown. To keep both: copy the new "
    "draws with the right mouse button (or Shift+F10) on the list, click \"Restore Entries\" "
    "to read the file, then add the new draws again.";
// Added to a save's failure when another program kept the history file locked
// for too long: the draws are safe in the Tracker, and what to do about it (by
// Save, or by closing the Tracker again, as the save was asked for).
inline constexpr const char *LockedSaveRetry =
    "The Tracker's draws are not saved: they are still in the Tracker. Click \"Save\" again in a moment. "
    "If it fails again, close the other copy of Varnel 96, or the program that is using the file, or "
    "copy the draws with the right mouse button (or Shift+F10) on the list.";
inline constexpr const char *LockedCloseRetry =
    "The Tracker's draws are not saved: they are still in the Tracker, which stays open. Try again in a "
    "moment: closing it asks again. If it fails again, close the other copy of Varnel 96, or the program "
    "that is using the file, or copy the draws with the right mouse button (or Shift+F10) on the list.";
// Added to a load's or Restore Entries' failure for the same reason.
inline constexpr const char *LockedReadRetry = "Try again in a moment: \"Restore Entries\" reads the file again.";
// %1: the history file's name. Followed by the reason the folder could not be synced.
inline constexpr const char *SavedUnsyncedMessage = "The history file \"%1\" was saved.";
inline constexpr const char *NoKeepsTrackerOpen =
    "No keeps the file as it is, and the Tracker stays open with the new draws.";
inline constexpr const char *CopyMessage = " A copy of the Tracker's contents was placed on the clipboard.";
inline constexpr const char *SaveFailedTitle = "Save Failed";
inline constexpr const char *LoadFailedTitle = "Load Failed";

inline constexpr const char *AddHint = "Brings up a panel to add or remove the past winning numbers";
inline constexpr const char *CompileHint = "Brings up the Stat window that displays a breakdown of the picks";
inline constexpr const char *RefreshHint = "Refreshes the statistical information to reflect any changes made";
inline constexpr const char *FindHint = "Brings up the Find/Highlight panel to search for specific numbers";
inline constexpr const char *ClearHint =
    "This clears all the visible SAVED entries but doesn't delete them unless the \"Save\" button is clicked";
inline constexpr const char *SaveHint = "Saves your new entries and/or changes";
inline constexpr const char *ModifiedHint = "This is the last date and time this Tracker was modified";
inline constexpr const char *DisplayHint =
    "Right click this part of the Tracker window to copy the contents to the clipboard";
} // namespace TrackerTexts
