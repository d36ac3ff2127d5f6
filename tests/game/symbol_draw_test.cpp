// SPDX-License-Identifier: GPL-2.0-or-later
#include "game/symbol_description.h"
#include "game/symbol_draw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

// A canvas as a list of rows; a row names the symbol and row it came from,
// or is white.
struct Row {
    int symbol = -1; // -1: white
    int row = 0;
    friend bool operator==(const Row &, const Row &) = default;
};
using Canvas = std::vector<Row>;

// Carries out a frame-building plan on labelled rows.
std::vector<Canvas> buildFrames(int symbolCount, int height) {
    // Twelve work canvases live through the whole plan and start white. A step overwrites just the
    // rows of its strip, so what earlier steps drew stays until it is covered.
    std::vector<Canvas> work(12, Canvas(static_cast<std::size_t>(height)));
    std::vector<Canvas> frames(static_cast<std::size_t>(12 * symbolCount));
    for (const auto &step : game::frameBuildPlan(symbolCount, height)) {
        auto &canvas = work.at(static_cast<std::size_t>(step.canvas));
        if (step.kind == game::FrameBuildStep::Kind::copyStrip) {
            for (int r = 0; r < step.height; ++r) {
                // The strip must end inside the source picture. On the destination side at()
                // throws if a row falls off the canvas.
                EXPECT_LT(step.sourceRow + r, height);
                canvas.at(static_cast<std::size_t>(step.destinationRow + r)) =
                    Row{step.sourceSymbol, step.sourceRow + r};
            }
        } else {
            // The frame is a copy taken at this moment, so later steps can go on drawing on the
            // same canvas without changing it.
            frames.at(static_cast<std::size_t>(step.frame)) = canvas;
        }
    }
    return frames;
}

} // namespace

TEST(SlideOffsets, TwelfthsOfTheCellWithTiesToEven) {
    // Offset j is 73 * j / 12 rounded: j = 7 gives 42.58, so 43. The one tie is j = 6, where 36.5
    // goes down to the even 36.
    const int expected73[] = {0, 6, 12, 18, 24, 30, 36, 43, 49, 55, 61, 67, 73};
    for (int j = 0; j <= 12; ++j)
        EXPECT_EQ(game::slideOffset(j), expected73[j]) << j;
    // Height 6: j / 2, ties to even.
    const int expected6[] = {0, 0, 1, 2, 2, 2, 3, 4, 4, 4, 5, 6, 6};
    for (int j = 0; j <= 12; ++j)
        EXPECT_EQ(game::slideOffset(j, 6), expected6[j]) << j;
}

TEST(FrameBuilding, EachFrameSlidesTheNextSymbolInFromAbove) {
    const int height = game::cellHeight;
    // One symbol is the smallest strip: its next symbol is itself, so it slides in above its own
    // picture.
    for (const int symbolCount : {1, 3}) {
        const auto frames = buildFrames(symbolCount, height);
        for (int s = 0; s < symbolCount; ++s) {
            const int next = (s + 1) % symbolCount;
            for (int j = 0; j < 12; ++j) {
                const Canvas &frame = frames[static_cast<std::size_t>(12 * s + j)];
                // The two offsets are rounded separately. For height 73, j = 1 gives 6 + 67 = 73
                // rows, but j = 6 gives 36 + 36 = 72, one row short.
                const int in = game::slideOffset(j, height);
                const int staying = game::slideOffset(12 - j, height);
                for (int r = 0; r < height; ++r) {
                    // Stays white unless a branch below fills it. The incoming symbol shows its
                    // bottom rows first: at j = 1 rows 0 to 5 hold its rows 67 to 72, and the old
                    // symbol's rows 0 to 66 follow from row 6.
                    Row expected;
                    if (j == 0)
                        expected = {s, r};
                    else if (r < in)
                        expected = {next, staying + r};
                    else if (r < in + staying)
                        expected = {s, r - in};
                    EXPECT_EQ(frame[static_cast<std::size_t>(r)], expected)
                        << "symbols " << symbolCount << " frame " << 12 * s + j << " row " << r;
                }
            }
        }
    }
}

TEST(FrameBuilding, OnlyTheHalfwayFrameHasAnUncoveredRow) {
    const auto frames = buildFrames(2, game::cellHeight);
    for (std::size_t f = 0; f < frames.size(); ++f) {
        // Row 72 is the last of 73 rows, the one left over when both halves round down to 36.
        const bool white = frames[f][72].symbol < 0;
        EXPECT_EQ(white, f % 12 == 6) << f;
    }
}

TEST(Draw, RestFramesFromUniformValues) {
    struct Case {
        float u;
        std::int32_t symbols;
        std::int32_t frame;
    } const cases[] = {
        {0.5f, 12, 72},
        {0.55f, 12, 72}, // floor(79.2) = 79, snapped down
        {0.0f, 12, 0},
        {0.999f, 12, 132},
        {0.3f, 1, 0},
        {0.9999f, 1, 0},
        {0.02f, 50, 12},
        {std::nextafter(1.0f, 0.0f), 50, 588},
        // Outside [0, 1): never a frame outside the strip.
        {1.0f, 12, 0},
        {-0.25f, 12, 0},
        {std::numeric_limits<float>::quiet_NaN(), 12, 0},
    };
    // The frame is u times 12 * symbols, rounded down to a multiple of 12: 0.999 of 144 frames is
    // 143.856, so frame 132, where symbol 11 rests.
    for (const auto &c : cases)
        EXPECT_EQ(game::drawRestFrame(c.u, c.symbols), c.frame) << c.u << " of " << c.symbols;
}

