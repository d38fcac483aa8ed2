#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

#include <sys/stat.h>

// Replaces the file `name` in `folder` (a descriptor) by `bytes`, whole or not at
// all. The new bytes go to a file without a name in the same folder (O_TMPFILE),
// which is synced, then named "<name>.saving-XXXXXX" beside the file; where the file
// system has no such files, to a copy named so from the start. The copy is then
// renamed over the file and the folder is synced. Every failure before the rename
// removes the copy and leaves the old file as it was; `replaced` tells whether the
// rename was made. `existing` is the old file's status (its owner and permissions
// are kept), or null for a new file. Copies of the same file older than a minute,
// left by saves a crash cut short, are removed after a save that succeeded.
// Returns why it failed, if it did.
std::optional<QString> replaceFile(int folder, const QByteArray &name, const QByteArray &bytes,
                                   const struct stat *existing, bool &replaced);
