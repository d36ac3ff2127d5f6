// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "platform/events.h"
#include "platform/time_source.h"

#include <functional>

class QString;

namespace platform {

// What the layer asks of the world outside the game: the time, a person to
// answer a question, someone to hear of an error, the way the program ends.
// The program runs on the real ones; a test replaces some of them for a
// while through ScopedServices.
struct Services {
    // Every timer, wait and clock reads this source, so it is one for the
    // whole process.
    TimeSource *time = &steadyTimeSource();
    // Answers askYesNo instead of a person; nullptr asks the player (on a
    // headless platform the answer is then No).
    bool (*answerQuestion)(const QString &title, const QString &message) = nullptr;
    // Sees every reported error beside the line on standard error; nullptr:
    // nobody watches.
    void (*observeError)(const QString &title, const QString &message) = nullptr;
    // What endProgram does; a replacement may record the call, or throw to
    // leave the caller.
    void (*endProgram)(int exitCode) = &endProgramNow;
};

// The services in force.
const Services &services();

// Installs a changed copy of the services in force for its lifetime and
// puts back the ones it replaced when it goes, so nothing one test installs
// is seen by the next. Armed timers start their current interval again when
// the time source changes either way.
class ScopedServices {
public:
    explicit ScopedServices(const std::function<void(Services &)> &change);
    ~ScopedServices();
    ScopedServices(const ScopedServices &) = delete;
    ScopedServices &operator=(const ScopedServices &) = delete;

private:
    Services replaced_;
};

} // namespace platform
