// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string>

namespace game {

// "symbol 17, colour 3, figure 2, blue triangle", for screen readers.
// Symbols outside 0 to 49 are described by number only ("symbol 50").
std::string describeSymbol(int symbol);

} // namespace game
