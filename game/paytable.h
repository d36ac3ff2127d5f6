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

// Page 1, symbol i at cpl credits per line: what two, three, four and five
// identical symbols i pay by the pay schedule (pay.h) times cpl, in exact
// amount arithmetic (1.75, 17.5, 175 and 1750 times cpl for symbols 0 to 4).
std::array<PayTableFigure, 4> identicalSymbolPays(int symbol, Amount creditsperline);

// Page 2, the colour row of symbol i (0, 5, 10, ...): what three, four and
// five symbols of its colour pay times cpl (3, 30 and 300 times cpl for
// colour 0).
std::array<PayTableFigure, 3> colourRunPays(int symbol, Amount creditsperline);

// The print form of a figure (" 1.75 ", " .5 "), or " overflow ".
std::string payTablePrintText(const PayTableFigure &figure);

} // namespace game
