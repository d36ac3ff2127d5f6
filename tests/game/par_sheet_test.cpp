// SPDX-License-Identifier: GPL-2.0-or-later
#include "sheet.h"

#include "game/amount.h"
#include "game/pay.h"
#include "game/paytable.h"
#include "game/symbols.h"
#include "tests/support/par_tool.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>

namespace {

using Symbols = std::array<std::int32_t, 5>;

// Every reading of n symbols one by one: how many there are of each return
// (whole credits at cpl), and per combination of runs the readings and the
// credits they return. The runs are read off the symbols by the pay
// table's own words: two or more identical symbols from the left; three
// or more of one colour, or of one figure, the fifth counting only when it
// is the same symbol as the fourth.
struct Enumeration {
    // Checks the PAR sheet against figures counted by brute force. enumerate() walks through all
    // combinations of five symbols, takes each pay from the game's pay function and tallies the
    // results in this struct, finding the runs with its own code. The tests then compare those
    // tallies with the sheet that par::makeSheet() builds, down to the numerators and
    // denominators. Further tests cover the volatility figures in the JSON, the rows per spin, the
    // pay table, and the command line tool with its output forms and its refusals.
    std::uint64_t readings = 0;
    // Keyed by the credits returned, stake included; key 0 holds the readings that pay nothing.
    std::map<std::int64_t, std::uint64_t> byReturn;
    // A paying reading is counted once here, under its full combination, such as "identical+colour
    // 2+3", with its count and the credits returned.
    std::map<std::string, std::pair<std::uint64_t, std::int64_t>> byRuns;
    // A reading is counted here once for each run it holds, so these counts can add up to more
    // than the paying readings.
    std::map<std::string, std::uint64_t> byKind;
    // Each run's own pay times cpl, in twelfths of a credit, by kind.
    std::map<std::string, std::int64_t> twelfthsByKind;
};

// A run's pay in twelfths of its line multiplier, from the pay table: L
// identical symbols of colour k pay (k + 1) x 1.75 x 10^(L-2), L of one
// colour (k + 1) x 3 x 10^(L-3), L of one figure (the sum of their symbol
// numbers / 5, rounded down, + 1) divided by 3, 1.5 or 1 for 3, 4 or 5.
std::int64_t twelfths(const std::string &name, int run, const Symbols &s) {
    const std::int64_t colour = game::colourOf(s[0]) + 1;
    std::int64_t tens = 1;
    // The multiplier starts at 1 for the shortest run that pays, two for identical symbols and
    // three for a colour, and grows tenfold with each further symbol.
    for (int i = 0; i < run - (name == "identical" ? 2 : 3); ++i)
        tens *= 10;
    // 21 twelfths are 1.75. Five of symbol 19 give 4 x 21 x 1000 = 84000 twelfths, or 7000; the
    // colour run adds 1200 and the figure run 20, which makes 8220.
    if (name == "identical")
        return colour * 21 * tens;
    if (name == "colour")
        return colour * 36 * tens;
    std::int64_t sum = 0;
    for (int i = 0; i < run; ++i)
        sum += s[static_cast<std::size_t>(i)];
    // Multiplies before dividing, so that nothing is lost: 12 is a multiple of 3, and the one
    // intended rounding is that of sum / 5. A run of four with sum 12 gives (2 + 1) x 12 x 2 / 3 =
    // 24 twelfths, the same as 3 / 1.5 = 2 credits.
    return (sum / 5 + 1) * 12 * (run == 4 ? 2 : 1) / (run == 5 ? 1 : 3);
}

// Compares each symbol with the first, so the result is at least 1. The extra condition takes
// effect at length 4: a fifth symbol of the same colour but not identical to the fourth leaves the
// run at four.
int sameFromLeft(const Symbols &s, bool (*same)(int, int)) {
    int length = 1;
    while (length < 5 && same(s[0], s[static_cast<std::size_t>(length)]) &&
           (length < 4 || s[4] == s[3]))
        ++length;
    return length;
}

// Takes n^5 steps, which is 3200000 for twenty symbols, so the tests call it with small n.
Enumeration enumerate(int n, std::int64_t cpl) {
    Enumeration e;
    const auto stake = *game::Amount::fromWhole(cpl);
    Symbols s{};
    for (s[0] = 0; s[0] < n; ++s[0])
        for (s[1] = 0; s[1] < n; ++s[1])
            for (s[2] = 0; s[2] < n; ++s[2])
                for (s[3] = 0; s[3] < n; ++s[3])
                    for (s[4] = 0; s[4] < n; ++s[4]) {
                        ++e.readings;
                        const auto win = *game::checkedMul(game::paySymbols(s).multiplier, stake);
                        // A win is rounded to whole credits and the stake is added back. A win
                        // that rounds to 0 still returns cpl, so 0 marks a losing reading and
                        // nothing else.
                        const std::int64_t value =
                            win > game::Amount() ? win.wholeRoundedEven() + cpl : 0;
                        ++e.byReturn[value];
                        if (value == 0)
                            continue;
                        // Needs no special rule for the fifth symbol, as equality with the first
                        // already makes it equal to the fourth.
                        int identical = 1;
                        while (identical < 5 && s[static_cast<std::size_t>(identical)] == s[0])
                            ++identical;
                        const int colour = sameFromLeft(
                            s, [](int a, int b) { return game::colourOf(a) == game::colourOf(b); });
                        const int figure = sameFromLeft(
                            s, [](int a, int b) { return game::figureOf(a) == game::figureOf(b); });
                        std::string kind;
                        std::string length;
                        // The order of this list fixes the order of the names in the keys, which
                        // must match the kinds as the sheet spells them.
                        for (const auto &[name, run, least] :
                             {std::tuple{"identical", identical, 2},
                              std::tuple{"colour", colour, 3}, std::tuple{"figure", figure, 3}}) {
                            if (run < least)
                                continue;
                            if (!kind.empty()) {
                                kind += '+';
                                length += '+';
                            }
                            kind += name;
                            length += std::to_string(run);
                            ++e.byKind[std::string(name) + " " + std::to_string(run)];
                            // Adds the run's pay before any rounding; the test later sets these
                            // sums against the rounded returns.
                            e.twelfthsByKind[std::string(name) + " " + std::to_string(run)] +=
                                twelfths(name, run, s) * cpl;
                        }
                        auto &row = e.byRuns[kind + " " + length];
                        ++row.first;
                        row.second += value;
                    }
    return e;
}

// Leaves the fraction unreduced, as the comparison is by text and the sheet keeps readings x cpl
// as its denominator.
std::string over(std::uint64_t numerator, std::uint64_t denominator) {
    return std::to_string(numerator) + "/" + std::to_string(denominator);
}

} // namespace

