// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "amount.h"
#include "game_state.h"
#include "shared_state.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

// What one settlement asks of the main window, to be replayed in this order
// after hiding the payline segments: the displayline calls, the strobe calls,
// then the meter texts, the net colour and the caption.
struct Settlement {
    // The line numbers (1 to 9) passed to displayline, in call order: the
    // winning forward readings by line, then the winning reverse readings.
    std::vector<std::int32_t> displaylines;
    // One entry per strobe call: the win flags (cells 1 to 15) it flashes.
    // The first, when the spin paid, holds the flags the pays set; the
    // second, after a big win, holds all fifteen cells.
    std::vector<CellFlags> strobes;
    std::string creditsPaidText; // "0" when nothing paid
    std::string totalCreditsText;
    std::string netText;
    bool netIsRed = false; // else black
    std::string caption;   // "NET LOSS" or "NET GAIN"

    // The figures behind the texts, for callers that add them up.
    Amount stake;
    Amount total; // the whole payout, returned line stakes included
    Amount net;
    bool bigWin = false;
    bool refilled = false;
    // The meter text could not be read as a number (see calculatepayoff).
    bool balanceTextUnreadable = false;
};

// The balance a total-credits meter text stands for: the text form of an
// amount, blanks around it allowed, rounded to a whole number (ties to
// even). A well-formed number beyond the amount range is held at the edge;
// nullopt for anything that is not a number.
std::optional<Amount> readBalanceText(const std::string &text);

// Settles one spin on the symbols in state.cellsymbol: reads the balance from
// the meter text, debits the stake, pays every reading of every line in
// play, sets forwardwin, reversewin and wincell, applies the big win and the
// refill, and computes the net. Updates shared.totalcredits.
//
// The balance is read back as an amount, so balances beyond the 32-bit
// range keep working. Every sum is held at the largest (or smallest) whole
// amount instead of overflowing. A meter text that is not a number falls
// back to shared.totalcredits when that is positive (the balance the last
// settlement left), else to the starting balance of 2500.
Settlement calculatepayoff(GameState &state, SharedState &shared,
                           const std::string &totalCreditsText);

} // namespace game
