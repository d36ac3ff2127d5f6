// SPDX-License-Identifier: GPL-2.0-or-later
#include "session_statistics.h"

#include <cmath>

namespace game {

// Condenses a session's recalled spins into totals, rates and a balance curve, and gives the band
// in which a measured return should fall. sessionFigures makes one pass that feeds both the
// whole-session figures and those for spins whose setupOf equals the given set-up, then derives
// the ratios from the finished sums. Rates without a usable denominator stay nullopt.
StakeSetup setupOf(const RecalledSpin &spin) {
    return {spin.symbolCount, spin.creditsperline, spin.linesplayed, spin.bothways};
}

namespace {

// A whole of zero or less gives nullopt, which avoids a division by zero.
std::optional<double> ratio(Amount part, Amount whole) {
    if (whole <= Amount())
        return std::nullopt;
    return part.toDouble() / whole.toDouble();
}

} // namespace

SessionFigures sessionFigures(const Session &session, const StakeSetup &setup) {
    SessionFigures figures;
    std::int64_t hitsAtSetup = 0;
    for (const RecalledSpin &spin : session.spins) {
        ++figures.spins;
        // Saturating sums stay at the edge of the amount range instead of overflowing in a very
        // long session.
        figures.staked = saturatingAdd(figures.staked, spin.stake);
        figures.paid = saturatingAdd(figures.paid, spin.paid);
        if (spin.paid < spin.stake) {
            ++figures.paidLessThanStaked;
            if (spin.paid > Amount())
                ++figures.paidSomethingLessThanStaked;
        }
        if (spin.paid > figures.biggestWin)
            figures.biggestWin = spin.paid;
        if (spin.refilled)
            ++figures.refills;
        if (setupOf(spin) == setup) {
            ++figures.spinsAtSetup;
            figures.stakedAtSetup = saturatingAdd(figures.stakedAtSetup, spin.stake);
            figures.paidAtSetup = saturatingAdd(figures.paidAtSetup, spin.paid);
            if (spin.paid > Amount())
                ++hitsAtSetup;
        }
    }
    figures.measuredReturn = ratio(figures.paid, figures.staked);
    figures.measuredReturnAtSetup = ratio(figures.paidAtSetup, figures.stakedAtSetup);
    // This divides by the number of spins, not by credits, so it needs its own check for zero.
    if (figures.spinsAtSetup > 0)
        figures.hitFrequencyAtSetup =
            static_cast<double>(hitsAtSetup) / static_cast<double>(figures.spinsAtSetup);
    return figures;
}

std::vector<Amount> balanceCurve(const Session &session) {
    std::vector<Amount> curve;
    curve.reserve(session.spins.size() + 1);
    curve.push_back(Amount::fromRaw(startingBalance * Amount::scale));
    for (const RecalledSpin &spin : session.spins)
        curve.push_back(spin.balance);
    return curve;
}

ReturnBand returnBand95(double exactReturn, double stddevPerSpin, std::int64_t spins) {
    if (spins <= 0)
        return {exactReturn, exactReturn};
    // The width shrinks with the square root of the spins: a deviation of 10 over 10000 spins
    // gives about 0.196 either side, and four times the spins halve that.
    const double half = 1.959963984540054 * stddevPerSpin / std::sqrt(static_cast<double>(spins));
    return {exactReturn - half, exactReturn + half};
}

} // namespace game
