// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QImage>

class QPainter;

namespace assets {

// The pictures below are drawn for a screen of `ratio` device pixels per
// pixel: the same drawing in ratio times as many pixels a side, to the
// nearest pixel.

// The picture of the lines button that plays `lines` lines (1, 3, 5, 7, 9):
// the paylines in play, in their overlay colours, on a light panel.
QImage linesButtonPicture(int lines, double ratio = 1);
inline constexpr int linesButtonWidth = 45;
inline constexpr int linesButtonHeight = 34;

// The window icon and SPIN picture: 32 × 32 in the sixteen standard colours.
QImage iconPicture(double ratio = 1);
// The icon's drawing on a 32 × 32 grid, for pictures of other sizes.
void drawIcon(QPainter &painter);

// An arrow on yellow, pointing right or left, `size` pixels square.
QImage arrowPicture(bool pointsRight, int size, double ratio = 1);

} // namespace assets
