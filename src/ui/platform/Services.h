#pragma once

#include "engine/DrawFunction.h"
#include "tracker/HistoryFolder.h"

#include <QString>

#include <functional>

class MessageService;
class Clock;
class AccessoryLauncher;
class HelpViewer;

// The program's title: the caption of every message box that has no title of
// its own, and of the main window while a menu is shown.
extern const QString ProgramTitle;

// What the desktop gives the program, reachable from everywhere through
// services(). Each member points at the real implementation by default; a test
// swaps in a fake (see tests/common/TestDoubles.h, whose TestServices installs all
// of them at once and puts the real ones back afterwards).
//
//   services().messages->show(...)   message boxes and the beep (prefer showMessage() below)
//   services().clock->now()          the current date and time
//   services().launcher->start(..)   the accessories (calculator, clock, word processor)
//   services().help->showContents()  the help window
//   services().screenTimeMs          how long the welcome and the exit screens stay (3000 ms)
//   services().historyFolder         where the history files live (empty: the current folder;
//                                    readStartupEnvironment sets the current folder, held open)
//   services().drawOverride          when set, every draw of the program goes through it
//   services().endProgram            ends the run (the exit screen's timer calls it)
struct Services {
    MessageService *messages = nullptr;
    Clock *clock = nullptr;
    AccessoryLauncher *launcher = nullptr;
    HelpViewer *help = nullptr;

    int screenTimeMs = 3000;
    HistoryFolder historyFolder;
    DrawFunction drawOverride;

    // Ends the program at once with the given code. The default is
    // QCoreApplication::exit(code), which, unlike quit(), sends no further close
    // events to the windows still open.
    std::function<void(int)> endProgram;
};

// The program-wide services, filled with the real implementations on first use.
Services &services();
// Back to the real implementations and the defaults (3000 ms, current folder,
// no draw override).
void resetServices();

// Start-up settings from the environment, for benchmarks and tests only (the
// user never sees them):
//   VARNEL_SCREEN_TIME_MS=n  the welcome and exit screens stay n ms (0..3000)
//                            instead of 3000
// and the history folder: the current folder (unless a folder is already set), by its
// full path as the system gives it at start-up and held open, so that the history
// files are found when the folder is renamed, and again after it has been removed
// and made again at that path.
// Called once by main() before the first window.
void readStartupEnvironment();

// The full path of a history file in services().historyFolder.
QString historyFilePath(const QString &fileName);

// Ends the program through services().endProgram (never call quit()).
void endProgram(int code = 0);
