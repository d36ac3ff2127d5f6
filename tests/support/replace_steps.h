// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// Breaking a file replacement at each of its steps, for the tests of the
// files the game keeps.

#include "platform/byte_file.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

inline const std::vector<platform::ReplaceStep> allReplaceSteps = {
    platform::ReplaceStep::openOld,         platform::ReplaceStep::createTemporary,
    platform::ReplaceStep::write,           platform::ReplaceStep::syncTemporary,
    platform::ReplaceStep::copyPermissions, platform::ReplaceStep::rename,
    platform::ReplaceStep::syncFolder,
};

// Runs `save` in a child process that is killed just before `killedAt`, as
// a crash or a power cut would stop the game there; `save` hands the hook it
// is given to the replacement. Fails unless the child died of that kill.
inline ::testing::AssertionResult
killedDuring(platform::ReplaceStep killedAt,
             const std::function<void(const platform::ReplaceStepHook &)> &save) {
    const pid_t child = ::fork();
    if (child < 0)
        return ::testing::AssertionFailure() << "fork failed";
    if (child == 0) {
        save([killedAt](platform::ReplaceStep step) {
            if (step == killedAt)
                ::raise(SIGKILL);
            return 0;
        });
        ::_exit(3); // the kill did not happen
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child)
        return ::testing::AssertionFailure() << "waitpid failed";
    if (!(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL))
        return ::testing::AssertionFailure() << "child status " << status;
    return ::testing::AssertionSuccess();
}
