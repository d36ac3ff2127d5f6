// SPDX-License-Identifier: GPL-2.0-or-later
#include "symbol_draw.h"

#include <cmath>
#include <stdexcept>

namespace game {

std::int32_t slideOffset(int j, int height) {
    // j * height / 12, exactly, to the nearest whole number with ties to even.
    const std::int64_t numerator = static_cast<std::int64_t>(j) * height;
    std::int64_t quotient = numerator / 12;
    std::int64_t remainder = numerator % 12;
    // Division truncates toward zero, so a negative numerator is moved to the floor with a
    // remainder of 0 to 11, which the rounding below relies on.
    if (remainder < 0) {
        remainder += 12;
        quotient -= 1;
    }
    // For height 73 and j = 6, 438 / 12 is 36 remainder 6: a tie, and 36 is even, so it stays.
    if (remainder * 2 > 12 || (remainder * 2 == 12 && quotient % 2 != 0))
        quotient += 1;
    return static_cast<std::int32_t>(quotient);
}

std::vector<FrameBuildStep> frameBuildPlan(int symbolCount, int height) {
    using Kind = FrameBuildStep::Kind;
    std::vector<FrameBuildStep> plan;
    if (symbolCount <= 0)
        return plan;
    // Each symbol takes 1 rest copy, 11 pairs of copies and 12 stores.
    plan.reserve(static_cast<std::size_t>(symbolCount) * 35);
    const int maxsymbol = symbolCount - 1;
    for (int s = 0; s <= maxsymbol; ++s) {
        const int t = s + 1 > maxsymbol ? 0 : s + 1;
        plan.push_back({Kind::copyStrip, 0, s, 0, height, 0, 0});
        for (int j = 1; j <= 11; ++j) {
            const int incoming = slideOffset(j, height);
            // Rounded separately, the two heights need not add up to the full height: at 73 and j
            // = 6 both are 36, so row 72 of canvas 6 keeps its starting white.
            const int staying = slideOffset(12 - j, height);
            // The bottom of the next symbol enters from above ...
            plan.push_back({Kind::copyStrip, j, t, staying, incoming, 0, 0});
            // ... over the top of this one, pushed down.
            plan.push_back({Kind::copyStrip, j, s, 0, staying, incoming, 0});
        }
        // Stored before the next symbol draws over the same canvases.
        for (int j = 0; j <= 11; ++j)
            plan.push_back({Kind::storeFrame, j, 0, 0, 0, 0, framesPerSymbol * s + j});
    }
    return plan;
}

std::int32_t drawRestFrame(float u, std::int32_t symbolCount) {
    if (symbolCount <= 0)
        return 0;
    // 32-bit float throughout, u * S first, then times 12.
    const float product = (u * static_cast<float>(symbolCount)) * 12.0f;
    const float floored = std::floor(product);
    const std::int64_t last = static_cast<std::int64_t>(framesPerSymbol) * symbolCount - 1;
    // Written as a negation so that NaN also gives frame 0.
    if (!(floored >= 0.0f) || floored > static_cast<float>(last))
        return 0;
    auto f = static_cast<std::int64_t>(floored);
    if (f % framesPerSymbol > 0)
        f -= f % framesPerSymbol;
    // The limit above is compared as a float, which can round up for large counts, so the whole
    // number is checked again.
    if (f > last)
        f = 0;
    return static_cast<std::int32_t>(f);
}

void loadrand(GameState &state, RandomSource &random, std::int32_t maxsymbol) {
    const std::int32_t symbolCount = maxsymbol + 1;
    for (int cell = 1; cell <= cellCount; ++cell)
        state.cellframe[cell] = drawRestFrame(random.next(), symbolCount);
}

void settleSymbols(GameState &state) {
    for (int cell = 1; cell <= cellCount; ++cell) {
        const auto k = static_cast<std::size_t>(cell);
        // Frame 24 gives symbol 2; a frame partway through a slide would give the symbol it
        // started from.
        state.cellsymbol[k] = state.cellframe[k] / framesPerSymbol;
    }
}

} // namespace game
