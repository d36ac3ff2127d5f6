// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "game_state.h"
#include "random.h"

#include <array>
#include <cstdint>
#include <vector>

namespace game {

// The size of a symbol canvas and of a reel cell, in pixels.
inline constexpr int cellWidth = 73;
inline constexpr int cellHeight = 73;
inline constexpr int framesPerSymbol = 12;

// slideOffset(j) = j * height / 12 to the nearest whole number, a tie going
// to the even one; j from 0 to 12. For 73: 6, 12, 18, 24, 30, 36, 43, ...
std::int32_t slideOffset(int j, int height = cellHeight);

// One step of building the animation frames. Every copy spans the full
// canvas width.
struct FrameBuildStep {
    enum class Kind {
        // Copy `height` rows of symbol `sourceSymbol`'s canvas, starting at
        // `sourceRow`, into work canvas `canvas` at `destinationRow`.
        copyStrip,
        // Frame `frame` receives a copy of work canvas `canvas`.
        storeFrame,
    };
    Kind kind;
    int canvas;
    int sourceSymbol = 0;
    int sourceRow = 0;
    int height = 0;
    int destinationRow = 0;
    int frame = 0;
};

// The steps, in order, that build the 12 * symbolCount frames from the
// symbol canvases with twelve work canvases (0 to 11) that start white and
// are never cleared between symbols.
std::vector<FrameBuildStep> frameBuildPlan(int symbolCount, int height = cellHeight);

// The draw of one cell: a rest frame from u in [0, 1) with symbolCount
// symbols, in 32-bit float arithmetic, snapped down to a multiple of 12 and
// held inside the strip (a draw that would reach 12 * symbolCount, or a u
// outside [0, 1), gives frame 0).
std::int32_t drawRestFrame(float u, std::int32_t symbolCount);

// Draws a new rest frame for cells 1 to 15 in order into state.cellframe,
// one value of the random source per cell. Touches nothing else.
void loadrand(GameState &state, RandomSource &random, std::int32_t maxsymbol);

// Copies cellframe / 12 into cellsymbol for cells 1 to 15, as the spin does
// once the reels have stopped.
void settleSymbols(GameState &state);

} // namespace game
