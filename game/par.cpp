// SPDX-License-Identifier: GPL-2.0-or-later
#include "par.h"

#include "int128_text.h"
#include "pay.h"
#include "pay_runs.h"
#include "symbols.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace game {

namespace {

using int128 = __int128;
using Symbols = std::array<std::int32_t, 5>;

// Counts how often each line multiplier occurs over all readings of five symbols and turns the
// counts into return figures. forEachReadingClass walks groups of readings that pay alike, and
// exactPayDistribution adds up their sizes; enumeratedPayDistribution reaches its counts by
// visiting every reading. returnReport applies readingReturn to each multiplier at a given stake
// and derives the return, hit frequency and deviation. exactReturn checks the game's own values
// and runs both stages.
void checkSymbolCount(int symbols) {
    if (symbols < 1 || symbols > maxSymbols)
        throw std::out_of_range("symbol count out of range");
}

// Walks the symbols depth first, one position per level. It holds the visitor by reference and so
// must not outlive the call that made it. powers[i] is n^i and must be filled before descend runs.
struct Enumerator {
    int n;
    const ReadingClassVisitor &visit;
    std::array<std::uint64_t, 6> powers{};

    // s[0 .. position-1] are fixed and `runs` still go on through them.
    void descend(Symbols &s, int position, const Runs &runs, std::uint64_t weight) {
        if (position == 5) {
            visit(s, weight);
            return;
        }
        std::uint64_t ending = 0;
        std::int32_t endingSymbol = -1;
        for (std::int32_t x = 0; x < n; ++x) {
            // Each symbol starts from the same runs, so one branch does not affect the next.
            const Runs next =
                continued(runs, s[static_cast<std::size_t>(position - 1)], x, position);
            if (next.any()) {
                s[static_cast<std::size_t>(position)] = x;
                descend(s, position + 1, next, weight);
            } else {
                ++ending;
                endingSymbol = x;
            }
        }
        if (ending == 0)
            return;
        // Every run has ended at this position: neither this symbol's own
        // value nor anything after it changes the pay.
        Symbols reading = s;
        // s is shared by the whole recursion and may hold symbols left by an earlier branch from
        // here on, so the copy is filled to the end.
        for (int p = position; p < 5; ++p)
            reading[static_cast<std::size_t>(p)] = endingSymbol;
        // The remaining 4 - position cells are free. With 50 symbols, 40 of which end the runs at
        // position 2, the class holds 40 x 50^2 = 100000 readings.
        visit(reading, weight * ending * powers[static_cast<std::size_t>(4 - position)]);
    }
};

} // namespace

std::uint64_t PayDistribution::readings() const {
    std::uint64_t total = 0;
    for (const auto &[multiplier, count] : readingsByMultiplier)
        total += count;
    return total;
}

void forEachReadingClass(int symbols, const ReadingClassVisitor &visit) {
    checkSymbolCount(symbols);
    Enumerator enumerator{symbols, visit, {}};
    enumerator.powers[0] = 1;
    for (std::size_t i = 1; i < enumerator.powers.size(); ++i)
        enumerator.powers[i] = enumerator.powers[i - 1] * static_cast<std::uint64_t>(symbols);
    Symbols s{};
    for (std::int32_t first = 0; first < symbols; ++first) {
        s[0] = first;
        // The first cell has nothing before it to compare with, so the walk starts at position 1
        // with every run open.
        enumerator.descend(s, 1, Runs{true, true, true}, 1);
    }
}

PayDistribution exactPayDistribution(int symbols) {
    PayDistribution out;
    out.symbols = symbols;
    forEachReadingClass(symbols, [&out](const Symbols &reading, std::uint64_t count) {
        // Different classes can pay the same multiplier, so their counts are added.
        out.readingsByMultiplier[paySymbols(reading).multiplier.raw()] += count;
    });
    return out;
}

