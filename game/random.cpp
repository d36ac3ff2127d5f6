#include "random.h"

#include <chrono>

namespace game {

MersenneRandom::MersenneRandom()
    : engine_(
          static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count())) {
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
