// SPDX-License-Identifier: GPL-2.0-or-later
#include "par.h"

#include "game/par.h"
#include "game/pay.h"
#include "reelora_version.h"
#include "tests/support/par_tool.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <unistd.h>

namespace {

// Every reading of n symbols, one by one, straight from the pay schedule
// and the settlement rule for one reading: the total return in credits, the
// paying readings and the sum of squared returns per credit.
struct Direct {
    std::int64_t totalReturn = 0;
    std::uint64_t hits = 0;
    std::uint64_t readings = 0;
    // Squared deviations from the mean, each reading scaled to one credit staked. Dividing by the
    // readings gives the variance directly, with no mean squared to subtract.
    long double squares = 0;
};

// Needs two passes, because the deviations depend on a mean known only once every reading is
// counted; hence the returns are kept. The work grows as n^5, so 11 symbols already mean 161051
// readings. Both n and cpl must be at least 1, or the mean divides by zero, and n must not exceed
// 50, since paySymbols throws for symbol 50.
Direct enumerate(int n, std::int64_t cpl) {
    Direct d;
    const auto stake = *game::Amount::fromWhole(cpl);
    std::array<std::int32_t, 5> s{};
    std::vector<std::int64_t> returns;
    for (s[0] = 0; s[0] < n; ++s[0])
        for (s[1] = 0; s[1] < n; ++s[1])
            for (s[2] = 0; s[2] < n; ++s[2])
                for (s[3] = 0; s[3] < n; ++s[3])
                    for (s[4] = 0; s[4] < n; ++s[4]) {
                        const auto m = game::paySymbols(s).multiplier;
                        // The product is dereferenced unchecked, so callers must keep the stake
                        // small enough for the largest multiplier of n symbols.
                        const auto win = *game::checkedMul(m, stake);
                        std::int64_t r = 0;
                        // A hit is judged on the unrounded win. A losing reading returns 0, while
                        // a paying one also gets its stake back.
                        if (win > game::Amount()) {
                            // The win is rounded to whole credits before the stake is added: 0 0
                            // 12 1 1 pays 1.75, which at 2 credits is 3.5, rounded to 4, so 6 come
                            // back.
                            r = win.wholeRoundedEven() + cpl;
                            ++d.hits;
                        }
                        d.totalReturn += r;
                        // Losing readings are stored as 0 too, since each adds the square of the
                        // mean to the spread.
                        returns.push_back(r);
                        ++d.readings;
                    }
    const long double mean = static_cast<long double>(d.totalReturn) /
                             static_cast<long double>(d.readings * static_cast<std::uint64_t>(cpl));
    for (const auto r : returns) {
        const long double x = static_cast<long double>(r) / static_cast<long double>(cpl) - mean;
        d.squares += x * x;
    }
    return d;
}

} // namespace

TEST(ParReport, ExactDistributionEqualsEnumeratingEveryReading) {
    // Five symbols share a colour, so these counts cover a partly filled first colour (1 to 4),
    // whole colours (5 and 10) and a colour just begun (6, 7 and 12).
    for (const int n : {1, 2, 3, 4, 5, 6, 7, 10, 12}) {
        const auto fast = game::exactPayDistribution(n);
        const auto slow = game::enumeratedPayDistribution(n);
        EXPECT_EQ(fast, slow) << n << " symbols";
        EXPECT_EQ(fast.readings(), static_cast<std::uint64_t>(std::pow(n, 5)));
    }
    // Symbols run from 0 to 49, so a count is valid from 1 to 50; the two calls sit just outside
    // each end.
    EXPECT_THROW(game::exactPayDistribution(0), std::out_of_range);
    EXPECT_THROW(game::exactPayDistribution(51), std::out_of_range);
}

