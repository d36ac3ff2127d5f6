// SPDX-License-Identifier: GPL-2.0-or-later
#include "symbol_description.h"

#include "symbols.h"

namespace game {

std::string describeSymbol(int symbol) {
    std::string text = "symbol " + std::to_string(symbol);
    // The range check comes before the table lookups: within 0 to 49 the colour is 0 to 9 and the
    // figure 0 to 4, so both indexes stay inside their arrays.
    if (symbol < 0 || symbol >= maxSymbols)
        return text;
    const int colour = colourOf(symbol);
    const int figure = figureOf(symbol);
    text += ", colour " + std::to_string(colour) + ", figure " + std::to_string(figure) + ", ";
    text += symbolColours[static_cast<std::size_t>(colour)].name;
    text += ' ';
    text += symbolFigures[static_cast<std::size_t>(figure)];
    return text;
}

} // namespace game