TEST(ParSheet, FiguresPerReadingEqualEnumeratingEveryReading) {
    // Twenty symbols reach a big win (five of symbol 19 pay 8220 times).
    for (const int n : {3, 7, 20}) {
        for (const std::int64_t cpl : {1, 3}) {
            const Enumeration e = enumerate(n, cpl);
            const auto sheet = par::makeSheet(n, cpl, 100, 1);
            ASSERT_TRUE(sheet.has_value());
            const std::string at = std::to_string(n) + " symbols at " + std::to_string(cpl);

            std::int64_t total = 0;
            // Sums the credits returned over all readings; divided by the credits staked, this is
            // the return.
            for (const auto &[value, count] : e.byReturn)
                total += value * static_cast<std::int64_t>(count);
            EXPECT_EQ(sheet->report.rtpNumerator + "/" + sheet->report.rtpDenominator,
                      over(static_cast<std::uint64_t>(total), e.readings * cpl))
                << at;
            // The hits are all readings less the losing ones. count() guards at(), which throws
            // when no reading has lost.
            EXPECT_EQ(sheet->hitFrequency.numerator,
                      std::to_string(e.readings - (e.byReturn.count(0) ? e.byReturn.at(0) : 0)))
                << at;

            // The combinations: the same rows, and their returns add up.
            std::map<std::string, std::pair<std::uint64_t, std::int64_t>> rows;
            std::int64_t shares = 0;
            for (const auto &c : sheet->contributions) {
                EXPECT_EQ(c.rtp.denominator, std::to_string(e.readings * cpl));
                // A repeated combination would overwrite its row here, but it would still count
                // twice in `shares` and fail the comparison with the total.
                rows[c.kind + " " + c.length] = {c.hits, std::stoll(c.rtp.numerator)};
                shares += std::stoll(c.rtp.numerator);
            }
            EXPECT_EQ(rows, e.byRuns) << at;
            EXPECT_EQ(shares, total) << at;
            // The kinds on their own, their shares split by their own pays.
            std::int64_t credited = 0;
            // All shares by kind are over twelve times the credits staked, to match pays counted
            // in twelfths.
            const std::string twelfthsOfReturn = std::to_string(12 * e.readings * cpl);
            for (const auto &k : sheet->kinds) {
                const std::string name = k.kind + " " + std::to_string(k.length);
                // A kind that the sheet lists but that does not occur must show 0 hits.
                EXPECT_EQ(k.hits, e.byKind.count(name) ? e.byKind.at(name) : 0) << at << name;
                const std::int64_t share =
                    e.twelfthsByKind.count(name) ? e.twelfthsByKind.at(name) : 0;
                EXPECT_EQ(k.rtp.numerator + "/" + k.rtp.denominator,
                          std::to_string(share) + "/" + twelfthsOfReturn)
                    << at << name;
                credited += share;
            }
            // Each paying reading gives back its stake of cpl credits, counted here in twelfths.
            const std::int64_t stakesBack =
                12 * cpl *
                static_cast<std::int64_t>(e.readings -
                                          (e.byReturn.count(0) ? e.byReturn.at(0) : 0));
            EXPECT_EQ(sheet->returnedStakes.numerator, std::to_string(stakesBack)) << at;
            // Rounding is what is left of the return after the pays and the stakes given back, and
            // it can be negative. A win of 1.75 at 1 credit returns 3: 36 - 21 - 12 leaves 3
            // twelfths, the quarter credit gained by rounding up to 2.
            EXPECT_EQ(sheet->rounding.numerator, std::to_string(12 * total - credited - stakesBack))
                << at;

            // The map is ordered by return, so its last entry is the largest one and the number of
            // readings that reach it.
            const auto &[top, topCount] = *e.byReturn.rbegin();
            EXPECT_DOUBLE_EQ(sheet->topWin.multiplier,
                             static_cast<double>(top) / static_cast<double>(cpl));
            EXPECT_EQ(sheet->topWin.probability.numerator, std::to_string(topCount));
            std::uint64_t big = 0;
            // A big win is a return of at least 8000 times the stake, with the stake given back
            // included.
            for (const auto &[value, count] : e.byReturn)
                big += value >= 8000 * cpl ? count : 0;
            EXPECT_EQ(sheet->bigWin.probability.numerator, std::to_string(big)) << at;
            // Makes sure the comparison above was not merely 0 against 0 in the case that can
            // reach a big win.
            if (n == 20) {
                EXPECT_GT(big, 0u);
            }

            // Every reading in exactly one bucket of its return over the stake.
            std::uint64_t bucketed = 0;
            for (const auto &bucket : sheet->distribution) {
                std::uint64_t expected = 0;
                for (const auto &[value, count] : e.byReturn) {
                    const double multiple = static_cast<double>(value) / static_cast<double>(cpl);
                    // The bucket ending at 0 holds the losing readings. The others include their
                    // lower bound but not their upper one, so a multiple on a border falls into
                    // the higher bucket.
                    const bool inside = bucket.to == 0
                                            ? value == 0
                                            : multiple >= bucket.from && multiple < bucket.to;
                    expected += inside ? count : 0;
                }
                EXPECT_EQ(bucket.probability.numerator, std::to_string(expected))
                    << at << " from " << bucket.from;
                EXPECT_EQ(bucket.probability.denominator, std::to_string(e.readings));
                bucketed += std::stoull(bucket.probability.numerator);
            }
            // A gap between buckets would make this sum too small and an overlap too large.
            EXPECT_EQ(bucketed, e.readings) << at;
        }
    }
}

