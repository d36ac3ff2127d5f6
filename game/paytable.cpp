// SPDX-License-Identifier: GPL-2.0-or-later
#include "paytable.h"

namespace game {

namespace {

// c(i) x factor x cpl, the factor given in ten-thousandths.
PayTableFigure figure(int symbol, std::int64_t factorRaw, Amount creditsperline) {
    const std::int64_t colourCount = symbol / 5 + 1;
    return checkedMul(Amount::fromRaw(colourCount * factorRaw), creditsperline);
}

} // namespace

std::array<PayTableFigure, 4> identicalSymbolPays(int symbol, Amount creditsperline) {
    return {figure(symbol, 17500, creditsperline), figure(symbol, 175000, creditsperline),
            figure(symbol, 1750000, creditsperline), figure(symbol, 17500000, creditsperline)};
}

std::array<PayTableFigure, 3> colourRunPays(int symbol, Amount creditsperline) {
    return {figure(symbol, 30000, creditsperline), figure(symbol, 300000, creditsperline),
            figure(symbol, 3000000, creditsperline)};
}

std::string payTablePrintText(const PayTableFigure &figure) {
    return figure ? figure->printText() : std::string(" overflow ");
}

} // namespace game
