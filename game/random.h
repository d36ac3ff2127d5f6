// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace game {

// A uniform source of 32-bit floats in [0, 1).
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual float next() = 0;
};

// std::mt19937, its whole state seeded once from the operating system's
// entropy with the clock mixed in (or from a given seed, to repeat a run).
class MersenneRandom final : public RandomSource {
public:
    MersenneRandom();
    explicit MersenneRandom(std::uint32_t seed) : engine_(seed) {}
    // As the default constructor, with `clockTicks` as the clock's reading:
    // two sources seeded at the same instant still play different reels.
    static MersenneRandom fromEntropy(std::uint64_t clockTicks);
    float next() override;

private:
    std::mt19937 engine_;
};

// Hands out the given values in order, then starts over; for tests.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<float> values) : values_(std::move(values)) {}
    float next() override;
    std::size_t consumed() const { return consumed_; }

private:
    std::vector<float> values_;
    std::size_t consumed_ = 0;
};

} // namespace game
