// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// A number as written: an optional minus, digits, and an optional point
// with digits, at least one digit in all ("-12", "0.6667", ".5", "3.").
struct NumberText {
    bool negative = false;
    std::string_view whole;    // the digits before the point
    std::string_view fraction; // the digits after it
};
// The parts of `text` when all of it is a number as written, else nullopt.
std::optional<NumberText> scanNumber(std::string_view text);

// A credit figure: a signed 64-bit fixed-point number with four decimal
// places, stored as the value times 10 000. Arithmetic that could leave the
// range is checked and returns std::nullopt instead of wrapping.
class Amount {
public:
    static constexpr std::int64_t scale = 10000;

    constexpr Amount() = default;

    static constexpr Amount fromRaw(std::int64_t raw) { return Amount(raw); }
    static constexpr Amount max() { return Amount(INT64_MAX); }
    static constexpr Amount min() { return Amount(INT64_MIN); }
    // The largest and smallest whole numbers of credits there are
    // (+-922 337 203 685 477).
    static constexpr Amount maxWhole() { return Amount(INT64_MAX / scale * scale); }
    static constexpr Amount minWhole() { return Amount(INT64_MIN / scale * scale); }

    // A whole number of credits; nullopt when it does not fit.
    static std::optional<Amount> fromWhole(std::int64_t whole);
    // A real number rounded to the nearest 0.0001 (a tie goes to the even
    // last digit); nullopt for NaN, infinities and values out of range.
    static std::optional<Amount> fromDouble(double value);
    // Parses the text form ("-12", "0.6667", "2500"); nullopt for anything
    // else, including values out of range.
    static std::optional<Amount> fromText(const std::string &text);

    constexpr std::int64_t raw() const { return raw_; }
    double toDouble() const;

    // Rounded to a whole number of credits, a tie going to the even one.
    Amount roundedToWhole() const;
    // The whole number of credits after rounding as above.
    std::int64_t wholeRoundedEven() const;
    // The nearest signed 32-bit whole number (ties to even), clamped into
    // the 32-bit range.
    std::int32_t toInt32Clamped() const;

    bool hasFraction() const { return raw_ % scale != 0; }

    // "-12.5", "0.6667", "2500": no leading blank, no grouping, fraction
    // digits only when there is a fraction.
    std::string text() const;
    // The form a number takes when printed on a window: a blank or the minus
    // sign in front, a blank after, no zero before the point below 1
    // (" 1.75 ", " .5 ", "-.5 ").
    std::string printText() const;

    friend constexpr auto operator<=>(Amount, Amount) = default;

private:
    constexpr explicit Amount(std::int64_t raw) : raw_(raw) {}
    std::int64_t raw_ = 0;
};

std::optional<Amount> checkedAdd(Amount a, Amount b);
std::optional<Amount> checkedSub(Amount a, Amount b);
// Amount times amount, kept to four decimal places (a tie goes to the even
// last digit) through a 128-bit intermediate.
std::optional<Amount> checkedMul(Amount a, Amount b);
std::optional<Amount> checkedMul(Amount a, std::int64_t factor);

// The same operations, held at the edge of the range instead of failing.
Amount saturatingAdd(Amount a, Amount b);
Amount saturatingSub(Amount a, Amount b);
Amount saturatingMul(Amount a, Amount b);

// Sums held at the largest (smallest) whole amount, for balances.
Amount wholeSaturatingAdd(Amount a, Amount b);
Amount wholeSaturatingSub(Amount a, Amount b);

} // namespace game
