// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assets {

inline constexpr int sampleRate = 44100;

// Every sound ends in at least this much digital silence: the sound layer
// cuts a little off the end of the last play, and a loop starts again from
// silence without a click.
inline constexpr double trailingSilenceSeconds = 0.22;

// Mono 16-bit samples, peaking at -1.5 dBFS.
std::vector<std::int16_t> clinkSound();   // the spin: two ratchet clinks, a seamless loop
std::vector<std::int16_t> chimesSound();  // the lines buttons: a rising three-bell chime
std::vector<std::int16_t> clunkSound();   // the credits buttons: a short coin clunk
std::vector<std::int16_t> jackpotSound(); // the direction button: a fanfare with coins

bool writeWave(const std::string &path, const std::vector<std::int16_t> &samples);

} // namespace assets
