#pragma once
// The creator's own seeded generator (xoshiro256**), so a seed gives the same puzzle on
// every platform and standard library.

#include <cstdint>

namespace Fenwold::Sudoku {

class CreatorRandom {
public:
    // seed >= 1: a fixed sequence; seed <= 0: an unpredictable one.
    explicit CreatorRandom(std::int32_t seed = 0);

    // A uniform whole number in [minInclusive, maxExclusive); minInclusive, with no draw
    // taken, when the range is empty.
    int Range(int minInclusive, int maxExclusive);

private:
    std::uint64_t Next();
    std::uint64_t state[4] = {};
};

}  // namespace Fenwold::Sudoku
