/*
 * Spreads one seed over four state words, then steps that state once per draw and scales the upper
 * 32 bits of the draw to the asked range. A result depends on the draws before it, so adding,
 * dropping or reordering calls changes what a seed produces from there on.
 */
#include "creator/creator_random.h"

#include <random>

namespace Fenwold::Sudoku {
namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

CreatorRandom::CreatorRandom(std::int32_t seed) {
    std::uint64_t x = 0;
    if (seed >= 1) {
        x = static_cast<std::uint64_t>(seed);
    } else {
        std::random_device device;
        x = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    }
    // SplitMix advances x through its reference, so each word comes from a different x. The state
    // must not be all zero, or Next would return 0 for ever.
    for (auto& word : state) word = SplitMix(x);
}

std::uint64_t CreatorRandom::Next() {
    const std::uint64_t result = Rotl(state[1] * 5, 7) * 9;
    const std::uint64_t t = state[1] << 17;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = Rotl(state[3], 45);
    return result;
}

int CreatorRandom::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Lemire's multiply-and-reject: unbiased, and one draw almost always.
    const auto range = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) -
                                                  static_cast<std::int64_t>(minInclusive));
    // The product's upper half is the offset, its lower half decides on a redraw. For a range of 6
    // the threshold is 2^32 mod 6 = 4, so lower halves 0 to 3 are drawn again.
    std::uint64_t product = (Next() >> 32) * range;
    auto low = static_cast<std::uint32_t>(product);
    if (low < range) {
        const auto threshold = static_cast<std::uint32_t>((0x100000000ull - range) % range);
        while (low < threshold) {
            product = (Next() >> 32) * range;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) +
                            static_cast<std::int64_t>(product >> 32));
}

}  // namespace Fenwold::Sudoku