TEST(ParReport, FiguresEqualADirectCount) {
    for (const int n : {1, 3, 5, 11}) {
        const auto distribution = game::exactPayDistribution(n);
        // The return per credit depends on the stake because wins are rounded. A multiplier of
        // 1.75 returns 2 + 1 = 3 at 1 credit, 18 + 10 = 28 at 10 credits (2.8 each) and 2750 at
        // 1000 (2.75 each), so one stake cannot stand for the others.
        for (const std::int64_t cpl : {1, 2, 3, 7, 10, 1000}) {
            const Direct d = enumerate(n, cpl);
            const auto report = game::returnReport(distribution, cpl);
            ASSERT_TRUE(report.has_value());
            EXPECT_EQ(report->readings, d.readings);
            EXPECT_EQ(report->hits, d.hits);
            // The fraction is compared as text and must stay unreduced: one symbol at 2 credits
            // gives 4104 over 2, not 2052 over 1.
            EXPECT_EQ(report->rtpNumerator, std::to_string(d.totalReturn)) << n << " at " << cpl;
            EXPECT_EQ(report->rtpDenominator, std::to_string(d.readings * cpl));
            const double rtp = static_cast<double>(d.totalReturn) /
                               static_cast<double>(d.readings * static_cast<std::uint64_t>(cpl));
            EXPECT_DOUBLE_EQ(report->rtp, rtp);
            EXPECT_DOUBLE_EQ(report->hitFrequency,
                             static_cast<double>(d.hits) / static_cast<double>(d.readings));
            // Divides by the readings, not by one less, because these are all the outcomes and not
            // a sample.
            const double stddev =
                static_cast<double>(std::sqrt(d.squares / static_cast<long double>(d.readings)));
            // The tolerance is relative for large deviations but stays at 1e-9 when the deviation
            // is 0, as it is with one symbol.
            EXPECT_NEAR(report->stddev, stddev, 1e-9 * (1 + stddev)) << n << " at " << cpl;
        }
    }
}

TEST(ParReport, RefusesStakesWhoseWinsLeaveTheRange) {
    const auto distribution = game::exactPayDistribution(50);
    EXPECT_FALSE(game::returnReport(distribution, 0).has_value());
    EXPECT_FALSE(game::returnReport(distribution, 100000000000).has_value());
    EXPECT_TRUE(game::returnReport(distribution, 1000000000).has_value());
}

TEST(ParReport, TheGameAsksWithItsOwnStake) {
    // maxsymbol 11 is twelve symbols; the stake is the shared credits per line.
    const auto asked = game::exactReturn(11, *game::Amount::fromWhole(7));
    const auto expected = game::returnReport(game::exactPayDistribution(12), 7);
    ASSERT_TRUE(asked.has_value());
    EXPECT_EQ(asked->symbols, 12);
    EXPECT_EQ(asked->rtpNumerator, expected->rtpNumerator);
    EXPECT_EQ(asked->rtpDenominator, expected->rtpDenominator);
    // A stake must be a whole, positive number of credits; a fraction or zero yields no report
    // instead of a rounded one.
    EXPECT_FALSE(game::exactReturn(11, *game::Amount::fromText("2.5")).has_value());
    EXPECT_FALSE(game::exactReturn(11, game::Amount()).has_value());
    // The argument is the highest symbol, so 50 would mean 51 symbols and -1 would mean none. Both
    // give an empty result here, whereas exactPayDistribution throws for such counts.
    EXPECT_FALSE(game::exactReturn(50, *game::Amount::fromWhole(1)).has_value());
    EXPECT_FALSE(game::exactReturn(-1, *game::Amount::fromWhole(1)).has_value());
}

