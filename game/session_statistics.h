// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "amount.h"
#include "spin_recall.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace game {

// What a player bets on one spin, as far as the return depends on it.
struct StakeSetup {
    std::int32_t symbolCount = 1;
    Amount creditsperline;
    std::int32_t linesplayed = 1;
    bool bothways = false;
    friend bool operator==(const StakeSetup &, const StakeSetup &) = default;
};

StakeSetup setupOf(const RecalledSpin &spin);

// The spins of one session, oldest first. A session starts with the game
// and again with every NEW GAME.
struct Session {
    std::vector<RecalledSpin> spins;
};

struct SessionFigures {
    std::int64_t spins = 0;
    Amount staked;
    Amount paid;
    // paid / staked; nullopt before the first spin.
    std::optional<double> measuredReturn;
    // Spins that returned less than their stake, and of those the ones
    // that still paid something.
    std::int64_t paidLessThanStaked = 0;
    std::int64_t paidSomethingLessThanStaked = 0;
    Amount biggestWin; // the largest payout of one spin
    std::int64_t refills = 0;

    // The spins played at one bet set-up.
    std::int64_t spinsAtSetup = 0;
    Amount stakedAtSetup;
    Amount paidAtSetup;
    std::optional<double> measuredReturnAtSetup;
    std::optional<double> hitFrequencyAtSetup; // share of those spins that paid
};

SessionFigures sessionFigures(const Session &session, const StakeSetup &setup);

// The balance before the first spin and after each one.
std::vector<Amount> balanceCurve(const Session &session);

// A band that holds the measured return of `spins` spins with about 95 %
// probability: the exact return plus and minus 1.96 standard errors, from
// the standard deviation of one spin's return per credit staked.
struct ReturnBand {
    double low = 0;
    double high = 0;
};
ReturnBand returnBand95(double exactReturn, double stddevPerSpin, std::int64_t spins);

} // namespace game