// The number after `key` in the sheet's JSON, searched from `from`.
double jsonNumber(const std::string &json, const std::string &key, std::size_t from = 0) {
    // A missing key fails the test and gives NaN, which no later comparison accepts. stod() stops
    // at the first character after the number, so the rest of the JSON does no harm.
    const std::size_t at = json.find(key, from);
    EXPECT_NE(at, std::string::npos) << key;
    return at == std::string::npos ? std::nan("") : std::stod(json.substr(at + key.size()));
}

// The volatility index is the standard deviation of a reading's return over
// its stake times the normal quantile of the confidence (90 %: 1.6449, 95 %:
// 1.9600); after n spins the return lies within the index over the square
// root of n around the return, and never below 0. Worked out here from every
// reading of the pay table.
TEST(ParSheet, VolatilityIndexAndReturnRangeFollowFromEveryReading) {
    // These quantiles are two-sided: 90 % of a normal distribution lies within 1.645 deviations on
    // either side of its mean.
    const std::map<int, double> quantile{{90, 1.6448536269514722}, {95, 1.9599639845400540}};
    for (const auto &[n, cpl] : {std::pair{7, std::int64_t{1}}, std::pair{20, std::int64_t{3}}}) {
        const Enumeration e = enumerate(n, cpl);
        double mean = 0;
        // Weights each multiple of the stake by the number of readings that return it.
        for (const auto &[value, count] : e.byReturn)
            mean +=
                static_cast<double>(value) / static_cast<double>(cpl) * static_cast<double>(count);
        mean /= static_cast<double>(e.readings);
        double squares = 0;
        for (const auto &[value, count] : e.byReturn) {
            const double off = static_cast<double>(value) / static_cast<double>(cpl) - mean;
            squares += off * off * static_cast<double>(count);
        }
        // Divides by the number of readings, not by one less: they are the whole population, not a
        // sample.
        const double deviation = std::sqrt(squares / static_cast<double>(e.readings));

        const auto sheet = par::makeSheet(n, cpl, 100, 1);
        ASSERT_TRUE(sheet.has_value());
        std::ostringstream out;
        par::writeSheetJson(*sheet, out);
        const std::string json = out.str();
        const std::string at = std::to_string(n) + " symbols at " + std::to_string(cpl);
        for (const auto &[confidence, z] : quantile) {
            const std::string level = std::to_string(confidence);
            // The search starts at the index's own object, so that a matching key earlier in the
            // JSON is not taken. The tolerance is relative to the expected value.
            EXPECT_NEAR(jsonNumber(json, "\"" + level + "\": ", json.find("\"volatility_index\"")),
                        z * deviation, 1e-9 * z * deviation)
                << at << " at " << level << " %";
            for (const std::int64_t spins : {std::int64_t{1000}, std::int64_t{1000000}}) {
                // Must match the sheet's spelling and spacing exactly. The place found is then the
                // start for "low" and "high", which occur in every such entry.
                const std::string entry =
                    "{\"spins\": " + std::to_string(spins) + ", \"confidence\": " + level + ", ";
                const std::size_t row = json.find(entry);
                ASSERT_NE(row, std::string::npos) << entry;
                // The half width shrinks with the root of the spins: a million spins give a range
                // about 31.6 times narrower than a thousand.
                const double half = z * deviation / std::sqrt(static_cast<double>(spins));
                EXPECT_NEAR(jsonNumber(json, "\"low\": ", row), std::max(0.0, mean - half), 1e-9)
                    << at << ", " << spins << " spins at " << level << " %";
                EXPECT_NEAR(jsonNumber(json, "\"high\": ", row), mean + half, 1e-9)
                    << at << ", " << spins << " spins at " << level << " %";
            }
        }
    }
}

