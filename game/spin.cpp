// SPDX-License-Identifier: GPL-2.0-or-later
#include "spin.h"

#include "symbol_draw.h"

#include <cmath>

namespace game {

// Runs one spin of the fifteen cells from the random draws to the settlement. The constructor
// draws all stop times, then all directions, then calls loadrand; a seeded source repeats a spin
// only if this order is kept. Each pass moves the cells one frame until all have been stopped, by
// stopCell or by playOut, and settle then pays the result.
int stopTimeMs(float u) {
    const float ms = u * 4000.0f + 2000.0f;
    return static_cast<int>(std::nearbyint(ms));
}

// A u below 0.5 floors to 0, which would leave the cell standing still, so it becomes -1; the rest
// of [0, 1) gives 1.
std::int16_t stepDirection(float u) {
    const auto step = static_cast<std::int16_t>(std::floor(2.0f * u));
    return step == 0 ? std::int16_t{-1} : step;
}

Spin::Spin(GameState &state, RandomSource &random, std::int32_t maxsymbol)
    : state_(state), frameCount_(framesPerSymbol * (maxsymbol + 1)) {
    for (int cell = 1; cell <= cellCount; ++cell)
        stopMs_[static_cast<std::size_t>(cell)] = stopTimeMs(random.next());
    for (int cell = 1; cell <= cellCount; ++cell)
        state_.cellstep[cell] = stepDirection(random.next());
    for (int cell = 1; cell <= cellCount; ++cell) {
        state_.cellstopped[cell] = false;
        state_.wincell[cell] = false;
    }
    loadrand(state_, random, maxsymbol);
}

void Spin::stopCell(int cell) {
    state_.cellstopped.at(static_cast<std::size_t>(cell)) = true;
}

bool Spin::pass() {
    bool allStopped = true;
    for (int cell = 1; cell <= cellCount; ++cell) {
        const auto k = static_cast<std::size_t>(cell);
        std::int32_t &frame = state_.cellframe[k];
        // A stopped cell drops back to the first frame of its symbol, so it never rests between
        // two symbols; further passes leave it there.
        if (state_.cellstopped[k]) {
            frame = framesPerSymbol * (frame / framesPerSymbol);
        } else {
            allStopped = false;
            frame += state_.cellstep[k];
            if (frame > frameCount_ - 1)
                frame = 0;
            if (frame < 0)
                frame = frameCount_ - 1;
        }
        state_.cellsymbol[k] = frame / framesPerSymbol;
    }
    over_ = allStopped;
    return allStopped;
}

Settlement Spin::settle(SharedState &shared, const std::string &totalCreditsText) {
    // The payoff reads cellsymbol, so the symbols must be settled first.
    settleSymbols(state_);
    return calculatepayoff(state_, shared, totalCreditsText);
}

// The comparison is in integers, without rounding: a stop time of 2000 ms is up at pass 120, since
// 6000 <= 120 * 50. Returns 0 if the spin is already over.
int Spin::playOut() {
    int passes = 0;
    while (!over_) {
        // Pass n runs n/60 s in: a stop time of ms is up when 60 ms <= 1000 n.
        for (int cell = 1; cell <= cellCount; ++cell)
            if (stopMs_[static_cast<std::size_t>(cell)] * 3 <= passes * 50)
                stopCell(cell);
        pass();
        ++passes;
    }
    return passes;
}

} // namespace game
