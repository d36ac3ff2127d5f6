// SPDX-License-Identifier: GPL-2.0-or-later
#include "strobe.h"

namespace game {

bool strobeShowsDark(FlashPace pace, const StrobePhase &phase) {
    if (phase.cycle < 0 || phase.cycle >= phase.cycleCount)
        return false;
    if (pace == FlashPace::fast)
        return !phase.afterBeep;

    // Flashes begin on the cycles 1, 1 + spacing, 1 + 2 spacing, ... counted
    // over the whole settlement.
    const std::int32_t cycle = phase.cyclesBefore + phase.cycle;
    if (cycle < 1)
        return false;
    const std::int32_t intoFlash = (cycle - 1) % flashSpacingCycles;
    if (intoFlash >= flashDarkCycles)
        return false;
    // A flash that began in an earlier strobe ended with it; one that could
    // not be lit again before the strobe's last phase is not begun.
    const std::int32_t flashStart = cycle - intoFlash;
    const std::int32_t strobeEnd = phase.cyclesBefore + phase.cycleCount;
    return flashStart >= phase.cyclesBefore && flashStart + flashDarkCycles < strobeEnd;
}

} // namespace game
