/*
 * Checks that the line of needed techniques stops early: long names are cut off so that the line
 * keeps to 64 characters, short ones after four, and an ellipsis stands for the rest.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "board/needed_techniques.h"

namespace Fenwold::Sudoku {
namespace {

// Counts characters, not bytes: in UTF-8 a byte of the form 10xxxxxx continues a character, so it
// is skipped. The three bytes of "…" count as 1, and Cyrillic letters are not counted double.
std::size_t Letters(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

TEST(NeededTechniquesLine, LongNamesStopEarlySoTheLineKeepsToTwoRows) {
    // The longest names there are, as the hardest puzzles need them.
    const std::vector<Technique> hardest = {Technique::DynamicForcingChain,
                                            Technique::UniqueRectangle1,
                                            Technique::UniqueRectangle2, Technique::Aic};
    for (TextSet set : {TextSet::English, TextSet::Russian, TextSet::Turkish}) {
        const std::string line = NeededTechniquesLine(hardest, set);
        EXPECT_LE(Letters(line), 64u) << line;
        EXPECT_THAT(line, testing::EndsWith(", …"));
    }
    // The expected text has 59 characters; the second rectangle's name would add 27 more and pass
    // 64.
    EXPECT_EQ(NeededTechniquesLine(hardest, TextSet::English),
              "Needed: dynamic forcing chain, unique rectangle (type 1), …");
    // The first name shows however long it is.
    EXPECT_EQ(NeededTechniquesLine(hardest, TextSet::Russian),
              "Понадобилось: Динамическая цепь следствий, …");
    // Short names still show up to four.
    EXPECT_EQ(NeededTechniquesLine({Technique::XWing, Technique::Pointing, Technique::BoxLine,
                                    Technique::NakedPair, Technique::HiddenPair},
                                   TextSet::English),
              "Needed: X-wing, pointing, box-line, naked pair, …");
}

}  // namespace
}  // namespace Fenwold::Sudoku
