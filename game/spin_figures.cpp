// SPDX-License-Identifier: GPL-2.0-or-later
#include "bets.h"
#include "int128_text.h"
#include "par.h"
#include "pay.h"
#include "pay_runs.h"
#include "paylines.h"
#include "symbols.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>
#include <vector>

namespace game {

namespace {

using int128 = __int128;
using Symbols = std::array<std::int32_t, 5>;

int128 power(int base, int exponent) {
    int128 result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= base;
    return result;
}

int128 greatestCommonDivisor(int128 a, int128 b) {
    while (b != 0) {
        const int128 rest = a % b;
        a = b;
        b = rest;
    }
    return a;
}

// Whether a reading that starts a, b, c pays anything: every run that pays
// is at least two identical symbols or three of one colour or one figure.
bool startPays(int a, int b, int c) {
    return a == b || (colourOf(a) == colourOf(b) && colourOf(b) == colourOf(c)) ||
           (figureOf(a) == figureOf(b) && figureOf(b) == figureOf(c));
}

// The pay schedule at one stake: what a reading returns, in whole credits.
class ReadingReturns {
public:
    ReadingReturns(int symbols, std::int64_t cpl) : n_(symbols), cpl_(cpl) {}

    // False when a win at this stake leaves the amount range.
    bool prepare(const PayDistribution &distribution) {
        for (const auto &[raw, count] : distribution.readingsByMultiplier) {
            const auto credits = readingReturn(Amount::fromRaw(raw), cpl_);
            if (!credits)
                return false;
            byMultiplier_[raw] = *credits;
        }
        return true;
    }

    std::int64_t of(const Symbols &reading) const {
        return byMultiplier_.at(paySymbols(reading).multiplier.raw());
    }
    std::int64_t ofMultiplier(std::int64_t raw) const { return byMultiplier_.at(raw); }
    int symbols() const { return n_; }

private:
    int n_;
    std::int64_t cpl_;
    std::map<std::int64_t, std::int64_t> byMultiplier_;
};

// For a set of positions of a reading (in increasing order): the sum of the
// reading's return over every completion of the other positions, for every
// choice of symbols at those positions (indexed in base n, first position
// most significant). Walks the readings as exactPayDistribution does,
// lumping the symbols that end every run unless a chosen position is among
// them; a chosen position after the end of the runs is kept apart as a
// "wildcard" and spread out at the end.
class CompletionSums {
public:
    CompletionSums(const ReadingReturns &returns, std::vector<int> positions)
        : returns_(returns), n_(returns.symbols()), positions_(std::move(positions)) {
        const std::size_t k = positions_.size();
        partial_.resize(k + 1);
        for (std::size_t m = 0; m <= k; ++m)
            partial_[m].assign(static_cast<std::size_t>(power(n_, static_cast<int>(m))), 0);
        Symbols s{};
        for (std::int32_t first = 0; first < n_; ++first) {
            s[0] = first;
            const bool chosen = isChosen(0);
            descend(s, 1, Runs{true, true, true}, chosen ? first : 0, chosen ? 1 : 0);
        }
        std::vector<std::size_t> divisors(k + 1);
        for (std::size_t m = 0; m <= k; ++m)
            divisors[m] = static_cast<std::size_t>(power(n_, static_cast<int>(k - m)));
        sums_.assign(partial_[k].size(), 0);
        for (std::size_t i = 0; i < sums_.size(); ++i) {
            int128 total = 0;
            for (std::size_t m = 0; m <= k; ++m)
                total += partial_[m][i / divisors[m]];
            sums_[i] = total;
        }
        partial_.clear();
    }

    const std::vector<int128> &sums() const { return sums_; }

private:
    bool isChosen(int position) const {
        return std::find(positions_.begin(), positions_.end(), position) != positions_.end();
    }
    int freeAfter(int position) const {
        int count = 0;
        for (int q = position + 1; q < 5; ++q)
            count += isChosen(q) ? 0 : 1;
        return count;
    }

