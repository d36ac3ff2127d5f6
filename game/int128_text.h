// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string>

namespace game {

// The decimal digits of a 128-bit whole number, with a minus sign if negative.
inline std::string int128Text(__int128 value) {
    if (value == 0)
        return "0";
    const bool negative = value < 0;
    auto magnitude = static_cast<unsigned __int128>(negative ? -value : value);
    std::string digits;
    while (magnitude > 0) {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(magnitude % 10)));
        magnitude /= 10;
    }
    return negative ? "-" + digits : digits;
}

} // namespace game
