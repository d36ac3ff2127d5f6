// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// What the spin figures and the soak run read about their own process, and
// the game folder they run in.

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QString>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace probe {

inline double seconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}
// Processor time of the whole process (every thread) and of this thread.
inline double processCpu() {
    return seconds(CLOCK_PROCESS_CPUTIME_ID);
}
inline double threadCpu() {
    return seconds(CLOCK_THREAD_CPUTIME_ID);
}
inline double wall() {
    return seconds(CLOCK_MONOTONIC);
}

// A field of /proc/self/status in kB ("VmRSS", "VmHWM"); -1 when missing.
inline long statusKb(const char *field) {
    std::FILE *status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    char line[256];
    long kb = -1;
    const std::size_t length = std::strlen(field);
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, field, length) == 0 && line[length] == ':') {
            kb = std::strtol(line + length + 1, nullptr, 10);
            break;
        }
    }
    std::fclose(status);
    return kb;
}

// Runs the event loop, a round of events at a time, while `busy()` holds.
template <class Busy> void runWhile(Busy busy) {
    while (busy())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// The folder named on the command line, else the current one when it holds
// the pictures, else the build's game folder. False when it has no pictures.
inline bool enterGameFolder(const char *named) {
    if (named && *named)
        QDir::setCurrent(QString::fromLocal8Bit(named));
    else if (!QFile::exists(QStringLiteral("0.emf")))
        QDir::setCurrent(QStringLiteral(REELORA_GAME_DIR));
    if (QFile::exists(QStringLiteral("0.emf")))
        return true;
    std::fprintf(stderr, "no game pictures in %s\n", qPrintable(QDir::currentPath()));
    return false;
}

} // namespace probe
