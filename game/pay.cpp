// SPDX-License-Identifier: GPL-2.0-or-later
#include "pay.h"

#include "pay_runs.h"
#include "symbols.h"

#include <algorithm>
#include <stdexcept>

namespace game {

// Turns the five symbols of a reading into a line multiplier and flags the cells that earned it.
// pay looks up the symbols and passes them to paySymbols, which checks their range, measures the
// runs with payingRuns and adds up runPayInTwelfths over the runs found. A run that has ended
// never resumes, so one length per kind is enough, and lengths too short to pay become 0. Sums
// stay in whole twelfths until a single rounding at the end.
PayingRuns payingRuns(const std::array<std::int32_t, 5> &symbols) {
    Runs going{true, true, true};
    PayingRuns runs;
    runs.length = {1, 1, 1};
    for (int position = 1; position < 5 && going.any(); ++position) {
        going = continued(going, symbols[static_cast<std::size_t>(position - 1)],
                          symbols[static_cast<std::size_t>(position)], position);
        const bool on[PayingRuns::kinds] = {going.identical, going.colour, going.figure};
        for (std::size_t kind = 0; kind < PayingRuns::kinds; ++kind)
            if (on[kind])
                runs.length[kind] = position + 1;
    }
    for (std::size_t kind = 0; kind < PayingRuns::kinds; ++kind) {
        const int shortest = kind == PayingRuns::identical ? 2 : 3;
        if (runs.length[kind] < shortest)
            runs.length[kind] = 0;
    }
    return runs;
}

std::int64_t runPayInTwelfths(PayingRuns::Kind kind, int length,
                              const std::array<std::int32_t, 5> &symbols) {
    const std::int64_t c = colourOf(symbols[0]) + 1;
    std::int64_t tens = 1;
    switch (kind) {
    case PayingRuns::identical:
        // Each identical symbol after the second multiplies the pay by ten: four of them with c =
        // 2 give 2 * 21 * 100 = 4200 twelfths, a multiplier of 350.
        for (int i = 2; i < length; ++i)
            tens *= 10;
        return c * 21 * tens;
    case PayingRuns::colour:
        for (int i = 3; i < length; ++i)
            tens *= 10;
        return c * 36 * tens;
    case PayingRuns::figure:
        break;
    }
    std::int64_t sum = 0;
    for (int i = 0; i < length; ++i)
        sum += symbols[static_cast<std::size_t>(i)];
    // Three symbols whose numbers add up to 15 give (3 + 1) * 4 = 16 twelfths.
    return (sum / 5 + 1) * (length == 3 ? 4 : length == 4 ? 8 : 12);
}

// Different kinds of run can pay on the same cells, and their pays add up. The + 1 before the
// division by 3 rounds 8 twelfths up to 0.6667 but 16 down to 1.3333.
SymbolPay paySymbols(const std::array<std::int32_t, 5> &symbols) {
    for (const std::int32_t s : symbols) {
        if (s < 0 || s >= maxSymbols)
            throw std::out_of_range("symbol number out of range");
    }
    const PayingRuns runs = payingRuns(symbols);
    std::int64_t twelfths = 0;
    int flagged = 0;
    for (std::size_t kind = 0; kind < PayingRuns::kinds; ++kind) {
        const int length = runs.length[kind];
        if (length == 0)
            continue;
        twelfths += runPayInTwelfths(static_cast<PayingRuns::Kind>(kind), length, symbols);
        // All runs start at position 0, so the longest covers the cells of the others.
        flagged = std::max(flagged, length);
    }
    SymbolPay result;
    for (int i = 0; i < flagged; ++i)
        result.flagged[static_cast<std::size_t>(i)] = true;
    // To the nearest ten-thousandth: a number of twelfths never lies
    // half-way between two.
    result.multiplier = Amount::fromRaw((twelfths * (Amount::scale / 4) + 1) / 3);
    return result;
}

Amount pay(GameState &state, const Reading &cells) {
    std::array<std::int32_t, 5> symbols{};
    // All five lookups finish before any flag is set, so a bad cell number throws with wincell
    // unchanged.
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
