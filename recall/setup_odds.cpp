#include "sessionstatistics.h"

std::optional<SetupOdds> setupOdds(const game::BetSetup &) {
    return std::nullopt;
}
