// SPDX-License-Identifier: GPL-2.0-or-later
#include "pay.h"

#include "symbols.h"

#include <stdexcept>

namespace game {

SymbolPay paySymbols(const std::array<std::int32_t, 5> &symbols) {
    for (const std::int32_t s : symbols) {
        if (s < 0 || s >= maxSymbols)
            throw std::out_of_range("symbol number out of range");
    }
    const auto [s1, s2, s3, s4, s5] = symbols;
    SymbolPay result;
    auto &flag = result.flagged;

    // Identical symbols from the first cell on.
    double a = 0;
    if (s1 == s2) {
        a = (colourOf(s1) + 1) * 1.75;
        flag[0] = flag[1] = true;
        if (s2 == s3) {
            a *= 10;
            flag[2] = true;
            if (s3 == s4) {
                a *= 10;
                flag[3] = true;
                if (s4 == s5) {
                    a *= 10;
                    flag[4] = true;
                }
            }
        }
    }

    // One colour; the fifth symbol must be the very same as the fourth.
    double b = 0;
    if (colourOf(s1) == colourOf(s2) && colourOf(s2) == colourOf(s3)) {
        b = (colourOf(s1) + 1) * 3;
        flag[0] = flag[1] = flag[2] = true;
        if (colourOf(s3) == colourOf(s4)) {
            flag[3] = true;
            b *= 10;
            if (s4 == s5) {
                flag[4] = true;
                b *= 10;
            }
        }
    }

    // One figure, paid on the symbol numbers themselves.
    double c = 0;
    if (figureOf(s1) == figureOf(s2) && figureOf(s2) == figureOf(s3)) {
        flag[0] = flag[1] = flag[2] = true;
        c = ((s1 + s2 + s3) / 5 + 1) / 3.0;
        if (figureOf(s3) == figureOf(s4)) {
            flag[3] = true;
            c = ((s1 + s2 + s3 + s4) / 5 + 1) / 1.5;
            if (s4 == s5) {
                c = (s1 + s2 + s3 + s4 + s5) / 5 + 1;
                flag[4] = true;
            }
        }
    }

    // Far inside the range for symbols up to 49.
    result.multiplier = *Amount::fromDouble(a + b + c);
    return result;
}

Amount pay(GameState &state, const Reading &cells) {
    std::array<std::int32_t, 5> symbols{};
    for (std::size_t i = 0; i < cells.size(); ++i)
        symbols[i] = state.cellsymbol.at(static_cast<std::size_t>(cells[i]));
    const SymbolPay result = paySymbols(symbols);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (result.flagged[i])
            state.wincell[static_cast<std::size_t>(cells[i])] = true;
    }
    return result.multiplier;
}

} // namespace game
