// SPDX-License-Identifier: GPL-2.0-or-later
#include "game/paylines.h"
#include "game/settlement.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Checks how a finished spin is settled and how the balance text is read. The settlement tests lay
// out a window, mostly a losing one with chosen cells replaced, set the credits per line and hand
// both to calculatepayoff with the meter's text. The outcome comes back in the returned
// settlement, but the win flags are also written into the state and the new balance into the
// shared state, so table rows build fresh ones. The BalanceText tests call the reader directly.
game::Amount credits(std::int64_t whole) {
    return *game::Amount::fromWhole(whole);
}

// A reel window on which no reading pays: each reel holds one symbol, and
// neighbouring reels differ in colour and in figure.
game::GameState quietState(std::int32_t linesplayed, bool bothways) {
    game::GameState state;
    // With symbol = colour x 5 + figure, these have colours 0, 2, 4, 6, 8 and figures 0 to 4, so
    // no run can start from either end.
    const std::int32_t byReel[] = {0, 11, 22, 33, 44};
    for (int cell = 1; cell <= 15; ++cell)
        state.cellsymbol[static_cast<std::size_t>(cell)] = byReel[(cell - 1) % 5];
    state.linesplayed = linesplayed;
    state.bothways = bothways;
    return state;
}

// Writes the symbols in forward reading order. Lines share cells, so with more than one line in
// play this can also change what other lines read.
void setLine(game::GameState &state, int line, const std::array<std::int32_t, 5> &symbols) {
    const auto cells = game::cellsOfLine(line, game::Direction::forward);
    for (std::size_t i = 0; i < 5; ++i)
        state.cellsymbol[static_cast<std::size_t>(cells[i])] = symbols[i];
}

game::CellFlags flagsOf(std::initializer_list<int> cells) {
    game::CellFlags flags{};
    for (const int cell : cells)
        flags[static_cast<std::size_t>(cell)] = true;
    return flags;
}

game::CellFlags allCells() {
    game::CellFlags flags{};
    // Cells count from 1, so the flag at index 0 stays false.
    std::fill(flags.begin() + 1, flags.end(), true);
    return flags;
}

} // namespace

// A winning reading pays its multiplier times the line stake, rounded to a whole number with ties
// to even, plus the line stake itself. At 10 credits, 1.75 gives 17.5, rounded to 18, and 18 + 10
// is 28; the balance is 2500 - 10 + 28 = 2518. The net is the balance less 2500, not the gain of
// this one spin.
TEST(Settlement, OneLineWinsAndLosses) {
    struct Case {
        const char *name;
        std::array<std::int32_t, 5> line1;
        std::int64_t cpl;
        const char *paid;
        const char *balance;
        const char *net;
        bool red;
    } const cases[] = {
        {"no win", {0, 11, 22, 33, 44}, 1, "0", "2499", "-1", true},
        {"1.75 at 1", {0, 0, 12, 1, 1}, 1, "3", "2502", "2", false},
        {"1.75 at 10", {0, 0, 12, 1, 1}, 10, "28", "2518", "18", false},
        {"10.5 ties to 10", {25, 25, 3, 3, 3}, 1, "11", "2510", "10", false},
        {"0.6667 still wins", {0, 5, 0, 3, 3}, 1, "2", "2501", "1", false},
        {"a net of exactly 0", {0, 11, 22, 33, 44}, 1, "0", "2500", "0", false},
    };
    for (const auto &c : cases) {
        auto state = quietState(1, false);
        setLine(state, 1, c.line1);
        game::SharedState shared;
        shared.creditsperline = credits(c.cpl);
        // A lost credit must end on exactly 2500 to give a net of 0, so that row starts from 2501.
        const bool evenNet = std::string(c.net) == "0";
        const auto s = game::calculatepayoff(state, shared, evenNet ? "2501" : "2500");
        EXPECT_EQ(s.creditsPaidText, c.paid) << c.name;
        EXPECT_EQ(s.totalCreditsText, c.balance) << c.name;
        EXPECT_EQ(shared.totalcredits.text(), c.balance) << c.name;
        EXPECT_EQ(s.netText, c.net) << c.name;
        EXPECT_EQ(s.netIsRed, c.red) << c.name;
        EXPECT_EQ(s.caption, c.red ? "NET LOSS" : "NET GAIN") << c.name;
        const bool won = std::string(c.paid) != "0";
        EXPECT_EQ(s.displaylines, won ? std::vector<std::int32_t>{1} : std::vector<std::int32_t>{})
            << c.name;
        EXPECT_EQ(s.strobes.size(), won ? 1u : 0u) << c.name;
        EXPECT_EQ(state.forwardwin, won) << c.name;
        EXPECT_FALSE(state.reversewin) << c.name;
        EXPECT_FALSE(s.bigWin) << c.name;
    }
}