TEST(ParSheet, PerSpinRowsSayWhatIsExactAndWhatIsSimulated) {
    const auto sheet = par::makeSheet(12, 2, 3000, 7);
    ASSERT_TRUE(sheet.has_value());
    ASSERT_EQ(sheet->perSpin.size(), 3u);
    // Each entry is lines, both directions, credits per line; the last repeats the 2 credits given
    // to makeSheet().
    const std::array<game::BetSetup, 3> setups{{{1, false, 2}, {9, false, 2}, {9, true, 2}}};
    for (std::size_t i = 0; i < setups.size(); ++i) {
        const auto &row = sheet->perSpin[i];
        const auto exact = game::exactSpinFigures(12, setups[i]);
        EXPECT_EQ(row.bet.lines, setups[i].lines);
        EXPECT_EQ(row.bet.bothways, setups[i].bothways);
        // Compares doubles for equality, which requires the sheet to take its figure from the same
        // calculation with the same arguments.
        EXPECT_EQ(row.exact.stddev, exact->stddev);
        EXPECT_EQ(row.exact.hitNumerator, exact->hitNumerator);
        // One line in one direction is a single reading, which can be enumerated, so this row
        // reports exact rates and no simulated spins. The other two rows simulate the 3000 spins
        // asked for.
        const bool oneReading = i == 0;
        EXPECT_EQ(row.bigWinRate.exact, oneReading);
        EXPECT_EQ(row.lessThanStake.exact, oneReading);
        EXPECT_EQ(row.simulatedSpins, oneReading ? 0 : 3000);
        // The interval must contain its own estimate, for exact and simulated figures alike.
        for (const auto *figure : {&row.bigWinRate, &row.lessThanStake}) {
            EXPECT_LE(figure->low, figure->value);
            EXPECT_GE(figure->high, figure->value);
        }
    }
    // One reading returns at least its stake when it pays.
    EXPECT_EQ(sheet->perSpin[0].lessThanStake.value, 0.0);
    // Several lines often pay back less than the whole stake.
    EXPECT_GT(sheet->perSpin[2].lessThanStake.value, 0.0);
    // A simulated rate above 0 must come with an interval of some width.
    EXPECT_GT(sheet->perSpin[2].lessThanStake.high - sheet->perSpin[2].lessThanStake.low, 0.0);
}

