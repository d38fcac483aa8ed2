#pragma once

#include <QObject>

// The end signals: SIGTERM (a log-out, the system's shut-down, `kill`), SIGHUP
// (the terminal the program was started from closes) and SIGINT (Ctrl+C there).
//
// The platform only reports them: the handler itself writes the signal's
// number into a pipe (all it may safely do), the pipe is read on the
// user-interface thread, and endSignals() says endRequested. What a signal
// means is the listener's to decide (the main window takes it as the File
// menu's Exit, once no modal window is up). A signal that was ignored when the
// program started (nohup, a background job) stays ignored.
class EndSignals : public QObject
{
    Q_OBJECT
public:
    // How many end signals have been read from the pipe so far.
    int read() const { return m_read; }

signals:
    // One or more end signals arrived: said once for every read of the pipe
    // that found any, however many came together.
    void endRequested();

private:
    friend class EndSignalReader;
    int m_read = 0;
};

// The one reporter for the run (it reports nothing until watchEndSignals()).
EndSignals &endSignals();

// Installs the handlers and the pipe reader. Call once, with the application
// object made and before the first window; further calls do nothing.
void watchEndSignals();

// How many end signals the program has read from its pipe so far.
int endSignalsRead();
