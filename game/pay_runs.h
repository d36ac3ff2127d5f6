// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// The runs from the first cell that the pay schedule follows along a reading,
// for the exact walks that skip every symbol once all runs have ended.

#include "symbols.h"

#include <cstdint>

namespace game {

struct Runs {
    bool identical;
    bool colour;
    bool figure;
    bool any() const { return identical || colour || figure; }
};

// Which runs from the first cell still go on when x follows `previous` at
// position `position` (1 to 4, counted from 0), by the rules of PayingRuns
// (pay.h).
inline Runs continued(const Runs &runs, std::int32_t previous, std::int32_t x, int position) {
    if (position == 4) {
        const bool same = x == previous;
        return {runs.identical && same, runs.colour && same, runs.figure && same};
    }
    return {runs.identical && x == previous, runs.colour && colourOf(x) == colourOf(previous),
            runs.figure && figureOf(x) == figureOf(previous)};
}

} // namespace game
