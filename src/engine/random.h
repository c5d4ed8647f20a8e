#pragma once
// The shared random generator of the main thread: whole numbers in a half-open range.
// Tests fix the seed; the program seeds it from the clock at start.

#include <cstdint>
#include <random>

namespace Fenwold {

class Random {
public:
    // A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // A float in [0, 1).
    static float Value();
    static void SetSeed(std::uint32_t seed);

private:
    static std::mt19937& Generator();
};

}  // namespace Fenwold