// The seeds are fixed, so a run is repeatable and the bound of five standard errors either holds
// or fails the same way each time.
TEST(ParSimulate, MeasuredReturnLiesWithinAFewStandardErrorsOfTheExactOne) {
    struct Case {
        int symbols;
        std::int32_t lines;
        bool bothways;
        std::int64_t cpl;
        std::uint32_t seed;
    } const cases[] = {
        {50, 9, true, 1, 11},
        {12, 3, false, 7, 5},
        {6, 1, false, 10, 3},
    };
    for (const auto &c : cases) {
        par::SimulationOptions options;
        options.spins = 20000;
        options.symbols = c.symbols;
        options.lines = c.lines;
        options.bothways = c.bothways;
        options.cpl = c.cpl;
        options.seed = c.seed;
        const auto result = par::simulate(options);
        ASSERT_TRUE(result.has_value());
        // Neither lines nor bothways enters the expected return: every reading has the same
        // distribution, so the mean per credit staked is that of a single reading.
        const auto report = game::returnReport(game::exactPayDistribution(c.symbols), c.cpl);
        EXPECT_EQ(result->rtpExact, report->rtp);
        ASSERT_TRUE(result->standardErrors.has_value());
        EXPECT_LT(std::fabs(*result->standardErrors), 5.0) << c.symbols << " symbols";
        EXPECT_GT(result->rtpMeasured, 0.0);
        // The error is measured against the exact deviation of a spin.
        const auto exact =
            game::exactSpinFigures(c.symbols, game::BetSetup{c.lines, c.bothways, c.cpl});
        ASSERT_TRUE(result->stddevExact.has_value());
        EXPECT_EQ(*result->stddevExact, exact->stddev);
        // Undoes the division: standard errors times deviation over the square root of the spins
        // must give back the gap between measured and exact return.
        EXPECT_NEAR(*result->standardErrors * exact->stddev / std::sqrt(options.spins),
                    result->rtpMeasured - result->rtpExact, 1e-12);
    }
}

TEST(ParSimulate, EverySpinTheSameWithOneSymbol) {
    // One symbol: every reading is five identical symbols of colour 0 and
    // figure 0, so each line pays (1750 + 300 + 1) x cpl + cpl, a big win.
    par::SimulationOptions options;
    // No seed is set, as one symbol leaves nothing to chance. The total expected below counts nine
    // readings a spin, so it relies on bothways being off by default.
    options.spins = 50;
    options.symbols = 1;
    options.lines = 9;
    options.cpl = 1;
    const auto result = par::simulate(options);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->bigWins, 50);
    EXPECT_DOUBLE_EQ(result->rtpMeasured, 2052.0);
    // With no spread the gap and its standard error are both 0, yet the result must be a real 0:
    // an empty optional would not compare equal to 0.0.
    EXPECT_EQ(result->standardErrors, 0.0);
    EXPECT_EQ(result->totalReturned, std::to_string(50 * 9 * 2052));
}

TEST(ParCommandLine, PayPrintsTheMultiplierAndTheWinCells) {
    struct Case {
        const char *symbols;
        const char *output;
    } const cases[] = {
        {"0 0 12 1 1", "1.75\ncells 1 2\n"},      {"0 5 0 3 3", "0.6667\ncells 1 2 3\n"},
        {"7 7 7 7 7", "4108\ncells 1 2 3 4 5\n"}, {"12 0 0 0 0", "0\ncells\n"},
        {"3 8 13 18 23", "6\ncells 1 2 3 4\n"},
    };
    for (const auto &c : cases) {
        const ToolRun run = runTool(std::string("pay ") + c.symbols);
        EXPECT_EQ(run.exitCode, 0) << c.symbols;
        EXPECT_EQ(run.out, c.output) << c.symbols;
    }
}

TEST(ParCommandLine, HelpAndVersionAnswerAloneOnStandardOutput) {
    const ToolRun version = runTool("--version", "2>/dev/null");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, std::string("reelora-par ") + reelora_build::version + "\n");
    // Redirections apply from left to right: standard error takes over the captured stream first,
    // then standard output is discarded, so only error text could show up here.
    EXPECT_EQ(runTool("--version", "2>&1 >/dev/null").out, "");

    const ToolRun help = runTool("--help", "2>/dev/null");
    EXPECT_EQ(help.exitCode, 0);
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(help.out.rfind("usage: reelora-par", 0), 0u) << help.out;
    EXPECT_NE(help.out.find("--version"), std::string::npos) << help.out;
    // Anything after it is not a request for the version.
    EXPECT_EQ(runTool("--version report").exitCode, 2);
}

