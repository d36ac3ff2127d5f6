// SPDX-License-Identifier: GPL-2.0-or-later
#include "splash_art.h"

#include "emf_canvas.h"
#include "symbol_art.h"

#include <cmath>
#include <numbers>
#include <random>

namespace assets {

namespace {

// Paints the splash picture from opaque shapes, back to front. writeSplashPicture opens one canvas
// and hands it to each painter in turn, so a later call covers what an earlier one drew and the
// order of calls is part of the picture. The painters share only that canvas and the constants;
// the figures on the reels come from drawSymbol.
constexpr Rgb gold{245, 200, 30};
constexpr Rgb darkGold{150, 110, 10};
constexpr Rgb white{255, 255, 255};

// Keep t within 0 to 1, or a channel may not fit its byte. The bytes widen to int before the
// subtraction, so a falling channel works: 16 to 4 at 0.5 gives 10.
Rgb blend(Rgb a, Rgb b, double t) {
    auto m = [t](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>(std::lround(x + (y - x) * t));
    };
    return {m(a.red, b.red), m(a.green, b.green), m(a.blue, b.blue)};
}

std::vector<PointF> sparkle(PointF at, double outer, double inner) {
    std::vector<PointF> points;
    for (int i = 0; i < 8; ++i) {
        const double radius = i % 2 == 0 ? outer : inner;
        const double angle = -std::numbers::pi / 2 + std::numbers::pi * i / 4;
        points.push_back({at.x + radius * std::cos(angle), at.y + radius * std::sin(angle)});
    }
    return points;
}

void background(EmfCanvas &canvas) {
    const Rgb top{16, 22, 70};
    const Rgb bottom{4, 4, 18};
    constexpr int bands = 24;
    for (int i = 0; i < bands; ++i) {
        const double y0 = splashHeight * i / double(bands);
        const double y1 = splashHeight * (i + 1) / double(bands);
        // A band is 17.625 pixels high; running each one a pixel into the next, which paints over
        // it, leaves no gap at fractional edges. Dividing by bands - 1 makes the last band exactly
        // the bottom colour.
        canvas.rectangle({0, y0}, {splashWidth + 1, y1 + 1}, blend(top, bottom, i / (bands - 1.0)));
    }
}

// Rays fanning upwards from behind the machine; they stop above the text.
void rays(EmfCanvas &canvas) {
    const PointF centre{splashWidth / 2.0, 160};
    const Rgb ray{30, 40, 110};
    constexpr int count = 9;
    for (int i = 0; i < count; ++i) {
        // With y pointing down, angles from pi to 2 pi lie above the centre. Each ray is 5 degrees
        // wide and they start 20 degrees apart: 182.5 to 187.5, then 202.5 to 207.5.
        const double a0 = std::numbers::pi * (1.0 + (2 * i + 0.25) / (2.0 * count));
        const double a1 = std::numbers::pi * (1.0 + (2 * i + 0.75) / (2.0 * count));
        const double r = 330;
        canvas.polygon({centre,
                        {centre.x + r * std::cos(a0), centre.y + r * std::sin(a0)},
                        {centre.x + r * std::cos(a1), centre.y + r * std::sin(a1)}},
                       ray, ray, 0);
    }
}

void stars(EmfCanvas &canvas) {
    std::mt19937 engine(4521u);
    auto unit = [&engine] { return static_cast<double>(engine()) / 4294967296.0; };
    for (int placed = 0; placed < 26;) {
        // The braces fix the order of the draws, x before y. A rejected spot has used up two
        // numbers, so changing the zone below also shifts the stars that follow.
        const PointF at{8 + unit() * (splashWidth - 16), 8 + unit() * (splashTextTop - 20)};
        const bool onMachine = at.x > 12 && at.x < splashWidth - 12 && at.y > 40 && at.y < 248;
        if (onMachine)
            continue;
        const double size = 2.5 + unit() * 3.5;
        const Rgb colour = unit() < 0.3 ? Rgb{255, 235, 140} : Rgb{220, 225, 255};
        canvas.polygon(sparkle(at, size, size * 0.25), colour, colour, 0);
        ++placed;
    }
}

void machine(EmfCanvas &canvas) {
    // A gold cabinet around five reels, the middle row on a winning line.
    canvas.rectangle({18, 70}, {435, 238}, darkGold);
    canvas.rectangle({21, 73}, {432, 235}, gold);
    canvas.rectangle({28, 80}, {425, 228}, Rgb{0, 0, 0});
    // Three rows a reel, the middle one a run of gold on the winning line.
    const int rows[3][5] = {{17, 38, 4, 26, 33}, {45, 47, 49, 48, 46}, {31, 12, 42, 20, 39}};
    constexpr double scale = 0.6;
    constexpr double cell = symbolSize * scale;
    constexpr double panelWidth = 73;
    constexpr double gap = 5;
    // Panels and gaps take 385 of the 452 pixels, so the reels run from 33.5 to 418.5, inside the
    // black window.
    const double first = (splashWidth - (5 * panelWidth + 4 * gap)) / 2.0;
    for (int reel = 0; reel < 5; ++reel) {
        const double x = first + reel * (panelWidth + gap);
        canvas.rectangle({x, 86}, {x + panelWidth, 222}, white);
        for (int row = 0; row < 3; ++row) {
            drawSymbol(canvas, rows[row][reel], {x + (panelWidth - cell) / 2, 88 + row * 44.0},
                       scale);
        }
    }

    const Rgb line{230, 30, 40};
    canvas.rectangle({24, 153}, {429, 156}, line);

    // Marquee lights along the top of the cabinet.
    for (int i = 0; i < 13; ++i) {
        const PointF at{36 + i * 31.67, 56};
        const Rgb bulb = i % 2 == 0 ? Rgb{255, 240, 120} : Rgb{255, 150, 40};
        canvas.ellipse(at, 6, 6, bulb, darkGold, 2);
    }
}

void coins(EmfCanvas &canvas, double x, int count) {
    for (int i = 0; i < count; ++i) {
        // Stacks upwards, since each coin must cover part of the one beneath. The dark ellipse
        // shows 3 pixels below the gold one as the coin's edge.
        const double y = 404 - i * 9;
        canvas.ellipse({x, y}, 17, 6, darkGold, darkGold, 0);
        canvas.ellipse({x, y - 3}, 17, 6, gold, darkGold, 2);
    }
}

} // namespace

bool writeSplashPicture(const std::string &path) {
    EmfCanvas canvas(path, splashWidth, splashHeight);
    background(canvas);
    rays(canvas);
    stars(canvas);
    machine(canvas);
    coins(canvas, 50, 5);
    coins(canvas, 90, 3);
    coins(canvas, 404, 4);
    // A thin gold rule above the title.
    canvas.rectangle({120, 352}, {332, 354}, darkGold);
    return canvas.finish();
}

} // namespace assets
