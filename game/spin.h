// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "game_state.h"
#include "random.h"
#include "settlement.h"
#include "shared_state.h"

#include <array>
#include <cstdint>
#include <string>

namespace game {

// How long a cell turns: a value u of the random source gives u x 4000 +
// 2000 ms in single precision, to the nearest millisecond.
int stopTimeMs(float u);
// The frames a cell moves per pass: +1 for u from one half up, else -1.
std::int16_t stepDirection(float u);

// One spin of the fifteen cells, from the press of SPIN to its settlement.
//
// Making one draws from the random source, in this order, a stop time for
// each of the cells 1 to 15, a direction for each, and the new rest frames
// (loadrand); it clears the stopped and winning flags. Its owner runs the
// passes at its own pace, stops each cell once its stop time is up, and
// settles after the pass that found every cell stopped. The cells still show
// the last result until the first pass.
class Spin {
public:
    Spin(GameState &state, RandomSource &random, std::int32_t maxsymbol);

    // The stop time drawn for `cell` (1 to 15).
    int stopAfterMs(int cell) const { return stopMs_.at(static_cast<std::size_t>(cell)); }
    void stopCell(int cell);

    // One animation pass over every cell: a turning cell moves one frame in
    // its direction, round the end of the strip to its other end; a stopped
    // cell comes to rest on the first frame of the symbol it shows. Returns
    // true when the pass found every cell stopped, which makes it the last.
    bool pass();
    // The last pass has run.
    bool over() const { return over_; }

    // Settles the symbols the cells rest on and the bet: what
    // calculatepayoff returns for the meter text `totalCreditsText`.
    Settlement settle(SharedState &shared, const std::string &totalCreditsText);

    // Runs every pass on an ideal clock: one pass each 1/60 s from the
    // moment the stop times were drawn, the first at once, each cell stopped
    // before the first pass at or after its stop time. Returns the number of
    // passes; the window, paced by its timers, runs the same ones.
    int playOut();

private:
    GameState &state_;
    std::int32_t frameCount_;
    std::array<int, 16> stopMs_{};
    bool over_ = false;
};

} // namespace game
