/*
 * Draws random numbers from one Mersenne Twister, seeded from std::random_device on first use
 * until SetSeed reseeds it.
 */
#include "engine/random.h"

namespace Fenwold {

std::mt19937& Random::Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Both ends are inclusive here: Range(0, 3) draws 0, 1 or 2.
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(Generator());
}

float Random::Value() {
    std::uniform_real_distribution<float> d(0.0f, 1.0f);
    return d(Generator());
}

void Random::SetSeed(std::uint32_t seed) { Generator().seed(seed); }

}  // namespace Fenwold
