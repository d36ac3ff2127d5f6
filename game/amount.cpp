// SPDX-License-Identifier: GPL-2.0-or-later
#include "amount.h"

#include <cmath>
#include <limits>

namespace game {

namespace {

using int128 = __int128;

// Does decimal arithmetic on credit figures held as 64-bit counts of 0.0001. Sums, products and
// conversions from whole numbers, doubles and text are worked out in 128 bits, where the
// intermediate cannot overflow, and are narrowed only at the end. The checked forms narrow through
// fromWide, which fails when the result does not fit; the saturating ones go through saturate or
// saturateWhole, which hold it at an edge. Rounding to even is left to divideRoundEven, so
// conversions and products treat ties alike.
constexpr int128 rawMax = std::numeric_limits<std::int64_t>::max();
constexpr int128 rawMin = std::numeric_limits<std::int64_t>::min();

std::optional<Amount> fromWide(int128 raw) {
    // The test has to come before the cast, which would drop the high bits without a sign.
    if (raw > rawMax || raw < rawMin)
        return std::nullopt;
    return Amount::fromRaw(static_cast<std::int64_t>(raw));
}

// Divides and rounds to the nearest integer, a tie going to the even one.
int128 divideRoundEven(int128 numerator, int128 divisor) {
    // Division truncates toward zero, so the quotient may need one step away from zero. The
    // divisor must be positive, as it is compared with twice the remainder's magnitude. With
    // divisor 10000, 25000 stays at 2, 35000 goes to 4 and -35000 to -4.
    int128 quotient = numerator / divisor;
    int128 remainder = numerator % divisor;
    if (remainder < 0)
        remainder = -remainder;
    const int128 twice = remainder * 2;
    // The sign comes from the operands because a quotient of 0 has none: -6000 / 10000 truncates
    // to 0 and must become -1.
    const bool negative = (numerator < 0) != (divisor < 0);
    if (twice > divisor || (twice == divisor && quotient % 2 != 0))
        quotient += negative ? -1 : 1;
    return quotient;
}

std::string digits(std::uint64_t value) {
    return std::to_string(value);
}

} // namespace

std::optional<Amount> Amount::fromWhole(std::int64_t whole) {
    return fromWide(static_cast<int128>(whole) * scale);
}

std::optional<Amount> Amount::fromDouble(double value) {
    if (!std::isfinite(value))
        return std::nullopt;
    // Scaling in double precision would round once before the rounding to
    // 0.0001 and could turn a near-tie into a tie. Work on the exact binary
    // value instead: value = mantissa * 2^exponent with a 53-bit mantissa.
    int exponent = 0;
    const double fraction = std::frexp(value, &exponent);
    // A double has 53 significant bits, so this product is a whole number and the cast loses
    // nothing. For 0.5 the mantissa is 2^52 and the exponent -53, which gives raw 5000 below.
    const auto mantissa = static_cast<std::int64_t>(std::ldexp(fraction, 53));
    exponent -= 53;
    const int128 scaled = static_cast<int128>(mantissa) * scale;
    int128 raw = 0;
    if (exponent >= 0) {
        // |value| >= 2^53 is far beyond the range already.
        if (exponent > 20)
            return std::nullopt;
        // The scaled mantissa stays below 2^67, so a shift of at most 20 fits in 128 bits.
        raw = scaled << exponent;
    } else if (exponent < -120) {
        raw = 0; // far below 0.00005
    } else {
        // The bound of -120 above keeps this power of two within a signed 128-bit number.
        raw = divideRoundEven(scaled, static_cast<int128>(1) << -exponent);
    }
    return fromWide(raw);
}

// The parts returned are views into the caller's text and must not outlive it. A sign or a point
// without a digit fails, as does a leading plus or blank.
std::optional<NumberText> scanNumber(std::string_view text) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    NumberText number;
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        number.negative = true;
        ++i;
    }
    const std::size_t wholeStart = i;
    while (i < text.size() && isDigit(text[i]))
        ++i;
    number.whole = text.substr(wholeStart, i - wholeStart);
    if (i < text.size() && text[i] == '.') {
        const std::size_t fractionStart = ++i;
        while (i < text.size() && isDigit(text[i]))
            ++i;
        number.fraction = text.substr(fractionStart, i - fractionStart);
    }
    if (i != text.size() || number.whole.size() + number.fraction.size() == 0)
        return std::nullopt;
    return number;
}

std::optional<Amount> Amount::fromText(const std::string &text) {
    const std::optional<NumberText> number = scanNumber(text);
    // A fifth decimal is refused rather than rounded, even when it is a zero.
    if (!number || number->fraction.size() > 4)
        return std::nullopt;
    int128 whole = 0;
    for (const char digit : number->whole) {
        whole = whole * 10 + (digit - '0');
        // Checking after each digit keeps the number from overflowing 128 bits, however long the
        // text is.
        if (whole > rawMax)
            return std::nullopt;
    }
    int128 fraction = 0;
    for (const char digit : number->fraction)
        fraction = fraction * 10 + (digit - '0');
    // Pads to four places, so that "0.5" counts as 5000 and not as 5.
    for (std::size_t d = number->fraction.size(); d < 4; ++d)
        fraction *= 10;
    const int128 raw = whole * scale + fraction;
    // The sign is applied before narrowing because the smallest amount has no positive counterpart
    // in 64 bits.
    return fromWide(number->negative ? -raw : raw);
}

