// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "amount.h"

#include <cstdint>
#include <optional>
#include <string>

namespace game {

// creditsperline x linesplayed, doubled in both directions; nullopt when it
// leaves the amount range.
std::optional<Amount> stake(Amount creditsperline, std::int32_t linesplayed, bool bothways);

// The value of credits button i (1 to 10): 10^creditscale x i, worked out in
// double precision and converted to an amount; nullopt when out of range.
std::optional<Amount> creditsButtonValue(std::int32_t creditscale, int index);

// The number on credits button i, in the text form ("10", "20", ...); the
// caption is this followed by " credits per line". Empty when the value is
// out of range.
std::string creditsButtonNumber(std::int32_t creditscale, int index);
std::string creditsButtonCaption(std::int32_t creditscale, int index);

// creditsperline after "credits times 10" (exact, checked).
std::optional<Amount> creditsTimesTen(Amount creditsperline);
// creditsperline after "credits divided by 10" (double precision, then
// converted back to an amount).
std::optional<Amount> creditsDividedByTen(Amount creditsperline);

// The largest payout one spin can make with the given credits per line: 18
// readings at the top multiplier with their stakes returned,
// 18 x (round(20550 x cpl) + cpl). nullopt when it leaves the amount range.
std::optional<Amount> largestSpinPayout(Amount creditsperline);

// Whether one more "credits times 10" press is allowed at this scale with
// this balance. After the press the largest credits per line the player can
// choose is top = 10^(creditscale + 1) x 10 (credits button 10, or BET MAX).
// The press is allowed only while, at that top value, the largest stake
// (18 x top), the largest spin payout (largestSpinPayout(top)) and the
// balance plus that payout all stay within the range of whole amounts.
// A negative balance counts as 0. The main window re-evaluates this after
// every spin and every change of scale and disables "credits times 10" while
// it is false. With a balance of 2500 the last allowed press takes
// creditscale from 7 to 8.
bool timesTenAllowed(std::int32_t creditscale, Amount balance);

} // namespace game
