// SPDX-License-Identifier: GPL-2.0-or-later
#include "game/spin.h"
#include "game/symbol_draw.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The values of one spin, in the order it draws them: stop times, directions,
// rest frames, cells 1 to 15 each.
std::vector<float> spinValues(float stop, float direction, float draw) {
    std::vector<float> values;
    values.insert(values.end(), 15, stop);
    values.insert(values.end(), 15, direction);
    values.insert(values.end(), 15, draw);
    return values;
}

TEST(Spin, DrawsStopTimesThenDirectionsThenRestFramesAndClearsTheFlags) {
    std::vector<float> values;
    for (int cell = 1; cell <= 15; ++cell)
        values.push_back(static_cast<float>(cell - 1) / 15.0f);
    for (int cell = 1; cell <= 15; ++cell)
        values.push_back(cell % 2 == 0 ? 0.5f : 0.4999f);
    for (int cell = 1; cell <= 15; ++cell)
        values.push_back((static_cast<float>(cell) - 0.5f) / 15.0f);
    game::ScriptedRandom random(values);
    game::GameState state;
    state.cellstopped.fill(true);
    state.wincell.fill(true);

    const game::Spin spin(state, random, 14);

    EXPECT_EQ(random.consumed(), 45u);
    for (int cell = 1; cell <= 15; ++cell) {
        const auto k = static_cast<std::size_t>(cell);
        EXPECT_EQ(spin.stopAfterMs(cell),
                  static_cast<int>(std::nearbyint(values[k - 1] * 4000.0f + 2000.0f)))
            << cell;
        EXPECT_EQ(state.cellstep[k], cell % 2 == 0 ? 1 : -1) << cell;
        EXPECT_EQ(state.cellframe[k], 12 * (cell - 1)) << cell;
        EXPECT_FALSE(state.cellstopped[k]) << cell;
        EXPECT_FALSE(state.wincell[k]) << cell;
    }
    EXPECT_FALSE(spin.over());
}

TEST(Spin, StopTimesAndDirectionsFromTheirValues) {
    struct Case {
        float u;
        int ms;
        int step;
    } const cases[] = {
        {0.0f, 2000, -1}, {0.25f, 3000, -1}, {0.4998f, 3999, -1},
        {0.5f, 4000, 1},  {0.75f, 5000, 1},  {0.99999994f, 6000, 1},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(game::stopTimeMs(c.u), c.ms) << c.u;
        EXPECT_EQ(game::stepDirection(c.u), c.step) << c.u;
    }
}

TEST(Spin, TurningCellsWrapRoundTheStripAndStoppedCellsRestOnTheirSymbol) {
    game::ScriptedRandom random(spinValues(0.0f, 0.0f, 0.0f));
    game::GameState state;
    game::Spin spin(state, random, 4); // 60 frames
    state.cellstep[1] = -1;            // frame 0 turns back to 59
    state.cellframe[2] = 59;
    state.cellstep[2] = 1; // turns on to 0
    state.cellframe[3] = 23;
    spin.stopCell(3);

    EXPECT_FALSE(spin.pass());
    EXPECT_EQ(state.cellframe[1], 59);
    EXPECT_EQ(state.cellsymbol[1], 4);
    EXPECT_EQ(state.cellframe[2], 0);
    EXPECT_EQ(state.cellsymbol[2], 0);
    EXPECT_EQ(state.cellframe[3], 12);
    EXPECT_EQ(state.cellsymbol[3], 1);
    EXPECT_FALSE(spin.over());

    for (int cell = 1; cell <= 15; ++cell)
        spin.stopCell(cell);
    EXPECT_TRUE(spin.pass());
    EXPECT_TRUE(spin.over());
    EXPECT_EQ(state.cellframe[1], 48);
    EXPECT_EQ(state.cellsymbol[1], 4);
    EXPECT_EQ(state.cellframe[2], 0);
}

TEST(Spin, PlaysOutSixtyPassesASecondUntilTheLastStopTime) {
    struct Case {
        float stop;
        float direction;
        int passes;     // the last one finds every cell stopped
        int restSymbol; // from symbol 0 of 50
    } const cases[] = {
        // 2 s: 120 passes move each cell ten symbols.
        {0.0f, 0.75f, 121, 10},
        {0.0f, 0.25f, 121, 40},
        // 6 s: 360 passes, thirty symbols.
        {0.99999994f, 0.75f, 361, 30},
        // 3001 ms: 181 passes (180 would end at 3000 ms) move a cell fifteen
        // symbols and one frame; it rests on the fifteenth.
        {0.25025f, 0.75f, 182, 15},
    };
    for (const Case &c : cases) {
        game::ScriptedRandom random(spinValues(c.stop, c.direction, 0.0f));
        game::GameState state;
        game::Spin spin(state, random, 49);
        ASSERT_EQ(spin.stopAfterMs(1), game::stopTimeMs(c.stop));
        EXPECT_EQ(spin.playOut(), c.passes) << c.stop;
        EXPECT_TRUE(spin.over());
        for (int cell = 1; cell <= 15; ++cell)
            EXPECT_EQ(state.cellsymbol[static_cast<std::size_t>(cell)], c.restSymbol)
                << c.stop << " cell " << cell;
    }
}

TEST(Spin, SettlesOnTheSymbolsTheCellsRestOn) {
    // Two symbols; every cell turns back two seconds from symbol 1, ten
    // symbols, so every cell rests on symbol 1 and line 1 reads five of it.
    game::ScriptedRandom random(spinValues(0.0f, 0.25f, 0.75f));
    game::GameState state;
    state.linesplayed = 1;
    game::SharedState shared;
    shared.creditsperline = *game::Amount::fromWhole(1);
    shared.maxsymbol = 1;
    game::Spin spin(state, random, shared.maxsymbol);
    spin.playOut();

    const game::Settlement settlement = spin.settle(shared, "100");
    for (int cell = 1; cell <= 15; ++cell)
        EXPECT_EQ(state.cellsymbol[static_cast<std::size_t>(cell)], 1) << cell;
    EXPECT_EQ(settlement.displaylines, std::vector<std::int32_t>{1});
    EXPECT_EQ(settlement.stake, *game::Amount::fromWhole(1));
    EXPECT_GT(settlement.total, game::Amount());
    EXPECT_EQ(shared.totalcredits,
              game::wholeSaturatingAdd(*game::Amount::fromWhole(99), settlement.total));
}

} // namespace
