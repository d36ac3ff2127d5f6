// SPDX-License-Identifier: GPL-2.0-or-later
#include "game/par.h"
#include "game/pay.h"
#include "game/paylines.h"
#include "game/random.h"
#include "game/settlement.h"
#include "game/shared_state.h"
#include "game/spin.h"
#include "game/symbols.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

namespace {

using Symbols = std::array<std::int32_t, 5>;

// Forward readings of the lines come first, then the same lines reversed when the setup plays both
// ways. The tests below take the stake as cpl times the size of this list, so each entry has to
// stand for one separately staked reading.
std::vector<game::Reading> readingsOf(const game::BetSetup &setup) {
    std::vector<game::Reading> readings;
    for (const int line : game::linesInPlay(setup.lines))
        readings.push_back(game::cellsOfLine(line, game::Direction::forward));
    if (setup.bothways) {
        for (const int line : game::linesInPlay(setup.lines))
            readings.push_back(game::cellsOfLine(line, game::Direction::reverse));
    }
    return readings;
}

// What one reading returns at cpl whole credits per line.
std::int64_t returnOf(const Symbols &symbols, std::int64_t cpl) {
    // Both results are dereferenced unchecked, so cpl has to be small enough for the product to
    // fit. The setups that reach this helper use 1 to 7.
    const auto win =
        *game::checkedMul(game::paySymbols(symbols).multiplier, *game::Amount::fromWhole(cpl));
    // A winning reading gives the line's stake back on top of the win: a win of 20 credits at cpl
    // 1 returns 21. A losing reading returns 0, not a negative stake.
    return win > game::Amount() ? win.wholeRoundedEven() + cpl : 0;
}

// Takes the symbols in reading order, so a reverse reading of a line yields that line's symbols
// back to front. Cell numbers 1 to 15 index the array directly.
Symbols symbolsOf(const game::Reading &reading, const std::array<int, 16> &cells) {
    Symbols symbols{};
    for (std::size_t i = 0; i < 5; ++i)
        symbols[i] = cells[static_cast<std::size_t>(reading[i])];
    return symbols;
}

// Gives the fraction in lowest terms, so it can be compared as text: 12 of 32768 becomes 3/8192,
// and a zero numerator gives 0/1. The denominator must not be zero.
std::string reduced(std::uint64_t numerator, std::uint64_t denominator) {
    const std::uint64_t divisor = numerator == 0 ? denominator : std::gcd(numerator, denominator);
    return std::to_string(numerator / divisor) + "/" + std::to_string(denominator / divisor);
}

// Whether a reading pays can be told from its first three symbols; the
// hit-frequency count below relies on it, so it is checked here on every
// reading of twelve symbols (two full colours and part of a third).
bool startPays(int a, int b, int c) {
    // An equal pair at the start is enough by itself. A shared colour or a shared figure needs all
    // three symbols.
    return a == b ||
           (game::colourOf(a) == game::colourOf(b) && game::colourOf(b) == game::colourOf(c)) ||
           (game::figureOf(a) == game::figureOf(b) && game::figureOf(b) == game::figureOf(c));
}

} // namespace

