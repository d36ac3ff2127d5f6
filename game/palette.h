// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <array>
#include <cstdint>

namespace game {

struct Rgb {
    std::uint8_t red, green, blue;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

// The standard 16-colour palette, by index.
inline constexpr std::array<Rgb, 16> palette{{
    {0, 0, 0},       // 0 black
    {0, 0, 128},     // 1 dark blue
    {0, 128, 0},     // 2 green
    {0, 128, 128},   // 3 teal
    {128, 0, 0},     // 4 dark red
    {128, 0, 128},   // 5 purple
    {128, 128, 0},   // 6 olive
    {192, 192, 192}, // 7 light grey
    {128, 128, 128}, // 8 grey
    {0, 0, 255},     // 9 blue
    {0, 255, 0},     // 10 light green
    {0, 255, 255},   // 11 light cyan
    {255, 0, 0},     // 12 red
    {255, 0, 255},   // 13 magenta
    {255, 255, 0},   // 14 yellow
    {255, 255, 255}, // 15 white
}};

} // namespace game
