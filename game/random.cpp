// SPDX-License-Identifier: GPL-2.0-or-later
#include "random.h"

#include <array>
#include <chrono>

namespace game {

MersenneRandom::MersenneRandom()
    : MersenneRandom(fromEntropy(static_cast<std::uint64_t>(
          std::chrono::system_clock::now().time_since_epoch().count()))) {}

MersenneRandom MersenneRandom::fromEntropy(std::uint64_t clockTicks) {
    // One entropy word for every word of the generator's state, so that no
    // state is more likely than another; the clock only adds to them, in
    // case the entropy source is weaker than it claims.
    std::array<std::uint32_t, std::mt19937::state_size + 2> words{};
    std::random_device entropy;
    for (std::size_t i = 0; i < std::mt19937::state_size; ++i)
        words[i] = entropy();
    words[std::mt19937::state_size] = static_cast<std::uint32_t>(clockTicks);
    words[std::mt19937::state_size + 1] = static_cast<std::uint32_t>(clockTicks >> 32);
    std::seed_seq sequence(words.begin(), words.end());
    MersenneRandom random(0);
    random.engine_.seed(sequence);
    return random;
}

float MersenneRandom::next() {
    // 24 random bits fill a float's mantissa exactly, so the result is
    // uniform and never reaches 1.
    return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f);
}

float ScriptedRandom::next() {
    if (values_.empty())
        return 0.0f;
    const float value = values_[consumed_ % values_.size()];
    ++consumed_;
    return value;
}

} // namespace game
