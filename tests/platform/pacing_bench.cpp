// Prints how the frame-paced wait and the clock's wait keep their pace on
// the real clock, and what they cost: passes or steps per second and the
// processor time used, as a share of one core.
//   reelora_pacing_bench [seconds per run, default 5]

#include "platform/events.h"
#include "platform/timer.h"

#include <QApplication>
#include <QElapsedTimer>

#include <sys/resource.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

double processorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

template <class Step> void run(const char *what, const char *unit, double seconds, Step step) {
    QElapsedTimer wall;
    wall.start();
    const double cpu0 = processorSeconds();
    long count = 0;
    while (static_cast<double>(wall.elapsed()) < seconds * 1000) {
        step();
        ++count;
    }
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
        platform::FramePacer pacer;
        run("frame-paced wait", "passes", seconds, [&] { pacer.waitForNextFrame(); });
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
        platform::FramePacer pacer;
        run("frame-paced wait, 15 timers armed", "passes", seconds,
            [&] { pacer.waitForNextFrame(); });
        std::printf("%-36s %6d timer ticks\n", "", fired);
    }
    run("wait for a clock change", "steps", seconds, [] {
        const float t0 = platform::clockSeconds();
        platform::waitForClockChange(t0, [] { return false; });
    });
    return 0;
}
