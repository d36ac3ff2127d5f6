// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "numbered.h"

#include <cstdint>

namespace game {

// Cells are numbered 1 to 15 row by row (top row 1 to 5, left to right);
// every per-cell array has an entry 0 that is never read.
inline constexpr int cellCount = 15;
template <class T> using PerCell = Numbered<T, cellCount>;
using CellFlags = PerCell<bool>;

// The balance the game starts with, after NEW GAME and after a refill.
inline constexpr std::int64_t startingBalance = 2500;
inline constexpr const char *startingBalanceText = "2500";

// The window-level variables of the main window, with their start-up values.
struct GameState {
    // The frame each cell shows; a multiple of 12 outside a spin.
    PerCell<std::int32_t> cellframe{};
    // The symbol in each cell after the last spin: cellframe / 12.
    PerCell<std::int32_t> cellsymbol{};
    // The cell has stopped in the current spin.
    CellFlags cellstopped{};
    // Frames added per animation pass of the current spin: +1 or -1 (0 before the first spin).
    PerCell<std::int16_t> cellstep{};
    // The cell belongs to a paying run of the last spin.
    CellFlags wincell{};
    // false: wins are read left to right only; true: both directions.
    bool bothways = false;
    // 1, 3, 5, 7 or 9.
    std::int32_t linesplayed = 1;
    // The power of ten applied to the credits-per-line buttons; never below 0.
    std::int32_t creditscale = 0;
    // True while a spin's animation runs.
    bool spinning = false;
    // A forward (left-to-right) reading paid in the last spin.
    bool forwardwin = false;
    // A reverse (right-to-left) reading paid in the last spin.
    bool reversewin = false;
};

} // namespace game
