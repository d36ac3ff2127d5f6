// SPDX-License-Identifier: GPL-2.0-or-later
#include "bets.h"

#include "pay.h"

#include <cmath>
#include <limits>

namespace game {

// Works out stakes, the values and captions of the credits buttons, and whether the scale may grow
// by another power of ten. Amounts pass through the checked operations, and a nullopt from one
// step ends the calculation. timesTenAllowed joins the parts by testing the highest button of the
// next scale.
std::optional<Amount> stake(Amount creditsperline, std::int32_t linesplayed, bool bothways) {
    const auto perDirection = checkedMul(creditsperline, linesplayed);
    if (!perDirection || !bothways)
        return perDirection;
    return checkedMul(*perDirection, 2);
}

std::optional<Amount> creditsButtonValue(std::int32_t creditscale, int index) {
    // A power too large for a double becomes infinity, which fromDouble turns into nullopt.
    return Amount::fromDouble(std::pow(10.0, creditscale) * index);
}

std::string creditsButtonNumber(std::int32_t creditscale, int index) {
    const auto value = creditsButtonValue(creditscale, index);
    return value ? value->text() : std::string();
}

std::string creditsButtonCaption(std::int32_t creditscale, int index) {
    return creditsButtonNumber(creditscale, index) + " credits per line";
}

std::optional<Amount> creditsTimesTen(Amount creditsperline) {
    return checkedMul(creditsperline, 10);
}

std::optional<Amount> creditsDividedByTen(Amount creditsperline) {
    // Results are rounded to 0.0001, so dividing 0.0001 again gives 0.
    return Amount::fromDouble(creditsperline.toDouble() / 10.0);
}

std::optional<Amount> largestSpinPayout(Amount creditsperline) {
    const auto topWin = checkedMul(creditsperline, topMultiplier);
    if (!topWin)
        return std::nullopt;
    const auto perReading = checkedAdd(topWin->roundedToWhole(), creditsperline);
    if (!perReading)
        return std::nullopt;
    return checkedMul(*perReading, 18);
}

bool timesTenAllowed(std::int32_t creditscale, Amount balance) {
    // The upper bound keeps creditscale + 1 from overflowing.
    if (creditscale < 0 || creditscale >= std::numeric_limits<std::int32_t>::max())
        return false;
    const auto top = creditsButtonValue(creditscale + 1, 10);
    if (!top)
        return false;
    const auto largestStake = stake(*top, 9, true);
    const auto payout = largestSpinPayout(*top);
    if (!largestStake || !payout || *largestStake > Amount::maxWhole())
        return false;
    // Without this a debt would offset part of the payout and let a larger scale through.
    const Amount start = balance < Amount() ? Amount() : balance;
    const auto after = checkedAdd(start, *payout);
    return after && *after <= Amount::maxWhole();
}

} // namespace game
