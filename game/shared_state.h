// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "amount.h"

#include <cstdint>

namespace game {

// The three variables that every window shares. main owns the one instance;
// it outlives the main window, so the name-entry window can still read the
// final balance.
struct SharedState {
    Amount creditsperline;
    std::int16_t maxsymbol = 0;
    Amount totalcredits;
};

} // namespace game