// With two symbols the 15 cells have only 2^15 = 32768 fillings, few enough to pay out every one
// and compare the exact figures with a full count instead of a sample.
TEST(SpinFigures, EqualEverySpinOfTwoSymbols) {
    const int n = 2;
    for (const game::BetSetup setup :
         {game::BetSetup{1, false, 1}, game::BetSetup{3, false, 3}, game::BetSetup{5, true, 1},
          game::BetSetup{9, false, 7}, game::BetSetup{9, true, 2}}) {
        const auto readings = readingsOf(setup);
        // Sixteen entries let cell numbers 1 to 15 serve as indexes. Entry 0 is never set or read.
        std::array<int, 16> cells{};
        long double sum = 0;
        long double squares = 0;
        std::uint64_t paying = 0;
        const std::uint64_t spins = 1u << 15;
        for (std::uint64_t spin = 0; spin < spins; ++spin) {
            // Bit cell - 1 of the spin number is that cell's symbol. Spin 5, binary 101, puts
            // symbol 1 in cells 1 and 3 and symbol 0 in the others.
            for (int cell = 1; cell <= 15; ++cell)
                cells[static_cast<std::size_t>(cell)] = static_cast<int>((spin >> (cell - 1)) & 1);
            std::int64_t total = 0;
            for (const auto &reading : readings)
                total += returnOf(symbolsOf(reading, cells), setup.cpl);
            // A spin counts once here, however many of its readings win.
            paying += total > 0 ? 1 : 0;
            sum += static_cast<long double>(total);
            squares += static_cast<long double>(total) * static_cast<long double>(total);
        }
        // The stake is the same for every spin of a setup, so dividing by it once at the end is
        // enough. Nine lines both ways at 2 credits stake 18 * 2 = 36.
        const long double stake = static_cast<long double>(setup.cpl) * readings.size();
        const long double mean = sum / spins;
        // Mean of the squares less the square of the mean, with no correction for sampling,
        // because the loop has covered every outcome. The result is in stakes, not credits.
        const double stddev = static_cast<double>(std::sqrt(squares / spins - mean * mean) / stake);

        const auto figures = game::exactSpinFigures(n, setup);
        ASSERT_TRUE(figures.has_value());
        EXPECT_DOUBLE_EQ(figures->rtp, static_cast<double>(mean / stake)) << setup.lines;
        // The hit frequency has to match exactly, as a reduced fraction, while the deviation below
        // is allowed a relative error of 1e-12.
        EXPECT_EQ(figures->hitNumerator + "/" + figures->hitDenominator, reduced(paying, spins));
        EXPECT_NEAR(figures->stddev, stddev, 1e-12 * stddev)
            << setup.lines << " " << setup.bothways;
    }
}

// Seven symbols in 15 cells have about 4.7e12 fillings, too many to walk through. Going by pairs
// costs 2 * 7^5 = 33614 evaluated readings for each pair, however many cells the two share.
TEST(SpinFigures, DeviationEqualsTheSumOverPairsOfReadings) {
    // Seven symbols: two colours and part of a third, so runs end. The
    // second moment of a spin's return is the sum over ordered pairs of
    // readings of E[X Y]; given the cells two readings share, the rest of
    // their cells are apart, so E[X Y] is the mean over the shared cells of
    // E[X | shared] E[Y | shared], each counted over the reading's own
    // other cells.
    const int n = 7;
    for (const game::BetSetup setup : {game::BetSetup{9, true, 1}, game::BetSetup{7, false, 3}}) {
        const auto readings = readingsOf(setup);
        // The mean return of `reading` with `cells` fixed at `shared`.
        const auto conditionalMean = [&](const game::Reading &reading,
                                         const std::vector<int> &shared,
                                         std::array<int, 16> cells) {
            // With nothing shared, all five cells vary over 7^5 = 16807 choices. With all five
            // shared this stays empty, choices stays 1, and the mean is simply the return of the
            // fixed cells.
            std::vector<int> own;
            for (const auto cell : reading)
                if (std::find(shared.begin(), shared.end(), cell) == shared.end())
                    own.push_back(cell);
            std::int64_t choices = 1;
            for (std::size_t i = 0; i < own.size(); ++i)
                choices *= n;
            long double total = 0;
            for (std::int64_t choice = 0; choice < choices; ++choice) {
                // The choice is read as a number in base n, one digit per free cell. Choice 9 with
                // n = 7 puts symbol 2 in the first free cell and 1 in the second.
                std::int64_t rest = choice;
                for (const int cell : own) {
                    cells[static_cast<std::size_t>(cell)] = static_cast<int>(rest % n);
                    rest /= n;
                }
                total += static_cast<long double>(returnOf(symbolsOf(reading, cells), setup.cpl));
            }
            return total / static_cast<long double>(choices);
        };
        long double secondMoment = 0;
        long double spinMean = 0;
        for (const auto &first : readings) {
            // Means add up even though readings share cells, so the mean needs no pairs.
            spinMean += conditionalMean(first, {}, {});
            // The inner loop also meets the reading itself, which contributes E[X X], and meets
            // every mixed pair in both orders, as the expansion of a squared sum requires.
            for (const auto &second : readings) {
                std::vector<int> shared;
                for (const auto cell : first)
                    if (std::find(second.begin(), second.end(), cell) != second.end())
                        shared.push_back(cell);
                std::int64_t choices = 1;
                for (std::size_t i = 0; i < shared.size(); ++i)
                    choices *= n;
                long double products = 0;
                // Only the shared cells are filled in here. conditionalMean sets the remaining
                // cells of its reading before it looks at them, so the zeros never enter a result.
                std::array<int, 16> cells{};
                for (std::int64_t choice = 0; choice < choices; ++choice) {
                    std::int64_t rest = choice;
                    for (const int cell : shared) {
                        cells[static_cast<std::size_t>(cell)] = static_cast<int>(rest % n);
                        rest /= n;
                    }
                    products += conditionalMean(first, shared, cells) *
                                conditionalMean(second, shared, cells);
                }
                secondMoment += products / static_cast<long double>(choices);
            }
        }
        const long double stake = static_cast<long double>(setup.cpl) * readings.size();
        const double stddev =
            static_cast<double>(std::sqrt(secondMoment - spinMean * spinMean) / stake);
        const auto figures = game::exactSpinFigures(n, setup);
        ASSERT_TRUE(figures.has_value());
        EXPECT_NEAR(figures->stddev, stddev, 1e-12 * stddev) << setup.lines;
    }
}

