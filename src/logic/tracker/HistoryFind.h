#pragma once

#include "tracker/Descriptor.h"

#include <QByteArray>
#include <QString>

#include <sys/stat.h>

// A history file as found on the disk: missing, a readable regular file of a sane
// size (its bytes read), or the reason why it is neither.
struct FoundFile {
    enum Kind { Missing, Read, Refused } kind = Missing;
    // Missing and Read: where the file is replaced, the folder (O_PATH) and the
    // name in it: for a symbolic link, the folder and name of the file it names.
    Descriptor folder;
    QByteArray name;
    struct stat status {}; // Read: the file's type, mode, owner and size
    QByteArray bytes;      // Read: its whole content
    QString reason;        // Refused: why it cannot be used
};

// Looks at the file `name` in the folder `folder` (a descriptor) without following
// it into anything that could block: a symbolic link is followed one step at a time
// (the folder its target names is opened by descriptor, its last name looked at
// there), the type and size are checked before the file is opened, and it is opened
// without blocking and checked again. A link to nothing is refused, and named as the
// user can find it.
FoundFile findHistoryFile(int folder, const QByteArray &name);

// The system's own text for an error number.
QString systemText(int error);

// Why the history folder itself, at `shownPath` (the path it has now), cannot be used
// for the error given: it cannot be entered, it no longer exists, or it cannot be
// opened; with what to change where the user can.
QString folderProblem(const QByteArray &shownPath, int error);
