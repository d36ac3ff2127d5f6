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

// std::mt19937, seeded once from the clock (or from a given seed).
class MersenneRandom final : public RandomSource {
public:
    MersenneRandom();
    explicit MersenneRandom(std::uint32_t seed) : engine_(seed) {}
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
