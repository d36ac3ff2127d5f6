// SPDX-License-Identifier: GPL-2.0-or-later
#include "settlement.h"

#include "bets.h"
#include "pay.h"
#include "paylines.h"

#include <array>

namespace game {

namespace {

Amount startBalance() {
    return *Amount::fromWhole(startingBalance);
}

// result x creditsperline, kept to four places, then to a whole number with
// ties to even; held at the edge when it would leave the range.
Amount roundedLineWin(Amount multiplier, Amount creditsperline) {
    return saturatingMul(multiplier, creditsperline).roundedToWhole();
}

} // namespace

std::optional<Amount> readBalanceText(const std::string &text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::nullopt;
    const auto last = text.find_last_not_of(" \t");
    const std::string body = text.substr(first, last - first + 1);
    const std::optional<NumberText> number = scanNumber(body);
    if (!number)
        return std::nullopt;
    if (const auto value = Amount::fromText(body))
        return value->roundedToWhole();
    // More than four fraction digits, or beyond the range. Only whether the
    // fraction is below, at or above one half matters for the rounding.
    const auto magnitude =
        Amount::fromText(number->whole.empty() ? std::string(1, '0') : std::string(number->whole));
    if (!magnitude || *magnitude > Amount::maxWhole())
        return number->negative ? Amount::minWhole() : Amount::maxWhole();
    std::string_view fraction = number->fraction;
    while (!fraction.empty() && fraction.back() == '0')
        fraction.remove_suffix(1);
    std::int64_t halves = 0; // the fraction as 0, a bit, one half or more
    if (!fraction.empty()) {
        if (fraction[0] > '5' || (fraction[0] == '5' && fraction.size() > 1))
            halves = Amount::scale * 6 / 10;
        else if (fraction[0] == '5')
            halves = Amount::scale / 2;
        else
            halves = 1;
    }
    const Amount rounded = wholeSaturatingAdd(*magnitude, Amount::fromRaw(halves)).roundedToWhole();
    return number->negative ? wholeSaturatingSub(Amount(), rounded) : rounded;
}

Settlement calculatepayoff(GameState &state, SharedState &shared,
                           const std::string &totalCreditsText) {
    Settlement out;
    const Amount cpl = shared.creditsperline;

    // The balance, read back from the meter.
    if (const auto balance = readBalanceText(totalCreditsText)) {
        shared.totalcredits = *balance;
    } else {
        out.balanceTextUnreadable = true;
        if (shared.totalcredits <= Amount())
            shared.totalcredits = startBalance();
    }

    // The stake is debited first.
    const auto stakeValue = stake(cpl, state.linesplayed, state.bothways);
    out.stake = stakeValue ? *stakeValue : Amount::maxWhole();
    shared.totalcredits = wholeSaturatingSub(shared.totalcredits, out.stake);

    // Every reading of every line in play: the forward ones in result 0 to 8,
    // the reverse ones in 9 to 17.
    std::array<Amount, 24> result{};
    const std::vector<int> lines = linesInPlay(state.linesplayed);
    for (const int k : lines)
        result[static_cast<std::size_t>(k - 1)] = pay(state, cellsOfLine(k, Direction::forward));
    if (state.bothways) {
        for (const int k : lines)
            result[static_cast<std::size_t>(8 + k)] =
                pay(state, cellsOfLine(k, Direction::reverse));
    }

    // Each paying reading returns its line stake and shows its line.
    state.forwardwin = false;
    state.reversewin = false;
    Amount total;
    for (std::size_t i = 0; i <= 8; ++i) {
        total = wholeSaturatingAdd(total, roundedLineWin(result[i], cpl));
        if (saturatingMul(result[i], cpl) > Amount()) {
            out.displaylines.push_back(static_cast<std::int32_t>(i + 1));
            total = wholeSaturatingAdd(total, cpl);
            state.forwardwin = true;
        }
    }
    for (std::size_t i = 9; i <= 17; ++i) {
        total = wholeSaturatingAdd(total, roundedLineWin(result[i], cpl));
        if (saturatingMul(result[i], cpl) > Amount()) {
            state.reversewin = true;
            total = wholeSaturatingAdd(total, cpl);
            out.displaylines.push_back(static_cast<std::int32_t>(i - 8));
        }
    }
    out.total = total;

    // The payout, and the first strobe over the cells it paid for.
    if (total > Amount()) {
        shared.totalcredits = wholeSaturatingAdd(shared.totalcredits, total);
        out.creditsPaidText = total.text();
        out.strobes.push_back(state.wincell);
    } else {
        out.creditsPaidText = Amount().text();
    }

    // The big win flags every cell and flashes once more.
    const Amount bigWinLine = saturatingMul(cpl, *Amount::fromWhole(8000));
    // A spin that paid nothing is no big win, whatever the credits per line.
    if (total > Amount() && total >= bigWinLine) {
        out.bigWin = true;
        for (int cell = 1; cell <= cellCount; ++cell)
            state.wincell[cell] = true;
        out.strobes.push_back(state.wincell);
    }

    // A balance at or below zero starts over at the starting balance.
    if (shared.totalcredits <= Amount()) {
        shared.totalcredits = startBalance();
        out.refilled = true;
    }

    // The net against the starting balance, and its caption.
    out.net = wholeSaturatingSub(shared.totalcredits, startBalance());
    out.totalCreditsText = shared.totalcredits.text();
    out.netText = out.net.text();
    out.netIsRed = out.net < Amount();
    out.caption = out.netIsRed ? "NET LOSS" : "NET GAIN";
    return out;
}

} // namespace game