// Goes through all 12^5 = 248832 readings. The symbols 0 to 5 used by the next test are among
// them, so that test may replace paySymbols with startPays.
TEST(SpinFigures, WhetherAReadingPaysShowsInItsFirstThreeSymbols) {
    const int n = 12;
    Symbols s{};
    for (s[0] = 0; s[0] < n; ++s[0])
        for (s[1] = 0; s[1] < n; ++s[1])
            for (s[2] = 0; s[2] < n; ++s[2])
                for (s[3] = 0; s[3] < n; ++s[3])
                    for (s[4] = 0; s[4] < n; ++s[4])
                        ASSERT_EQ(game::paySymbols(s).multiplier > game::Amount(),
                                  startPays(s[0], s[1], s[2]));
}

TEST(SpinFigures, HitFrequencyCountsEveryChoiceOfTheCellsThatDecideIt) {
    // A spin pays nothing when no reading's first three cells pay; those
    // lie on reels 1 to 3, or 5 to 3 right to left. For every column of
    // reel 3, count the columns of reels 1 and 2 (and of 5 and 4) that
    // leave every reading unpaid.
    for (const int n : {6}) {
        for (const game::BetSetup setup :
             {game::BetSetup{9, true, 1}, game::BetSetup{5, false, 1}}) {
            const auto readings = readingsOf(setup);
            // The number of ways to fill one reel's three cells, 216 for six symbols.
            const std::uint64_t column = static_cast<std::uint64_t>(n) * n * n;
            std::array<int, 16> cells{};
            std::uint64_t unpaid = 0;
            // Cells 3, 8 and 13 are reel 3 from top to bottom, filled with the base-n digits of
            // middle. For n = 6, middle 47 gives 5, 1 and 1.
            for (std::uint64_t middle = 0; middle < column; ++middle) {
                cells[3] = static_cast<int>(middle % n);
                cells[8] = static_cast<int>(middle / n % n);
                cells[13] = static_cast<int>(middle / n / n);
                // Unpaid fillings of the left and right pair of reels, counted afresh for each
                // filling of reel 3.
                std::array<std::uint64_t, 2> sides{};
                for (const int side : {0, 1}) {
                    const int outer = side == 0 ? 1 : 5;
                    const int next = side == 0 ? 2 : 4;
                    std::vector<game::Reading> read;
                    // The reel of its first cell tells a reading's direction: forward readings
                    // start on reel 1, reverse ones on reel 5.
                    for (const auto &reading : readings)
                        if (game::reelOfCell(reading[0]) == outer)
                            read.push_back(reading);
                    for (std::uint64_t choice = 0; choice < column * column; ++choice) {
                        std::uint64_t rest = choice;
                        for (const int reel : {outer, next})
                            for (int row = 0; row < 3; ++row) {
                                // Cells are numbered row by row, five to a row, so row 2 of reel 4
                                // is cell 14.
                                cells[static_cast<std::size_t>(row * 5 + reel)] =
                                    static_cast<int>(rest % n);
                                rest /= n;
                            }
                        bool anyPays = false;
                        for (const auto &reading : read)
                            anyPays =
                                anyPays || startPays(cells[static_cast<std::size_t>(reading[0])],
                                                     cells[static_cast<std::size_t>(reading[1])],
                                                     cells[static_cast<std::size_t>(reading[2])]);
                        // Only the outer reel, the next one and the already fixed reel 3 are
                        // consulted, so what the other side's cells hold does not matter.
                        sides[static_cast<std::size_t>(side)] += anyPays ? 0 : 1;
                    }
                }
                // Once reel 3 is fixed the two sides have no deciding cell in common, so every
                // unpaid left filling goes with every unpaid right one. This needs about 20
                // million side checks instead of 6^15 spins.
                unpaid += sides[0] * sides[1];
            }
            // With nothing read right to left, every column of reels 4
            // and 5 leaves that side unpaid.
            const std::uint64_t spins = column * column * column * column * column;
            const auto figures = game::exactSpinFigures(n, setup);
            ASSERT_TRUE(figures.has_value());
            EXPECT_EQ(figures->hitNumerator + "/" + figures->hitDenominator,
                      reduced(spins - unpaid, spins))
                << n << " symbols, " << setup.lines << " lines";
        }
    }
}

