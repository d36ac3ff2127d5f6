// SPDX-License-Identifier: GPL-2.0-or-later
// The memory the symbol pictures and the animation frames of the game
// window hold, on the screen this runs on (QT_SCALE_FACTOR sets its device
// pixel ratio). Frames that are windows onto one shared picture count once:
//
//   ratio R          the window's device pixel ratio
//   cell_px N        a symbol cell's side in device pixels
//   pictures_kb K    the symbol canvases and the frames, distinct pixels
//   frames_kb K      the frames alone, distinct pixels
//   unshared_kb K    what the frames would take if each had its own pixels
//
// Run it in the game folder (or it changes there itself); bench/startup/density
// prints it for ratios 1 and 2 beside their start-up figures.

#include "game/random.h"
#include "game/shared_state.h"
#include "mainwindow/reelora.h"
#include "tools/make-assets/assets.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

using Range = std::pair<const uchar *, const uchar *>;

void addPixels(std::vector<Range> &ranges, const std::vector<QImage> &images) {
    for (const QImage &image : images)
        ranges.emplace_back(image.constBits(), image.constBits() + image.sizeInBytes());
}

// The bytes that the ranges cover together.
long long coveredBytes(std::vector<Range> ranges) {
    std::sort(ranges.begin(), ranges.end());
    long long total = 0;
    const uchar *end = nullptr;
    for (const auto &[first, last] : ranges) {
        const uchar *from = end && first < end ? end : first;
        if (last > from)
            total += last - from;
        end = end ? std::max(end, last) : last;
    }
    return total;
}

} // namespace

int main(int argc, char **argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    initAssets();
    if (!QFile::exists(QStringLiteral("0.emf")))
        QDir::setCurrent(QStringLiteral(REELORA_GAME_DIR));
    game::SharedState shared;
    game::MersenneRandom random;
    reelora window(shared, random);
    if (!window.Form_Load())
        return 1;

    std::vector<Range> frames, all;
    addPixels(frames, window.frames());
    addPixels(all, window.frames());
    addPixels(all, window.symbolPictures());
    long long unshared = 0;
    for (const QImage &frame : window.frames())
        unshared += frame.sizeInBytes();
    std::printf("ratio %g\n", window.devicePixelRatioF());
    std::printf("cell_px %d\n", window.frames().front().width());
    std::printf("pictures_kb %lld\n", coveredBytes(all) / 1024);
    std::printf("frames_kb %lld\n", coveredBytes(frames) / 1024);
    std::printf("unshared_kb %lld\n", unshared / 1024);
    std::fflush(nullptr);
    std::_Exit(0); // the figures are all; no tear-down
}
