#include "engine/Random.h"

#include <cmath>
#include <limits>

namespace engine {

// Drawn from the generator's raw output rather than std's distributions, whose results
// differ between standard libraries: a seed must replay the same game on every build.

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    // Rejection keeps every value equally likely.
    const uint64_t limit =
        std::numeric_limits<uint64_t>::max() - std::numeric_limits<uint64_t>::max() % span;
    uint64_t x = gen_();
    while (x >= limit)
        x = gen_();
    return static_cast<int>(min + static_cast<int64_t>(x % span));
}

float Random::Range(float min, float max) {
    // 24 bits over 2^24 - 1 steps reach both ends exactly.
    constexpr float kSteps = static_cast<float>((1u << 24) - 1);
    const float t = static_cast<float>(gen_() >> 40) / kSteps;
    return std::lerp(min, max, t);  // exact at both ends, never past them
}

}  // namespace engine
