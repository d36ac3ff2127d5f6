// SPDX-License-Identifier: GPL-2.0-or-later
#include "game/amount.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using game::Amount;

namespace {

// Checks the fixed-point amount of credits, which holds a 64-bit count of ten-thousandths, so that
// 1.75 credits are raw 17500. The tests go from conversion (doubles, text, printed form) to
// rounding and then to arithmetic at the ends of the range. Most are tables of cases run through
// one loop, with raw() and credits() building the operands. Two rules run through them: ties go to
// the even neighbour, and a result out of range is either refused or held at the limit, depending
// on the function called.
Amount raw(std::int64_t value) {
    return Amount::fromRaw(value);
}

// Uses EXPECT because ASSERT needs a function returning void. Text that does not parse marks the
// test as failed and goes on with a default amount instead of reading an empty optional.
Amount credits(const char *text) {
    const auto value = Amount::fromText(text);
    EXPECT_TRUE(value.has_value()) << text;
    return value.value_or(Amount());
}

} // namespace

// The expected values round the exact binary value of the double, not the decimal written here.
// 0.00005 and 0.00015 both look like ties, yet each gives 1 because the stored doubles lie on
// different sides of theirs.
TEST(AmountFromDouble, RoundsTheExactValueToTheNearestTenThousandth) {
    struct Case {
        double value;
        std::int64_t raw;
    } const cases[] = {
        {1.75, 17500},
        {2.0 / 3.0, 6667},
        {-2.0 / 3.0, -6667},
        {0.03125, 312}, // exactly 312.5 ten-thousandths: tie to even
        {0.09375, 938}, // exactly 937.5: tie to even
        {-0.03125, -312},
        {0.00005, 1}, // the double lies just above the tie
        {0.00015, 1}, // the double lies just below the tie
        {4e-5, 0},
        {1e-300, 0},
        // Scaling in double precision first would round these the wrong way.
        {1458810.34525, 14588103453},
        {8293920.1557499999, 82939201557},
        {8589831.9019499999, 85898319019},
        {922337203685477.0, 9223372036854770000},
    };
    for (const auto &c : cases) {
        const auto amount = Amount::fromDouble(c.value);
        // Ends the test on a refusal, since the next line reads the value.
        ASSERT_TRUE(amount.has_value()) << c.value;
        EXPECT_EQ(amount->raw(), c.raw) << c.value;
    }
}

// 922337203685478 credits would be raw 9223372036854780000, just past the 64-bit maximum of
// 9223372036854775807; one credit less is accepted in the test above.
TEST(AmountFromDouble, RefusesWhatIsNotAFiniteAmount) {
    for (const double value :
         {std::nan(""), std::numeric_limits<double>::infinity(),
          -std::numeric_limits<double>::infinity(), 922337203685478.0, -922337203685478.0, 1e300}) {
        EXPECT_FALSE(Amount::fromDouble(value).has_value()) << value;
    }
}