    void descend(Symbols &s, int position, const Runs &runs, std::size_t index, std::size_t m) {
        if (position == 5) {
            partial_[m][index] += returns_.of(s);
            return;
        }
        const bool chosen = isChosen(position);
        std::array<std::int32_t, maxSymbols> ending{};
        std::size_t endingCount = 0;
        for (std::int32_t x = 0; x < n_; ++x) {
            const Runs next =
                continued(runs, s[static_cast<std::size_t>(position - 1)], x, position);
            if (next.any()) {
                s[static_cast<std::size_t>(position)] = x;
                descend(s, position + 1, next,
                        chosen ? index * static_cast<std::size_t>(n_) + static_cast<std::size_t>(x)
                               : index,
                        chosen ? m + 1 : m);
            } else {
                ending[endingCount++] = x;
            }
        }
        if (endingCount == 0)
            return;
        Symbols reading = s;
        for (int p = position; p < 5; ++p)
            reading[static_cast<std::size_t>(p)] = ending[endingCount - 1];
        const std::int64_t value = returns_.of(reading);
        if (value == 0)
            return;
        const int128 weighted = static_cast<int128>(value) * power(n_, freeAfter(position));
        if (chosen) {
            for (std::size_t e = 0; e < endingCount; ++e)
                partial_[m + 1][index * static_cast<std::size_t>(n_) +
                                static_cast<std::size_t>(ending[e])] += weighted;
        } else {
            partial_[m][index] += weighted * static_cast<int128>(endingCount);
        }
    }

    const ReadingReturns &returns_;
    int n_;
    std::vector<int> positions_;
    std::vector<std::vector<int128>> partial_;
    std::vector<int128> sums_;
};

// The sum over every reading s of return(s) x return(s read backwards): a
// line read in both directions. Both must pay, and whether a reading pays
// shows in its first three symbols, so only those starts are visited.
long double forwardTimesReverse(const ReadingReturns &returns) {
    const int n = returns.symbols();
    long double total = 0;
    std::vector<std::pair<std::int32_t, std::int32_t>> starts;
    for (std::int32_t middle = 0; middle < n; ++middle) {
        starts.clear();
        for (std::int32_t a = 0; a < n; ++a)
            for (std::int32_t b = 0; b < n; ++b)
                if (startPays(a, b, middle))
                    starts.emplace_back(a, b);
        // The same list serves the other end: s[4], s[3] start the
        // backward reading as s[0], s[1] start the forward one.
        for (const auto &[a, b] : starts) {
            for (const auto &[e, d] : starts) {
                const Symbols forward{a, b, middle, d, e};
                const Symbols backward{e, d, middle, b, a};
                total += static_cast<long double>(returns.of(forward)) *
                         static_cast<long double>(returns.of(backward));
            }
        }
    }
    return total;
}

// The reading's first three cells: the row at its first reel, at its second
// and at the middle reel 3.
struct Start {
    int outerRow;
    int nextRow;
    int middleRow;
};

// Every symbol set is a product of colours and figures, but for a last,
// partial colour: renaming the full colours among themselves, and the
// figures inside the partial colour's figures and inside the others, keeps
// which symbols are equal, of one colour or of one figure. The count of
// unpaid cells beside a column of reel 3 depends on nothing else, so the
// columns are counted by the first of their kind.
std::int32_t firstOfItsKind(const std::array<std::int32_t, 3> &column, int n) {
    const int fullColours = n / figureCount;
    const int partialFigures = n % figureCount;
    std::array<int, colourCount> colourName{};
    std::array<int, figureCount> figureName{};
    colourName.fill(-1);
    figureName.fill(-1);
    int nextColour = 0;
    int nextLowFigure = 0;
    int nextHighFigure = partialFigures;
    std::int32_t key = 0;
    for (const std::int32_t symbol : column) {
        const int colour = colourOf(symbol);
        const int figure = figureOf(symbol);
        if (colourName[static_cast<std::size_t>(colour)] < 0)
            colourName[static_cast<std::size_t>(colour)] =
                colour == fullColours ? colour : nextColour++;
        if (figureName[static_cast<std::size_t>(figure)] < 0) {
            const bool low = partialFigures == 0 || figure < partialFigures;
            figureName[static_cast<std::size_t>(figure)] = low ? nextLowFigure++ : nextHighFigure++;
        }
        const std::int32_t renamed = colourName[static_cast<std::size_t>(colour)] * figureCount +
                                     figureName[static_cast<std::size_t>(figure)];
        key = key * n + renamed;
    }
    return key;
}

// How many choices of the two outer reels' columns leave every one of the
// readings unpaid, with reel 3 showing `middle` (top to bottom).
class UnpaidCounter {
public:
    UnpaidCounter(int n, std::vector<Start> starts) : n_(n), starts_(std::move(starts)) {
        paying_.resize(static_cast<std::size_t>(n * n));
        for (int b = 0; b < n; ++b)
            for (int c = 0; c < n; ++c) {
                std::uint64_t mask = 0;
                for (int a = 0; a < n; ++a)
                    if (startPays(a, b, c))
                        mask |= std::uint64_t{1} << a;
                paying_[static_cast<std::size_t>(b * n + c)] = mask;
            }
    }

