// SPDX-License-Identifier: GPL-2.0-or-later
#include "paylines.h"

#include <stdexcept>

namespace game {

// Answers which cells a payline reads, which lines a bet puts in play, and how the overlay draws
// those lines. A payline number leads through segmentsOfPayline to entries of paylineSegments,
// whose ends segmentPoint turns into window positions. The segment numbering is repeated in the
// table, in the ranges of segmentsOfPayline and in the limits of segmentShownFor, so a change to
// one has to be carried through the others.
Reading cellsOfLine(int line, Direction direction) {
    if (line < 1 || line > paylineCount)
        throw std::out_of_range("payline number out of range");
    Reading cells = paylineCells[static_cast<std::size_t>(line - 1)];
    if (direction == Direction::reverse)
        return {cells[4], cells[3], cells[2], cells[1], cells[0]};
    return cells;
}

std::vector<int> linesInPlay(std::int32_t linesplayed) {
    std::vector<int> lines;
    if (linesplayed == 1 || linesplayed == 3 || linesplayed == 5 || linesplayed == 7 ||
        linesplayed == 9) {
        for (int line = 1; line <= linesplayed; ++line)
            lines.push_back(line);
    }
    return lines;
}

namespace {
constexpr SegmentEnd at(int reel, int row, float dx = 0, float dy = 0) {
    return {reel, row, dx, dy};
}
} // namespace

const std::array<PaylineSegment, paylineSegmentCount> paylineSegments{{
    {1, 1, at(1, 2, -50), at(5, 2, 50)},
    {2, 2, at(1, 1, -50), at(5, 1, 50)},
    {3, 3, at(1, 3, -50), at(5, 3, 50)},
    {4, 4, at(1, 1, -40, -40), at(2, 2)},
    {5, 4, at(2, 2), at(3, 1)},
    {6, 4, at(3, 1), at(4, 2)},
    {7, 4, at(4, 2), at(5, 1, 40, -40)},
    {8, 5, at(1, 3, -40, 40), at(2, 2)},
    {9, 5, at(2, 2), at(3, 3)},
    {10, 5, at(3, 3), at(4, 2)},
    {11, 5, at(4, 2), at(5, 3, 40, 40)},
    {12, 6, at(1, 2, -50, -50), at(2, 3)},
    {13, 6, at(2, 3), at(3, 2)},
    {14, 6, at(3, 2), at(4, 3)},
    {15, 6, at(4, 3), at(5, 2, 50, -50)},
    {16, 7, at(1, 2, -50, 50), at(2, 1)},
    {17, 7, at(2, 1), at(3, 2)},
    {18, 7, at(3, 2), at(4, 1)},
    {19, 7, at(4, 1), at(5, 2, 50, 50)},
    {20, 8, at(1, 1, -50, -20), at(2, 1, 0, -20)},
    {21, 8, at(2, 1, 0, -20), at(4, 3, 0, 20)},
    {22, 8, at(4, 3, 0, 20), at(5, 3, 50, 20)},
    {23, 9, at(1, 3, -50, 20), at(2, 3, 0, 20)},
    {24, 9, at(2, 3, 0, 20), at(4, 1, 0, -20)},
    {25, 9, at(4, 1, 0, -20), at(5, 1, 50, -20)},
}};

SegmentRange segmentsOfPayline(int payline) {
    static constexpr std::array<SegmentRange, paylineCount> ranges{{
        {1, 1},
        {2, 2},
        {3, 3},
        {4, 7},
        {8, 11},
        {12, 15},
        {16, 19},
        {20, 22},
        {23, 25},
    }};
    if (payline < 1 || payline > paylineCount)
        throw std::out_of_range("payline number out of range");
    return ranges[static_cast<std::size_t>(payline - 1)];
}

bool segmentShownFor(int segment, std::int32_t n) {
    if (segment == 1)
        return n >= 1;
    if (segment >= 2 && segment <= 3)
        return n >= 3;
    if (segment >= 4 && segment <= 11)
        return n >= 5;
    if (segment >= 12 && segment <= 19)
        return n >= 7;
    if (segment >= 20 && segment <= 25)
        return n >= 9;
    return false;
}

// Reels 1 to 5 sit at two to six eighths of the width: 200 to 600 in a window 800 wide.
float reelCentreX(int reel, float clientWidth) {
    return static_cast<float>(reel + 1) * clientWidth / 8.0f;
}

float reelLeftX(int reel, float clientWidth, float cellWidth) {
    return reelCentreX(reel, clientWidth) - cellWidth / 2.0f;
}

// A reel above 5 or a row above 3 throws std::out_of_range through at().
PointF segmentPoint(const SegmentEnd &end, const std::array<float, 6> &reelX,
                    const std::array<float, 4> &rowY) {
    return {reelX.at(static_cast<std::size_t>(end.reel)) + end.dx,
            rowY.at(static_cast<std::size_t>(end.row)) + end.dy};
}

} // namespace game
