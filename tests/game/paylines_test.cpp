// SPDX-License-Identifier: GPL-2.0-or-later
#include "game/paylines.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

using game::Direction;

// Cells are numbered row by row, 1 to 5 on top, 6 to 10 in the middle and 11 to 15 at the bottom.
// A reverse reading holds the same cells from last to first, which matters because runs are paid
// from the first cell read.
TEST(Paylines, ReadingsInBothDirections) {
    struct Case {
        int line;
        Direction direction;
        game::Reading cells;
    } const cases[] = {
        {1, Direction::forward, {6, 7, 8, 9, 10}},     {1, Direction::reverse, {10, 9, 8, 7, 6}},
        {4, Direction::reverse, {5, 9, 3, 7, 1}},      {8, Direction::forward, {1, 2, 8, 14, 15}},
        {8, Direction::reverse, {15, 14, 8, 2, 1}},    {9, Direction::reverse, {5, 4, 8, 12, 11}},
        {3, Direction::forward, {11, 12, 13, 14, 15}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(game::cellsOfLine(c.line, c.direction), c.cells) << c.line;
    EXPECT_THROW(game::cellsOfLine(0, Direction::forward), std::out_of_range);
    EXPECT_THROW(game::cellsOfLine(10, Direction::reverse), std::out_of_range);
}

TEST(Paylines, EveryLineTakesOneCellOfEachReel) {
    for (int line = 1; line <= 9; ++line) {
        const auto cells = game::cellsOfLine(line, Direction::forward);
        // A cell's reel follows from its place in the row: cell 8 is third in the middle row, so
        // reel 3. Reels count from 1, the index from 0.
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(game::reelOfCell(cells[static_cast<std::size_t>(i)]), i + 1) << line;
    }
}

TEST(Paylines, LinesThroughACell) {
    const auto linesThrough = [](int cell) {
        std::set<int> lines;
        for (int line = 1; line <= 9; ++line) {
            for (const auto c : game::cellsOfLine(line, Direction::forward)) {
                if (c == cell)
                    lines.insert(line);
            }
        }
        return lines;
    };
    // Cells 3, 8 and 13 make up reel 3, which each line crosses once, so these three sets together
    // must hold each of the nine lines exactly once.
    EXPECT_EQ(linesThrough(8), (std::set<int>{1, 6, 7, 8, 9}));
    EXPECT_EQ(linesThrough(3), (std::set<int>{2, 4}));
    EXPECT_EQ(linesThrough(13), (std::set<int>{3, 5}));
}

// Only 1, 3, 5, 7 and 9 are valid. Any other number puts no line in play and is not moved to a
// neighbour: 4 does not fall back to 3, nor 10 to 9.
TEST(Paylines, LinesInPlay) {
    struct Case {
        std::int32_t linesplayed;
        std::vector<int> lines;
    } const cases[] = {
        {1, {1}},
        {3, {1, 2, 3}},
        {5, {1, 2, 3, 4, 5}},
        {7, {1, 2, 3, 4, 5, 6, 7}},
        {9, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {0, {}},
        {2, {}},
        {4, {}},
        {6, {}},
        {8, {}},
        {10, {}},
        {11, {}},
        {-1, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(game::linesInPlay(c.linesplayed), c.lines) << c.linesplayed;
}

// Unlike linesInPlay, the overlay accepts in-between numbers: 4 shows the same three segments as
// 3, and 12 shows all 25.
TEST(PaylineOverlay, SegmentGroupsAppearAtTheirThresholds) {
    struct Case {
        std::int32_t n;
        int visible;
    } const cases[] = {{-1, 0}, {0, 0},  {1, 1},  {2, 1},  {3, 3},  {4, 3},
                       {5, 11}, {6, 11}, {7, 19}, {8, 19}, {9, 25}, {12, 25}};
    for (const auto &c : cases) {
        int visible = 0;
        int highest = 0;
        // Runs well past the last segment, 25, so that numbers with no segment must be reported as
        // hidden too.
        for (int segment = 1; segment <= 100; ++segment) {
            if (game::segmentShownFor(segment, c.n)) {
                ++visible;
                highest = segment;
            }
        }
        EXPECT_EQ(visible, c.visible) << c.n;
        EXPECT_EQ(highest, c.visible) << c.n; // always a leading block of segments
    }
}

TEST(PaylineOverlay, SegmentsOfALineJoinUpAndCoverItsCells) {
    for (int payline = 1; payline <= 9; ++payline) {
        const auto range = game::segmentsOfPayline(payline);
        for (int segment = range.first; segment <= range.last; ++segment) {
            // Segments are numbered from 1 but stored from index 0, so segment s sits at s - 1 and
            // its predecessor at s - 2.
            const auto &s = game::paylineSegments[static_cast<std::size_t>(segment - 1)];
            EXPECT_EQ(s.segment, segment);
            EXPECT_EQ(s.payline, payline);
            if (segment > range.first) {
                const auto &before = game::paylineSegments[static_cast<std::size_t>(segment - 2)];
                // Reel, row and both offsets must agree, not just the cell; a differing offset
                // would leave a visible gap in the drawn line.
                EXPECT_EQ(before.end.reel, s.start.reel);
                EXPECT_EQ(before.end.row, s.start.row);
                EXPECT_EQ(before.end.dx, s.start.dx);
                EXPECT_EQ(before.end.dy, s.start.dy);
            }
        }
        EXPECT_EQ(game::paylineSegments[static_cast<std::size_t>(range.first - 1)].start.reel, 1);
        EXPECT_EQ(game::paylineSegments[static_cast<std::size_t>(range.last - 1)].end.reel, 5);
        EXPECT_EQ(game::paylinePaletteIndex[static_cast<std::size_t>(payline - 1)], payline);
    }
    EXPECT_THROW(game::segmentsOfPayline(10), std::out_of_range);
}

TEST(PaylineOverlay, PositionsInAnEightHundredPixelWindow) {
    // Indexed by reel number, so element 0 is unused; y below is likewise indexed by row.
    std::array<float, 6> x{};
    for (int reel = 1; reel <= 5; ++reel)
        x[static_cast<std::size_t>(reel)] = game::reelCentreX(reel, 800.0f);
    EXPECT_EQ(x[1], 200.0f);
    EXPECT_EQ(x[5], 600.0f);
    // Cells 73 high whose rows start at 5, 78 and 151.
    const std::array<float, 4> y{0.0f, 5.0f + 73.0f / 2, 78.0f + 73.0f / 2, 151.0f + 73.0f / 2};
    EXPECT_EQ(y[1], 41.5f);

    const auto point = [&](int segment, bool start) {
        const auto &s = game::paylineSegments[static_cast<std::size_t>(segment - 1)];
        return game::segmentPoint(start ? s.start : s.end, x, y);
    };
    // Exact float comparison works because these coordinates are whole or half pixels, which
    // binary floats hold exactly. Segment 1 overshoots the outer reel centres by 50 on each side:
    // 200 - 50 and 600 + 50.
    EXPECT_EQ(point(1, true).x, 150.0f);
    EXPECT_EQ(point(1, false).x, 650.0f);
    EXPECT_EQ(point(1, true).y, 114.5f);
    EXPECT_EQ(point(4, true).x, 160.0f);
    // That is 40 above the top row's centre, 41.5 - 40; segment 8 mirrors it 40 below the bottom
    // row's, 187.5 + 40.
    EXPECT_EQ(point(4, true).y, 1.5f);
    EXPECT_EQ(point(8, true).y, 227.5f);
    EXPECT_EQ(point(12, true).y, 64.5f);
    EXPECT_EQ(point(25, false).x, 650.0f);
    EXPECT_EQ(point(25, false).y, 21.5f);
    // Segment 21 runs from (X(2), Y(1) - 20) to (X(4), Y(3) + 20): through
    // the middle cell of reel 3 when the rows are evenly spaced.
    const auto a = point(21, true);
    const auto b = point(21, false);
    EXPECT_EQ((a.x + b.x) / 2, x[3]);
    // The opposite offsets cancel: (21.5 + 207.5) / 2 = 114.5, the centre of the middle row.
    EXPECT_EQ((a.y + b.y) / 2, y[2]);
}
