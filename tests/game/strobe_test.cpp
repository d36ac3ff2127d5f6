// SPDX-License-Identifier: GPL-2.0-or-later
#include "game/strobe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr double clockStepMs = 1000.0 / 64.0;

struct Flash {
    double beginMs;
    double endMs;
};

struct Playback {
    std::vector<std::vector<Flash>> flashesOfStrobe;
    std::vector<bool> endsLit; // per strobe
};

// Plays the strobes of one settlement back to back on the clock: the first
// phase ends at the first clock step, `firstPhaseMs` after the start; every
// later phase lasts one step.
Playback play(game::FlashPace pace, const std::vector<std::int32_t> &cycleCounts,
              double firstPhaseMs) {
    Playback run;
    double now = 0.0;
    bool dark = false;
    std::int32_t before = 0;
    for (const std::int32_t count : cycleCounts) {
        run.flashesOfStrobe.emplace_back();
        for (std::int32_t cycle = 0; cycle < count; ++cycle) {
            for (const bool afterBeep : {false, true}) {
                const bool nowDark = game::strobeShowsDark(pace, {before, count, cycle, afterBeep});
                if (nowDark && !dark)
                    run.flashesOfStrobe.back().push_back({now, 0.0});
                if (!nowDark && dark)
                    run.flashesOfStrobe.back().back().endMs = now;
                dark = nowDark;
                now += now == 0.0 ? firstPhaseMs : clockStepMs;
            }
        }
        run.endsLit.push_back(!dark);
        before += count;
    }
    return run;
}

std::vector<std::vector<std::int32_t>> settlements() {
    std::vector<std::vector<std::int32_t>> all;
    for (std::int32_t cells = 1; cells <= 15; ++cells) {
        all.push_back({10 * cells});
        all.push_back({10 * cells, 150}); // a big win flashes all fifteen cells next
    }
    return all;
}

std::string describe(const std::vector<std::int32_t> &counts, double firstPhaseMs) {
    std::string text = "cycles";
    for (const std::int32_t count : counts) {
        text += ' ';
        text += std::to_string(count);
    }
    text += ", first phase ";
    text += std::to_string(firstPhaseMs);
    text += " ms";
    return text;
}

} // namespace

TEST(StrobePace, SafeFlashesAreSpacedVisibleAndWhole) {
    for (const std::vector<std::int32_t> &counts : settlements()) {
        for (const double firstPhaseMs : {0.001, 7.0, clockStepMs}) {
            SCOPED_TRACE(describe(counts, firstPhaseMs));
            const Playback run = play(game::FlashPace::safe, counts, firstPhaseMs);
            double previousBegin = -1e9;
            for (std::size_t s = 0; s < counts.size(); ++s) {
                // Every win reads as a flash; every strobe ends lit.
                EXPECT_FALSE(run.flashesOfStrobe[s].empty()) << "strobe " << s;
                EXPECT_TRUE(run.endsLit[s]) << "strobe " << s;
                for (const Flash &flash : run.flashesOfStrobe[s]) {
                    EXPECT_GE(flash.beginMs - previousBegin, 375.0);
                    // Long enough to be seen on a 60 Hz display.
                    EXPECT_GE(flash.endMs - flash.beginMs, 125.0);
                    previousBegin = flash.beginMs;
                }
            }
        }
    }
}

TEST(StrobePace, SafeFlashesComeAsOftenAsTheSpacingAllows) {
    // 150 cycles last 4.7 s: twelve whole flashes 406 ms apart fit in them.
    const Playback run = play(game::FlashPace::safe, {150}, clockStepMs);
    EXPECT_EQ(run.flashesOfStrobe[0].size(), 12u);
}

TEST(StrobePace, FastPaceIsDarkInTheFirstPhaseOfEveryCycle) {
    for (const std::vector<std::int32_t> &counts : settlements()) {
        SCOPED_TRACE(describe(counts, clockStepMs));
        std::int32_t before = 0;
        for (const std::int32_t count : counts) {
            for (std::int32_t cycle = 0; cycle < count; ++cycle) {
                EXPECT_TRUE(
                    game::strobeShowsDark(game::FlashPace::fast, {before, count, cycle, false}));
                EXPECT_FALSE(
                    game::strobeShowsDark(game::FlashPace::fast, {before, count, cycle, true}));
            }
            before += count;
        }
    }
}
