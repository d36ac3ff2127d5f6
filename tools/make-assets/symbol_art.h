// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "emf_canvas.h"

#include <string>
#include <vector>

namespace assets {

// The symbol pictures are designed on a 73 × 73 pixel square.
inline constexpr int symbolSize = 73;

Rgb colourOfSymbol(int symbol);
Rgb shadeOf(Rgb colour); // the darker outline colour
Rgb tintOf(Rgb colour);  // the lighter inner-ring colour

// The outline of figure 1 to 4 (square, triangle, diamond, star), grown
// outwards by `grow` pixels (negative shrinks it), on the 73-pixel design.
std::vector<PointF> figurePolygon(int figure, double grow);

// Draws symbol n (without its white background) with the 73-pixel design
// scaled by `scale` and moved to `origin`.
void drawSymbol(EmfCanvas &canvas, int symbol, PointF origin, double scale);

bool writeSymbolPicture(const std::string &path, int symbol);

} // namespace assets
