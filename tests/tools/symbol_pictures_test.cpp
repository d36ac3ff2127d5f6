// SPDX-License-Identifier: GPL-2.0-or-later
#include "game_files.h"

#include "game/symbols.h"
#include "platform/picture.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

namespace {

// An odd side has a true middle pixel: 73 / 2 gives 36, with 36 pixels on either side of it.
constexpr int symbolSide = 73;

bool isWhite(QRgb c) {
    return qRed(c) >= 250 && qGreen(c) >= 250 && qBlue(c) >= 250;
}

// The lowest channel decides, so a bright but strong colour counts as ink: pure yellow has blue 0.
// Tones whose lowest channel lies from 235 to 249 are neither ink nor white.
bool isInk(QRgb c) {
    return std::min({qRed(c), qGreen(c), qBlue(c)}) < 235;
}

int channelDistance(QRgb c, const game::SymbolColour &expected) {
    return std::max({std::abs(qRed(c) - expected.red), std::abs(qGreen(c) - expected.green),
                     std::abs(qBlue(c) - expected.blue)});
}

using Pixel = std::pair<int, int>;

// The figure as a player sees it: the inked area around the centre with
// any holes filled, leaving out rings that a white gap sets apart.
std::vector<Pixel> figureArea(const QImage &image) {
    const int w = image.width(), h = image.height();
    std::vector<char> inFigure(w * h, 0), outside(w * h, 0);
    // The fill starts at the centre without testing it for ink, so the figure has to cover the
    // middle of the image.
    std::vector<Pixel> stack{{w / 2, h / 2}};
    inFigure[(h / 2) * w + w / 2] = 1;
    const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    // Pixels are marked when they are pushed, so each enters the stack only once. Steps go
    // sideways and up or down, never diagonally, so ink that touches only at a corner is not
    // joined.
    while (!stack.empty()) {
        auto [x, y] = stack.back();
        stack.pop_back();
        for (auto &s : steps) {
            const int nx = x + s[0], ny = y + s[1];
            if (nx < 0 || ny < 0 || nx >= w || ny >= h || inFigure[ny * w + nx] ||
                !isInk(image.pixel(nx, ny)))
                continue;
            inFigure[ny * w + nx] = 1;
            stack.push_back({nx, ny});
        }
    }
    // A second fill runs from the top left corner through everything that is not figure, detached
    // rings included. What it cannot reach is the figure and the holes it encloses. The corner
    // itself must therefore lie outside the figure.
    stack = {{0, 0}};
    outside[0] = 1;
    while (!stack.empty()) {
        auto [x, y] = stack.back();
        stack.pop_back();
        for (auto &s : steps) {
            const int nx = x + s[0], ny = y + s[1];
            if (nx < 0 || ny < 0 || nx >= w || ny >= h || outside[ny * w + nx] ||
                inFigure[ny * w + nx])
                continue;
            outside[ny * w + nx] = 1;
            stack.push_back({nx, ny});
        }
    }
    std::vector<Pixel> area;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (!outside[y * w + x])
                area.push_back({x, y});
    return area;
}

// Builds the hull as two chains over the points sorted by x, then y. It needs at least one point,
// since corners.size() - 1 would wrap round on an empty list; recogniseFigure returns before
// calling it in that case.
double convexHullArea(std::vector<Pixel> corners) {
    std::sort(corners.begin(), corners.end());
    corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
    auto cross = [](Pixel o, Pixel a, Pixel b) {
        return double(a.first - o.first) * (b.second - o.second) -
               double(a.second - o.second) * (b.first - o.first);
    };
    std::vector<Pixel> hull(2 * corners.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // A cross product of zero or less means that the last point lies on or inside the line to
        // the new one, so it is dropped. Points along a straight edge vanish this way too.
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], corners[i]) <= 0)
            --k;
        hull[k++] = corners[i];
    }
    // The way back starts at the last point but one, as the last is already in the hull. The limit
    // t keeps this loop from removing points of the first chain.
    for (std::size_t i = corners.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(hull[k - 2], hull[k - 1], corners[i - 1]) <= 0)
            --k;
        hull[k++] = corners[i - 1];
    }
    // The second chain ends on the point the first began with, so that repeated point is cut off.
    hull.resize(k - 1);
    double area = 0;
    // Shoelace formula: the sum is twice the area. For the one-pixel square (0,0), (1,0), (1,1),
    // (0,1) the terms are 0, 1, 1 and 0, which gives an area of 1.
    for (std::size_t i = 0; i < hull.size(); ++i) {
        const Pixel a = hull[i], b = hull[(i + 1) % hull.size()];
        area += double(a.first) * b.second - double(b.first) * a.second;
    }
    return std::abs(area) / 2;
}

