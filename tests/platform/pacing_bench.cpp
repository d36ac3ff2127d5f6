// SPDX-License-Identifier: GPL-2.0-or-later
// Prints how the frame timer and the timer for the clock's next step keep
// their pace on the real clock, and what they cost: passes or steps per
// second and the processor time used, as a share of one core.
//   reelora_pacing_bench [seconds per run, default 5]

#include "platform/events.h"
#include "platform/timer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <sys/resource.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

namespace {

double processorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Runs the event loop for `seconds` while `timer` fires, counting its ticks.
void run(const char *what, const char *unit, double seconds, platform::Timer &timer,
         const std::function<void()> &rearm) {
    long count = 0;
    timer.onTimer([&] {
        ++count;
        rearm();
    });
    rearm();
    QElapsedTimer wall;
    wall.start();
    const double cpu0 = processorSeconds();
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
    timer.stop();
    const double elapsed = static_cast<double>(wall.elapsed()) / 1000;
    const double cpu = processorSeconds() - cpu0;
    std::printf("%-36s %6ld %s in %.3f s: %6.2f per second, %.3f s of processor = %.1f %% of a "
                "core\n",
                what, count, unit, elapsed, static_cast<double>(count) / elapsed, cpu,
                100 * cpu / elapsed);
}

} // namespace

int main(int argc, char **argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    const double seconds = argc > 1 ? std::atof(argv[1]) : 5.0;

    {
        platform::Timer frames;
        frames.repeat(platform::displayFrame, {});
        run("frame timer", "passes", seconds, frames, [] {});
    }
    {
        // As during a spin: fifteen stop timers armed, re-armed when they fire.
        std::array<std::unique_ptr<platform::Timer>, 15> timers;
        int fired = 0;
        for (std::size_t k = 0; k < timers.size(); ++k) {
            timers[k] = std::make_unique<platform::Timer>();
            timers[k]->onTimer([&] { ++fired; });
            timers[k]->setInterval(2000 + 250 * static_cast<int>(k));
        }
        platform::Timer frames;
        frames.repeat(platform::displayFrame, {});
        run("frame timer, 15 timers armed", "passes", seconds, frames, [] {});
        std::printf("%-36s %6d timer ticks\n", "", fired);
    }
    platform::Timer ticks;
    run("timer for the clock's next step", "steps", seconds, ticks,
        [&] { ticks.fireOnce(platform::untilClockChange()); });
    return 0;
}