    int128 count(const std::array<std::int32_t, 3> &middle) {
        const std::int32_t key = firstOfItsKind(middle, n_);
        if (const auto known = byKind_.find(key); known != byKind_.end())
            return known->second;
        const int128 result = countFresh(middle);
        byKind_[key] = result;
        return result;
    }

private:
    int128 countFresh(const std::array<std::int32_t, 3> &middle) const {
        int128 total = 0;
        std::array<std::int32_t, 3> next{};
        for (next[0] = 0; next[0] < n_; ++next[0])
            for (next[1] = 0; next[1] < n_; ++next[1])
                for (next[2] = 0; next[2] < n_; ++next[2]) {
                    std::array<std::uint64_t, 3> paying{};
                    for (const Start &start : starts_)
                        paying[static_cast<std::size_t>(start.outerRow)] |=
                            paying_[static_cast<std::size_t>(
                                next[static_cast<std::size_t>(start.nextRow)] * n_ +
                                middle[static_cast<std::size_t>(start.middleRow)])];
                    std::int64_t product = 1;
                    for (const std::uint64_t mask : paying)
                        product *= n_ - std::popcount(mask);
                    total += product;
                }
        return total;
    }

    int n_;
    std::vector<Start> starts_;
    std::vector<std::uint64_t> paying_;
    std::map<std::int32_t, int128> byKind_;
};

struct PlayedReading {
    Reading cells;
    int line;
    Direction direction;
};

} // namespace

std::optional<SpinFigures> exactSpinFigures(int symbols, const BetSetup &setup) {
    const std::vector<int> lines = linesInPlay(setup.lines);
    if (symbols < 1 || symbols > maxSymbols || lines.empty() || setup.cpl < 1)
        return std::nullopt;
    const auto cpl = Amount::fromWhole(setup.cpl);
    if (!cpl)
        return std::nullopt;
    const auto spinStake = stake(*cpl, setup.lines, setup.bothways);
    if (!spinStake || *spinStake > Amount::maxWhole())
        return std::nullopt;
    const PayDistribution distribution = exactPayDistribution(symbols);
    const auto report = returnReport(distribution, setup.cpl);
    ReadingReturns returns(symbols, setup.cpl);
    if (!report || !returns.prepare(distribution))
        return std::nullopt;

    std::vector<PlayedReading> played;
    for (const int line : lines)
        played.push_back({cellsOfLine(line, Direction::forward), line, Direction::forward});
    if (setup.bothways) {
        for (const int line : lines)
            played.push_back({cellsOfLine(line, Direction::reverse), line, Direction::reverse});
    }
    const auto k = static_cast<long double>(played.size());
    const auto n = symbols;

    // One reading.
    const auto readings = static_cast<long double>(distribution.readings());
    long double sum = 0;
    long double squares = 0;
    for (const auto &[raw, count] : distribution.readingsByMultiplier) {
        const auto value = static_cast<long double>(returns.ofMultiplier(raw));
        sum += value * static_cast<long double>(count);
        squares += value * value * static_cast<long double>(count);
    }
    const long double mean = sum / readings;
    long double variance = k * (squares / readings - mean * mean);

    // Readings that share cells move together.
    std::map<std::vector<int>, CompletionSums> tables;
    const auto tableFor = [&](const std::vector<int> &positions) -> const std::vector<int128> & {
        auto found = tables.find(positions);
        if (found == tables.end())
            found = tables.emplace(positions, CompletionSums(returns, positions)).first;
        return found->second.sums();
    };
    std::optional<long double> bothDirectionsOfALine;
    for (std::size_t i = 0; i < played.size(); ++i) {
        for (std::size_t j = i + 1; j < played.size(); ++j) {
            // Positions in reading i (increasing) and the same cells' positions in j.
            std::vector<int> mine;
            std::vector<int> theirs;
            for (int p = 0; p < 5; ++p)
                for (int q = 0; q < 5; ++q)
                    if (played[i].cells[static_cast<std::size_t>(p)] ==
                        played[j].cells[static_cast<std::size_t>(q)]) {
                        mine.push_back(p);
                        theirs.push_back(q);
                    }
            if (mine.empty())
                continue;
            long double together = 0;
            if (mine.size() == 5) {
                if (!bothDirectionsOfALine)
                    bothDirectionsOfALine = forwardTimesReverse(returns);
                together = *bothDirectionsOfALine / readings;
            } else {
                std::vector<int> theirsSorted = theirs;
                std::sort(theirsSorted.begin(), theirsSorted.end());
                // The weight of each shared cell in j's index.
                std::vector<std::size_t> weightInTheirs(theirs.size());
                for (std::size_t t = 0; t < theirs.size(); ++t) {
                    const auto rank = static_cast<int>(
                        std::find(theirsSorted.begin(), theirsSorted.end(), theirs[t]) -
                        theirsSorted.begin());
                    weightInTheirs[t] = static_cast<std::size_t>(
                        power(n, static_cast<int>(theirs.size()) - 1 - rank));
                }
                const std::vector<int128> &left = tableFor(mine);
                const std::vector<int128> &right = tableFor(theirsSorted);
                long double products = 0;
                for (std::size_t c = 0; c < left.size(); ++c) {
                    if (left[c] == 0)
                        continue;
                    std::size_t other = 0;
                    std::size_t rest = c;
                    for (std::size_t t = theirs.size(); t-- > 0;) {
                        other += (rest % static_cast<std::size_t>(n)) * weightInTheirs[t];
                        rest /= static_cast<std::size_t>(n);
                    }
                    products +=
                        static_cast<long double>(left[c]) * static_cast<long double>(right[other]);
                }
                together = products /
                           static_cast<long double>(power(n, 10 - static_cast<int>(mine.size())));
            }
            variance += 2 * (together - mean * mean);
        }
    }

    // The hit frequency: a spin pays nothing when no reading pays, and
    // whether a reading pays shows in its first three cells, which lie on
    // reels 1 to 3 (left to right) or 5 to 3 (right to left). Given reel 3,
    // the two sides are independent.
    std::vector<Start> forward;
    std::vector<Start> reverse;
    for (const PlayedReading &reading : played) {
        const Start start{rowOfCell(reading.cells[0]), rowOfCell(reading.cells[1]),
                          rowOfCell(reading.cells[2])};
        (reading.direction == Direction::forward ? forward : reverse).push_back(start);
    }
    UnpaidCounter forwardCounter(n, forward);
    UnpaidCounter reverseCounter(n, reverse);
    int128 unpaid = 0;
    std::array<std::int32_t, 3> middle{};
    for (middle[0] = 0; middle[0] < n; ++middle[0])
        for (middle[1] = 0; middle[1] < n; ++middle[1])
            for (middle[2] = 0; middle[2] < n; ++middle[2]) {
                const int128 left = forwardCounter.count(middle);
                const int128 right = reverse.empty() ? power(n, 6) : reverseCounter.count(middle);
                unpaid += left * right;
            }
    const int128 spins = power(n, 15);
    const int128 paying = spins - unpaid;
    const int128 divisor = paying == 0 ? spins : greatestCommonDivisor(paying, spins);

    SpinFigures figures;
    figures.rtp = report->rtp;
    figures.hitNumerator = int128Text(paying / divisor);
    figures.hitDenominator = int128Text(spins / divisor);
    figures.hitFrequency =
        static_cast<double>(static_cast<long double>(paying) / static_cast<long double>(spins));
    const long double stakeCredits = static_cast<long double>(setup.cpl) * k;
    figures.stddev =
        static_cast<double>(std::sqrt(std::max<long double>(0, variance)) / stakeCredits);
    return figures;
}

std::optional<SpinFigures> exactSpinFigures(std::int32_t maxsymbol, std::int32_t linesplayed,
                                            bool bothways, Amount creditsperline) {
    if (maxsymbol < 0 || maxsymbol >= maxSymbols || creditsperline <= Amount() ||
        creditsperline.hasFraction())
        return std::nullopt;
    return exactSpinFigures(maxsymbol + 1,
                            BetSetup{linesplayed, bothways, creditsperline.raw() / Amount::scale});
}

} // namespace game
