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
    return odds;
}
