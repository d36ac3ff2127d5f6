// SPDX-License-Identifier: GPL-2.0-or-later
#include "sheet.h"

#include "par.h"

#include "game/int128_text.h"
#include "game/pay.h"
#include "game/paytable.h"
#include "game/symbol_description.h"
#include "game/symbols.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <ostream>
#include <sstream>

namespace par {

namespace {

using int128 = __int128;
using Symbols = std::array<std::int32_t, 5>;

// A big win: a spin that pays at least this many times the credits per line.
constexpr std::int64_t bigWinMultiple = 8000;

// The bucket edges of the distribution, in multiples of the stake.
constexpr std::array<std::int64_t, 15> bucketEdges{1,   2,    5,    10,   20,    50,    100,  200,
                                                   500, 1000, 2000, 5000, 10000, 20000, 50000};

// Keeps the terms as given, without reducing them, so 2/4 stays 2/4. The text carries the exact
// figure and value is its nearest decimal.
Exact fraction(int128 numerator, int128 denominator) {
    Exact out;
    out.numerator = game::int128Text(numerator);
    out.denominator = game::int128Text(denominator);
    if (denominator != 0) {
        // The whole part and the rest apart, so that no digits are lost.
        const int128 whole = numerator / denominator;
        // 7/2 splits into 3 and 1, giving 3 + 1/2 = 3.5. Division truncates toward zero and the
        // remainder takes the numerator's sign, so -7/2 gives -3 and -1 and still adds up to -3.5.
        const int128 rest = numerator % denominator;
        out.value = static_cast<double>(static_cast<long double>(whole) +
                                        static_cast<long double>(rest) /
                                            static_cast<long double>(denominator));
    }
    return out;
}

// The odds as "1 in x": 100 readings with 4 hits give 25. No hits give 0, which real odds can
// never be, and the writers turn it into null or "never".
double oneIn(std::uint64_t readings, std::uint64_t hits) {
    return hits == 0 ? 0 : static_cast<double>(readings) / static_cast<double>(hits);
}

constexpr std::array<const char *, game::PayingRuns::kinds> kindNames{"identical", "colour",
                                                                      "figure"};

// The Wilson score interval at 95 % for k of n.
SpinFigure simulated(std::int64_t k, std::int64_t n) {
    SpinFigure figure;
    // Tells the writers to print the interval and the seed beside this figure.
    figure.exact = false;
    // n must be at least 1. makeSheet refuses fewer spins, so the division is defined.
    const double p = static_cast<double>(k) / static_cast<double>(n);
    figure.value = p;
    const double z2 = z95 * z95;
    const double nn = static_cast<double>(n);
    // The centre is pulled from p toward one half, strongly for few spins and hardly at all for
    // many. This is why rare events still get a sensible interval.
    const double centre = (p + z2 / (2 * nn)) / (1 + z2 / nn);
    const double half = z95 / (1 + z2 / nn) * std::sqrt(p * (1 - p) / nn + z2 / (4 * nn * nn));
    // With k = 0 the centre and the half width are equal, so the true bound is 0; it is set
    // outright to avoid a rounding remainder. For 0 hits in 100 spins, with z95 near 1.96, the
    // interval runs from 0 to about 0.037.
    figure.low = k == 0 ? 0.0 : std::max(0.0, centre - half);
    // The mirror case: when every spin hits, the upper bound is exactly 1.
    figure.high = k == n ? 1.0 : std::min(1.0, centre + half);
    return figure;
}

// Closes the interval on the value itself, so code that reads low and high without looking at the
// flag still gets a true range.
SpinFigure exactFigure(double value) {
    SpinFigure figure;
    figure.value = value;
    figure.low = figure.high = value;
    return figure;
}

} // namespace

// Walks all classes of readings once and fills several tallies, then derives the per-reading parts
// of the sheet from those. Set-ups with more than one reading per spin take two of their rates
// from simulate(), the only place where spins and seed matter. Any step that cannot be computed
// gives up the whole sheet.
std::optional<Sheet> makeSheet(int symbols, std::int64_t cpl, std::int64_t spins,
                               std::uint32_t seed) {
    if (symbols < 1 || symbols > game::maxSymbols || cpl < 1 || spins < 1)
        return std::nullopt;
    Sheet sheet;
    sheet.seed = seed;
    const game::PayDistribution distribution = game::exactPayDistribution(symbols);
    const auto report = game::returnReport(distribution, cpl);
    // The same stake as an amount, which the pay table functions further down take.
    const auto stake = game::Amount::fromWhole(cpl);
    if (!report || !stake)
        return std::nullopt;
    sheet.report = *report;
    // The number of readings in the full cycle, which is the denominator of every probability per
    // reading.
    const std::uint64_t readings = report->readings;
    sheet.hitFrequency = fraction(report->hits, readings);

    // Every class of readings once: its runs and what it returns.
    std::map<std::array<int, 3>, std::pair<std::uint64_t, int128>> byRuns;
    // Keyed by kind and run length. A reading with several runs is counted once under each of
    // them, so these counts can add up to more than the hits.
    std::map<std::pair<int, int>, std::uint64_t> byKind;
    std::map<std::pair<int, int>, int128> twelfthsByKind; // times cpl
    // Sums are kept in twelfths of a credit because that is the unit of the run pays. Integers
    // then hold them without rounding.
    int128 returnedTwelfths = 0;
    // Readings by whole credits returned, losing ones under 0. The map's order matters, because
    // the top win is read from its end.
    std::map<std::int64_t, std::uint64_t> byReturn;
    // A return inside the callback leaves only that one call, so failure is noted here and acted
    // on after the walk.
    bool inRange = true;
    // One reading stands for its whole class, and count says how many readings the class holds.
    // Every sum below must therefore be weighted by count.
    game::forEachReadingClass(symbols, [&](const Symbols &reading, std::uint64_t count) {
        const auto value = game::readingReturn(game::paySymbols(reading).multiplier, cpl);
        if (!value) {
            inRange = false;
            return;
        }
        // Recorded before the test for 0, so that readings which pay nothing reach the
        // distribution.
        byReturn[*value] += count;
        if (*value == 0)
            return;
        // One length for each kind, 0 where that kind has no paying run. The array as a whole is
        // the key, so readings with the same set of runs share a row.
        const auto runs = game::payingRuns(reading).length;
        auto &row = byRuns[runs];
        row.first += count;
        // A class of 10 readings that return 6 credits each adds 60. The cast comes first so that
        // the product is formed in 128 bits.
        row.second += static_cast<int128>(*value) * count;
        for (std::size_t kind = 0; kind < runs.size(); ++kind) {
            const int length = runs[kind];
            if (length == 0)
                continue;
            // What this run pays alone, before the stake is returned and the total is rounded.
            const std::int64_t pay =
                game::runPayInTwelfths(static_cast<game::PayingRuns::Kind>(kind), length, reading);
            byKind[{static_cast<int>(kind), length}] += count;
            // Multiplied by the credits per line, to be in the same unit as returnedTwelfths.
            twelfthsByKind[{static_cast<int>(kind), length}] +=
                static_cast<int128>(pay) * cpl * count;
        }
        // The full return in twelfths: a return of 2 credits counts 24 for each reading in the
        // class.
        returnedTwelfths += static_cast<int128>(*value) * 12 * count;
    });
    // Tallies with a class left out would give wrong fractions, so none of them are used.
    if (!inRange)
        return std::nullopt;

    // The credits staked when every reading is played once, and so the denominator of each share
    // of the return.
    const int128 returnDenominator = static_cast<int128>(readings) * cpl;
    for (const auto &[runs, row] : byRuns) {
        Contribution contribution;
        // Builds matching labels for the runs: lengths 0, 3 and 4 become the kind "colour+figure"
        // with the length "3+4".
        for (int kind = 0; kind < 3; ++kind) {
            const int length = runs[static_cast<std::size_t>(kind)];
            if (length == 0)
                continue;
            // Decided before kind is extended, since both labels need the same answer about the
            // separator.
            const bool first = contribution.kind.empty();
            contribution.kind +=
                (first ? "" : "+") + std::string(kindNames[static_cast<std::size_t>(kind)]);
            contribution.length += (first ? "" : "+") + std::to_string(length);
        }
        contribution.hits = row.first;
        contribution.oneIn = oneIn(readings, row.first);
        // Uses the rounded returns actually paid. Each paying reading is in exactly one row, so
        // the rows add up to the whole return.
        contribution.rtp = fraction(row.second, returnDenominator);
        sheet.contributions.push_back(contribution);
    }
    std::stable_sort(sheet.contributions.begin(), sheet.contributions.end(),
                     [](const Contribution &a, const Contribution &b) {
                         // The number of plus signs is one less than the number of runs, so single
                         // runs come first, then pairs, then triples.
                         const auto parts = [](const std::string &kind) {
                             return std::count(kind.begin(), kind.end(), '+');
                         };
                         if (parts(a.kind) != parts(b.kind))
                             return parts(a.kind) < parts(b.kind);
                         if (a.kind != b.kind)
                             return a.kind < b.kind;
                         // Compared as text, which is also number order here because each run
                         // length is a single digit.
                         return a.length < b.length;
                     });

    // Twelve times the credits staked, to match numerators counted in twelfths.
    const int128 twelfthsDenominator = returnDenominator * 12;
    int128 creditedToRuns = 0;
    for (int kind = 0; kind < 3; ++kind) {
        // Identical symbols have rows from a run of 2, the other kinds from 3. Rows are made from
        // these loops and not from the tally, so a combination that never occurs still shows, with
        // 0 hits.
        for (int length = kind == game::PayingRuns::identical ? 2 : 3; length <= 5; ++length) {
            const auto found = byKind.find({kind, length});
            const std::uint64_t hits = found == byKind.end() ? 0 : found->second;
            // Both maps gain a key in the same step of the walk, so at() cannot fail once there
            // are hits.
            const int128 share = hits == 0 ? 0 : twelfthsByKind.at({kind, length});
            // Needed below to work out what the runs do not explain.
            creditedToRuns += share;
            sheet.kinds.push_back({kindNames[static_cast<std::size_t>(kind)], length, hits,
                                   oneIn(readings, hits), fraction(share, twelfthsDenominator)});
        }
    }
    // Every paying reading gets its stake back, which is 12 twelfths for each credit staked.
    const int128 stakesBack = static_cast<int128>(report->hits) * cpl * 12;
    sheet.returnedStakes = fraction(stakesBack, twelfthsDenominator);
    // What is left after the run pays and the returned stakes. If a reading returned 2 credits on
    // a stake of 1 and its runs paid 9 twelfths, then 24 - 9 - 12 = 3 twelfths would come from
    // rounding. Defining it as the remainder makes the three parts add up to the return exactly.
    sheet.rounding = fraction(returnedTwelfths - creditedToRuns - stakesBack, twelfthsDenominator);

    // The top win, big wins and the distribution, from what readings return.
    const auto &[topReturn, topCount] = *byReturn.rbegin();
    sheet.topWin.multiplier = static_cast<double>(topReturn) / static_cast<double>(cpl);
    // If no reading pays, the largest return is 0 and its count would be the losing readings, so
    // the probability is set to 0.
    sheet.topWin.probability = fraction(topReturn > 0 ? topCount : 0, readings);
    // The threshold is multiplied out in 128 bits instead of dividing the return, so no rounding
    // can move a reading across it. At 2 credits per line it is 16000 credits.
    std::uint64_t big = 0;
    for (const auto &[value, count] : byReturn)
        if (value > 0 && static_cast<int128>(value) >= static_cast<int128>(bigWinMultiple) * cpl)
            big += count;
    sheet.bigWin.multiplier = static_cast<double>(bigWinMultiple);
    sheet.bigWin.probability = fraction(big, readings);

    // The low end is included and the high end is not, so neighbouring buckets never count a
    // reading twice.
    const auto countBetween = [&](int128 low, std::optional<int128> high) {
        std::uint64_t total = 0;
        for (const auto &[value, count] : byReturn)
            if (value >= low && (!high || value < *high))
                total += count;
        return total;
    };
    // The upper edge 0 marks the bucket for readings that pay nothing; the writers test for it to
    // choose the label.
    sheet.distribution.push_back(
        {0, 0, fraction(byReturn.count(0) ? byReturn.at(0) : 0, readings)});
    // Each pair of neighbouring edges makes one bucket, so 15 edges give at most 14. Edges are
    // scaled to credits: at 2 credits per line the bucket from 5 to 10 holds returns of 10 to 19
    // credits.
    for (std::size_t i = 0; i + 1 < bucketEdges.size(); ++i) {
        const int128 low = static_cast<int128>(bucketEdges[i]) * cpl;
        // Stops once a bucket would begin above the largest return, so no empty buckets trail at
        // the end. Empty ones in between are kept.
        if (low > topReturn)
            break;
        const int128 high = static_cast<int128>(bucketEdges[i + 1]) * cpl;
        sheet.distribution.push_back({static_cast<double>(bucketEdges[i]),
                                      static_cast<double>(bucketEdges[i + 1]),
                                      fraction(countBetween(low, high), readings)});
    }

    for (int symbol = 0; symbol < symbols; ++symbol) {
        PayTableRow row;
        row.symbol = symbol;
        row.description = game::describeSymbol(symbol);
        const auto identical = game::identicalSymbolPays(symbol, *stake);
        // An amount that cannot be represented is shown as a word, and the rest of the row is
        // still filled.
        for (std::size_t i = 0; i < identical.size(); ++i)
            row.identical[i] = identical[i] ? identical[i]->text() : "overflow";
        // Colour pays are listed only on symbols whose number is a multiple of figureCount. Other
        // rows leave the optional empty, which the writers show as null or as blank cells.
        if (symbol % game::figureCount == 0) {
            const auto colour = game::colourRunPays(symbol, *stake);
            row.colour.emplace();
            for (std::size_t i = 0; i < colour.size(); ++i)
                (*row.colour)[i] = colour[i] ? colour[i]->text() : "overflow";
        }
        sheet.payTable.push_back(row);
    }

    // Whole spins.
    const struct {
        const char *name;
        game::BetSetup bet;
    } setups[] = {{"1 line", {1, false, cpl}},
                  {"9 lines", {9, false, cpl}},
                  {"9 lines both directions", {9, true, cpl}}};
    // The order of the set-ups matters: writeSheetHtml reads the number of simulated spins from
    // the last row, so the last set-up must be a simulated one.
    for (const auto &setup : setups) {
        SpinRow row;
        row.setup = setup.name;
        row.bet = setup.bet;
        // Hit frequency, return and deviation of a whole spin are computed exactly for all
        // set-ups, including those whose other two rates are simulated.
        const auto exact = game::exactSpinFigures(symbols, setup.bet);
        if (!exact)
            return std::nullopt;
        row.exact = *exact;
        if (setup.bet.lines == 1 && !setup.bet.bothways) {
            // One reading is the whole spin; it pays at least its stake back.
            row.bigWinRate = exactFigure(sheet.bigWin.probability.value);
            // Counts returns from 1 credit up to one below the stake: with a stake of 5 these are
            // 1 to 4. Starting at 1 leaves the losing readings out.
            row.lessThanStake =
                exactFigure(static_cast<double>(countBetween(1, static_cast<int128>(cpl))) /
                            static_cast<double>(readings));
        } else {
            // Every simulated set-up starts from the same seed, so its figures do not depend on
            // which set-ups ran before it.
            SimulationOptions options;
            options.spins = spins;
            options.symbols = symbols;
            options.lines = setup.bet.lines;
            options.bothways = setup.bet.bothways;
            options.cpl = cpl;
            options.seed = seed;
            const auto result = simulate(options);
            if (!result)
                return std::nullopt;
            // The simulation returns plain counts; the interval around each rate is worked out
            // here.
            row.bigWinRate = simulated(result->bigWins, spins);
            row.lessThanStake = simulated(result->lessThanStake, spins);
            row.simulatedSpins = spins;
        }
        sheet.perSpin.push_back(row);
    }
    return sheet;
}

// ---- Writing it out ----

namespace {

// The shortest text that reads back as the same double.
std::string number(double value) {
    std::array<char, 64> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    // to_chars would write "inf" or "nan" for values that are not finite. JSON has no such
    // numbers, so they become null.
    if (error != std::errc() || !std::isfinite(value))
        return "null";
    return std::string(buffer.data(), end);
}

// Escapes the quote and the backslash only. Control characters pass through unchanged, so text
// given to it must not contain any.
std::string quoted(const std::string &text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string fractionText(const Exact &exact) {
    return exact.numerator + "/" + exact.denominator;
}

// The half width of the return's range for a single spin at the confidence that z stands for.
// returnRanges narrows it for longer play.
double volatilityIndex(const Sheet &sheet, double z) {
    return z * sheet.report.stddev;
}

// One row of the table of ranges: the return expected after that many spins, at a confidence in
// percent.
struct Range {
    std::int64_t spins;
    int confidence;
    double low;
    double high;
};

// The return after so many one-line spins, by the normal approximation;
// the return cannot fall below 0.
std::vector<Range> returnRanges(const Sheet &sheet) {
    std::vector<Range> ranges;
    for (const std::int64_t spins : rangeSpins) {
        for (const auto &[confidence, z] : {std::pair{90, z90}, std::pair{95, z95}}) {
            // With a deviation of 10 and z near 1.96 the index is 19.6, and over 10000 spins the
            // half width is 19.6 / 100 = 0.196.
            const double half = volatilityIndex(sheet, z) / std::sqrt(static_cast<double>(spins));
            // Only the low end is cut off; the high end may lie well above 1, since a player can
            // come out ahead.
            ranges.push_back({spins, confidence, std::max(0.0, sheet.report.rtp - half),
                              sheet.report.rtp + half});
        }
    }
    return ranges;
}

std::vector<std::string> exactFigureNames(const SpinRow &row) {
    // These two come from the exact calculation in every row; the two rates depend on how the row
    // was made.
    std::vector<std::string> names{"hit_frequency", "stddev"};
    if (row.bigWinRate.exact)
        names.push_back("big_win_rate");
    if (row.lessThanStake.exact)
        names.push_back("less_than_stake");
    return names;
}

// Takes the 0 that oneIn() uses for "never hit" and writes null, so a reader does not mistake it
// for real odds.
std::string oneInText(double value) {
    return value == 0 ? std::string("null") : number(value);
}

} // namespace

// Writes the JSON by hand, section by section. Each section closes the bracket the one before left
// open, so a new section must be inserted with the neighbouring literals in mind.
void writeSheetJson(const Sheet &sheet, std::ostream &out) {
    const auto &r = sheet.report;
    out << "{\n  \"symbols\": " << r.symbols << ",\n  \"cpl\": " << r.cpl
        << ",\n  \"readings\": " << r.readings << ",\n  \"hits\": " << r.hits
        << ",\n  \"rtp\": " << number(r.rtp) << ",\n  \"rtp_fraction\": \"" << r.rtpNumerator << '/'
        << r.rtpDenominator << "\",\n  \"hit_frequency\": " << number(sheet.hitFrequency.value)
        << ",\n  \"hit_frequency_fraction\": " << quoted(fractionText(sheet.hitFrequency))
        << ",\n  \"stddev\": " << number(r.stddev)
        << ",\n  \"volatility_index\": {\"90\": " << number(volatilityIndex(sheet, z90))
        << ", \"95\": " << number(volatilityIndex(sheet, z95)) << "},\n  \"return_range\": [";
    const auto ranges = returnRanges(sheet);
    // The comma goes before every element except the first, so the list never ends in a comma,
    // which JSON forbids. The other lists here follow the same pattern.
    for (std::size_t i = 0; i < ranges.size(); ++i)
        out << (i ? ",\n" : "\n") << "    {\"spins\": " << ranges[i].spins
            << ", \"confidence\": " << ranges[i].confidence
            << ", \"low\": " << number(ranges[i].low) << ", \"high\": " << number(ranges[i].high)
            << "}";
    out << "\n  ],\n  \"contributions\": [";
    for (std::size_t i = 0; i < sheet.contributions.size(); ++i) {
        const auto &c = sheet.contributions[i];
        // Kind and length are strings because a row may stand for several runs, as in "3+4". In
        // the list of kinds below the length is a plain number.
        out << (i ? ",\n" : "\n") << "    {\"kind\": " << quoted(c.kind)
            << ", \"length\": " << quoted(c.length)
            << ", \"direction\": \"either\", \"hits\": " << c.hits
            << ", \"one_in\": " << oneInText(c.oneIn) << ", \"rtp\": " << number(c.rtp.value)
            << ", \"rtp_fraction\": " << quoted(fractionText(c.rtp)) << "}";
    }
    out << "\n  ],\n  \"kinds\": [";
    for (std::size_t i = 0; i < sheet.kinds.size(); ++i) {
        const auto &k = sheet.kinds[i];
        out << (i ? ",\n" : "\n") << "    {\"kind\": " << quoted(k.kind)
            << ", \"length\": " << k.length << ", \"hits\": " << k.hits
            << ", \"one_in\": " << oneInText(k.oneIn) << ", \"rtp\": " << number(k.rtp.value)
            << ", \"rtp_fraction\": " << quoted(fractionText(k.rtp)) << "}";
    }
    out << "\n  ],\n  \"returned_stakes\": {\"rtp\": " << number(sheet.returnedStakes.value)
        << ", \"rtp_fraction\": " << quoted(fractionText(sheet.returnedStakes))
        << "},\n  \"rounding\": {\"rtp\": " << number(sheet.rounding.value)
        << ", \"rtp_fraction\": " << quoted(fractionText(sheet.rounding)) << "}";
    // Both wins have the same shape, so one helper keeps their keys alike.
    const auto win = [](const WinFigure &figure) {
        return "{\"multiplier\": " + number(figure.multiplier) +
               ", \"probability\": " + number(figure.probability.value) +
               ", \"probability_fraction\": " + quoted(fractionText(figure.probability)) + "}";
    };
    out << ",\n  \"top_win\": " << win(sheet.topWin) << ",\n  \"big_win\": " << win(sheet.bigWin)
        << ",\n  \"distribution\": [";
    for (std::size_t i = 0; i < sheet.distribution.size(); ++i) {
        const auto &b = sheet.distribution[i];
        // The bucket for readings that pay nothing appears with both from and to equal to 0.
        out << (i ? ",\n" : "\n") << "    {\"from\": " << number(b.from)
            << ", \"to\": " << number(b.to) << ", \"probability\": " << number(b.probability.value)
            << ", \"probability_fraction\": " << quoted(fractionText(b.probability)) << "}";
    }
    out << "\n  ],\n  \"pay_table\": [";
    for (std::size_t i = 0; i < sheet.payTable.size(); ++i) {
        const auto &row = sheet.payTable[i];
        out << (i ? ",\n" : "\n") << "    {\"symbol\": " << row.symbol
            << ", \"description\": " << quoted(row.description) << ", \"identical\": [";
        for (std::size_t j = 0; j < row.identical.size(); ++j)
            out << (j ? ", " : "") << quoted(row.identical[j]);
        out << "], \"colour\": ";
        // The colour list is null, not an empty array, for symbols that carry no colour pays.
        if (row.colour) {
            out << '[';
            for (std::size_t j = 0; j < row.colour->size(); ++j)
                out << (j ? ", " : "") << quoted((*row.colour)[j]);
            out << ']';
        } else {
            out << "null";
        }
        out << '}';
    }
    out << "\n  ],\n  \"per_spin\": [";
    for (std::size_t i = 0; i < sheet.perSpin.size(); ++i) {
        const auto &row = sheet.perSpin[i];
        // Decides three things below: the exact flag, whether ci95 is null, and whether a seed is
        // given. They must agree, so all use this one value.
        const bool allExact = row.bigWinRate.exact && row.lessThanStake.exact;
        out << (i ? ",\n" : "\n") << "    {\"setup\": " << quoted(row.setup)
            << ", \"lines\": " << row.bet.lines
            << ", \"bothways\": " << (row.bet.bothways ? "true" : "false")
            << ", \"rtp\": " << number(row.exact.rtp)
            << ", \"hit_frequency\": " << number(row.exact.hitFrequency)
            << ", \"hit_frequency_fraction\": "
            << quoted(row.exact.hitNumerator + "/" + row.exact.hitDenominator)
            << ", \"stddev\": " << number(row.exact.stddev)
            << ", \"big_win_rate\": " << number(row.bigWinRate.value)
            << ", \"less_than_stake\": " << number(row.lessThanStake.value)
            << ", \"exact\": " << (allExact ? "true" : "false") << ", \"exact_figures\": [";
        // Names what is exact even in a partly simulated row, where the single exact flag is
        // false.
        const auto names = exactFigureNames(row);
        for (std::size_t j = 0; j < names.size(); ++j)
            out << (j ? ", " : "") << quoted(names[j]);
        out << "], \"ci95\": ";
        if (allExact) {
            out << "null";
        } else {
            out << '{';
            // The loop can skip figures, so the position alone cannot tell whether a comma is due.
            bool first = true;
            // The names must match the keys written above, because a reader uses them to join each
            // interval to its figure.
            for (const auto &[name, figure] : {std::pair{"big_win_rate", row.bigWinRate},
                                               std::pair{"less_than_stake", row.lessThanStake}}) {
                if (figure.exact)
                    continue;
                out << (first ? "" : ", ") << quoted(name) << ": [" << number(figure.low) << ", "
                    << number(figure.high) << ']';
                first = false;
            }
            out << '}';
        }
        out << ", \"simulated_spins\": " << row.simulatedSpins << ", \"seed\": ";
        // A row without simulation used no random numbers, so naming a seed would mislead.
        if (allExact)
            out << "null";
        else
            out << sheet.seed;
        out << '}';
    }
    out << "\n  ]\n}\n";
}

// Writes several tables into one stream, set apart by blank lines. Every table after the first has
// a title line before its header, so a reader must split the text at the blank lines first.
void writeSheetCsv(const Sheet &sheet, std::ostream &out) {
    const auto &r = sheet.report;
    // The first table has three columns; figures without a fraction end in a comma to keep the
    // third one present but empty.
    out << "figure,value,fraction\n"
        << "symbols," << r.symbols << ",\n"
        << "cpl," << r.cpl << ",\n"
        << "readings," << r.readings << ",\n"
        << "rtp," << number(r.rtp) << ',' << r.rtpNumerator << '/' << r.rtpDenominator << '\n'
        << "hit_frequency," << number(sheet.hitFrequency.value) << ','
        << fractionText(sheet.hitFrequency) << '\n'
        << "stddev," << number(r.stddev) << ",\n"
        << "volatility_index_90," << number(volatilityIndex(sheet, z90)) << ",\n"
        << "volatility_index_95," << number(volatilityIndex(sheet, z95)) << ",\n"
        << "top_win_multiplier," << number(sheet.topWin.multiplier) << ",\n"
        << "top_win_probability," << number(sheet.topWin.probability.value) << ','
        << fractionText(sheet.topWin.probability) << '\n'
        << "big_win_multiplier," << number(sheet.bigWin.multiplier) << ",\n"
        << "big_win_probability," << number(sheet.bigWin.probability.value) << ','
        << fractionText(sheet.bigWin.probability) << "\n\n";

    out << "return_range\nspins,confidence,low,high\n";
    // The ranges are computed anew from the sheet by each writer, which keeps all three formats in
    // agreement.
    for (const auto &range : returnRanges(sheet))
        out << range.spins << ',' << range.confidence << ',' << number(range.low) << ','
            << number(range.high) << '\n';

    out << "\ncontributions\nkind,length,direction,hits,one_in,rtp,rtp_fraction\n";
    // Labels join several runs with a plus sign and never a comma, so they need no quotes.
    for (const auto &c : sheet.contributions)
        out << c.kind << ',' << c.length << ",either," << c.hits << ',' << oneInText(c.oneIn) << ','
            << number(c.rtp.value) << ',' << fractionText(c.rtp) << '\n';

    out << "\nkinds\nkind,length,hits,one_in,rtp,rtp_fraction\n";
    for (const auto &k : sheet.kinds)
        out << k.kind << ',' << k.length << ',' << k.hits << ',' << oneInText(k.oneIn) << ','
            << number(k.rtp.value) << ',' << fractionText(k.rtp) << '\n';
    // The four commas leave length, hits and odds empty, so that both shares land in the rtp
    // column of the table above. Together with the kinds they add up to the return.
    out << "returned stakes,,,," << number(sheet.returnedStakes.value) << ','
        << fractionText(sheet.returnedStakes) << '\n'
        << "rounding,,,," << number(sheet.rounding.value) << ',' << fractionText(sheet.rounding)
        << '\n';

    out << "\ndistribution\nfrom,to,probability,probability_fraction\n";
    for (const auto &b : sheet.distribution)
        out << number(b.from) << ',' << number(b.to) << ',' << number(b.probability.value) << ','
            << fractionText(b.probability) << '\n';

    out << "\npay_table\nsymbol,description,2 identical,3 identical,4 identical,5 identical,"
           "3 of the colour,4 of the colour,5 of the colour\n";
    for (const auto &row : sheet.payTable) {
        // The description is put in quotes so that a comma inside it would not start a new column.
        out << row.symbol << ",\"" << row.description << '"';
        for (const auto &amount : row.identical)
            out << ',' << amount;
        // Writes the three cells even when there are no colour pays, so every row has as many
        // columns as the header.
        for (std::size_t j = 0; j < 3; ++j)
            out << ',' << (row.colour ? (*row.colour)[j] : std::string());
        out << '\n';
    }

    out << "\nper_spin\nsetup,lines,bothways,hit_frequency,hit_frequency_fraction,stddev,"
           "big_win_rate,big_win_rate_low95,big_win_rate_high95,less_than_stake,"
           "less_than_stake_low95,less_than_stake_high95,exact,simulated_spins,seed\n";
    for (const auto &row : sheet.perSpin) {
        const bool allExact = row.bigWinRate.exact && row.lessThanStake.exact;
        out << row.setup << ',' << row.bet.lines << ',' << (row.bet.bothways ? "true" : "false")
            << ',' << number(row.exact.hitFrequency) << ',' << row.exact.hitNumerator << '/'
            << row.exact.hitDenominator << ',' << number(row.exact.stddev);
        // Each rate takes three columns: value, low and high. For an exact rate the last two stay
        // empty, as there is no interval to give.
        for (const SpinFigure &figure : {row.bigWinRate, row.lessThanStake}) {
            out << ',' << number(figure.value) << ',';
            if (!figure.exact)
                out << number(figure.low) << ',' << number(figure.high);
            else
                out << ',';
        }
        out << ',' << (allExact ? "true" : "false") << ',' << row.simulatedSpins << ',';
        // The last column is left empty when nothing in the row was simulated.
        if (!allExact)
            out << sheet.seed;
        out << '\n';
    }
}

namespace {

std::string percent(double value) {
    std::ostringstream text;
    // Values below 0.1 % would be mostly zeros in fixed form, so they switch to powers of ten.
    // 0.25 prints as "25.0000 %" and 0.00002 as "2.000e-03 %". Zero itself stays in fixed form.
    text.precision(value != 0 && std::fabs(value) < 0.001 ? 3 : 4);
    if (value != 0 && std::fabs(value) < 0.001)
        text << std::scientific << value * 100;
    else
        text << std::fixed << value * 100;
    return text.str() + " %";
}

// The distribution as bars whose height is the probability on a
// logarithmic scale, from 10^-12 (or lower, if needed) to 1.
void writeDistributionChart(const Sheet &sheet, std::ostream &out) {
    // Empty buckets are skipped in the search, since the logarithm of 0 is not finite.
    double smallest = 1;
    for (const auto &b : sheet.distribution)
        if (b.probability.value > 0)
            smallest = std::min(smallest, b.probability.value);
    // The axis goes down to the power of ten at or below the smallest probability drawn: 3.2e-9
    // has a logarithm of about -8.5 and gives 9 decades. At least 1 is kept, because positions are
    // divided by this number.
    const int decades = std::max(1, static_cast<int>(std::ceil(-std::log10(smallest))));
    const int width = 720;
    const int height = 320;
    const int left = 70;
    const int bottom = 80;
    const int top = 20;
    // What remains between the margins: 320 - 80 - 20 = 220 pixels.
    const int plotHeight = height - bottom - top;
    // The width is shared equally among all buckets, empty ones included: 640 pixels over 15
    // buckets are about 42.7 each. The distribution must not be empty, and makeSheet always puts
    // at least one entry in it.
    const double barSpace =
        static_cast<double>(width - left - 10) / static_cast<double>(sheet.distribution.size());
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
        << "\" role=\"img\" aria-labelledby=\"chart-title\">\n"
        << "<title id=\"chart-title\">Probability of a reading's return, in multiples of the "
           "stake, on a logarithmic scale</title>\n";
    for (int d = 0; d <= decades; ++d) {
        // SVG counts y downwards, so probability 1 (d = 0) lies at the top and each decade is an
        // equal step below it.
        const double y = top + plotHeight * static_cast<double>(d) / decades;
        out << "<line x1=\"" << left << "\" y1=\"" << y << "\" x2=\"" << width - 10 << "\" y2=\""
            << y << "\" stroke=\"#ddd\"/>\n"
            << "<text x=\"" << left - 6 << "\" y=\"" << y + 4
            << "\" font-size=\"11\" text-anchor=\"end\">"
            << (d == 0 ? std::string("1") : "1e-" + std::to_string(d)) << "</text>\n";
    }
    for (std::size_t i = 0; i < sheet.distribution.size(); ++i) {
        const auto &b = sheet.distribution[i];
        const double x = left + barSpace * static_cast<double>(i);
        // An upper edge of 0 marks the bucket for readings that pay nothing.
        const std::string label =
            b.to == 0 ? std::string("none") : number(b.from) + "–" + number(b.to);
        // A bucket with probability 0 gets no bar but keeps its label, so the scale below the
        // chart has no gaps.
        if (b.probability.value > 0) {
            // The depth is the number of decades below 1. A probability of 0.001 on 9 decades has
            // depth 3, so its bar starts at 20 + 220 × 3 / 9, about 93, and reaches down to 240.
            // The limit keeps rounding from pushing a bar below the axis.
            const double depth = std::min<double>(decades, -std::log10(b.probability.value));
            const double barTop = top + plotHeight * depth / decades;
            out << "<rect x=\"" << x + 2 << "\" y=\"" << barTop << "\" width=\"" << barSpace - 4
                << "\" height=\"" << top + plotHeight - barTop << "\" fill=\"#3366aa\"><title>"
                << label << ": " << number(b.probability.value) << "</title></rect>\n";
        }
        // The labels are turned by 45 degrees because they are wider than the space for one bar.
        out << "<text font-size=\"10\" transform=\"translate(" << x + barSpace / 2 - 4 << ','
            << top + plotHeight + 8 << ") rotate(45)\">" << label << "</text>\n";
    }
    // The axes are written last, so they are painted over the bars and the grid lines.
    out << "<line x1=\"" << left << "\" y1=\"" << top + plotHeight << "\" x2=\"" << width - 10
        << "\" y2=\"" << top + plotHeight << "\" stroke=\"black\"/>\n"
        << "<line x1=\"" << left << "\" y1=\"" << top << "\" x2=\"" << left << "\" y2=\""
        << top + plotHeight << "\" stroke=\"black\"/>\n"
        << "<text x=\"" << left << "\" y=\"" << height - 4
        << "\" font-size=\"11\">return of a reading, times the stake; bar height: probability "
           "(logarithmic)</text>\n</svg>\n";
}

} // namespace

// Writes one self-contained page, with its style and chart inline, so that it can be saved or sent
// as a single file. The tables follow the order of the sheet, from single readings to whole spins
// and the pay table.
void writeSheetHtml(const Sheet &sheet, std::ostream &out) {
    const auto &r = sheet.report;
    out << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
        << "<title>REELORA PAR sheet, " << r.symbols << " symbols, " << r.cpl
        << (r.cpl == 1 ? " credit" : " credits") << " per line</title>\n"
        << "<style>body{font-family:sans-serif;max-width:60em;margin:1em auto;padding:0 1em}"
           "table{border-collapse:collapse;margin:0.5em 0 1.5em}"
           "th,td{border:1px solid #bbb;padding:0.2em 0.5em;text-align:right}"
           "th:first-child,td:first-child{text-align:left}"
           "caption{text-align:left;font-weight:bold;padding:0.3em 0}</style>\n"
        << "</head>\n<body>\n<h1>PAR sheet</h1>\n<p>" << r.symbols << " symbols, " << r.cpl
        << (r.cpl == 1 ? " credit" : " credits")
        << " per line. Figures per reading are exact: counted over every one of the " << r.readings
        << " readings of five symbols (the cycle); each fraction is followed by its decimal. "
           "A reading pays the same read left to right or right to left, and a spin in both "
           "directions has twice the readings for twice the stake, so every figure per reading "
           "holds in either direction mode.</p>\n";

    // The middle column stays empty for figures without an exact fraction, such as the deviation.
    out << "<table>\n<caption>Return and volatility</caption>\n"
        << "<tr><th>figure</th><th>exact</th><th>decimal</th></tr>\n"
        << "<tr><td>return to player (returned stake included)</td><td>" << r.rtpNumerator << '/'
        << r.rtpDenominator << "</td><td>" << number(r.rtp) << "</td></tr>\n"
        << "<tr><td>hit frequency</td><td>" << fractionText(sheet.hitFrequency) << "</td><td>"
        << number(sheet.hitFrequency.value) << "</td></tr>\n"
        << "<tr><td>standard deviation per credit staked</td><td></td><td>" << number(r.stddev)
        << "</td></tr>\n"
        << "<tr><td>volatility index, 90 %</td><td></td><td>" << number(volatilityIndex(sheet, z90))
        << "</td></tr>\n"
        << "<tr><td>volatility index, 95 %</td><td></td><td>" << number(volatilityIndex(sheet, z95))
        << "</td></tr>\n"
        << "<tr><td>top win, times the stake</td><td></td><td>" << number(sheet.topWin.multiplier)
        << "</td></tr>\n<tr><td>top win, probability</td><td>"
        << fractionText(sheet.topWin.probability) << "</td><td>"
        << number(sheet.topWin.probability.value) << "</td></tr>\n"
        << "<tr><td>big win (" << number(sheet.bigWin.multiplier)
        << " times the stake or more), probability</td><td>"
        << fractionText(sheet.bigWin.probability) << "</td><td>"
        << number(sheet.bigWin.probability.value) << "</td></tr>\n</table>\n";

    out << "<table>\n<caption>Range of the return after so many one-line spins (the volatility "
           "index over the square root of the spins; never below 0)</caption>\n"
        << "<tr><th>spins</th><th>confidence</th><th>low</th><th>high</th></tr>\n";
    for (const auto &range : returnRanges(sheet))
        out << "<tr><td>" << range.spins << "</td><td>" << range.confidence << " %</td><td>"
            << number(range.low) << "</td><td>" << number(range.high) << "</td></tr>\n";
    out << "</table>\n";

    out << "<table>\n<caption>What each combination contributes. A reading paid by several "
           "runs at once is its own row: the rows share no reading, and their returns add up "
           "to the return exactly.</caption>\n"
        << "<tr><th>runs</th><th>lengths</th><th>hits per cycle</th><th>odds</th>"
           "<th>share of the return, exact</th><th>decimal</th></tr>\n";
    // These rows come from readings that occurred, so their hits are above 0 and the odds need no
    // case for "never".
    for (const auto &c : sheet.contributions)
        out << "<tr><td>" << c.kind << "</td><td>" << c.length << "</td><td>" << c.hits
            << "</td><td>1 in " << number(c.oneIn) << "</td><td>" << fractionText(c.rtp)
            << "</td><td>" << number(c.rtp.value) << "</td></tr>\n";
    out << "</table>\n";

    out << "<table>\n<caption>Each kind of run on its own: the readings it pays (a reading "
           "may count under several) and its own pay's share of the return (its line "
           "multiplier times the stake, before rounding; the returned stakes and the rounding "
           "make up the rest, and the rows add up to the return exactly)</caption>\n"
           "<tr><th>run</th><th>length</th><th>hits per cycle</th><th>odds</th>"
           "<th>share of the return, exact</th><th>decimal</th></tr>\n";
    // Here a row can have 0 hits, and "1 in 0" would make no sense, so the odds read "never".
    for (const auto &k : sheet.kinds)
        out << "<tr><td>" << k.kind << "</td><td>" << k.length << "</td><td>" << k.hits
            << "</td><td>" << (k.hits ? "1 in " + number(k.oneIn) : std::string("never"))
            << "</td><td>" << fractionText(k.rtp) << "</td><td>" << number(k.rtp.value)
            << "</td></tr>\n";
    // The two shares that belong to no run. Without these rows the table would not add up to the
    // return.
    for (const auto &[name, share] : {std::pair{"returned stakes", sheet.returnedStakes},
                                      std::pair{"rounding", sheet.rounding}})
        out << "<tr><td>" << name << "</td><td></td><td></td><td></td><td>" << fractionText(share)
            << "</td><td>" << number(share.value) << "</td></tr>\n";
    out << "</table>\n";

    out << "<table>\n<caption>Distribution of a reading's return, in multiples of the stake "
           "(from, up to but not including to)</caption>\n"
        << "<tr><th>from</th><th>to</th><th>probability, exact</th><th>decimal</th></tr>\n";
    for (const auto &b : sheet.distribution)
        out << "<tr><td>" << (b.to == 0 ? std::string("nothing paid") : number(b.from))
            << "</td><td>" << (b.to == 0 ? std::string() : number(b.to)) << "</td><td>"
            << fractionText(b.probability) << "</td><td>" << number(b.probability.value)
            << "</td></tr>\n";
    out << "</table>\n";
    // Draws the same distribution as the table above; very rare returns stay visible through the
    // logarithmic scale.
    writeDistributionChart(sheet, out);

    out << "<table>\n<caption>Whole spins. Hit frequency and standard deviation (of the spin's "
           "return over its stake) are exact although the lines share cells: the deviation "
           "sums the covariance of every pair of readings over the cells they share, the hit "
           "frequency counts the cells of reels 1 to 3 (and 5 to 3) that leave every reading "
           "unpaid. Big wins and spins that pay something but less than their stake are "
           "simulated with the game's own spin where more than one reading is played";
    // Finishes the caption with the spin count of the last row, which makeSheet leaves to a
    // simulated set-up. An empty list gives 0 instead of reading past the end.
    out << " (" << (sheet.perSpin.empty() ? 0 : sheet.perSpin.back().simulatedSpins)
        << " spins, seed " << sheet.seed << ", 95 % interval in brackets).</caption>\n"
        << "<tr><th>set-up</th><th>hit frequency</th><th>standard deviation</th>"
           "<th>big-win rate</th><th>paid less than the stake</th></tr>\n";
    // Marks every rate as exact or simulated, so a reader can tell a counted figure from an
    // estimate even within one row.
    const auto simulatedText = [](const SpinFigure &figure) {
        if (figure.exact)
            return percent(figure.value) + " (exact)";
        return percent(figure.value) + " [" + percent(figure.low) + ", " + percent(figure.high) +
               "] (simulated)";
    };
    for (const auto &row : sheet.perSpin)
        out << "<tr><td>" << row.setup << "</td><td>" << percent(row.exact.hitFrequency)
            << " (exact)</td><td>" << number(row.exact.stddev) << " (exact)</td><td>"
            << simulatedText(row.bigWinRate) << "</td><td>" << simulatedText(row.lessThanStake)
            << "</td></tr>\n";
    out << "</table>\n";

    out << "<table>\n<caption>Pay table at " << r.cpl << (r.cpl == 1 ? " credit" : " credits")
        << " per line (as the pay table window shows it)</caption>\n"
        << "<tr><th>symbol</th><th>2 identical</th><th>3</th><th>4</th><th>5</th>"
           "<th>3 of its colour</th><th>4</th><th>5</th></tr>\n";
    for (const auto &row : sheet.payTable) {
        out << "<tr><td>" << row.description << "</td>";
        for (const auto &amount : row.identical)
            out << "<td>" << amount << "</td>";
        // Blank cells fill the colour columns, so that every row has the 8 cells of the header: 1
        // for the symbol, 4 for identical runs and 3 for colour runs.
        for (std::size_t j = 0; j < 3; ++j)
            out << "<td>" << (row.colour ? (*row.colour)[j] : std::string()) << "</td>";
        out << "</tr>\n";
    }
    out << "</table>\n</body>\n</html>\n";
}

} // namespace par