TEST(Settlement, BothDirectionsPayEachReadingAndABigWinFlashesTwice) {
    auto state = quietState(1, true);
    setLine(state, 1, {7, 7, 7, 7, 7});
    game::SharedState shared;
    shared.creditsperline = credits(1);
    const auto s = game::calculatepayoff(state, shared, "2500");
    EXPECT_EQ(s.stake, credits(2));
    EXPECT_EQ(s.creditsPaidText, "8218");
    EXPECT_EQ(s.totalCreditsText, "10716");
    EXPECT_EQ(s.displaylines, (std::vector<std::int32_t>{1, 1}));
    EXPECT_TRUE(s.bigWin);
    ASSERT_EQ(s.strobes.size(), 2u);
    EXPECT_EQ(s.strobes[0], flagsOf({6, 7, 8, 9, 10}));
    EXPECT_EQ(s.strobes[1], allCells());
    EXPECT_EQ(state.wincell, allCells());
    EXPECT_TRUE(state.forwardwin);
    EXPECT_TRUE(state.reversewin);
}

TEST(Settlement, ForwardWinsAreShownBeforeReverseWins) {
    auto state = quietState(9, true);
    setLine(state, 2, {5, 6, 7, 12, 8}); // one colour, forward: 6
    state.cellsymbol[10] = 45;           // line 1 reversed starts 45, 45: 17.5
    state.cellsymbol[9] = 45;
    game::SharedState shared;
    shared.creditsperline = credits(1);
    const auto s = game::calculatepayoff(state, shared, "2500");
    EXPECT_EQ(s.stake, credits(18));
    EXPECT_EQ(s.displaylines, (std::vector<std::int32_t>{2, 1}));
    EXPECT_EQ(s.creditsPaidText, "26"); // 6 + 1, then 18 + 1
    EXPECT_EQ(s.totalCreditsText, "2508");
    ASSERT_EQ(s.strobes.size(), 1u);
    EXPECT_EQ(s.strobes[0], flagsOf({1, 2, 3, 9, 10}));
    EXPECT_TRUE(state.forwardwin);
    EXPECT_TRUE(state.reversewin);
}

// The limit is inclusive: at one credit per line, 7999 keeps the single strobe and 8000 adds the
// one with all cells.
TEST(Settlement, BigWinStartsAtExactlyEightThousandTimesTheLineStake) {
    struct Case {
        std::array<std::int32_t, 15> cells;
        std::int64_t total;
    } const cases[] = {
        {{34, 34, 33, 33, 33, 34, 34, 34, 19, 34, 24, 33, 35, 33, 35}, 7999},
        {{15, 18, 35, 36, 36, 37, 37, 36, 37, 35, 37, 36, 36, 37, 24}, 8000},
    };
    for (const auto &c : cases) {
        game::GameState state;
        state.linesplayed = 9;
        state.bothways = true;
        std::copy(c.cells.begin(), c.cells.end(), state.cellsymbol.begin() + 1);
        game::SharedState shared;
        shared.creditsperline = credits(1);
        const auto s = game::calculatepayoff(state, shared, "2500");
        EXPECT_EQ(s.total, credits(c.total));
        const bool big = c.total >= 8000;
        EXPECT_EQ(s.bigWin, big) << c.total;
        EXPECT_EQ(s.strobes.size(), big ? 2u : 1u) << c.total;
        EXPECT_EQ(state.wincell == allCells(), big) << c.total;
    }
}

// The stake is lines x directions x credits per line, as in 9 x 2 x 10 = 180. The refill is
// decided after the stake is taken: 5 - 18 is -13, which becomes 2500.
TEST(Settlement, StakesAndRefill) {
    struct Case {
        std::int32_t lines;
        bool bothways;
        std::int64_t cpl;
        const char *before;
        std::int64_t stake;
        const char *after;
        bool refilled;
    } const cases[] = {
        {9, true, 10, "2500", 180, "2320", false},
        {9, false, 10, "2500", 90, "2410", false},
        {5, true, 2, "2500", 20, "2480", false},
        {9, true, 1, "5", 18, "2500", true},   // taken in full, then refilled
        {1, false, 1, "1", 1, "2500", true},   // exactly 0 is refilled too
        {1, false, 1, "-40", 1, "2500", true}, // a balance below 0 as well
        {4, false, 3, "100", 12, "88", false}, // no lines in play, stake taken
    };
    for (const auto &c : cases) {
        auto state = quietState(c.lines, c.bothways);
        game::SharedState shared;
        shared.creditsperline = credits(c.cpl);
        const auto s = game::calculatepayoff(state, shared, c.before);
        EXPECT_EQ(s.stake, credits(c.stake)) << c.before;
        EXPECT_EQ(s.totalCreditsText, c.after) << c.before;
        EXPECT_EQ(s.refilled, c.refilled) << c.before;
        EXPECT_TRUE(s.displaylines.empty());
        // A refilled balance is exactly 2500, so the net reads 0 and a gain although the spin
        // lost.
        if (c.refilled) {
            EXPECT_EQ(s.netText, "0");
            EXPECT_EQ(s.caption, "NET GAIN");
            EXPECT_FALSE(s.netIsRed);
        }
    }
}

