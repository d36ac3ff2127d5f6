// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// What the pay schedule really returns: the exact distribution of the line
// multiplier over every reading of five symbols, and the return it makes at
// a stake.

#include "amount.h"

#include <array>
#include <cstdint>
#include <functional>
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

// The same walk, for callers that want more than the multiplier: visit gets
// one reading of every class and how many readings the class holds. All
// readings of a class share their symbols up to the first position where
// every run from the first cell has ended, so they pay alike and have the
// same runs.
using ReadingClassVisitor =
    std::function<void(const std::array<std::int32_t, 5> &reading, std::uint64_t count)>;
void forEachReadingClass(int symbols, const ReadingClassVisitor &visit);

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

// What one reading of line multiplier M returns at cpl whole credits per
// line: round(M x cpl, ties to even) + cpl (the win and the line's stake
// back) when M > 0, else 0. nullopt when the win would leave the amount
// range or cpl is no amount.
std::optional<std::int64_t> readingReturn(Amount multiplier, std::int64_t cpl);

// The report at cpl whole credits per line, each reading staking cpl and
// returning readingReturn. nullopt when a return would leave the amount
// range.
std::optional<ReturnReport> returnReport(const PayDistribution &distribution, std::int64_t cpl);

// The return of one reading at the game's own stake: maxsymbol as in the
// shared state (symbols 0 to maxsymbol), creditsperline a whole amount.
// nullopt for a fractional or non-positive stake, a symbol count outside 1
// to 50, or a return beyond the amount range. The distribution is worked
// out afresh on every call (a few milliseconds at 50 symbols).
std::optional<ReturnReport> exactReturn(std::int32_t maxsymbol, Amount creditsperline);

// ---- Whole spins ----

// A bet as the player sets it up: lines 1, 3, 5, 7 or 9, read left to right
// or in both directions, at whole credits per line.
struct BetSetup {
    std::int32_t lines = 1;
    bool bothways = false;
    std::int64_t cpl = 1;
};

// Figures of one spin (every cell drawn uniformly and independently), the
// return counted as a ratio of the spin's stake, returned stakes included.
struct SpinFigures {
    double rtp = 0;
    // The chance that the spin pays anything, as a reduced fraction and as
    // a double.
    std::string hitNumerator;
    std::string hitDenominator;
    double hitFrequency = 0;
    // Population standard deviation of the spin's return over its stake.
    // The readings of one spin share cells, so this is not the deviation
    // of one reading over the square root of their number.
    double stddev = 0;
};

// Exact, from the pay schedule alone: the hit frequency by counting the
// cells of reels 1 to 3 (and 3 to 5 for the right-to-left readings) that
// leave every reading unpaid, the deviation from the covariance of every
// pair of readings that share cells. nullopt for a symbol count outside 1
// to 50, another number of lines, or a stake whose wins leave the amount
// range. Takes under a second at 50 symbols and 9 lines both ways.
std::optional<SpinFigures> exactSpinFigures(int symbols, const BetSetup &setup);

// The same from the game's own state: symbols 0 to maxsymbol, linesplayed,
// bothways and a whole creditsperline.
std::optional<SpinFigures> exactSpinFigures(std::int32_t maxsymbol, std::int32_t linesplayed,
                                            bool bothways, Amount creditsperline);

} // namespace game
