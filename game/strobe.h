// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>

namespace game {

// How often the strobe lets the flagged cells and the direction signs turn
// dark. A cycle of the strobe is two phases of one clock step each (1/64 s):
// the first before the cycle's beep, the second after it.
enum class FlashPace {
    // A flash (dark, then lit again) lasts flashDarkCycles cycles and the
    // next begins flashSpacingCycles cycles after it began: about 2.5 flashes
    // a second, within the limit for photosensitive players of three in any
    // second, with room for a late timer.
    safe,
    // Dark through the first phase of every cycle: 32 flashes a second.
    fast,
};

inline constexpr std::int32_t flashDarkCycles = 4;     // 125 ms
inline constexpr std::int32_t flashSpacingCycles = 13; // 406.25 ms

// A phase among the strobes that follow each other in one settlement (a big
// win runs a second strobe straight after the first).
struct StrobePhase {
    std::int32_t cyclesBefore = 0; // cycles of the earlier strobes of the settlement
    std::int32_t cycleCount = 0;   // cycles of this strobe
    std::int32_t cycle = 0;        // this cycle, 0 to cycleCount - 1
    bool afterBeep = false;        // the second phase of the cycle
};

// Whether the flagged cells show the dark picture, and the blinking signs
// are hidden, in this phase. At either pace the last phase of every strobe is
// lit. At the safe pace the flashes keep their spacing across the strobes of
// a settlement, every flash begins on a clock step (never in the first
// phase, which may be short), and only whole flashes are shown, so a strobe
// of six cycles or more shows at least one.
bool strobeShowsDark(FlashPace pace, const StrobePhase &phase);

} // namespace game
