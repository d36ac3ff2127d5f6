// SPDX-License-Identifier: GPL-2.0-or-later
#include "game/pay.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using Symbols = std::array<std::int32_t, 5>;

std::string flaggedPositions(const std::array<bool, 5> &flags) {
    std::string out;
    for (std::size_t i = 0; i < flags.size(); ++i) {
        if (flags[i])
            out += std::to_string(i + 1);
    }
    return out;
}

struct Reading {
    Symbols symbols;
    const char *multiplier;
    const char *flagged; // positions 1 to 5 whose flag is set
};

void expectPays(const Reading &r) {
    const game::SymbolPay result = game::paySymbols(r.symbols);
    const std::string name = std::to_string(r.symbols[0]) + "," + std::to_string(r.symbols[1]) +
                             "," + std::to_string(r.symbols[2]) + "," +
                             std::to_string(r.symbols[3]) + "," + std::to_string(r.symbols[4]);
    EXPECT_EQ(result.multiplier.text(), r.multiplier) << name;
    EXPECT_EQ(flaggedPositions(result.flagged), r.flagged) << name;
}

} // namespace

TEST(PaySchedule, WorkedReadings) {
    const Reading cases[] = {
        {{0, 0, 12, 1, 1}, "1.75", "12"},         {{5, 6, 7, 12, 8}, "6", "123"},
        {{5, 6, 7, 8, 9}, "60", "1234"},          {{5, 6, 7, 8, 8}, "600", "12345"},
        {{3, 8, 13, 18, 23}, "6", "1234"},        {{4, 9, 14, 19, 19}, "14", "12345"},
        {{0, 5, 0, 3, 3}, "0.6667", "123"},       {{7, 7, 7, 7, 7}, "4108", "12345"},
        {{49, 49, 49, 49, 49}, "20550", "12345"},
    };
    for (const auto &r : cases)
        expectPays(r);
}

TEST(PaySchedule, RunsStartAtTheFirstCellAndStopAtTheFirstBreak) {
    const Reading cases[] = {
        // Nothing from the first cell on.
        {{12, 0, 0, 0, 0}, "0", ""},
        {{0, 12, 0, 0, 0}, "0", ""},
        {{0, 6, 12, 18, 24}, "0", ""},
        // A pair, then another colour and another figure: part A alone.
        {{25, 25, 3, 3, 3}, "10.5", "12"},
        {{45, 45, 1, 2, 3}, "17.5", "12"},
        // Identical runs of three and four, growing tenfold, with the colour
        // run and (for identical symbols) the figure run alongside.
        {{0, 0, 0, 12, 12}, "20.8333", "123"},  // 17.5 + 3 + (0 / 5 + 1) / 3
        {{0, 0, 0, 0, 12}, "205.6667", "1234"}, // 175 + 30 + (0 / 5 + 1) / 1.5
        // One colour only (different figures), to four and five.
        {{10, 11, 12, 23, 23}, "9", "123"},
        {{10, 11, 12, 13, 13}, "900", "12345"},
        {{10, 11, 12, 13, 14}, "90", "1234"},
        // One figure only (different colours), to four and five.
        {{1, 6, 11, 21, 49}, "5.3333", "1234"}, // (39 / 5 + 1) / 1.5
        {{1, 6, 11, 16, 16}, "11", "12345"},    // 50 / 5 + 1
        {{1, 6, 11, 2, 2}, "1.3333", "123"},    // (18 / 5 + 1) / 3
        // The fifth symbol must be the very same as the fourth.
        {{7, 7, 7, 7, 8}, "414", "1234"}, // 350 + 60 + (28 / 5 + 1) / 1.5
        {{7, 7, 7, 7, 12}, "414", "1234"},
    };
    for (const auto &r : cases)
        expectPays(r);
}

