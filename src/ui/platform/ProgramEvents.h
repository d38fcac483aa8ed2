#pragma once

#include <QObject>

// What happens to the program as a whole, announced to whoever listens (the
// main window): windows say what the user chose here and never call the main
// window themselves. One instance for the run: programEvents().
class ProgramEvents : public QObject
{
    Q_OBJECT
public:
    // Lucky Number mode on or off: sets ProgramState's LuckyNumberMode, then
    // announces it (the Configure menu's check marks follow).
    void setLuckyNumberMode(bool on);
    // The user ends the program (the menus' Exit buttons).
    void requestExit();

signals:
    void luckyNumberModeChanged(bool on);
    void exitRequested();
    // A load or save of a history file that waited for another copy's lock is
    // through its wait (see HistoryWait.h).
    void historyWaitEnded();
};

ProgramEvents &programEvents();
