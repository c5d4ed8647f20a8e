/*
 * Checks the technique names and level descriptions in all three languages by walking the whole
 * index range and then one step past it. A few literal texts pin indexes to entries, which the
 * emptiness and uniqueness checks alone would not do.
 */
#include "texts/teaching_texts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace Fenwold::Sudoku {
namespace {

constexpr TextSet kSets[] = {TextSet::English, TextSet::Russian, TextSet::Turkish};

TEST(TeachingTexts, EveryRungOfTheLadderHasItsOwnNameInEachSetAndNoneLiesPastIt) {
    for (TextSet set : kSets) {
        // A new set for each language: a name may recur between languages but not within one.
        std::set<std::string_view> names;
        for (std::size_t i = 0; i < kTechniqueNameCount; ++i) {
            const std::string_view name = TechniqueNameAt(i, set);
            EXPECT_FALSE(name.empty()) << i;
            // insert().second is false when the name is already there, so a duplicate fails here.
            EXPECT_TRUE(names.insert(name).second) << name;
        }
        EXPECT_EQ(TechniqueNameAt(kTechniqueNameCount, set), "?");
    }
    EXPECT_EQ(TechniqueNameAt(0, TextSet::English), "Full house");
    EXPECT_EQ(TechniqueNameAt(kTechniqueNameCount - 1, TextSet::Turkish),
              "Dinamik zorlama zinciri");
}

TEST(TeachingTexts, EachOfTheEightLevelsSaysWhatItAsksAndNoNinthDoes) {
    for (TextSet set : kSets) {
        for (std::size_t level = 0; level < 8; ++level)
            EXPECT_FALSE(LevelAsks(level, set).empty()) << level;
        EXPECT_TRUE(LevelAsks(8, set).empty());
    }
    // Levels count from zero, so index 1 is the second of the eight.
    EXPECT_EQ(LevelAsks(1, TextSet::Russian), "Скрытые одиночки");
}

}  // namespace
}  // namespace Fenwold::Sudoku
