// SPDX-License-Identifier: GPL-2.0-or-later
#include "paytable.h"

#include "pay.h"

namespace game {

namespace {

// What a run of `length` symbols of `symbol`'s kind pays at cpl, in the pay
// schedule's own terms.
PayTableFigure figure(int symbol, PayingRuns::Kind kind, int length, Amount creditsperline) {
    const std::array<std::int32_t, 5> run{symbol, symbol, symbol, symbol, symbol};
    // Runs of identical symbols and of one colour pay whole quarters, which
    // are whole ten-thousandths.
    const std::int64_t twelfths = runPayInTwelfths(kind, length, run);
    return checkedMul(Amount::fromRaw(twelfths * Amount::scale / 12), creditsperline);
}

} // namespace

std::array<PayTableFigure, 4> identicalSymbolPays(int symbol, Amount creditsperline) {
    std::array<PayTableFigure, 4> pays;
    for (int length = 2; length <= 5; ++length)
        pays[static_cast<std::size_t>(length - 2)] =
            figure(symbol, PayingRuns::identical, length, creditsperline);
    return pays;
}

std::array<PayTableFigure, 3> colourRunPays(int symbol, Amount creditsperline) {
    std::array<PayTableFigure, 3> pays;
    for (int length = 3; length <= 5; ++length)
        pays[static_cast<std::size_t>(length - 3)] =
            figure(symbol, PayingRuns::colour, length, creditsperline);
    return pays;
}

std::string payTablePrintText(const PayTableFigure &figure) {
    return figure ? figure->printText() : std::string(" overflow ");
}

} // namespace game
