// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// The colours the windows share. Header only: the game's palette is a table
// of constants, so using it links nothing of the game core.

#include "game/palette.h"

#include <QColor>

#include <cstddef>

namespace platform {

// The face of the windows and of a button at rest.
inline const QColor windowBackColour(224, 224, 224);
// The face of the chosen lines and credits buttons and of an active
// direction, and the background of the direction signs.
inline const QColor highlightColour(255, 255, 0);

// Entry `index` of the game's 16-colour palette.
inline QColor paletteColour(int index) {
    const game::Rgb rgb = game::palette.at(static_cast<std::size_t>(index));
    return QColor(rgb.red, rgb.green, rgb.blue);
}

} // namespace platform
