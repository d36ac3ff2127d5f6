// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/animation_frames.h"

#include "game/symbol_draw.h"

#include <QColor>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <iterator>
#include <thread>

namespace platform {
namespace {

// Calls work(0) to work(count - 1), each once, on a few threads with the
// calling thread among them, and returns when all are done. Each call must
// touch only what is its own or read-only for the duration.
template <typename Work> void forEachInParallel(int count, const Work &work) {
    const int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8);
    std::atomic<int> next{0};
    const auto run = [&] {
        for (int i = next++; i < count; i = next++)
            work(i);
    };
    std::vector<std::jthread> helpers; // joined on return
    for (int t = 1; t < std::min(threads, count); ++t)
        helpers.emplace_back(run);
    run();
}

// The symbol canvases stacked into one picture, each directly below the
// symbol that follows it on the reel, so that a frame of one symbol sliding
// into the next is often just a window onto these rows: from the top, the
// last symbol down to the first, then the last once more.
class SymbolStrip {
public:
    explicit SymbolStrip(const std::vector<QImage> &symbols) : count_(int(symbols.size())) {
        if (symbols.empty())
            return;
        const QImage &first = symbols.front();
        for (const QImage &symbol : symbols)
            if (symbol.size() != first.size() || symbol.format() != first.format())
                return;
        side_ = first.height();
        strip_ = QImage(first.width(), side_ * (count_ + 1), first.format());
        if (strip_.isNull() || strip_.bytesPerLine() != first.bytesPerLine())
            return;
        for (int position = 0; position <= count_; ++position) {
            const QImage &symbol = symbols[std::size_t(positionOf(position))];
            std::memcpy(strip_.scanLine(position * side_), symbol.constBits(),
                        std::size_t(symbol.sizeInBytes()));
        }
    }

    // A frame sharing the strip's pixels when `canvas`, whose top row holds
    // row `row` of symbol `symbol`, is exactly a window onto the strip;
    // otherwise a copy of the canvas.
    QImage frame(const QImage &canvas, int symbol, int row) const {
        if (!strip_.isNull() && canvas.width() == strip_.width() && canvas.height() == side_ &&
            canvas.format() == strip_.format() && canvas.bytesPerLine() == strip_.bytesPerLine() &&
            symbol >= 0 && symbol < count_) {
            for (const int position : {count_ - 1 - symbol, symbol == count_ - 1 ? count_ : -1}) {
                const int top = position * side_ + row;
                if (position < 0 || top < 0 || top + side_ > strip_.height())
                    continue;
                const uchar *window = strip_.constScanLine(top);
                if (std::memcmp(window, canvas.constBits(), std::size_t(canvas.sizeInBytes())) != 0)
                    continue;
                // The window keeps the strip alive: each frame holds a
                // reference to it, dropped when the frame's last copy goes.
                QImage shared(
                    window, canvas.width(), canvas.height(), canvas.bytesPerLine(), canvas.format(),
                    [](void *strip) { delete static_cast<QImage *>(strip); }, new QImage(strip_));
                // Set while the frame is the only holder: on a shared image
                // it would copy the pixels.
                shared.setDevicePixelRatio(canvas.devicePixelRatio());
                return shared;
            }
        }
        return canvas.copy();
    }

private:
    // The symbol at a position of the strip.
    int positionOf(int position) const {
        return position == count_ ? count_ - 1 : count_ - 1 - position;
    }

    int count_ = 0;
    int side_ = 0;
    QImage strip_;
};

} // namespace

// Canvases drawn for a denser screen give frames that slide the symbols by
// the same rule in that screen's own pixels, so the animation is as sharp
// as the symbols at rest.
std::vector<QImage> animationFrames(const std::vector<QImage> &Pic1arr) {
    const int symbolCount = static_cast<int>(Pic1arr.size());
    const QSize size =
        Pic1arr.empty() ? QSize(game::cellWidth, game::cellHeight) : Pic1arr.front().size();
    const qreal ratio = Pic1arr.empty() ? 1.0 : Pic1arr.front().devicePixelRatio();
    const std::vector<game::FrameBuildStep> plan = game::frameBuildPlan(symbolCount, size.height());
    // Every step draws on or stores one of the work canvases (Pic2arr 0 to
    // 11) and reads nothing but the symbol canvases, so each work canvas
    // follows its own steps, in plan order, on a thread of its own.
    constexpr std::size_t canvasCount = 12;
    std::array<std::vector<std::size_t>, canvasCount> stepsOf;
    for (std::size_t n = 0; n < plan.size(); ++n)
        stepsOf.at(static_cast<std::size_t>(plan[n].canvas)).push_back(n);
    // Fresh memory is slow to touch the first time: 600 frames of their own
    // would cost more than everything else in building them.
    const SymbolStrip strip(Pic1arr);

    struct Stored {
        std::size_t step;
        int frame;
        QImage image;
    };
    std::array<std::vector<Stored>, canvasCount> stored;
    forEachInParallel(static_cast<int>(canvasCount), [&](int c) {
        const auto k = static_cast<std::size_t>(c);
        QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::white);
        canvas.setDevicePixelRatio(ratio);
        // Where the canvas's top row came from, if it was drawn on.
        int topSymbol = -1;
        int topRow = 0;
        for (const std::size_t n : stepsOf[k]) {
            const game::FrameBuildStep &step = plan[n];
            if (step.kind == game::FrameBuildStep::Kind::storeFrame) {
                stored[k].push_back({n, step.frame, strip.frame(canvas, topSymbol, topRow)});
                continue;
            }
            const QImage &source = Pic1arr.at(static_cast<std::size_t>(step.sourceSymbol));
            const auto rowBytes = static_cast<std::size_t>(canvas.bytesPerLine());
            for (int row = 0; row < step.height; ++row) {
                const int from = step.sourceRow + row;
                const int to = step.destinationRow + row;
                if (from < 0 || from >= source.height() || to < 0 || to >= canvas.height())
                    continue;
                std::memcpy(canvas.scanLine(to), source.constScanLine(from), rowBytes);
                if (to == 0) {
                    topSymbol = step.sourceSymbol;
                    topRow = from;
                }
            }
        }
    });

    // Stored in plan order, as one pass over the plan would store them.
    std::vector<Stored> all;
    for (std::vector<Stored> &some : stored)
        std::move(some.begin(), some.end(), std::back_inserter(all));
    std::sort(all.begin(), all.end(),
              [](const Stored &a, const Stored &b) { return a.step < b.step; });
    std::vector<QImage> frames(static_cast<std::size_t>(symbolCount * game::framesPerSymbol));
    for (Stored &s : all)
        frames.at(static_cast<std::size_t>(s.frame)) = std::move(s.image);
    return frames;
}

} // namespace platform