// The text drops trailing zeros of the fraction (25000000 becomes "2500") but keeps a zero before
// the point. The lowest raw value has no positive counterpart in 64 bits, so writing or reading it
// by way of its absolute value would overflow.
TEST(AmountText, TextFormAndBack) {
    struct Case {
        std::int64_t raw;
        const char *text;
    } const cases[] = {
        {0, "0"},
        {25000000, "2500"},
        {6667, "0.6667"},
        {-125000, "-12.5"},
        {5000, "0.5"},
        {-5000, "-0.5"},
        {1, "0.0001"},
        {-1, "-0.0001"},
        {17500, "1.75"},
        {std::numeric_limits<std::int64_t>::max(), "922337203685477.5807"},
        {std::numeric_limits<std::int64_t>::min(), "-922337203685477.5808"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(raw(c.raw).text(), c.text);
        const auto back = Amount::fromText(c.text);
        ASSERT_TRUE(back.has_value()) << c.text;
        EXPECT_EQ(back->raw(), c.raw) << c.text;
    }
}

// Text is refused rather than trimmed, rounded or clamped: a fifth decimal, an exponent, a blank,
// a thousands comma or a plus sign each make it invalid. The two long fractions lie one
// ten-thousandth outside the range.
TEST(AmountText, RefusesMalformedAndOutOfRangeText) {
    for (const char *text :
         {"", "-", ".", "1.23456", "1e5", " 1", "1 ", "1,000", "+1", "abc", "12a", "1..2", "--1",
          "922337203685477.5808", "-922337203685477.5809", "99999999999999999999999"}) {
        EXPECT_FALSE(Amount::fromText(text).has_value()) << '"' << text << '"';
    }
}

// A blank stands where a minus sign would, and another follows the number. The zero before the
// point is dropped, so 0.5 prints as " .5 ", but zero itself keeps its digit.
TEST(AmountText, PrintFormHasBlanksAndNoLeadingZero) {
    struct Case {
        const char *value;
        const char *printed;
    } const cases[] = {
        {"1.75", " 1.75 "},    {"0.5", " .5 "},    {"-0.5", "-.5 "},
        {"0", " 0 "},          {"2500", " 2500 "}, {"-3", "-3 "},
        {"0.6667", " .6667 "}, {"17.5", " 17.5 "}, {"10.05", " 10.05 "},
    };
    for (const auto &c : cases)
        EXPECT_EQ(credits(c.value).printText(), c.printed) << c.value;
}

// 17.5 goes up to 18 and 10.5 down to 10, both even. The neighbours 2.4999 and 2.5001 show that
// the rule applies to exact halves and not near them.
TEST(AmountRounding, ToWholeWithTiesToEven) {
    struct Case {
        const char *value;
        std::int64_t whole;
    } const cases[] = {
        {"17.5", 18}, {"10.5", 10}, {"3.5", 4},      {"0.6667", 1}, {"0.5", 0},
        {"1.5", 2},   {"2.5", 2},   {"2.4999", 2},   {"2.5001", 3}, {"-2.5", -2},
        {"-3.5", -4}, {"-0.5", 0},  {"-2.5001", -3},
    };
    for (const auto &c : cases) {
        // The two functions must agree: one gives an integer, the other an Amount of the same
        // whole value.
        EXPECT_EQ(credits(c.value).wholeRoundedEven(), c.whole) << c.value;
        EXPECT_EQ(credits(c.value).roundedToWhole(), *Amount::fromWhole(c.whole)) << c.value;
    }
}

TEST(AmountRounding, ToInt32ClampsAtTheEdges) {
    // Rounds before clamping: the tie goes to the even 2147483646, one below the 32-bit maximum,
    // so no clamping takes place.
    EXPECT_EQ(credits("2147483646.5").toInt32Clamped(), 2147483646);
    EXPECT_EQ(credits("3000000000").toInt32Clamped(), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(credits("-3000000000").toInt32Clamped(), std::numeric_limits<std::int32_t>::min());
}

// In ten-thousandths, 0.6667 x 0.5 is 3333.5 and goes to 3334, while 0.6665 x 0.5 is 3332.5 and
// goes to 3332.
TEST(AmountArithmetic, ProductsKeepFourPlacesWithTiesToEven) {
    struct Case {
        const char *a;
        const char *b;
        const char *product;
    } const cases[] = {
        {"0.6667", "0.5", "0.3334"}, // 0.33335, tie to even
        {"0.6665", "0.5", "0.3332"}, // 0.33325, tie to even
        {"0.0001", "0.5", "0"},      // 0.00005
        {"0.0003", "0.5", "0.0002"}, // 0.00015
        {"-0.0003", "0.5", "-0.0002"},
        {"1.75", "10", "17.5"},
        {"0.6667", "3", "2.0001"},
        // The raw product, 2.055e19, is beyond 64 bits; the result is not.
        {"20550", "10000000", "205500000000"},
        {"20550", "44880000000", "922284000000000"},
    };
    for (const auto &c : cases) {
        const auto product = game::checkedMul(credits(c.a), credits(c.b));
        ASSERT_TRUE(product.has_value()) << c.a << " x " << c.b;
        EXPECT_EQ(product->text(), c.product) << c.a << " x " << c.b;
        // Within the range the saturating product equals the checked one; they differ on overflow.
        EXPECT_EQ(game::saturatingMul(credits(c.a), credits(c.b)).text(), c.product);
    }
}

TEST(AmountArithmetic, OverflowIsReportedNotWrapped) {
    const Amount one = *Amount::fromWhole(1);
    EXPECT_FALSE(game::checkedAdd(Amount::max(), raw(1)).has_value());
    EXPECT_FALSE(game::checkedSub(Amount::min(), raw(1)).has_value());
    // Negating the lowest amount overflows by a single ten-thousandth.
    EXPECT_FALSE(game::checkedMul(Amount::min(), -1).has_value());
    EXPECT_FALSE(game::checkedMul(Amount::max(), 2).has_value());
    // The product is 922489500000000 credits, just over the limit; with 44880000000, as in the
    // table above, it still fits.
    EXPECT_FALSE(game::checkedMul(credits("20550"), credits("44890000000")).has_value());
    EXPECT_FALSE(game::checkedMul(credits("-20550"), credits("44890000000")).has_value());
    EXPECT_FALSE(Amount::fromWhole(922337203685478).has_value());
    EXPECT_FALSE(Amount::fromWhole(std::numeric_limits<std::int64_t>::max()).has_value());
    ASSERT_TRUE(Amount::fromWhole(922337203685477).has_value());
    EXPECT_EQ(game::checkedAdd(Amount::max(), raw(-1))->raw(),
              std::numeric_limits<std::int64_t>::max() - 1);

    EXPECT_EQ(game::saturatingAdd(Amount::max(), one), Amount::max());
    EXPECT_EQ(game::saturatingSub(Amount::min(), one), Amount::min());
    EXPECT_EQ(game::saturatingMul(Amount::max(), Amount::max()), Amount::max());
    // The sign of the true product decides which limit is returned.
    EXPECT_EQ(game::saturatingMul(Amount::max(), credits("-2")), Amount::min());
    // The whole-credit variants stop at the last whole amount, which leaves out the .5807 that
    // max() has beyond it.
    EXPECT_EQ(game::wholeSaturatingAdd(Amount::maxWhole(), one), Amount::maxWhole());
    EXPECT_EQ(game::wholeSaturatingSub(Amount::minWhole(), one), Amount::minWhole());
    EXPECT_EQ(Amount::maxWhole().text(), "922337203685477");
    EXPECT_EQ(Amount::minWhole().text(), "-922337203685477");
    // Rounding the largest amount up would leave the range: held instead.
    EXPECT_EQ(Amount::max().roundedToWhole(), Amount::maxWhole());
    EXPECT_EQ(Amount::min().roundedToWhole(), Amount::minWhole());
}
