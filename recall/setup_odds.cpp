// SPDX-License-Identifier: GPL-2.0-or-later
#include "sessionstatistics.h"

#include "game/par.h"

std::optional<SetupOdds> setupOdds(const game::StakeSetup &setup) {
    // Every reading of a line returns the same on average, so the return of
    // a spin is that of one reading whatever the lines and directions.
    const std::optional<game::ReturnReport> report =
        game::exactReturn(setup.symbolCount - 1, setup.creditsperline);
    if (!report)
        return std::nullopt;
    SetupOdds odds;
    odds.rtp = report->rtp;
    odds.rtpFraction = report->rtpNumerator + "/" + report->rtpDenominator;
    // The lines of a spin share cells, so its spread and its chance to pay
    // are worked out for the whole set-up, not from one reading.
    if (const std::optional<game::SpinFigures> spin = game::exactSpinFigures(
            setup.symbolCount - 1, setup.linesplayed, setup.bothways, setup.creditsperline)) {
        odds.stddev = spin->stddev;
        odds.hitFrequency = spin->hitFrequency;
    }
    return odds;
}