// Tells the five figures apart by their outline alone: a star is the only
// concave one, a square fills its bounding box, a circle about π/4 of it, a
// triangle and a diamond half of it, the triangle with its weight low.
int recogniseFigure(const QImage &image) {
    const std::vector<Pixel> area = figureArea(image);
    if (area.empty())
        return -1;
    int left = image.width(), right = 0, top = image.height(), bottom = 0;
    std::vector<Pixel> corners;
    for (auto [x, y] : area) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
        // All four corners of a pixel go in, so that the hull is measured in whole pixels like the
        // area. A block of 10 × 10 pixels has a hull of 100 and solidity 1; from single points per
        // pixel the hull would be only 9 × 9 = 81.
        for (int dx = 0; dx < 2; ++dx)
            for (int dy = 0; dy < 2; ++dy)
                corners.push_back({x + dx, y + dy});
    }
    const double pixels = double(area.size());
    const double solidity = pixels / convexHullArea(corners);
    const double fill = pixels / ((right - left + 1.0) * (bottom - top + 1.0));
    // With an odd number of rows the middle one counts for neither half: rows 10 to 62 have their
    // middle at 36, leaving 26 rows on each side.
    const double middle = (top + bottom) / 2.0;
    double upper = 0, lower = 0;
    for (auto [x, y] : area) {
        if (y < middle)
            upper += 1;
        else if (y > middle)
            lower += 1;
    }
    // The star has to be settled first, because the tests below look only at box fill and balance
    // and would give it one of the other numbers. The numbers returned are compared directly with
    // game::figureOf.
    if (solidity < 0.8)
        return 4; // star
    if (fill >= 0.9)
        return 1; // square
    if (fill >= 0.68)
        return 0;                       // circle
    // An upright triangle has a quarter of its area in the upper half of its height, a ratio of
    // about 1/3. A diamond has equal halves, a ratio of about 1, so 0.6 lies between them.
    return upper / lower < 0.6 ? 2 : 3; // triangle : diamond
}

platform::PictureLoad loadSymbol(int symbol) {
    return platform::loadPicture(gameFilePath(QString::number(symbol) + ".emf"));
}

} // namespace

TEST(SymbolPictures, EachLoadsAtSeventyThreePixelsInItsColourOnWhite) {
    for (int symbol = 0; symbol < game::maxSymbols; ++symbol) {
        SCOPED_TRACE("symbol " + std::to_string(symbol));
        const platform::PictureLoad load = loadSymbol(symbol);
        ASSERT_TRUE(load.image.has_value()) << load.error.toStdString();
        const QImage &image = *load.image;
        ASSERT_EQ(image.size(), QSize(symbolSide, symbolSide));

        const game::SymbolColour &colour = game::symbolColours[game::colourOf(symbol)];
        const QRgb centre = image.pixel(symbolSide / 2, symbolSide / 2);
        EXPECT_LE(channelDistance(centre, colour), 6)
            << "centre is " << qRed(centre) << "," << qGreen(centre) << "," << qBlue(centre)
            << ", expected " << colour.name;
        // These points lie one pixel in from each edge, as the last row and column are 72.
        for (QPoint corner : {QPoint(1, 1), QPoint(71, 1), QPoint(1, 71), QPoint(71, 71)})
            EXPECT_TRUE(isWhite(image.pixel(corner))) << corner.x() << "," << corner.y();
    }
}

TEST(SymbolPictures, EachShowsItsFigureFullSizeAndAsAThumbnail) {
    for (int symbol = 0; symbol < game::maxSymbols; ++symbol) {
        SCOPED_TRACE("symbol " + std::to_string(symbol));
        const platform::PictureLoad load = loadSymbol(symbol);
        ASSERT_TRUE(load.image.has_value()) << load.error.toStdString();
        const int figure = game::figureOf(symbol);
        EXPECT_EQ(recogniseFigure(*load.image), figure) << game::symbolFigures[figure];
        const QImage thumbnail =
            load.image->scaled(38, 38, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Scaling by 38 / 73, about 0.52, also halves the white gap around a figure. If the gap
        // blurred into ink, the fill in figureArea would run into the ring and the outline would
        // no longer be recognised.
        EXPECT_EQ(recogniseFigure(thumbnail), figure)
            << game::symbolFigures[figure] << " at 38 × 38";
    }
}

TEST(SymbolPictures, MoreValuableColoursCarryMoreOrnament) {
    // Ornament: whatever is neither the white ground nor the plain colour.
    auto ornament = [](int symbol) {
        const QImage image = *loadSymbol(symbol).image;
        const game::SymbolColour &colour = game::symbolColours[game::colourOf(symbol)];
        int count = 0;
        // Blended pixels along an outline can count as ornament as well, so the totals are only
        // compared with each other and never held to a fixed number.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (!isWhite(image.pixel(x, y)) && channelDistance(image.pixel(x, y), colour) > 24)
                    ++count;
        return count;
    };
    for (int figure = 0; figure < game::figureCount; ++figure) {
        SCOPED_TRACE(std::string(game::symbolFigures[figure]));
        ASSERT_TRUE(loadSymbol(figure).image && loadSymbol(45 + figure).image);
        // Each colour takes five consecutive symbols, one per figure, so symbol 15 + figure is the
        // same figure in colour 3. The comparison thus changes the colour and keeps the figure.
        const int plain = ornament(figure);             // colour 0
        const int ringed = ornament(15 + figure);       // colour 3
        const int doubleRinged = ornament(30 + figure); // colour 6
        const int gold = ornament(45 + figure);         // colour 9
        EXPECT_LT(plain, ringed);
        EXPECT_LT(ringed, doubleRinged);
        EXPECT_LT(doubleRinged, gold);
    }
}
