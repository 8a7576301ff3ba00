#pragma once
// The one seeded generator the whole game draws from, so a seed and a script replay a game.

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 1) : gen_(seed), seed_(seed) {}
    void Seed(uint64_t seed) {
        gen_.seed(seed);
        seed_ = seed;
    }
    uint64_t SeedValue() const { return seed_; }

    // An integer in [min, max); min when the range is empty.
    int Range(int min, int max);
    // A float in [min, max].
    float Range(float min, float max);
    // A float in [0, 1].
    float Value() { return Range(0.f, 1.f); }

    std::mt19937_64& Generator() { return gen_; }

private:
    std::mt19937_64 gen_;
    uint64_t seed_;
};

}  // namespace engine