double Amount::toDouble() const {
    return static_cast<double>(raw_) / static_cast<double>(scale);
}

Amount Amount::roundedToWhole() const {
    // The result of rounding never exceeds the range by more than one
    // credit; hold it at the largest whole amount when it would.
    const int128 whole = divideRoundEven(raw_, scale);
    const auto result = fromWide(whole * scale);
    if (result)
        return *result;
    // At max() the value 922337203685477.5807 rounds up to ...478, which does not fit, so the
    // result is ...477.
    return whole > 0 ? Amount((rawMax / scale) * scale) : Amount((rawMin / scale) * scale);
}

std::int64_t Amount::wholeRoundedEven() const {
    return static_cast<std::int64_t>(divideRoundEven(raw_, scale));
}

// Rounds first and clamps second, so 2147483647.5 becomes 2147483648 and is then held at
// 2147483647.
std::int32_t Amount::toInt32Clamped() const {
    const std::int64_t whole = wholeRoundedEven();
    if (whole > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (whole < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(whole);
}

std::string Amount::text() const {
    const bool negative = raw_ < 0;
    // Negating INT64_MIN would overflow, so one is added before the negation and given back in
    // unsigned arithmetic.
    const std::uint64_t magnitude =
        negative ? static_cast<std::uint64_t>(-(raw_ + 1)) + 1 : static_cast<std::uint64_t>(raw_);
    std::string out = negative ? "-" : "";
    out += digits(magnitude / scale);
    std::uint64_t fraction = magnitude % scale;
    if (fraction != 0) {
        std::string f = digits(fraction);
        // The leading zeros carry the place value: raw 500 gives "500", then "0500", then "05",
        // and prints as 0.05. The loop below stops because the fraction is not zero.
        f.insert(0, 4 - f.size(), '0');
        while (f.back() == '0')
            f.pop_back();
        out += '.' + f;
    }
    return out;
}

std::string Amount::printText() const {
    std::string body = text();
    const bool negative = !body.empty() && body[0] == '-';
    if (negative)
        body.erase(0, 1);
    // The length test leaves a plain "0" alone; only forms such as "0.5" lose their zero.
    if (body.size() > 2 && body[0] == '0' && body[1] == '.')
        body.erase(0, 1);
    return (negative ? "-" : " ") + body + " ";
}

std::optional<Amount> checkedAdd(Amount a, Amount b) {
    return fromWide(static_cast<int128>(a.raw()) + b.raw());
}

std::optional<Amount> checkedSub(Amount a, Amount b) {
    return fromWide(static_cast<int128>(a.raw()) - b.raw());
}

std::optional<Amount> checkedMul(Amount a, Amount b) {
    // The raw product carries the scale twice, so one division restores it: 1.5 x 2.5 is 15000 x
    // 25000 / 10000 = 37500, or 3.75.
    return fromWide(divideRoundEven(static_cast<int128>(a.raw()) * b.raw(), Amount::scale));
}

std::optional<Amount> checkedMul(Amount a, std::int64_t factor) {
    // The factor is a plain count without a scale, so nothing is divided or rounded.
    return fromWide(static_cast<int128>(a.raw()) * factor);
}

namespace {
Amount saturate(int128 raw) {
    if (raw > rawMax)
        return Amount::max();
    if (raw < rawMin)
        return Amount::min();
    return Amount::fromRaw(static_cast<std::int64_t>(raw));
}
} // namespace

Amount saturatingAdd(Amount a, Amount b) {
    return saturate(static_cast<int128>(a.raw()) + b.raw());
}
Amount saturatingSub(Amount a, Amount b) {
    return saturate(static_cast<int128>(a.raw()) - b.raw());
}
Amount saturatingMul(Amount a, Amount b) {
    return saturate(divideRoundEven(static_cast<int128>(a.raw()) * b.raw(), Amount::scale));
}

namespace {
// Only the limits are whole amounts; a sum between them keeps its fraction.
Amount saturateWhole(int128 raw) {
    if (raw > Amount::maxWhole().raw())
        return Amount::maxWhole();
    if (raw < Amount::minWhole().raw())
        return Amount::minWhole();
    return Amount::fromRaw(static_cast<std::int64_t>(raw));
}
} // namespace

Amount wholeSaturatingAdd(Amount a, Amount b) {
    return saturateWhole(static_cast<int128>(a.raw()) + b.raw());
}
Amount wholeSaturatingSub(Amount a, Amount b) {
    return saturateWhole(static_cast<int128>(a.raw()) - b.raw());
}

} // namespace game
