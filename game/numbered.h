// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <array>
#include <cstddef>

namespace game {

// A fixed array read by the numbers its members are known by, 1 to Last
// (the cells 1 to 15, the lines buttons 1 to 5): entry 0 is there but never
// read, so that member n is entry n.
template <class T, int Last> struct Numbered : std::array<T, Last + 1> {
    constexpr T &operator[](int n) {
        return std::array<T, Last + 1>::operator[](static_cast<std::size_t>(n));
    }
    constexpr const T &operator[](int n) const {
        return std::array<T, Last + 1>::operator[](static_cast<std::size_t>(n));
    }
};

} // namespace game
