#include "sessionstatistics.h"

std::optional<SetupOdds> setupOdds(const game::StakeSetup &) {
    return std::nullopt;
}
