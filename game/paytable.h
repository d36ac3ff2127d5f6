// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "amount.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace game {

// An amount that did not fit the amount range is nullopt; it prints as
// " overflow " (the game's own bet limits never get there).
using PayTableFigure = std::optional<Amount>;

// Page 1, symbol i at cpl credits per line: c(i) x 1.75 x cpl, c(i) x 17.5 x
// cpl, c(i) x 175 x cpl and c(i) x 1750 x cpl with c(i) = i / 5 + 1: two,
// three, four and five identical symbols. Exact amount arithmetic.
std::array<PayTableFigure, 4> identicalSymbolPays(int symbol, Amount creditsperline);

// Page 2, the colour row of symbol i (0, 5, 10, ...): c(i) x 3 x cpl,
// c(i) x 30 x cpl and c(i) x 300 x cpl.
std::array<PayTableFigure, 3> colourRunPays(int symbol, Amount creditsperline);

// The print form of a figure (" 1.75 ", " .5 "), or " overflow ".
std::string payTablePrintText(const PayTableFigure &figure);

} // namespace game
