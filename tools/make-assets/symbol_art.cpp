// SPDX-License-Identifier: GPL-2.0-or-later
#include "symbol_art.h"

#include "game/symbols.h"

#include <cmath>
#include <numbers>

namespace assets {

namespace {

// Draws a slot symbol as one figure in one colour, with more rings the higher the colour.
// drawSymbol splits the symbol number into figure and colour, derives a shade and a tint, and
// layers filled copies of the figure from the largest to the smallest. Outlines are worked out in
// design pixels by figurePolygon and only then scaled and moved by placed, so the same code serves
// a single picture and the small symbols on the splash reels.
constexpr Rgb white{255, 255, 255};

// An amount of 0 gives from and 1 gives to; halves round up, so 255 mixed halfway to 0 is 128.
std::uint8_t mix(std::uint8_t from, std::uint8_t to, double amount) {
    return static_cast<std::uint8_t>(std::lround(from + (to - from) * amount));
}

// Where each figure sits on the 73-pixel design and how big it is. The
// triangle and the star sit a little low so that they look centred.
constexpr PointF circleCentre{36.5, 36.5};
constexpr double circleRadius = 25;
constexpr PointF squareCentre{36.5, 36.5};
constexpr double squareHalfSide = 21;
constexpr PointF triangleCentre{36.5, 42.5};
constexpr double triangleInradius = 13;
constexpr PointF diamondCentre{36.5, 36.5};
constexpr double diamondHalfHeight = 24.5;
constexpr double diamondWidthRatio = 0.82;
constexpr PointF starCentre{36.5, 38.5};
constexpr double starOuterRadius = 27;
constexpr double starInnerRatio = 0.42;

std::vector<PointF> regularPolygon(PointF centre, double radius, int corners, double firstAngle) {
    std::vector<PointF> points;
    for (int i = 0; i < corners; ++i) {
        const double angle = firstAngle + 2 * std::numbers::pi * i / corners;
        points.push_back(
            {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    return points;
}

std::vector<PointF> starPolygon(PointF centre, double outer, double inner, int arms) {
    std::vector<PointF> points;
    for (int i = 0; i < 2 * arms; ++i) {
        const double radius = i % 2 == 0 ? outer : inner;
        const double angle = -std::numbers::pi / 2 + std::numbers::pi * i / arms;
        points.push_back(
            {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    return points;
}

PointF placed(PointF p, PointF origin, double scale) {
    return {origin.x + p.x * scale, origin.y + p.y * scale};
}

std::vector<PointF> placed(std::vector<PointF> points, PointF origin, double scale) {
    for (PointF &p : points)
        p = placed(p, origin, scale);
    return points;
}

} // namespace

Rgb colourOfSymbol(int symbol) {
    const game::SymbolColour &c = game::symbolColours.at(game::colourOf(symbol));
    return {c.red, c.green, c.blue};
}

Rgb shadeOf(Rgb colour) {
    return {mix(colour.red, 0, 0.5), mix(colour.green, 0, 0.5), mix(colour.blue, 0, 0.5)};
}

Rgb tintOf(Rgb colour) {
    return {mix(colour.red, 255, 0.6), mix(colour.green, 255, 0.6), mix(colour.blue, 255, 0.6)};
}

// Moves the outline out by grow design pixels, or in when it is negative. Figure 0, the circle,
// has no polygon and gets an empty list like an unknown number; drawSymbol draws it as an ellipse
// instead. A shrink must stay below the distance from centre to edge, 13 for the triangle, or the
// figure collapses.
std::vector<PointF> figurePolygon(int figure, double grow) {
    switch (figure) {
    case 1: {
        const double half = squareHalfSide + grow;
        const PointF c = squareCentre;
        return {{c.x - half, c.y - half},
                {c.x + half, c.y - half},
                {c.x + half, c.y + half},
                {c.x - half, c.y + half}};
    }
    case 2:
        // An equilateral triangle grows evenly when its inradius does.
        return regularPolygon(triangleCentre, 2 * (triangleInradius + grow), 3,
                              -std::numbers::pi / 2);
    case 3: {
        // The distance from the centre to a slanted side, about 15.5. Scaling by grow over this
        // distance moves the sides by exactly grow: 6 takes the half height from 24.5 to about 34.
        const double edgeDistance =
            diamondWidthRatio / std::hypot(1.0, diamondWidthRatio) * diamondHalfHeight;
        const double half = diamondHalfHeight * (1 + grow / edgeDistance);
        const PointF c = diamondCentre;
        return {{c.x, c.y - half},
                {c.x + half * diamondWidthRatio, c.y},
                {c.x, c.y + half},
                {c.x - half * diamondWidthRatio, c.y}};
    }
    case 4: {
        if (grow >= 0) {
            // Growing both radii keeps the gap around the narrow arms open.
            const double step = grow * 1.25;
            return starPolygon(starCentre, starOuterRadius + step,
                               starOuterRadius * starInnerRatio + step, 5);
        }
        // Shrinking scales both radii instead. Taking the same step off each would nearly close
        // the inner corners: at -8 the inner radius would drop from 11.34 to 1.34, while the
        // factor of about 0.51 leaves 5.7.
        const double factor = 1 + grow / (0.6 * starOuterRadius);
        return starPolygon(starCentre, starOuterRadius * factor,
                           starOuterRadius * starInnerRatio * factor, 5);
    }
    default:
        return {};
    }
}

void drawSymbol(EmfCanvas &canvas, int symbol, PointF origin, double scale) {
    const int figure = game::figureOf(symbol);
    const int colour = game::colourOf(symbol);
    const Rgb main = colourOfSymbol(symbol);
    const Rgb shade = shadeOf(main);
    const Rgb tint = tintOf(main);

    // Higher colours pay more, and their pictures are richer: an inner ring
    // from colour 3, a bolder outline and an outer ring from colour 6, and on
    // the most valuable colour a glowing halo that fills the ring.
    const bool innerRing = colour >= 3;
    const bool outerRing = colour >= 6;
    // Has an effect only together with outerRing, so the top colour must be 6 or higher for the
    // halo to show.
    const bool halo = colour == game::colourCount - 1;
    // At least 1, because a width of 0 means no outline. At scale 0.6 the widths 3 and 2 become 2
    // and 1.
    const int outlineWidth =
        std::max(1, static_cast<int>(std::lround((outerRing ? 3 : 2) * scale)));

    auto fillShape = [&](double grow, Rgb fill, Rgb outline, int width) {
        if (figure == 0) {
            const double radius = (circleRadius + grow) * scale;
            canvas.ellipse(placed(circleCentre, origin, scale), radius, radius, fill, outline,
                           width);
        } else {
            canvas.polygon(placed(figurePolygon(figure, grow), origin, scale), fill, outline,
                           width);
        }
    };

    // Each fill hides the middle of the one before, so this must come before the body: 6 and 4
    // leave a 2-pixel ring with a gap inside it. The white matches the ground that callers lay
    // down first.
    if (outerRing) {
        fillShape(6, shade, shade, 0);
        fillShape(4, halo ? tint : white, white, 0);
    }
    fillShape(0, main, shade, outlineWidth);
    if (innerRing) {
        // Leaves a ring of tint 3 design pixels wide, with the main colour on both sides.
        fillShape(-5, tint, tint, 0);
        fillShape(-8, main, main, 0);
    }
}

bool writeSymbolPicture(const std::string &path, int symbol) {
    EmfCanvas canvas(path, symbolSize, symbolSize);
    // Reaches a pixel past the right and bottom edges so that the ground covers the whole picture.
    canvas.rectangle({0, 0}, {symbolSize + 1, symbolSize + 1}, white);
    drawSymbol(canvas, symbol, {0, 0}, 1.0);
    return canvas.finish();
}

} // namespace assets