TEST(SpinFigures, TheGameSpinsAsTheFiguresSay) {
    // 50 symbols, 9 lines both ways, through the game's own spin from its
    // draw to its settlement: the share of paying spins and the mean return lie within
    // five standard errors of the exact figures.
    const game::BetSetup setup{9, true, 1};
    const auto figures = game::exactSpinFigures(50, setup);
    ASSERT_TRUE(figures.has_value());
    game::GameState state;
    state.linesplayed = setup.lines;
    state.bothways = setup.bothways;
    game::SharedState shared;
    shared.creditsperline = *game::Amount::fromWhole(setup.cpl);
    // This is the highest symbol number, not the count: 0 to 49 are the 50 symbols given to
    // exactSpinFigures.
    shared.maxsymbol = 49;
    // The fixed seed makes each run draw the same spins, so the outcome does not change from run
    // to run.
    game::MersenneRandom random(2024);
    std::string meter = game::startingBalanceText;
    const int spins = 60000;
    int paying = 0;
    long double returned = 0;
    for (int spin = 0; spin < spins; ++spin) {
        // A new Spin is built on the same state each time. It has to be played out before settle,
        // since the settlement goes by the symbols on which the cells come to rest.
        game::Spin play(state, random, shared.maxsymbol);
        play.playOut();
        const auto settlement = play.settle(shared, meter);
        // The balance text of one settlement is the opening balance of the next.
        meter = settlement.totalCreditsText;
        paying += settlement.total > game::Amount() ? 1 : 0;
        returned +=
            static_cast<long double>(settlement.total.toDouble() / settlement.stake.toDouble());
    }
    const double hit = static_cast<double>(paying) / spins;
    // The standard error of a share, sqrt(p(1 - p) / spins). A share of 0.2 over 60000 spins would
    // have an error of about 0.0016.
    const double hitError = std::sqrt(figures->hitFrequency * (1 - figures->hitFrequency) / spins);
    EXPECT_NEAR(hit, figures->hitFrequency, 5 * hitError);
    // Both figures are measured in stakes, so the deviation of the mean is stddev divided by
    // sqrt(60000), about 245.
    EXPECT_NEAR(static_cast<double>(returned / spins), figures->rtp,
                5 * figures->stddev / std::sqrt(spins));
}

// This overload takes the highest symbol number first, so 11 here must agree with a count of 12 in
// the other one.
TEST(SpinFigures, TheGameAsksWithItsOwnState) {
    const auto asked = game::exactSpinFigures(11, 7, true, *game::Amount::fromWhole(4));
    const auto expected = game::exactSpinFigures(12, game::BetSetup{7, true, 4});
    ASSERT_TRUE(asked.has_value());
    EXPECT_EQ(asked->hitNumerator, expected->hitNumerator);
    EXPECT_EQ(asked->stddev, expected->stddev);
    // The calls from here on must give no figures: half a credit per line, four lines, 51 symbols,
    // and a stake per line of 10^12 credits.
    EXPECT_FALSE(game::exactSpinFigures(11, 7, true, *game::Amount::fromText("0.5")));
    EXPECT_FALSE(game::exactSpinFigures(11, 4, false, *game::Amount::fromWhole(1)));
    EXPECT_FALSE(game::exactSpinFigures(50, 1, false, *game::Amount::fromWhole(1)));
    EXPECT_FALSE(game::exactSpinFigures(12, game::BetSetup{9, true, 1000000000000}));
}
