// SPDX-License-Identifier: GPL-2.0-or-later
// The ten symbol colours must stay apart from their neighbours in value for
// players with the common colour-vision deficiencies. Each colour is passed
// through the Machado, Oliveira and Fernandes (2009) simulation matrices at
// full severity (applied to linear RGB), converted to CIELAB (D65) and
// compared with CIEDE2000.
#include "game/symbols.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

namespace {

using Vec3 = std::array<double, 3>;
using Matrix = std::array<Vec3, 3>;

// The rows of the matrix give the output red, green and blue, and its columns weigh the linear
// input channels.
struct Vision {
    const char *name;
    Matrix matrix;
};

// The identity matrix puts ordinary sight through the same checks. Each row sums to 1 within
// rounding, so greys and white keep their colour under every matrix.
const Vision visions[] = {
    {"normal", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanopia",
     {{{0.152286, 1.052583, -0.204868},
       {0.114503, 0.786281, 0.099216},
       {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia",
     {{{0.367322, 0.860646, -0.227968},
       {0.280085, 0.672501, 0.047413},
       {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia",
     {{{1.255528, -0.076749, -0.178779},
       {-0.078411, 0.930809, 0.147602},
       {0.004733, 0.691367, 0.303900}}}},
};

// Takes a channel of 0 to 255 to linear light of 0 to 1, because the matrices here and in toLab
// work on light and not on stored values.
double linear(double channel) {
    const double s = channel / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
}

// The clamp is needed because some weights are negative or above 1: full blue under protanopia
// gives a red of -0.204868, which becomes 0.
Vec3 simulate(const game::SymbolColour &c, const Matrix &m) {
    const Vec3 rgb{linear(c.red), linear(c.green), linear(c.blue)};
    Vec3 out{};
    for (int i = 0; i < 3; ++i)
        out[i] = std::clamp(m[i][0] * rgb[0] + m[i][1] * rgb[1] + m[i][2] * rgb[2], 0.0, 1.0);
    return out;
}

// Expects linear RGB. The divisors are the row sums, so white gives fx = fy = fz = 1 and thus L =
// 100, a = b = 0.
Vec3 toLab(const Vec3 &rgb) {
    const double x = 0.4124564 * rgb[0] + 0.3575761 * rgb[1] + 0.1804375 * rgb[2];
    const double y = 0.2126729 * rgb[0] + 0.7151522 * rgb[1] + 0.0721750 * rgb[2];
    const double z = 0.0193339 * rgb[0] + 0.1191920 * rgb[1] + 0.9503041 * rgb[2];
    auto f = [](double t) {
        // Both branches give 6/29 at the threshold, so the curve has no jump; black takes the
        // straight one and ends at L = 0.
        return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16) / 116;
    };
    const double fx = f(x / 0.95047), fy = f(y / 1.0), fz = f(z / 1.08883);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double degrees(double radians) {
    return radians * 180 / std::numbers::pi;
}
double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

// CIEDE2000 (Sharma, Wu and Dalal 2005).
double deltaE2000(const Vec3 &lab1, const Vec3 &lab2) {
    const double c1 = std::hypot(lab1[1], lab1[2]), c2 = std::hypot(lab2[1], lab2[2]);
    const double cMean = (c1 + c2) / 2;
    // Near grey g approaches 0.5 and stretches a by half; at high chroma it falls towards 0.
    const double g =
        0.5 * (1 - std::sqrt(std::pow(cMean, 7) / (std::pow(cMean, 7) + std::pow(25.0, 7))));
    const double a1 = (1 + g) * lab1[1], a2 = (1 + g) * lab2[1];
    const double c1p = std::hypot(a1, lab1[2]), c2p = std::hypot(a2, lab2[2]);
    // Gives an angle from 0 up to 360; a grey has no hue and gets 0.
    auto hue = [](double b, double a) {
        if (a == 0 && b == 0)
            return 0.0;
        const double h = degrees(std::atan2(b, a));
        return h < 0 ? h + 360 : h;
    };
    const double h1 = hue(lab1[2], a1), h2 = hue(lab2[2], a2);
    const double dL = lab2[0] - lab1[0], dC = c2p - c1p;
    // The hue difference goes the shorter way round: from 350 to 10 is -340, corrected to 20. It
    // stays 0 if either colour is grey.
    double dh = 0;
    if (c1p * c2p != 0) {
        dh = h2 - h1;
        if (dh > 180)
            dh -= 360;
        else if (dh < -180)
            dh += 360;
    }
    const double dH = 2 * std::sqrt(c1p * c2p) * std::sin(radians(dh / 2));
    const double lMean = (lab1[0] + lab2[0]) / 2, cpMean = (c1p + c2p) / 2;
    // With a grey the sum is simply the other colour's hue. Otherwise the mean lies on the shorter
    // arc: 10 and 300 give (310 + 360) / 2 = 335, not 155.
    double hMean = h1 + h2;
    if (c1p * c2p != 0) {
        if (std::abs(h1 - h2) <= 180)
            hMean = (h1 + h2) / 2;
        else
            hMean = h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
    }
    const double t = 1 - 0.17 * std::cos(radians(hMean - 30)) +
                     0.24 * std::cos(radians(2 * hMean)) + 0.32 * std::cos(radians(3 * hMean + 6)) -
                     0.20 * std::cos(radians(4 * hMean - 63));
    // Peaks at 30 for a mean hue of 275, in the blues, and fades quickly on both sides, so rt
    // matters only there.
    const double dTheta = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
    const double rc =
        2 * std::sqrt(std::pow(cpMean, 7) / (std::pow(cpMean, 7) + std::pow(25.0, 7)));
    const double sl = 1 + 0.015 * std::pow(lMean - 50, 2) / std::sqrt(20 + std::pow(lMean - 50, 2));
    const double sc = 1 + 0.045 * cpMean;
    const double sh = 1 + 0.015 * cpMean * t;
    const double rt = -std::sin(radians(2 * dTheta)) * rc;
    return std::sqrt(std::pow(dL / sl, 2) + std::pow(dC / sc, 2) + std::pow(dH / sh, 2) +
                     rt * (dC / sc) * (dH / sh));
}

} // namespace

// The pairs reach different branches: a blue pair where rt counts, a grey against a colour, and
// hues on both sides of 0 that need the wrap.
TEST(ColourVision, DeltaE2000MatchesPublishedPairs) {
    // Test pairs 1, 7 and 17 of Sharma, Wu and Dalal's CIEDE2000 data.
    EXPECT_NEAR(deltaE2000({50, 2.6772, -79.7751}, {50, 0, -82.7485}), 2.0425, 1e-4);
    EXPECT_NEAR(deltaE2000({50, 0, 0}, {50, -1, 2}), 2.3669, 1e-4);
    EXPECT_NEAR(deltaE2000({50, 2.5, 0}, {73, 25, -18}), 27.1492, 1e-4);
}

TEST(ColourVision, NeighbouringColoursStayApartForCommonDeficiencies) {
    // About 10 is a clear difference at a glance; 15 leaves room for screens.
    constexpr double neighbourMinimum = 15;
    // Every colour stands out from the white of the reels.
    constexpr double whiteMinimum = 20;
    const game::SymbolColour white{"white", 255, 255, 255};
    for (const Vision &vision : visions) {
        SCOPED_TRACE(vision.name);
        double lowest = 1e9, lowestWhite = 1e9;
        for (int c = 0; c < game::colourCount; ++c) {
            const Vec3 lab = toLab(simulate(game::symbolColours[c], vision.matrix));
            lowestWhite =
                std::min(lowestWhite, deltaE2000(lab, toLab(simulate(white, vision.matrix))));
            // Only colours with adjacent indexes are compared; the last is not paired with the
            // first.
            if (c + 1 < game::colourCount) {
                const Vec3 next = toLab(simulate(game::symbolColours[c + 1], vision.matrix));
                const double d = deltaE2000(lab, next);
                lowest = std::min(lowest, d);
                EXPECT_GE(d, neighbourMinimum) << game::symbolColours[c].name << " next to "
                                               << game::symbolColours[c + 1].name;
            }
        }
        EXPECT_GE(lowestWhite, whiteMinimum);
        // The lowest distance is recorded and printed on passing runs too, which shows how much
        // room is left above the minimum.
        RecordProperty(std::string(vision.name) + "_lowest_neighbour_delta_e",
                       std::to_string(lowest));
        std::printf("%-12s lowest neighbour dE2000 %.1f, lowest against white %.1f\n", vision.name,
                    lowest, lowestWhite);
    }
}
