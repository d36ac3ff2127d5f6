// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// Running a piece of a test as an ordinary user: root is not stopped by a
// file's or a folder's permissions, so a test of what a player meets in a
// folder it may not write drops to the user "nobody" first.

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <functional>
#include <string>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

inline constexpr uid_t unprivilegedUser = 65534;
inline constexpr gid_t unprivilegedGroup = 65534;

// Gives `path` to the user the unprivileged part runs as, where the test
// runs as root; otherwise it is the test's own already.
inline bool giveToUnprivileged(const QString &path) {
    if (::geteuid() != 0)
        return true;
    return ::chown(QFile::encodeName(path).constData(), unprivilegedUser, unprivilegedGroup) == 0;
}

// Runs `body` in a child process that is no longer root and returns what it
// returned; a text starting with "!" when the child could not run it.
inline std::string asUnprivilegedUser(const std::function<std::string()> &body) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return "!pipe failed";
    const pid_t child = ::fork();
    if (child < 0)
        return "!fork failed";
    if (child == 0) {
        ::close(pipeEnds[0]);
        std::string result;
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(unprivilegedGroup) != 0 ||
                                 ::setuid(unprivilegedUser) != 0))
            result = "!cannot leave root";
        else if (::geteuid() == 0)
            result = "!still root";
        else
            result = body();
        for (std::size_t done = 0; done < result.size();) {
            const ssize_t n = ::write(pipeEnds[1], result.data() + done, result.size() - done);
            if (n <= 0)
                break;
            done += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    std::string result;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        result.append(buffer, static_cast<std::size_t>(n));
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "!the child ended with status " + std::to_string(status);
    return result;
}
