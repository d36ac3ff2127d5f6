#pragma once

// What the pay schedule really returns: the exact distribution of the line
// multiplier over every reading of five symbols, and the return it makes at
// a stake.

#include "amount.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace game {

// How many of the symbolCount^5 readings pay each multiplier (by raw
// amount; 0 for the readings that pay nothing).
struct PayDistribution {
    int symbols = 0;
    std::map<std::int64_t, std::uint64_t> readingsByMultiplier;
    std::uint64_t readings() const;
    friend bool operator==(const PayDistribution &, const PayDistribution &) = default;
};

// Exact, without visiting every reading: the pay schedule looks at a
// symbol only while some run from the first cell is still going, so every
// symbol that ends all runs is counted once for all of its values. Throws
// std::out_of_range unless 1 <= symbols <= 50.
PayDistribution exactPayDistribution(int symbols);

// Every reading, one by one, through the same pay schedule.
PayDistribution enumeratedPayDistribution(int symbols);

struct ReturnReport {
    int symbols = 0;
    std::int64_t cpl = 0;
    std::uint64_t readings = 0;
    std::uint64_t hits = 0;
    double hitFrequency = 0;
    // Total return over readings x cpl, as a double and as the exact
    // fraction (not reduced).
    double rtp = 0;
    std::string rtpNumerator;
    std::string rtpDenominator;
    // Population standard deviation of the return per credit staked.
    double stddev = 0;
};

// The report at cpl whole credits per line (a reading stakes cpl and
// returns round(M x cpl, ties to even) + cpl when M > 0). nullopt when a
// return would leave the amount range.
std::optional<ReturnReport> returnReport(const PayDistribution &distribution, std::int64_t cpl);

// The return of one reading at the game's own stake: maxsymbol as in the
// shared state (symbols 0 to maxsymbol), creditsperline a whole amount.
// nullopt for a fractional or non-positive stake, a symbol count outside 1
// to 50, or a return beyond the amount range. The distribution is worked
// out afresh on every call (a few milliseconds at 50 symbols).
std::optional<ReturnReport> exactReturn(std::int32_t maxsymbol, Amount creditsperline);

} // namespace game
