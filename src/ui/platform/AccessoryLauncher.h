#pragma once

#include <QString>
#include <QStringList>

// Starts the accessories (Accessories menu), behind an interface tests replace.
class AccessoryLauncher
{
public:
    virtual ~AccessoryLauncher() = default;
    // Starts the program named ("calc.exe", "clock.exe", "write.exe") without
    // waiting for it; true when something started, false when nothing did.
    virtual bool start(const QString &fileName) = 0;
};

// The real launcher: the named program from PATH, else the desktop's own
// calculator, clock or word processor (the first of a few well-known ones
// that is installed), started detached.
class DesktopLauncher : public AccessoryLauncher
{
public:
    bool start(const QString &fileName) override;
    // The commands tried for a file name, in order (program and arguments).
    static QList<QStringList> candidates(const QString &fileName);
};
