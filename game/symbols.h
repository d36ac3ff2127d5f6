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

// Ordered from the cheapest colour (0) to the most valuable (9).
inline constexpr std::array<SymbolColour, colourCount> symbolColours{{
    {"grey", 128, 128, 128},
    {"brown", 139, 90, 43},
    {"green", 34, 139, 34},
    {"blue", 30, 90, 200},
    {"purple", 128, 60, 170},
    {"teal", 0, 150, 150},
    {"red", 210, 30, 30},
    {"orange", 245, 140, 0},
    {"silver", 192, 192, 200},
    {"gold", 230, 190, 30},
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
