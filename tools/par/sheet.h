// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// The PAR sheet: every figure of the pay schedule per reading (exact, from
// the walk over all readings), and per spin for the bet set-ups players use.

#include "game/par.h"

#include <array>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace par {

// A probability or share with its exact fraction (not reduced, over the
// readings of one cycle unless said otherwise).
struct Exact {
    std::string numerator;
    std::string denominator;
    double value = 0;
};

// One combination of runs that pays a reading: every reading belongs to
// exactly one, so the rows' returns add up to the return.
struct Contribution {
    std::string kind;   // "identical", "colour", "figure", joined by "+"
    std::string length; // the runs' lengths in the same order, joined by "+"
    std::uint64_t hits = 0;
    double oneIn = 0;
    Exact rtp; // over readings x cpl, as the return itself
};

// One kind of run on its own: the readings it pays, whatever else pays,
// and its share of the return split by this rule: each run is credited
// with its own pay as the pay schedule works it out (its line multiplier
// times cpl, before the sum is rounded); the returned line stakes and what
// the rounding adds or takes make up the rest. Over twelve times the
// readings times cpl, so that thirds stay exact.
struct KindHits {
    std::string kind;
    int length = 0;
    std::uint64_t hits = 0;
    double oneIn = 0;
    Exact rtp;
};

struct WinFigure {
    double multiplier = 0; // a reading's return over its stake
    Exact probability;
};

// Readings whose return over the stake m lies in from <= m < to; the first
// bucket (from = to = 0) holds the readings that pay nothing.
struct Bucket {
    double from = 0;
    double to = 0;
    Exact probability;
};

struct PayTableRow {
    int symbol = 0;
    std::string description;
    std::array<std::string, 4> identical;             // two to five identical symbols
    std::optional<std::array<std::string, 3>> colour; // on the colour's first symbol
};

// A figure of a whole spin: exact, or from a simulation with its 95 %
// interval.
struct SpinFigure {
    double value = 0;
    bool exact = true;
    double low = 0;
    double high = 0;
};

struct SpinRow {
    std::string setup;
    game::BetSetup bet;
    game::SpinFigures exact;
    SpinFigure bigWinRate;
    SpinFigure lessThanStake;
    std::int64_t simulatedSpins = 0;
};

struct Sheet {
    game::ReturnReport report;
    Exact hitFrequency;
    std::vector<PayTableRow> payTable;
    std::vector<Contribution> contributions;
    std::vector<KindHits> kinds;
    // The rest of the return in the split of the kinds, on their denominator.
    Exact returnedStakes;
    Exact rounding;
    WinFigure topWin;
    WinFigure bigWin;
    std::vector<Bucket> distribution;
    std::vector<SpinRow> perSpin;
    std::uint32_t seed = 0;
};

inline constexpr double z90 = 1.6448536269514722;
inline constexpr double z95 = 1.9599639845400540;
inline constexpr std::array<std::int64_t, 4> rangeSpins{1000, 10000, 100000, 1000000};

// nullopt when a win at cpl leaves the amount range. spins is how many
// spins each set-up that needs a simulation plays, seed its start.
std::optional<Sheet> makeSheet(int symbols, std::int64_t cpl, std::int64_t spins,
                               std::uint32_t seed);

void writeSheetJson(const Sheet &sheet, std::ostream &out);
void writeSheetCsv(const Sheet &sheet, std::ostream &out);
void writeSheetHtml(const Sheet &sheet, std::ostream &out);

} // namespace par
