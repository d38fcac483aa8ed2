#pragma once

// Processes of another user, for the history-file tests that need the system's
// permissions to count: root may enter, list and read any folder.

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <optional>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// The user such a process runs as: this one where it is not root, else nobody.
struct Unprivileged {
    uid_t uid = ::geteuid();
    gid_t gid = ::getegid();
    Unprivileged()
    {
        if (uid == 0)
            uid = gid = 65534;
    }
    bool own(const QString &path) const
    {
        return ::geteuid() != 0 || ::lchown(QFile::encodeName(path).constData(), uid, gid) == 0;
    }
    // In the process of its own, before it touches the folder.
    bool become() const
    {
        return ::geteuid() != 0 || (::setgroups(0, nullptr) == 0 && ::setgid(gid) == 0 && ::setuid(uid) == 0);
    }
    // Whether this user may enter the folder (a private temporary folder above it,
    // mode 0700, keeps other users out).
    bool canEnter(const QString &folder) const
    {
        const pid_t pid = ::fork();
        if (pid == 0)
            ::_exit(become() && ::chdir(QFile::encodeName(folder).constData()) == 0 ? 0 : 1);
        int status = 0;
        return pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
};

// The test's build folder, where the test program lies.
inline QString buildFolder()
{
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
}

// A temporary folder that `user` may enter: in the temporary folder where that user
// can enter it, else in the build folder; nothing where neither can be entered.
inline void makeFolderFor(const Unprivileged &user, std::optional<QTemporaryDir> &made)
{
    made.emplace();
    if (user.canEnter(QFileInfo(made->path()).absolutePath()))
        return;
    made.reset();
    if (user.canEnter(buildFolder()))
        made.emplace(buildFolder() + QStringLiteral("/test-XXXXXX"));
}
