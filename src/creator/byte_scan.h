#pragma once
// Scans of the per-cell candidate counts the search keeps as one byte per cell, eight cells
// to a 64-bit word. The arrays are padded to whole blocks of kBlock bytes with a byte no scan
// looks for. The scans count and pick without a branch per cell, since which cells match
// is beyond a branch predictor's guessing.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace Fenwold::Sudoku::ByteScan {

constexpr std::uint64_t kOnes = 0x0101010101010101ull;
constexpr int kBlock = 16;  // bytes; the arrays' lengths are multiples of it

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

// The set bits of a word, inline: without a popcount instruction in the target the library
// call costs more than this.
inline int CountBits(std::uint64_t x) {
    x -= (x >> 1) & 0x5555555555555555ull;
    x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    return static_cast<int>((x * kOnes) >> 56);
}

// How many bytes a result of EqualBytes marks.
inline int CountMarks(std::uint64_t marks) {
    return static_cast<int>(((marks >> 7) * kOnes) >> 56);
}

// The least byte; length a multiple of kBlock, so the compiler can take whole blocks at once.
inline std::uint8_t MinByte(const std::uint8_t* bytes, int length) {
    std::uint8_t least = 0xFF;
    for (int block = 0; block < length; block += kBlock)
        for (int i = 0; i < kBlock; ++i) least = std::min(least, bytes[block + i]);
    return least;
}

// How many bytes equal value.
inline int CountByte(const std::uint8_t* bytes, int words, std::uint8_t value) {
    int count = 0;
    for (int word = 0; word < words; ++word)
        count += CountMarks(EqualBytes(LoadWord(bytes + 8 * word), value));
    return count;
}

// The index of the nth byte (from 0) equal to value; there must be more than n of them.
inline int NthByte(const std::uint8_t* bytes, std::uint8_t value, int n) {
    for (int word = 0;; ++word) {
        std::uint64_t marks = EqualBytes(LoadWord(bytes + 8 * word), value);
        const int here = CountMarks(marks);
        if (n < here) {
            for (; n > 0; --n) marks &= marks - 1;
            return 8 * word + std::countr_zero(marks) / 8;
        }
        n -= here;
    }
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
