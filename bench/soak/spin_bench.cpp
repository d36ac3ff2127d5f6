// SPDX-License-Identifier: GPL-2.0-or-later
// Real-time spins of the game window: the processor time each spin uses as a
// share of its length, and the animation passes per second.
//
//   reelora_spin_bench [SPINS] [SEED] [GAME_FOLDER]
//
// One line per spin, then the medians over the spins:
//   reels_cpu_share    processor time of the whole process over wall time,
//                      from the press of SPIN to the last animation pass
//   reels_main_share   the same for the game's own (main) thread only
//   spin_cpu_share     from the press to the settled spin, strobe included
//   passes_per_second  animation passes per second of the reels' motion

#include "probe.h"

#include "game/random.h"
#include "game/shared_state.h"
#include "mainwindow/reelora.h"
#include "platform/graphical_button.h"
#include "tools/make-assets/assets.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Sample {
    double wall = 0;
    double cpu = 0;
    double mainCpu = 0;
    static Sample now() { return {probe::wall(), probe::processCpu(), probe::threadCpu()}; }
};

double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Lets the window settle on the screen before the first measurement.
void settle(int milliseconds) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

} // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    initAssets();
    const int spins = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const auto seed = static_cast<std::uint32_t>(argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 1);
    if (!probe::enterGameFolder(argc > 3 ? argv[3] : nullptr))
        return 1;

    game::SharedState shared;
    game::MersenneRandom random(seed);
    reelora window(shared, random);
    if (!window.Form_Load())
        return 1;
    settle(300);

    int passes = 0;
    Sample firstPass, lastPass;
    QObject::connect(&window, &reelora::animationPass, [&] {
        lastPass = Sample::now();
        if (passes++ == 0)
            firstPass = lastPass;
    });

    std::vector<double> reelsShare, reelsMainShare, spinShare, passRate, spinSeconds;
    for (int spin = 1; spin <= spins; ++spin) {
        passes = 0;
        const Sample pressed = Sample::now();
        window.controls().Command1->click();
        probe::runWhile([&] { return window.spinInProgress(); });
        const Sample settled = Sample::now();
        if (passes < 2 || window.spinInProgress()) {
            std::fprintf(stderr, "spin %d did not run (%d passes)\n", spin, passes);
            return 1;
        }
        const double reelsWall = lastPass.wall - pressed.wall;
        reelsShare.push_back((lastPass.cpu - pressed.cpu) / reelsWall);
        reelsMainShare.push_back((lastPass.mainCpu - pressed.mainCpu) / reelsWall);
        spinShare.push_back((settled.cpu - pressed.cpu) / (settled.wall - pressed.wall));
        passRate.push_back((passes - 1) / (lastPass.wall - firstPass.wall));
        spinSeconds.push_back(settled.wall - pressed.wall);
        std::printf("spin %d: reels %.3f s, %d passes, %.2f passes/s, process %.1f %% (main "
                    "thread %.1f %%); whole spin %.3f s at %.1f %%; paid %s\n",
                    spin, reelsWall, passes, passRate.back(), 100 * reelsShare.back(),
                    100 * reelsMainShare.back(), spinSeconds.back(), 100 * spinShare.back(),
                    window.lastSettlement().creditsPaidText.c_str());
        std::fflush(stdout);
        settle(100);
    }
    std::printf("reels_cpu_share %.4f\n", median(reelsShare));
    std::printf("reels_main_share %.4f\n", median(reelsMainShare));
    std::printf("spin_cpu_share %.4f\n", median(spinShare));
    std::printf("passes_per_second %.3f\n", median(passRate));
    std::printf("spin_seconds %.3f\n", median(spinSeconds));
    std::fflush(nullptr);
    // The figures are out; skip the tear-down.
    std::_Exit(0);
}