TEST(ParSheet, ThePayTableIsTheWindowsOne) {
    const auto sheet = par::makeSheet(11, 3, 10, 1);
    ASSERT_TRUE(sheet.has_value());
    ASSERT_EQ(sheet->payTable.size(), 11u);
    const auto stake = *game::Amount::fromWhole(3);
    for (const int symbol : {0, 7, 9, 10}) {
        const auto &row = sheet->payTable[static_cast<std::size_t>(symbol)];
        const auto pays = game::identicalSymbolPays(symbol, stake);
        // The four entries are the pays for runs of two to five identical symbols.
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(row.identical[i], pays[i]->text()) << symbol;
        // The colour pays stand in the row of the first symbol of each colour, here symbols 0 and
        // 10 but not 7 and 9.
        EXPECT_EQ(row.colour.has_value(), symbol % 5 == 0);
    }
    // Colour runs start at three symbols, so index 2 is the run of five.
    EXPECT_EQ(sheet->payTable[10].colour->at(2), game::colourRunPays(10, stake)[2]->text());
}

TEST(ParSheet, TheCommandWritesEachForm) {
    // Runs the tool itself, so that its option parsing and exit code are tested along with the
    // writers.
    const ToolRun json = runTool("sheet --symbols 6 --cpl 2 --spins 500 --format json");
    EXPECT_EQ(json.exitCode, 0) << json.out;
    for (const char *key : {"\"symbols\": 6",
                            "\"cpl\": 2",
                            "\"rtp\": ",
                            "\"rtp_fraction\": \"",
                            "\"hit_frequency\": ",
                            "\"stddev\": ",
                            "\"volatility_index\": {\"90\": ",
                            "\"return_range\": [",
                            "{\"spins\": 1000000, \"confidence\": 95, \"low\": ",
                            "\"contributions\": [",
                            "\"direction\": ",
                            "\"one_in\": ",
                            "\"top_win\": {\"multiplier\": ",
                            "\"big_win\": {\"multiplier\": 8000, \"probability\": ",
                            "\"distribution\": [",
                            "\"per_spin\": [",
                            "\"setup\": \"9 lines both directions\"",
                            "\"less_than_stake\": ",
                            "\"big_win_rate\": ",
                            "\"exact\": false",
                            "\"ci95\": {",
                            "\"pay_table\": ["}) {
        EXPECT_NE(json.out.find(key), std::string::npos) << key;
    }
    // The same seed gives the same sheet.
    EXPECT_EQ(runTool("sheet --symbols 6 --cpl 2 --spins 500 --format json").out, json.out);

    // Leaves out --cpl to check that it has a default.
    const ToolRun csv = runTool("sheet --symbols 6 --spins 500 --format csv");
    EXPECT_EQ(csv.exitCode, 0);
    // rfind() with position 0 can match at the very start alone, so this tests what the output
    // begins with.
    EXPECT_EQ(csv.out.rfind("figure,value,fraction\n", 0), 0u);
    // The leading line break ties the section title to the start of a line, right above its column
    // names.
    EXPECT_NE(csv.out.find("\ncontributions\nkind,length,direction,hits,one_in,rtp,rtp_fraction\n"),
              std::string::npos);

    // Without --format the tool writes HTML.
    const ToolRun html = runTool("sheet --symbols 6 --spins 500");
    EXPECT_EQ(html.exitCode, 0);
    EXPECT_EQ(html.out.rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_NE(html.out.find("<svg"), std::string::npos);
    // Symbols count from 0, so symbol 5 is the last of the six.
    EXPECT_NE(html.out.find("symbol 5, colour 1, figure 0"), std::string::npos);
    EXPECT_NE(html.out.find("</html>\n"), std::string::npos);

    // Covers an unknown format, an option without its value, zero where a positive number is
    // needed, an unknown option and a repeated one. Each must exit with 2 and print the usage
    // text.
    for (const char *arguments :
         {"sheet --format xml", "sheet --format", "sheet --symbols 0", "sheet --cpl 0",
          "sheet --spins 0", "sheet --json", "sheet --format csv --format json"}) {
        const ToolRun run = runTool(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments;
        EXPECT_NE(run.out.find("usage: reelora-par"), std::string::npos) << arguments;
    }
}
