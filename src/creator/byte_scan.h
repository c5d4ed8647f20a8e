#pragma once
// Scans of the per-cell candidate counts the search keeps as one byte per cell, eight cells
// to a 64-bit word. The arrays are padded to whole words with a byte no scan looks for.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace Fenwold::Sudoku::ByteScan {

constexpr std::uint64_t kOnes = 0x0101010101010101ull;

// Eight bytes with the first in the lowest bits, on any byte order.
inline std::uint64_t LoadWord(const std::uint8_t* bytes) {
    std::uint64_t word = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&word, bytes, sizeof word);
    } else {
        for (int i = 0; i < 8; ++i) word |= std::uint64_t{bytes[i]} << (8 * i);
    }
    return word;
}

// 0x80 in every byte of word that equals value, 0 in every other byte; exact, since no
// carry crosses a byte.
inline std::uint64_t EqualBytes(std::uint64_t word, std::uint8_t value) {
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
    const std::uint64_t x = word ^ (kOnes * value);
    return ~(((x & kLow7) + kLow7) | x | kLow7);
}

// The first index from start on whose byte equals value, or -1. words: the padded length / 8.
inline int FindByte(const std::uint8_t* bytes, int words, int start, std::uint8_t value) {
    int word = start / 8;
    if (word >= words) return -1;
    std::uint64_t hits =
        EqualBytes(LoadWord(bytes + 8 * word), value) & (~std::uint64_t{0} << (8 * (start % 8)));
    while (!hits) {
        if (++word >= words) return -1;
        hits = EqualBytes(LoadWord(bytes + 8 * word), value);
    }
    return 8 * word + std::countr_zero(hits) / 8;
}

inline std::uint8_t MinByte(const std::uint8_t* bytes, int count) {
    std::uint8_t least = 0xFF;
    for (int i = 0; i < count; ++i) least = std::min(least, bytes[i]);
    return least;
}

// Calls visit(index) for every byte equal to value, in index order.
template <typename Visit>
void ForEachByte(const std::uint8_t* bytes, int words, std::uint8_t value, Visit visit) {
    for (int word = 0; word < words; ++word)
        for (std::uint64_t hits = EqualBytes(LoadWord(bytes + 8 * word), value); hits;
             hits &= hits - 1)
            visit(8 * word + std::countr_zero(hits) / 8);
}

}  // namespace Fenwold::Sudoku::ByteScan
