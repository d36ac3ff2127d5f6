// SPDX-License-Identifier: GPL-2.0-or-later
#include "game/bets.h"

#include <gtest/gtest.h>

namespace {

// Checks the rules of betting: what a spin stakes, what the credits buttons are worth at each
// scale, and when the scale may be raised tenfold. The functions under test are free functions
// taking whole-credit amounts, which credits() builds. The parts meet in the last test, which
// derives the limit on the scale from the button values and the largest payout of a spin.
game::Amount credits(std::int64_t whole) {
    return *game::Amount::fromWhole(whole);
}

} // namespace

// The stake is credits per line times lines, doubled for both directions: 10 x 9 x 2 = 180.
TEST(Bets, Stake) {
    struct Case {
        std::int64_t cpl;
        std::int32_t lines;
        bool bothways;
        std::int64_t stake;
    } const cases[] = {
        {2, 5, false, 10},      {2, 5, true, 20}, {10, 9, true, 180},
        {1000, 9, true, 18000}, {1, 1, false, 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(game::stake(credits(c.cpl), c.lines, c.bothways), credits(c.stake));
    EXPECT_FALSE(game::stake(game::Amount::max(), 9, false).has_value());
    // Doubling for the second direction alone takes this past the range, to 10^15 credits.
    EXPECT_FALSE(game::stake(credits(500000000000000), 1, true).has_value());
}

// Button i is worth i x 10^scale. At scale 20 that no longer fits an amount, so the value is empty
// and the number is an empty string.
TEST(Bets, CreditsButtonsFollowTheScale) {
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(game::creditsButtonValue(0, i), credits(i));
        EXPECT_EQ(game::creditsButtonValue(1, i), credits(10 * i));
        EXPECT_EQ(game::creditsButtonNumber(3, i), std::to_string(1000 * i));
    }
    EXPECT_EQ(game::creditsButtonCaption(1, 2), "20 credits per line");
    EXPECT_EQ(game::creditsButtonCaption(0, 10), "10 credits per line");
    EXPECT_FALSE(game::creditsButtonValue(20, 10).has_value());
    EXPECT_EQ(game::creditsButtonNumber(20, 10), "");
}

TEST(Bets, TimesTenAndDividedByTen) {
    EXPECT_EQ(game::creditsTimesTen(credits(4)), credits(40));
    EXPECT_EQ(game::creditsDividedByTen(credits(40)), credits(4));
    EXPECT_EQ(game::creditsDividedByTen(credits(7))->text(), "0.7");
    EXPECT_FALSE(game::creditsTimesTen(credits(100000000000000)).has_value());
    // A press and its undo return to the same value at every allowed scale.
    for (std::int32_t scale = 0; scale <= 7; ++scale) {
        for (int i = 1; i <= 10; ++i) {
            const auto cpl = *game::creditsButtonValue(scale, i);
            const auto up = game::creditsTimesTen(cpl);
            ASSERT_TRUE(up.has_value());
            // Ten times a button's value must equal the same button one scale higher, or the stake
            // and the captions would drift apart.
            EXPECT_EQ(*up, *game::creditsButtonValue(scale + 1, i));
            EXPECT_EQ(game::creditsDividedByTen(*up), cpl);
        }
    }
}

// The payout grows in proportion to the stake; 18 is nine lines in two directions.
TEST(Bets, LargestSpinPayout) {
    EXPECT_EQ(game::largestSpinPayout(credits(1)), credits(18 * 20551));
    EXPECT_EQ(game::largestSpinPayout(credits(10)), credits(18 * 205510));
    EXPECT_FALSE(game::largestSpinPayout(credits(10000000000)).has_value());
}

TEST(Bets, TimesTenIsAllowedWhileTheLargestSpinStaysInRange) {
    // Works out the rule independently: the press is allowed if the balance plus the largest
    // payout on the dearest button is still a whole amount in range.
    const auto fits = [](std::int32_t scale, game::Amount balance) {
        // After the press, credits button 10 stakes 10^(scale + 2) per line.
        const auto top = game::creditsButtonValue(scale + 1, 10);
        if (!top)
            return false;
        const auto payout = game::largestSpinPayout(*top);
        if (!payout)
            return false;
        const auto after = game::checkedAdd(balance, *payout);
        return after && *after <= game::Amount::maxWhole();
    };
    for (const auto balance : {credits(2500), credits(100000000000000), credits(1)}) {
        bool seenRefusal = false;
        for (std::int32_t scale = 0; scale <= 12; ++scale) {
            const bool allowed = game::timesTenAllowed(scale, balance);
            EXPECT_EQ(allowed, fits(scale, balance)) << scale;
            if (!allowed)
                seenRefusal = true;
            // Once a scale is refused, each higher one must be refused too.
            EXPECT_FALSE(allowed && seenRefusal) << "allowed again at " << scale;
        }
        // Without a refusal inside the loop, the check above would have tested nothing.
        EXPECT_TRUE(seenRefusal);
    }
    // With the starting balance the scale can reach 8 (a billion credits per
    // line on button 10) and no further.
    EXPECT_TRUE(game::timesTenAllowed(7, credits(2500)));
    // Button 10 would stake 10^10 per line, and 369918 times that is about 3.7 x 10^15 credits,
    // beyond the range.
    EXPECT_FALSE(game::timesTenAllowed(8, credits(2500)));
    EXPECT_FALSE(game::timesTenAllowed(0, game::Amount::maxWhole()));
    // A negative balance counts as zero, so debt does not make room for a higher scale.
    EXPECT_EQ(game::timesTenAllowed(3, credits(-100)), game::timesTenAllowed(3, credits(0)));
    EXPECT_FALSE(game::timesTenAllowed(-1, credits(2500)));
}