TEST(Draw, AlwaysARestFrameInsideTheStrip) {
    const float largest = std::nextafter(1.0f, 0.0f);
    for (std::int32_t symbols = 1; symbols <= 50; ++symbols) {
        for (const float u : {0.0f, 0.1f, 0.5f, 0.77f, largest}) {
            const auto f = game::drawRestFrame(u, symbols);
            EXPECT_EQ(f % 12, 0);
            EXPECT_GE(f, 0);
            EXPECT_LE(f, 12 * symbols - 1);
        }
        // The largest value below one must still reach the last symbol and not round up past the
        // end of the strip.
        EXPECT_EQ(game::drawRestFrame(largest, symbols), 12 * (symbols - 1)) << symbols;
    }
}

TEST(Draw, LoadrandFillsCellsInOrderAndTouchesNothingElse) {
    std::vector<float> values;
    // Each value lies in the middle of its symbol's share, so rounding can't tip it into a
    // neighbour. Cell 4 has 3.5 / 15 of 180 frames, which is 42 and snaps to 36.
    for (int cell = 1; cell <= 15; ++cell)
        values.push_back((static_cast<float>(cell) - 0.5f) / 15.0f);
    game::ScriptedRandom random(values);
    game::GameState state;
    // Marks that the draw must leave alone: a symbol other than the 3 that cell 4 will draw, a win
    // flag, and element 0, which belongs to no cell.
    state.cellsymbol[4] = 9;
    state.wincell[2] = true;
    state.cellframe[0] = 77;
    game::loadrand(state, random, 14); // 15 symbols: cell k draws symbol k - 1
    EXPECT_EQ(random.consumed(), 15u);
    for (int cell = 1; cell <= 15; ++cell)
        EXPECT_EQ(state.cellframe[static_cast<std::size_t>(cell)], 12 * (cell - 1)) << cell;
    EXPECT_EQ(state.cellframe[0], 77);
    EXPECT_EQ(state.cellsymbol[4], 9);
    EXPECT_TRUE(state.wincell[2]);

    // The symbols follow from the frames only in this second step: frame 36 of cell 4 becomes
    // symbol 3 and replaces the 9.
    game::settleSymbols(state);
    for (int cell = 1; cell <= 15; ++cell)
        EXPECT_EQ(state.cellsymbol[static_cast<std::size_t>(cell)], cell - 1) << cell;
}

TEST(SymbolDescription, NamesColourAndFigure) {
    // Five figures to a colour: 17 / 5 is colour 3 and the remainder 2 is the figure. Ten colours
    // make 0 to 49 the described range; outside it just the number is left.
    EXPECT_EQ(game::describeSymbol(17), "symbol 17, colour 3, figure 2, blue triangle");
    EXPECT_EQ(game::describeSymbol(0), "symbol 0, colour 0, figure 0, grey circle");
    EXPECT_EQ(game::describeSymbol(49), "symbol 49, colour 9, figure 4, gold star");
    EXPECT_EQ(game::describeSymbol(50), "symbol 50");
    EXPECT_EQ(game::describeSymbol(-1), "symbol -1");
}

TEST(RandomSources, MersenneValuesAreRepeatableAndBelowOne) {
    game::MersenneRandom a(42);
    game::MersenneRandom b(42);
    game::MersenneRandom other(43);
    bool differs = false;
    for (int i = 0; i < 10000; ++i) {
        const float u = a.next();
        EXPECT_GE(u, 0.0f);
        EXPECT_LT(u, 1.0f);
        EXPECT_EQ(u, b.next());
        // Once a difference is found, the short circuit stops drawing from `other`. That does no
        // harm, since one difference is enough.
        differs = differs || u != other.next();
    }
    EXPECT_TRUE(differs);
}

TEST(RandomSources, SourcesSeededAtTheSameInstantDiffer) {
    // Both sources get the same instant, so a seed made from the time alone would give equal
    // sequences and fail the test.
    const std::uint64_t instant = 1'700'000'000'123'456'789;
    game::MersenneRandom a = game::MersenneRandom::fromEntropy(instant);
    game::MersenneRandom b = game::MersenneRandom::fromEntropy(instant);
    std::vector<float> first, second;
    for (int i = 0; i < 16; ++i) {
        first.push_back(a.next());
        second.push_back(b.next());
        EXPECT_GE(first.back(), 0.0f);
        EXPECT_LT(first.back(), 1.0f);
    }
    EXPECT_NE(first, second);
}

TEST(RandomSources, ScriptedValuesComeInOrderAndStartOver) {
    game::ScriptedRandom random({0.25f, 0.5f, 0.75f});
    const float expected[] = {0.25f, 0.5f, 0.75f, 0.25f, 0.5f};
    for (const float value : expected)
        EXPECT_EQ(random.next(), value);
    // Counts draws, not the position in the script: five values were taken from a script of three.
    EXPECT_EQ(random.consumed(), 5u);
}