// Text beyond the range is cut to the nearest limit before the stake is taken, which is why the
// longest number ends one below the maximum. Wins are limited again afterwards: 922337203685476 -
// 1 + 3 would pass the maximum by one.
TEST(Settlement, BalancesBeyondThirtyTwoBitsAndAtTheEdgeOfTheRange) {
    struct Case {
        const char *before;
        std::array<std::int32_t, 5> line1;
        const char *after;
    } const cases[] = {
        {"3000000000", {0, 11, 22, 33, 44}, "2999999999"},
        {"2147483647", {0, 0, 12, 1, 1}, "2147483649"},
        {"922337203685476", {0, 0, 12, 1, 1}, "922337203685477"},
        {"922337203685477", {7, 7, 7, 7, 7}, "922337203685477"},
        {"99999999999999999999999", {0, 11, 22, 33, 44}, "922337203685476"},
        {"2500.5", {0, 11, 22, 33, 44}, "2499"}, // read as 2500: ties to even
        {"2501.5", {0, 11, 22, 33, 44}, "2501"}, // read as 2502
        {" 77 ", {0, 11, 22, 33, 44}, "76"},
        {"12.500001", {0, 11, 22, 33, 44}, "12"}, // read as 13
        {"-12.5", {0, 11, 22, 33, 44}, "2500"},   // read as -12, refilled
    };
    for (const auto &c : cases) {
        auto state = quietState(1, false);
        setLine(state, 1, c.line1);
        game::SharedState shared;
        shared.creditsperline = credits(1);
        const auto s = game::calculatepayoff(state, shared, c.before);
        EXPECT_EQ(s.totalCreditsText, c.after) << c.before;
        EXPECT_FALSE(s.balanceTextUnreadable) << c.before;
    }
}

// The last balance stands in only while it is above 0; otherwise 2500 does, before the stake is
// taken. Hence -5 ends at 2499, where taking the stake from -5 and then refilling would give 2500.
TEST(Settlement, AnUnreadableMeterFallsBackToTheLastBalance) {
    struct Case {
        const char *text;
        std::int64_t lastBalance;
        const char *after;
    } const cases[] = {
        {"abc", 0, "2499"}, {"", 0, "2499"},     {"1e5", 1234, "1233"},
        {"12,5", 40, "39"}, {"--3", -5, "2499"},
    };
    for (const auto &c : cases) {
        auto state = quietState(1, false);
        game::SharedState shared;
        shared.creditsperline = credits(1);
        shared.totalcredits = credits(c.lastBalance);
        const auto s = game::calculatepayoff(state, shared, c.text);
        EXPECT_TRUE(s.balanceTextUnreadable) << c.text;
        EXPECT_EQ(s.totalCreditsText, c.after) << c.text;
    }
}

// With no line stake the big-win limit is 8000 x 0, which a total of 0 would reach, so a win is
// needed as well.
TEST(Settlement, NothingPaidIsNoBigWinEvenWithoutAStake) {
    auto state = quietState(1, false);
    game::SharedState shared; // credits per line 0, as before start-up
    const auto s = game::calculatepayoff(state, shared, "2500");
    EXPECT_FALSE(s.bigWin);
    EXPECT_TRUE(s.strobes.empty());
    EXPECT_EQ(s.totalCreditsText, "2500");
}

TEST(BalanceText, ReadsWholeNumbers) {
    EXPECT_EQ(game::readBalanceText("2500"), credits(2500));
    // Ties go to the even number below zero too: -0.5 becomes 0 and -1.5 becomes -2. Numbers out
    // of range give the nearest limit rather than no value.
    EXPECT_EQ(game::readBalanceText("-0.5"), credits(0));
    EXPECT_EQ(game::readBalanceText("-1.5"), credits(-2));
    EXPECT_EQ(game::readBalanceText("-99999999999999999999"), game::Amount::minWhole());
    EXPECT_EQ(game::readBalanceText("922337203685477.9"), game::Amount::maxWhole());
    EXPECT_FALSE(game::readBalanceText("twelve").has_value());
    EXPECT_FALSE(game::readBalanceText("  ").has_value());
    EXPECT_FALSE(game::readBalanceText("1 2").has_value());
}

// Beyond four fraction digits only the first digits and whether any other
// digit is non-zero decide the rounding, a tie going to the even number.
TEST(BalanceText, RoundsLongFractions) {
    // Cutting 2.500001 to four digits would leave a tie and give 2; the later 1 makes it 3. Digits
    // may be absent on one side of the point.
    struct Case {
        const char *text;
        std::int64_t whole;
    } const cases[] = {
        {"2.50000", 2}, {"3.500000", 4}, {"2.500001", 3}, {"2.4999999", 2},    {"-2.500001", -3},
        {".500001", 1}, {"-.50000", 0},  {"7.", 7},       {" 12.000001 ", 12},
    };
    for (const Case &c : cases)
        EXPECT_EQ(game::readBalanceText(c.text), credits(c.whole)) << c.text;
}
