#pragma once

// The end signals: SIGTERM (a log-out, the system's shut-down, `kill`), SIGHUP
// (the terminal the program was started from closes) and SIGINT (Ctrl+C there)
// are taken as the File menu's Exit: the same shut-down, with the same
// questions, so that no typed draw goes without being asked for.
//
// The handler itself only writes the signal's number into a pipe (all it may
// safely do); the pipe is read on the user-interface thread, which then asks
// for the Exit (programEvents().requestExit()):
//   - while a shut-down is already under way (its questions are up, or the
//     exit screen is on), a signal adds nothing to it;
//   - while a modal window is up (a question, the Add/Remove dialog, the
//     welcome screen), the signal answers and closes nothing: the Exit follows
//     as soon as no modal window is up any more and the main window is on
//     view (and no shut-down has started meanwhile);
//   - otherwise the Exit runs at once.
// A signal that was ignored when the program started (nohup, a background
// job) stays ignored.

// Installs the handlers and the pipe reader. Call once, with the application
// object made and before the first window; further calls do nothing.
void watchEndSignals();

// How many end signals the program has read from its pipe so far.
int endSignalsRead();
