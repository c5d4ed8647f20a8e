#pragma once
// For the functions that count bits in their inner loops: built twice, with the processor's
// popcount instruction and without, and the loader picks the one the machine has (a GNU
// ifunc), so the plain x86-64 build runs everywhere and counts in one instruction where it
// can. Sanitizer builds take the plain form, which keeps ifunc resolvers, run before the
// sanitizer runtime starts, out of them.

#if defined(__x86_64__) && defined(__ELF__) && defined(__GNUC__) && !defined(__clang__) && \
    !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#define SUDOKU_POPCOUNT_CLONES __attribute__((target_clones("popcnt", "default")))
#else
#define SUDOKU_POPCOUNT_CLONES
#endif