PayDistribution enumeratedPayDistribution(int symbols) {
    checkSymbolCount(symbols);
    PayDistribution out;
    out.symbols = symbols;
    // Neighbouring readings mostly pay the same: count runs of equal
    // multipliers so that the map is touched rarely.
    std::map<std::int64_t, std::uint64_t> &counts = out.readingsByMultiplier;
    Symbols s{};
    std::int64_t lastRaw = 0;
    std::uint64_t run = 0;
    for (s[0] = 0; s[0] < symbols; ++s[0])
        for (s[1] = 0; s[1] < symbols; ++s[1])
            for (s[2] = 0; s[2] < symbols; ++s[2])
                for (s[3] = 0; s[3] < symbols; ++s[3])
                    for (s[4] = 0; s[4] < symbols; ++s[4]) {
                        const std::int64_t raw = paySymbols(s).multiplier.raw();
                        if (raw == lastRaw) {
                            ++run;
                        } else {
                            // Before the first reading the run is 0. Skipping it avoids an entry
                            // with a count of zero, which would make this distribution unequal to
                            // the exact one.
                            if (run > 0)
                                counts[lastRaw] += run;
                            lastRaw = raw;
                            run = 1;
                        }
                    }
    // The last run has no change of multiplier after it and would be lost without this.
    if (run > 0)
        counts[lastRaw] += run;
    return out;
}

std::optional<std::int64_t> readingReturn(Amount multiplier, std::int64_t cpl) {
    const auto stake = Amount::fromWhole(cpl);
    if (!stake)
        return std::nullopt;
    const auto win = checkedMul(multiplier, *stake);
    if (!win)
        return std::nullopt;
    // The win is tested before rounding. A multiplier of 0.5 at cpl 1 wins 0.5, which rounds to 0,
    // yet the reading still returns its stake of 1.
    return *win > Amount() ? win->roundedToWhole().raw() / Amount::scale + cpl : 0;
}

std::optional<ReturnReport> returnReport(const PayDistribution &distribution, std::int64_t cpl) {
    if (cpl < 1 || !Amount::fromWhole(cpl))
        return std::nullopt;
    ReturnReport report;
    report.symbols = distribution.symbols;
    report.cpl = cpl;
    report.readings = distribution.readings();

    // The return of one reading, in whole credits, for each multiplier.
    std::vector<std::pair<std::uint64_t, int128>> returns;
    int128 totalReturn = 0;
    for (const auto &[raw, count] : distribution.readingsByMultiplier) {
        const auto value = readingReturn(Amount::fromRaw(raw), cpl);
        // One multiplier out of range fails the whole report, since a partial total would be
        // misleading.
        if (!value)
            return std::nullopt;
        const int128 credits = *value;
        if (credits > 0)
            report.hits += count;
        returns.emplace_back(count, credits);
        totalReturn += credits * static_cast<int128>(count);
    }
    const int128 denominator = static_cast<int128>(report.readings) * cpl;
    report.rtpNumerator = int128Text(totalReturn);
    report.rtpDenominator = int128Text(denominator);
    // An empty distribution keeps its zero figures and leaves before the divisions by zero below.
    if (report.readings == 0)
        return report;
    report.hitFrequency = static_cast<double>(report.hits) / static_cast<double>(report.readings);
    // Exact quotient to double: whole part and remainder separately.
    const int128 whole = totalReturn / denominator;
    // Dividing only the remainder in floating point keeps precision when the totals are large.
    const int128 rest = totalReturn % denominator;
    report.rtp =
        static_cast<double>(static_cast<long double>(whole) +
                            static_cast<long double>(rest) / static_cast<long double>(denominator));
    const long double mean = static_cast<long double>(report.rtp);
    long double squares = 0;
    // Each multiplier is weighted by its readings. Two readings at cpl 1 that return 0 and 4 have
    // mean 2 and squares 4 + 4, so the deviation is the root of 8 / 2, which is 2.
    for (const auto &[count, credits] : returns) {
        const long double perCredit =
            static_cast<long double>(credits) / static_cast<long double>(cpl);
        const long double deviation = perCredit - mean;
        squares += static_cast<long double>(count) * deviation * deviation;
    }
    report.stddev =
        static_cast<double>(std::sqrt(squares / static_cast<long double>(report.readings)));
    return report;
}

std::optional<ReturnReport> exactReturn(std::int32_t maxsymbol, Amount creditsperline) {
    // Widened before the addition, so the largest 32-bit maxsymbol does not overflow and is
    // refused below.
    const std::int64_t symbols = static_cast<std::int64_t>(maxsymbol) + 1;
    if (symbols < 1 || symbols > maxSymbols || creditsperline <= Amount() ||
        creditsperline.hasFraction())
        return std::nullopt;
    // The fraction check above makes this division exact, and the range check keeps
    // exactPayDistribution from throwing out_of_range.
    return returnReport(exactPayDistribution(static_cast<int>(symbols)),
                        creditsperline.raw() / Amount::scale);
}

} // namespace game
