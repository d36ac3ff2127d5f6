// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace game {

inline constexpr int paylineCount = 9;

enum class Direction { forward, reverse };

// The five cell numbers (1 to 15) of one reading, in reading order.
using Reading = std::array<std::int16_t, 5>;

// Cell k lies on reel ((k - 1) % 5) + 1 and in row (k - 1) / 5 (0 top, 2 bottom).
constexpr int reelOfCell(int cell) {
    return (cell - 1) % 5 + 1;
}
constexpr int rowOfCell(int cell) {
    return (cell - 1) / 5;
}

// The cells of each payline, reel 1 first; index 0 is line 1.
inline constexpr std::array<Reading, paylineCount> paylineCells{{
    {6, 7, 8, 9, 10},
    {1, 2, 3, 4, 5},
    {11, 12, 13, 14, 15},
    {1, 7, 3, 9, 5},
    {11, 7, 13, 9, 15},
    {6, 12, 8, 14, 10},
    {6, 2, 8, 4, 10},
    {1, 2, 8, 14, 15},
    {11, 12, 8, 4, 5},
}};

// The cells of line 1 to 9 in the given direction. Throws std::out_of_range
// for any other line number.
Reading cellsOfLine(int line, Direction direction);

// Lines 1 to n for n in {1, 3, 5, 7, 9}; empty for any other value.
std::vector<int> linesInPlay(std::int32_t linesplayed);

// ---- The payline overlay as data ----

// One end of a segment: the centre of a cell (reel 1 to 5, row 1 top to 3
// bottom) moved by a fixed offset in window pixels.
struct SegmentEnd {
    int reel;
    int row;
    float dx;
    float dy;
};

struct PaylineSegment {
    int segment; // 1 to 25, the index of the line shape
    int payline; // 1 to 9
    SegmentEnd start;
    SegmentEnd end;
};

inline constexpr int paylineSegmentCount = 25;
inline constexpr int paylineSegmentWidth = 6;

// Segments 1 to 25 in order (index 0 is segment 1).
extern const std::array<PaylineSegment, paylineSegmentCount> paylineSegments;

// The palette index of each payline's colour (index 0 is line 1); see palette.h.
inline constexpr std::array<int, paylineCount> paylinePaletteIndex{1, 2, 3, 4, 5, 6, 7, 8, 9};

// The first and last segment of a payline (1 to 9); throws std::out_of_range otherwise.
struct SegmentRange {
    int first;
    int last;
};
SegmentRange segmentsOfPayline(int payline);

// Whether the overlay for a lines-played value n shows a segment: the
// groups appear at n >= 1, 3, 5, 7 and 9 (signed comparisons), so n = 2
// shows line 1 and n above 9 shows all nine lines.
bool segmentShownFor(int segment, std::int32_t n);

// Reference points of the overlay, in single precision as the window
// computes them: reelCentre(c, W) = (c + 1) * W / 8.
float reelCentreX(int reel, float clientWidth);
// The left edge of the reel's cells: reelCentre(c, W) - cellWidth / 2.
float reelLeftX(int reel, float clientWidth, float cellWidth);

struct PointF {
    float x;
    float y;
};
// The window position of a segment end, given X(1..5) and Y(1..3) (index 0
// of each array unused).
PointF segmentPoint(const SegmentEnd &end, const std::array<float, 6> &reelX,
                    const std::array<float, 4> &rowY);

} // namespace game
