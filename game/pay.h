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

// The runs the pay schedule pays, each from the first cell of a reading:
// identical symbols from two on, symbols of one colour or of one figure
// from three on; the fifth symbol carries a run on only when it is the very
// same as the fourth, whatever the run. A length of 0 is no paying run.
struct PayingRuns {
    enum Kind : std::size_t { identical, colour, figure };
    static constexpr std::size_t kinds = 3;
    std::array<int, kinds> length{};
};
PayingRuns payingRuns(const std::array<std::int32_t, 5> &symbols);

// The line multiplier of one paying run of `kind` and `length` (2 to 5
// identical, 3 to 5 of the others) from the first cell of `symbols`, in
// twelfths, in which every run pays whole: identical symbols c x 1.75 x
// 10^(L-2), one colour c x 3 x 10^(L-3), with c the first symbol's colour
// plus one; one figure (s / 5 + 1) over 3, over 1.5 or whole for 3, 4 or 5
// symbols, with s the sum of the run's symbol numbers (s / 5 a whole
// division). A reading pays the sum of its runs.
std::int64_t runPayInTwelfths(PayingRuns::Kind kind, int length,
                              const std::array<std::int32_t, 5> &symbols);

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
