#pragma once

// What the pay schedule really returns: the exact distribution of the line
// multiplier over every reading of five symbols, and a simulation that plays
// spins through the game's own draw and settlement.

#include "game/amount.h"

#include <cstdint>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace par {

inline constexpr int maxSymbolCount = 50;

// How many of the symbolCount^5 readings pay each multiplier (by raw
// amount; 0 for the readings that pay nothing).
struct Distribution {
    int symbols = 0;
    std::map<std::int64_t, std::uint64_t> readingsByMultiplier;
    std::uint64_t readings() const;
    friend bool operator==(const Distribution &, const Distribution &) = default;
};

// Exact, without visiting every reading: the pay schedule looks at a
// symbol only while some run from the first cell is still going, so every
// symbol that ends all runs is counted once for all of its values. Throws
// std::out_of_range unless 1 <= symbols <= 50.
Distribution exactDistribution(int symbols);

// Every reading, one by one, through the same pay schedule.
Distribution bruteForceDistribution(int symbols);

struct Report {
    int symbols = 0;
    std::int64_t cpl = 0;
    std::uint64_t readings = 0;
    std::uint64_t hits = 0;
    double hitFrequency = 0;
    // Total return over readings x cpl, as a double and as the exact fraction.
    double rtp = 0;
    std::string rtpNumerator;
    std::string rtpDenominator;
    // Population standard deviation of the return per credit staked.
    double stddev = 0;
};

// The report at cpl whole credits per line (a reading stakes cpl and
// returns round(M x cpl, ties to even) + cpl when M > 0). nullopt when a
// return would leave the amount range.
std::optional<Report> makeReport(const Distribution &distribution, std::int64_t cpl);

struct SimulationOptions {
    std::int64_t spins = 0;
    int symbols = maxSymbolCount;
    std::int32_t lines = 1;
    bool bothways = false;
    std::int64_t cpl = 1;
    std::uint32_t seed = 0;
};

struct SimulationResult {
    std::int64_t spins = 0;
    double rtpMeasured = 0;
    double rtpExact = 0;
    // (measured - exact) / standard error of the measured mean; nullopt when
    // every spin returned the same and the figures differ.
    std::optional<double> standardErrors;
    std::int64_t bigWins = 0;
    std::string totalStaked;
    std::string totalReturned;
};

// Plays the spins through loadrand and calculatepayoff with a Mersenne
// source seeded with options.seed; the refill is not counted as return.
// nullopt when the options are out of range.
std::optional<SimulationResult> simulate(const SimulationOptions &options);

// The command line: `pay S1..S5`, `report [--symbols N] [--cpl X] [--json]`,
// `simulate --spins N [--symbols N] [--lines L] [--bothways] [--cpl X]
// [--seed S] [--json]`. Returns the exit code: 0, or 2 for bad arguments.
int runCommandLine(const std::vector<std::string> &arguments, std::ostream &out, std::ostream &err);

} // namespace par
