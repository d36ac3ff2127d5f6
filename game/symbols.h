// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace game {

// Symbol n has colour n / 5 and figure n % 5; the pay schedule pays more for
// a higher colour. The pictures are drawn from this table and the reel cells
// describe their symbols with its names.
inline constexpr int colourCount = 10;
inline constexpr int figureCount = 5;
inline constexpr int maxSymbols = colourCount * figureCount;

struct SymbolColour {
    std::string_view name;
    std::uint8_t red, green, blue;
};

// Ordered from the cheapest colour (0) to the most valuable (9): dull, then
// bright, then gold. Neighbours in this order stay apart for protanopia,
// deuteranopia and tritanopia as well as for normal colour vision, and every
// colour stands out from the white of the reels.
inline constexpr std::array<SymbolColour, colourCount> symbolColours{{
    {"grey", 120, 128, 140},
    {"brown", 120, 70, 35},
    {"green", 100, 185, 80},
    {"blue", 35, 85, 215},
    {"teal", 0, 170, 180},
    {"purple", 120, 50, 170},
    {"red", 215, 35, 45},
    {"orange", 250, 150, 20},
    {"magenta", 210, 50, 170},
    {"gold", 245, 200, 30},
}};

inline constexpr std::array<std::string_view, figureCount> symbolFigures{
    "circle", "square", "triangle", "diamond", "star"};

constexpr int colourOf(int symbol) {
    return symbol / 5;
}
constexpr int figureOf(int symbol) {
    return symbol % 5;
}

} // namespace game
