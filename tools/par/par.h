// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// The reelora-par command: the exact figures of game/par.h, and a
// simulation that plays spins through the game's own draw and settlement.

#include "game/amount.h"
#include "game/par.h"
#include "game/symbols.h"

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace par {

inline constexpr int maxSymbolCount = game::maxSymbols;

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
    // The exact standard deviation of a spin's return over its stake that
    // standardErrors is measured in; nullopt when it is unknown and the
    // sample's is used.
    std::optional<double> stddevExact;
    std::int64_t bigWins = 0;
    // Spins that paid anything, and those that paid less than they staked.
    std::int64_t paying = 0;
    std::int64_t lessThanStake = 0;
    std::string totalStaked;
    std::string totalReturned;
};

// Plays the spins as the game window does, each from its draw to its
// settlement, with a Mersenne source seeded with options.seed; the refill is
// not counted as return. nullopt when the options are out of range.
std::optional<SimulationResult> simulate(const SimulationOptions &options);

// How many spins the PAR sheet simulates for each set-up it cannot count
// exactly, unless told.
inline constexpr std::int64_t defaultSheetSpins = 200000;

// The command line: `pay S1..S5`, `report [--symbols N] [--cpl X] [--json]`,
// `simulate --spins N [--symbols N] [--lines L] [--bothways] [--cpl X]
// [--seed S] [--json]`, `sheet [--symbols N] [--cpl X] [--format
// html|csv|json] [--spins N] [--seed S]`. Returns the exit code: 0, 1 when
// the output could not be written, 2 for bad arguments.
int runCommandLine(const std::vector<std::string> &arguments, std::ostream &out, std::ostream &err);

} // namespace par
