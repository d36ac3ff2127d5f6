// SPDX-License-Identifier: GPL-2.0-or-later
#include "par.h"

#include "sheet.h"

#include "game/game_state.h"
#include "game/int128_text.h"
#include "game/pay.h"
#include "game/random.h"
#include "game/settlement.h"
#include "game/shared_state.h"
#include "game/spin.h"
#include "game/symbol_draw.h"
#include "game/symbols.h"
#include "reelora_version.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>
#include <ostream>
#include <stdexcept>

namespace par {

using int128 = __int128;

// Spins are played one after another because each settlement hands its meter text on to the next.
// The exact figures come from the same options, so the measured return can be set against them in
// standard errors.
std::optional<SimulationResult> simulate(const SimulationOptions &options) {
    // The line count is not tested here. Callers must pass a sensible one: runSimulate lets
    // through only 1, 3, 5, 7 or 9, and makeSheet passes 9.
    if (options.spins < 1 || options.symbols < 1 || options.symbols > maxSymbolCount ||
        options.cpl < 1)
        return std::nullopt;
    // Only the exact return is taken from this report. An empty report or an empty amount ends the
    // function before any spin is played.
    const auto report =
        game::returnReport(game::exactPayDistribution(options.symbols), options.cpl);
    const auto cpl = game::Amount::fromWhole(options.cpl);
    if (!report || !cpl)
        return std::nullopt;

    game::GameState state;
    state.linesplayed = options.lines;
    state.bothways = options.bothways;
    game::SharedState shared;
    shared.creditsperline = *cpl;
    // Symbols are numbered from 0, so this is the highest number and not the count: 50 symbols
    // give 49.
    shared.maxsymbol = static_cast<std::int16_t>(options.symbols - 1);
    game::MersenneRandom random(options.seed);
    // The credit meter is kept as text, since that is the form settle() takes and hands back. It
    // starts at the game's own starting balance.
    std::string meter = game::startingBalanceText;

    SimulationResult result;
    result.spins = options.spins;
    result.rtpExact = report->rtp;
    // The totals are 128 bits wide so that very long runs at high stakes do not overflow a 64-bit
    // sum.
    int128 staked = 0;
    int128 returned = 0;
    long double sum = 0;
    long double sumSquares = 0;
    for (std::int64_t spin = 0; spin < options.spins; ++spin) {
        // The state, the random source and the shared settings outlive the loop, while the spin
        // object is new each time. Building the random source inside the loop would restart the
        // sequence and repeat the same draw.
        game::Spin play(state, random, shared.maxsymbol);
        play.playOut();
        const game::Settlement settlement = play.settle(shared, meter);
        // Without this the next spin would settle against an old balance.
        meter = settlement.totalCreditsText;
        // Dividing the raw amount by the scale gives whole credits, and integer division drops any
        // part of a credit.
        staked += settlement.stake.raw() / game::Amount::scale;
        returned += settlement.total.raw() / game::Amount::scale;
        if (settlement.bigWin)
            ++result.bigWins;
        // The second test sits inside the first so that losing spins are not counted as paying
        // less than the stake. With a stake of 9, a total of 0 counts in neither, 3 counts in
        // both, and 9 counts as paying only.
        if (settlement.total > game::Amount()) {
            ++result.paying;
            if (settlement.total < settlement.stake)
                ++result.lessThanStake;
        }
        // Keeps a zero stake out of the division. Such a spin would add nothing to the sums but
        // would still count in n below.
        if (settlement.stake > game::Amount()) {
            const long double ratio = static_cast<long double>(settlement.total.raw()) /
                                      static_cast<long double>(settlement.stake.raw());
            // The return is averaged per spin as a ratio to its stake. The sum of squares is kept
            // as well so that the sample variance needs no second pass.
            sum += ratio;
            sumSquares += ratio * ratio;
        }
    }
    result.totalStaked = game::int128Text(staked);
    result.totalReturned = game::int128Text(returned);
    const auto n = static_cast<long double>(options.spins);
    const long double mean = staked > 0 ? sum / n : 0;
    result.rtpMeasured = static_cast<double>(mean);
    // The sample deviation runs low for this heavy-tailed return (a few big
    // wins carry much of it), so the exact one is used wherever it is known.
    const auto exact = game::exactSpinFigures(
        options.symbols, game::BetSetup{options.lines, options.bothways, options.cpl});
    // Left empty otherwise, which is how runSimulate knows to print that the sample's deviation
    // was used.
    if (exact)
        result.stddevExact = exact->stddev;
    // The fallback is the sample variance with n - 1. Ratios 0, 0 and 3 give sum 3, mean 1 and
    // squares 9, so (9 - 3) / 2 = 3. The max keeps rounding from making it negative, and a single
    // spin gets 0 because n - 1 would be zero.
    const long double variance = exact ? static_cast<long double>(exact->stddev) * exact->stddev
                                 : options.spins > 1
                                     ? std::max<long double>(0, (sumSquares - sum * mean) / (n - 1))
                                     : 0;
    // The error of the mean shrinks with the square root of the spins: a deviation of 10 over
    // 10000 spins gives 0.1.
    const long double standardError = std::sqrt(variance / n);
    const long double difference = mean - static_cast<long double>(result.rtpExact);
    // With no spread there is nothing to divide by. Figures that agree to within 1e-12 then count
    // as 0 errors apart, and any other difference leaves the result empty.
    if (standardError > 0)
        result.standardErrors = static_cast<double>(difference / standardError);
    else if (std::fabs(difference) < 1e-12L)
        result.standardErrors = 0.0;
    return result;
}

// ---- The command line ----

namespace {

// Shared by --help, which prints it to the output with status 0, and by usage(), which prints it
// to the error stream with status 2.
constexpr const char *usageText =
    "usage: reelora-par pay S1 S2 S3 S4 S5\n"
    "       reelora-par --help | --version\n"
    "       reelora-par report [--symbols N] [--cpl X] [--json]\n"
    "       reelora-par simulate --spins N [--symbols N] [--lines L] [--bothways]\n"
    "                            [--cpl X] [--seed S] [--json]\n"
    "       reelora-par sheet [--symbols N] [--cpl X] [--format html|csv|json]\n"
    "                         [--spins N] [--seed S]\n"
    "Symbols are 0 to 49; N is 1 to 50 symbols; X whole credits per line from 1;\n"
    "L is 1, 3, 5, 7 or 9 lines.\n";

// Returns the exit code for bad arguments, so that a caller can report and leave in one statement.
int usage(std::ostream &err, const std::string &problem) {
    err << "reelora-par: " << problem << "\n" << usageText;
    return 2;
}

// A whole number in decimal digits, with an optional minus sign.
std::optional<std::int64_t> parseWhole(const std::string &text) {
    std::int64_t value = 0;
    const char *begin = text.data();
    const char *end = text.data() + text.size();
    if (text.empty() || text[0] == '+')
        return std::nullopt;
    // from_chars ignores the locale and does not skip leading spaces, so " 12" is refused.
    const auto [rest, error] = std::from_chars(begin, end, value);
    // The error covers text without digits and numbers too large for 64 bits. The comparison with
    // the end refuses trailing text such as "12x".
    if (error != std::errc() || rest != end)
        return std::nullopt;
    return value;
}

// The shortest text that reads back as the same double.
std::string jsonNumber(double value) {
    // 64 characters are more than the shortest form of any double needs.
    std::array<char, 64> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    if (error != std::errc())
        return "null";
    return std::string(buffer.data(), end);
}

// Prints the multiplier on the first line and the paying cells, counted from 1, on the second. If
// the first three cells are flagged the second line reads "cells 1 2 3"; with none flagged it is
// just "cells".
int runPay(const std::vector<std::string> &arguments, std::ostream &out, std::ostream &err) {
    // The command word is itself the first argument, hence six and not five.
    if (arguments.size() != 6)
        return usage(err, "pay takes five symbols");
    std::array<std::int32_t, 5> symbols{};
    for (std::size_t i = 0; i < 5; ++i) {
        const auto value = parseWhole(arguments[i + 1]);
        if (!value)
            return usage(err, "not a symbol number: \"" + arguments[i + 1] + "\"");
        // Checked before the cast below, so the narrower type is sure to hold the number. This
        // message comes without the usage text but has the same exit code.
        if (*value < 0 || *value >= game::maxSymbols) {
            err << "reelora-par: symbol " << arguments[i + 1] << " is outside 0 to 49\n";
            return 2;
        }
        symbols[i] = static_cast<std::int32_t>(*value);
    }
    const game::SymbolPay result = game::paySymbols(symbols);
    out << result.multiplier.text() << "\ncells";
    for (std::size_t i = 0; i < 5; ++i) {
        if (result.flagged[i])
            out << ' ' << i + 1;
    }
    out << '\n';
    return 0;
}

// Both maps are keyed by the option name with its dashes. A switch counts as given when its key is
// present, so readers use count() and not the stored bool.
struct Flags {
    std::map<std::string, std::string> values;
    std::map<std::string, bool> switches;
};

// Parses "--name value" and "--switch" options; returns a problem or "".
std::string parseOptions(const std::vector<std::string> &arguments,
                         const std::vector<std::string> &valued,
                         const std::vector<std::string> &switches, Flags &flags) {
    // Starts after the command word.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string &name = arguments[i];
        bool known = false;
        for (const auto &option : valued) {
            if (name == option) {
                if (i + 1 >= arguments.size())
                    return name + " needs a value";
                if (flags.values.count(name))
                    return name + " given twice";
                // Stepping i here takes the value out of the outer loop, so it is never read as an
                // option itself: in "--cpl --json" the second word becomes the value of --cpl. The
                // reference name still points at the option, so the rest of the checks compare the
                // right word.
                flags.values[name] = arguments[++i];
                known = true;
            }
        }
        for (const auto &option : switches) {
            if (name == option) {
                if (flags.switches.count(name))
                    return name + " given twice";
                // Recording the switch also makes a second one an error, through the count above.
                flags.switches[name] = true;
                known = true;
            }
        }
        if (!known)
            return "unknown argument \"" + name + "\"";
    }
    return "";
}

// The value of a whole-number option within [low, high], or the default.
std::optional<std::int64_t> wholeOption(const Flags &flags, const std::string &name,
                                        std::int64_t fallback, std::int64_t low,
                                        std::int64_t high) {
    const auto found = flags.values.find(name);
    // The default is returned without a range check. An empty result therefore always means that a
    // value was given and was not acceptable.
    if (found == flags.values.end())
        return fallback;
    const auto value = parseWhole(found->second);
    if (!value || *value < low || *value > high)
        return std::nullopt;
    return value;
}

// Credits per line small enough that the top win stays an amount.
constexpr std::int64_t largestCpl = 922337203685477 / (game::topMultiplier + 1);

// Prints the exact figures only; nothing is simulated. Both output forms carry the same numbers.
int runReport(const std::vector<std::string> &arguments, std::ostream &out, std::ostream &err) {
    Flags flags;
    if (const auto problem = parseOptions(arguments, {"--symbols", "--cpl"}, {"--json"}, flags);
        !problem.empty())
        return usage(err, problem);
    // Parsed values stay optional until checked, and each is dereferenced only after its own test.
    const auto symbols = wholeOption(flags, "--symbols", maxSymbolCount, 1, maxSymbolCount);
    if (!symbols)
        return usage(err, "--symbols takes a whole number from 1 to 50");
    const auto cpl = wholeOption(flags, "--cpl", 1, 1, largestCpl);
    if (!cpl)
        return usage(err, "--cpl takes a whole number from 1 to " + std::to_string(largestCpl));
    const auto report =
        game::returnReport(game::exactPayDistribution(static_cast<int>(*symbols)), *cpl);
    // A second guard behind the range check above, for a report that cannot be computed at this
    // stake.
    if (!report)
        return usage(err, "--cpl is too large");
    if (flags.switches.count("--json")) {
        // The fraction is written as a string, so that a reader which stores numbers as doubles
        // does not lose digits.
        out << "{\"symbols\": " << report->symbols << ", \"cpl\": " << report->cpl
            << ", \"readings\": " << report->readings << ", \"hits\": " << report->hits
            << ", \"hit_frequency\": " << jsonNumber(report->hitFrequency)
            << ", \"rtp\": " << jsonNumber(report->rtp) << ", \"rtp_fraction\": \""
            << report->rtpNumerator << '/' << report->rtpDenominator
            << "\", \"stddev\": " << jsonNumber(report->stddev) << "}\n";
    } else {
        out << "symbols: " << report->symbols << "\ncredits per line: " << report->cpl
            << "\nreadings: " << report->readings << "\npaying readings: " << report->hits
            << "\nhit frequency: " << jsonNumber(report->hitFrequency)
            << "\nreturn to player: " << jsonNumber(report->rtp)
            << "\nreturn to player, exact: " << report->rtpNumerator << '/'
            << report->rtpDenominator
            << "\nstandard deviation per credit staked: " << jsonNumber(report->stddev) << '\n';
    }
    return 0;
}

// Reads and checks every option before the first spin, then prints one result in either form.
int runSimulate(const std::vector<std::string> &arguments, std::ostream &out, std::ostream &err) {
    Flags flags;
    if (const auto problem =
            parseOptions(arguments, {"--spins", "--symbols", "--lines", "--cpl", "--seed"},
                         {"--bothways", "--json"}, flags);
        !problem.empty())
        return usage(err, problem);
    // Tested on its own because wholeOption would answer a missing option with its default of 0.
    if (!flags.values.count("--spins"))
        return usage(err, "simulate needs --spins");
    SimulationOptions options;
    const auto spins =
        wholeOption(flags, "--spins", 0, 1, std::numeric_limits<std::int64_t>::max());
    const auto symbols = wholeOption(flags, "--symbols", maxSymbolCount, 1, maxSymbolCount);
    // The range lets even numbers through; the check below refuses them.
    const auto lines = wholeOption(flags, "--lines", 1, 1, 9);
    // Nine lines read in both directions make 18 readings, so the limit for one reading is divided
    // by 18 to leave room for a whole spin.
    const auto cpl = wholeOption(flags, "--cpl", 1, 1, largestCpl / 18);
    // The cast keeps the low 32 bits of the clock. The seed is printed with the result, so a run
    // started without --seed can be repeated.
    const auto clockSeed =
        static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
    const auto seed =
        wholeOption(flags, "--seed", clockSeed, 0, std::numeric_limits<std::uint32_t>::max());
    if (!spins)
        return usage(err, "--spins takes a whole number from 1");
    if (!symbols)
        return usage(err, "--symbols takes a whole number from 1 to 50");
    if (!lines || *lines % 2 == 0)
        return usage(err, "--lines takes 1, 3, 5, 7 or 9");
    if (!cpl)
        return usage(err,
                     "--cpl takes a whole number from 1 to " + std::to_string(largestCpl / 18));
    if (!seed)
        return usage(err, "--seed takes a whole number from 0 to 4294967295");
    options.spins = *spins;
    options.symbols = static_cast<int>(*symbols);
    options.lines = static_cast<std::int32_t>(*lines);
    options.bothways = flags.switches.count("--bothways") > 0;
    options.cpl = *cpl;
    options.seed = static_cast<std::uint32_t>(*seed);
    const auto result = simulate(options);
    if (!result)
        return usage(err, "options out of range");
    // An unknown number of standard errors prints as null in both forms.
    const std::string errors =
        result->standardErrors ? jsonNumber(*result->standardErrors) : std::string("null");
    const std::string deviation =
        result->stddevExact ? jsonNumber(*result->stddevExact) : std::string("null");
    if (flags.switches.count("--json")) {
        out << "{\"spins\": " << result->spins << ", \"symbols\": " << options.symbols
            << ", \"lines\": " << options.lines
            << ", \"bothways\": " << (options.bothways ? "true" : "false")
            << ", \"cpl\": " << options.cpl << ", \"seed\": " << options.seed
            << ", \"total_staked\": " << result->totalStaked
            << ", \"total_returned\": " << result->totalReturned
            << ", \"rtp_measured\": " << jsonNumber(result->rtpMeasured)
            << ", \"rtp_exact\": " << jsonNumber(result->rtpExact)
            << ", \"stddev_exact\": " << deviation << ", \"standard_errors\": " << errors
            << ", \"big_wins\": " << result->bigWins << "}\n";
    } else {
        out << "spins: " << result->spins << "\nseed: " << options.seed
            << "\ntotal staked: " << result->totalStaked
            << "\ntotal returned: " << result->totalReturned
            << "\nmeasured return: " << jsonNumber(result->rtpMeasured)
            << "\nexact return: " << jsonNumber(result->rtpExact)
            << "\nstandard deviation of a spin, exact: "
            << (result->stddevExact ? deviation : std::string("unknown, the sample's used"))
            << "\nstandard errors from exact: " << errors << "\nbig wins: " << result->bigWins
            << '\n';
    }
    return 0;
}

// The order is parse, check, compute, write. Nothing goes to the output until the whole sheet
// exists, so a failure leaves no half-written sheet.
int runSheet(const std::vector<std::string> &arguments, std::ostream &out, std::ostream &err) {
    Flags flags;
    if (const auto problem = parseOptions(
            arguments, {"--symbols", "--cpl", "--format", "--spins", "--seed"}, {}, flags);
        !problem.empty())
        return usage(err, problem);
    const auto symbols = wholeOption(flags, "--symbols", maxSymbolCount, 1, maxSymbolCount);
    // Divided by 18 as in runSimulate, because the sheet includes a set-up with 9 lines in both
    // directions.
    const auto cpl = wholeOption(flags, "--cpl", 1, 1, largestCpl / 18);
    const auto spins = wholeOption(flags, "--spins", defaultSheetSpins, 1,
                                   std::numeric_limits<std::int64_t>::max());
    // The default seed is a constant and not the clock, so repeating the same command simulates
    // the same spins.
    const auto seed = wholeOption(flags, "--seed", 1, 0, std::numeric_limits<std::uint32_t>::max());
    const std::string format =
        flags.values.count("--format") ? flags.values.at("--format") : std::string("html");
    if (!symbols)
        return usage(err, "--symbols takes a whole number from 1 to 50");
    if (!cpl)
        return usage(err,
                     "--cpl takes a whole number from 1 to " + std::to_string(largestCpl / 18));
    if (!spins)
        return usage(err, "--spins takes a whole number from 1");
    if (!seed)
        return usage(err, "--seed takes a whole number from 0 to 4294967295");
    // Refused before makeSheet runs, since the simulation there can take long.
    if (format != "html" && format != "csv" && format != "json")
        return usage(err, "--format takes html, csv or json");
    const auto sheet =
        makeSheet(static_cast<int>(*symbols), *cpl, *spins, static_cast<std::uint32_t>(*seed));
    if (!sheet)
        return usage(err, "--cpl is too large");
    if (format == "json")
        writeSheetJson(*sheet, out);
    else if (format == "csv")
        writeSheetCsv(*sheet, out);
    else
        writeSheetHtml(*sheet, out);
    return 0;
}

// Each command receives the full list, with its own name still at the front.
int runCommand(const std::vector<std::string> &arguments, std::ostream &out, std::ostream &err) {
    if (arguments.empty())
        return usage(err, "no command given");
    const std::string &command = arguments[0];
    // Help ignores whatever follows it.
    if (command == "--help" || command == "-h" || command == "help") {
        out << usageText;
        return 0;
    }
    // With further arguments this does not match, and --version ends below as an unknown command.
    if (command == "--version" && arguments.size() == 1) {
        out << "reelora-par " << reelora_build::version << '\n';
        return 0;
    }
    if (command == "pay")
        return runPay(arguments, out, err);
    if (command == "report")
        return runReport(arguments, out, err);
    if (command == "simulate")
        return runSimulate(arguments, out, err);
    if (command == "sheet")
        return runSheet(arguments, out, err);
    return usage(err, "unknown command \"" + command + "\"");
}

} // namespace

int runCommandLine(const std::vector<std::string> &arguments, std::ostream &out,
                   std::ostream &err) {
    // The command's own status is kept aside, and returned only if the output was written.
    const int status = runCommand(arguments, out, err);
    // A full disk or a closed pipe shows only here: the figures did not
    // reach their reader, which is no success.
    errno = 0;
    // Forces buffered text out now, while a failure can still change the exit code.
    out.flush();
    if (!out) {
        // Copied before anything is written to err, because that write could itself change errno.
        const int problem = errno;
        err << "reelora-par: cannot write the output"
            << (problem != 0 ? std::string(": ") + std::strerror(problem) : std::string()) << '\n';
        // A failed write overrides the command's status, whatever it was.
        return 1;
    }
    return status;
}

} // namespace par
