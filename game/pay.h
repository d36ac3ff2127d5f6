// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "amount.h"
#include "game_state.h"
#include "paylines.h"

#include <array>
#include <cstdint>

namespace game {

// The highest multiplier there is (five of symbol 49).
inline constexpr std::int64_t topMultiplier = 20550;

// What one reading of five symbols pays: the line multiplier (0 when
// nothing pays) and which of the five positions belong to a paying run.
struct SymbolPay {
    Amount multiplier;
    std::array<bool, 5> flagged{};
};

// The pay schedule on the five symbols of a reading, in reading order.
// Symbols must lie in 0 to 49; throws std::out_of_range otherwise.
SymbolPay paySymbols(const std::array<std::int32_t, 5> &symbols);

// pay(c1..c5): looks up the cells' symbols in state.cellsymbol, returns the
// line multiplier and sets (never clears) state.wincell of every cell of a
// paying run. Cell numbers outside 0 to 15 throw std::out_of_range.
Amount pay(GameState &state, const Reading &cells);

} // namespace game
