// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

namespace platform {

// What a screen reader says of a symbol, in the player's language:
// game::describeSymbol ("symbol 17, colour 3, figure 2, blue triangle") with
// its words translated.
QString symbolDescription(int symbol);
// The name of the symbol's colour, in the player's language ("blue").
QString colourName(int symbol);

} // namespace platform
