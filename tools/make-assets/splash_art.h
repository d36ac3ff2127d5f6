// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string>

namespace assets {

// The splash picture fills a 6780 × 6345 twip window: 452 × 423 pixels.
inline constexpr int splashWidth = 452;
inline constexpr int splashHeight = 423;
// From here down the window prints its title and version in white, so the
// picture stays dark there.
inline constexpr int splashTextTop = 340;

bool writeSplashPicture(const std::string &path);

} // namespace assets