TEST(PaySchedule, IdenticalAndColourRunsGrowWithTheColour) {
    // A run of n identical symbols of colour c with a breaking symbol after it.
    for (int colour = 0; colour < 10; ++colour) {
        const std::int32_t s = colour * 5 + 1;
        const std::int32_t other = ((colour + 5) % 10) * 5 + 3; // other colour and figure
        const double c1 = colour + 1;
        const auto pair = game::paySymbols({s, s, other, s, s}).multiplier;
        EXPECT_EQ(pair, *game::Amount::fromDouble(1.75 * c1)) << colour;
        // Three of one colour, no two identical, no common figure.
        const auto colourThree = game::paySymbols({s - 1, s, s + 1, other, other}).multiplier;
        EXPECT_EQ(colourThree, *game::Amount::fromDouble(3 * c1)) << colour;
    }
}

TEST(PaySchedule, SetsWinCellsOfTheReadingAndNeverClearsThem) {
    game::GameState state;
    // Line 8 (cells 1, 2, 8, 14, 15) read in reverse: 15, 14, 8, 2, 1.
    state.cellsymbol[15] = 0;
    state.cellsymbol[14] = 0;
    state.cellsymbol[8] = 12;
    state.cellsymbol[2] = 1;
    state.cellsymbol[1] = 1;
    state.wincell[3] = true; // from an earlier reading of the same spin
    const auto m = game::pay(state, game::cellsOfLine(8, game::Direction::reverse));
    EXPECT_EQ(m.text(), "1.75");
    for (int cell = 0; cell <= 15; ++cell) {
        const bool expected = cell == 15 || cell == 14 || cell == 3;
        EXPECT_EQ(state.wincell[static_cast<std::size_t>(cell)], expected) << cell;
    }
}

TEST(PaySchedule, RefusesCellsAndSymbolsOutsideTheirRanges) {
    game::GameState state;
    EXPECT_THROW(game::pay(state, {1, 2, 3, 4, 16}), std::out_of_range);
    EXPECT_THROW(game::pay(state, {-1, 2, 3, 4, 5}), std::out_of_range);
    EXPECT_THROW(game::paySymbols({0, 0, 0, 0, 50}), std::out_of_range);
    EXPECT_THROW(game::paySymbols({-1, 0, 0, 0, 0}), std::out_of_range);
    state.cellsymbol[5] = 50;
    EXPECT_THROW(game::pay(state, {1, 2, 3, 4, 5}), std::out_of_range);
}

// The runs a reading pays and what each pays on its own, in twelfths; the
// reading pays their sum.
TEST(PaySchedule, EachRunPaysOnItsOwnAndTheReadingPaysTheirSum) {
    using game::PayingRuns;
    const struct {
        Symbols symbols;
        std::array<int, 3> lengths;       // identical, colour, figure
        std::array<std::int64_t, 3> pays; // in twelfths
    } cases[] = {
        {{12, 0, 0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
        {{0, 0, 12, 1, 1}, {2, 0, 0}, {21, 0, 0}},
        {{0, 0, 0, 12, 12}, {3, 3, 3}, {210, 36, 4}},
        {{1, 6, 11, 21, 49}, {0, 0, 4}, {0, 0, 64}},      // (39 / 5 + 1) x 8
        {{10, 11, 12, 13, 13}, {0, 5, 0}, {0, 10800, 0}}, // 3 x 36 x 100
        {{7, 7, 7, 7, 8}, {4, 4, 4}, {4200, 720, 48}},
        {{49, 49, 49, 49, 49}, {5, 5, 5}, {210000, 36000, 600}},
    };
    for (const auto &c : cases) {
        const std::string name = ::testing::PrintToString(c.symbols);
        const PayingRuns runs = game::payingRuns(c.symbols);
        EXPECT_EQ(runs.length, c.lengths) << name;
        std::int64_t twelfths = 0;
        for (std::size_t kind = 0; kind < PayingRuns::kinds; ++kind) {
            if (c.lengths[kind] == 0)
                continue;
            const std::int64_t pay = game::runPayInTwelfths(static_cast<PayingRuns::Kind>(kind),
                                                            c.lengths[kind], c.symbols);
            EXPECT_EQ(pay, c.pays[kind]) << name << ", kind " << kind;
            twelfths += pay;
        }
        // The reading pays the sum, to the nearest ten-thousandth.
        EXPECT_EQ(game::paySymbols(c.symbols).multiplier.raw(),
                  (twelfths * game::Amount::scale + 6) / 12)
            << name;
    }
}