TEST(ParCommandLine, BadArgumentsExitWithTwo) {
    // The limits differ by kind: pay takes symbols, so 50 is already too high, while --symbols
    // takes a count, so 51 is the first refused. Four lines fail because only odd numbers of lines
    // can be played, and a repeated flag is an error even though it has no value to conflict.
    for (const char *arguments : {"",
                                  "pay 50 0 0 0 0",
                                  "pay -1 0 0 0 0",
                                  "pay 1 2 3",
                                  "pay 1 2 3 4 5 6",
                                  "pay a 0 0 0 0",
                                  "pay 1.5 0 0 0 0",
                                  "report --symbols 0",
                                  "report --symbols 51",
                                  "report --cpl 0",
                                  "report --cpl x",
                                  "report --bogus",
                                  "report --symbols",
                                  "simulate",
                                  "simulate --spins 0",
                                  "simulate --spins 10 --lines 4",
                                  "simulate --spins 10 --seed -1",
                                  "report --json --json",
                                  "simulate --spins 10 --bothways --bothways",
                                  "frobnicate"}) {
        const ToolRun run = runTool(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments;
        EXPECT_NE(run.out.find("reelora-par"), std::string::npos) << arguments;
    }
}

TEST(ParCommandLine, AFailedWriteIsNoSuccess) {
    // Every write to /dev/full fails as if the disk were full. Output this short may sit in a
    // buffer, so the failure can surface only when the tool flushes.
    if (access("/dev/full", W_OK) != 0)
        GTEST_SKIP() << "no /dev/full to write to";
    for (const char *arguments :
         {"report", "report --json", "pay 7 7 7 7 7", "--help", "simulate --spins 5 --seed 1"}) {
        // The order keeps the error message on the captured stream while standard output goes to
        // the full device. Exit code 1 sets this failure apart from the 2 of bad arguments.
        const ToolRun run = runTool(arguments, "2>&1 >/dev/full");
        EXPECT_EQ(run.exitCode, 1) << arguments;
        EXPECT_NE(run.out.find("reelora-par: cannot write the output"), std::string::npos)
            << arguments << ": " << run.out;
    }
}

TEST(ParCommandLine, JsonReportsCarryTheirKeys) {
    const ToolRun report = runTool("report --symbols 4 --cpl 3 --json");
    EXPECT_EQ(report.exitCode, 0);
    const auto expected = game::returnReport(game::exactPayDistribution(4), 3);
    // Four symbols give 4^5 = 1024 readings. Floating-point figures are checked by key alone,
    // which leaves their printed precision free; the exact fraction is checked in full.
    for (const std::string &key : std::vector<std::string>{
             "\"symbols\": 4", "\"cpl\": 3", "\"readings\": 1024",
             "\"hits\": " + std::to_string(expected->hits), "\"hit_frequency\": ", "\"rtp\": ",
             "\"rtp_fraction\": \"" + expected->rtpNumerator + "/" + expected->rtpDenominator +
                 "\"",
             "\"stddev\": "}) {
        EXPECT_NE(report.out.find(key), std::string::npos) << key << " in " << report.out;
    }
    const ToolRun simulation = runTool("simulate --spins 300 --symbols 8 --lines 9 --bothways "
                                       "--cpl 2 --seed 9 --json");
    EXPECT_EQ(simulation.exitCode, 0);
    for (const char *key : {"\"spins\": 300", "\"rtp_measured\": ", "\"rtp_exact\": ",
                            "\"standard_errors\": ", "\"big_wins\": "}) {
        EXPECT_NE(simulation.out.find(key), std::string::npos) << key << " in " << simulation.out;
    }
    // The same seed plays the same spins.
    EXPECT_EQ(runTool("simulate --spins 300 --symbols 8 --lines 9 --bothways --cpl 2 --seed 9 "
                      "--json")
                  .out,
              simulation.out);
}
