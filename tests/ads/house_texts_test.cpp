/*
 * Checks that the English, Russian and Turkish house texts are complete and in their own language,
 * judging by alphabet and opening words instead of comparing whole sentences.
 */
#include "ads/house_texts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ads/house_interstitial_panel.h"

namespace Fenwold::Sudoku {
namespace {

// Bytes are read as unsigned char because, where char is signed, a 0xD0 byte would be negative and
// never match.
bool HasCyrillic(const std::string& text) {
    // UTF-8 lead bytes 0xD0 and 0xD1 start the Cyrillic letters.
    for (unsigned char c : text)
        if (c == 0xD0 || c == 0xD1) return true;
    return false;
}

TEST(HouseTexts, EachSetHasItsOwnWordsForTheBannerTheTitleAndEveryTip) {
    const HouseTexts english = HouseTextsFor(TextSet::English);
    const HouseTexts russian = HouseTextsFor(TextSet::Russian);
    const HouseTexts turkish = HouseTextsFor(TextSet::Turkish);
    EXPECT_EQ(english.tips, HouseInterstitialPanel::DefaultTips());
    for (const HouseTexts* texts : {&english, &russian, &turkish}) {
        EXPECT_FALSE(texts->title.empty());
        EXPECT_FALSE(texts->banner.empty());
        EXPECT_EQ(texts->tips.size(), english.tips.size());
        // A set drops duplicates, so equal sizes mean that no tip repeats within a language.
        EXPECT_EQ(std::set<std::string>(texts->tips.begin(), texts->tips.end()).size(),
                  texts->tips.size());
    }
    EXPECT_TRUE(HasCyrillic(russian.title));
    EXPECT_TRUE(HasCyrillic(russian.banner));
    for (size_t i = 0; i < english.tips.size(); ++i) {
        EXPECT_TRUE(HasCyrillic(russian.tips[i])) << i;
        EXPECT_TRUE(turkish.tips[i].starts_with("İpucu: ")) << i;
        EXPECT_TRUE(english.tips[i].starts_with("Tip: ")) << i;
    }
    // Turkish uses Latin letters, so a difference from the English banner is the evidence of
    // translation here.
    EXPECT_NE(turkish.banner, english.banner);
}

}  // namespace
}  // namespace Fenwold::Sudoku
