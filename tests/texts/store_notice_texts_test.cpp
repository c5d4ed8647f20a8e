/*
 * Checks that the three store troubles read differently within each language, and that the text
 * for a full store is translated.
 */
#include "texts/store_notice_texts.h"

#include <gtest/gtest.h>

namespace Fenwold::Sudoku {
namespace {

TEST(StoreNoticeTexts, EveryTroubleHasItsOwnTextInEveryLanguage) {
    for (TextSet set : {TextSet::English, TextSet::Russian, TextSet::Turkish}) {
        // The views are held across further calls, so each must point to text that a later call
        // leaves alone.
        const std::string_view full = StoreTroubleText(set, StoreTrouble::Full);
        const std::string_view readOnly = StoreTroubleText(set, StoreTrouble::ReadOnly);
        const std::string_view stopped = StoreTroubleText(set, StoreTrouble::Stopped);
        EXPECT_NE(full, readOnly);
        EXPECT_NE(full, stopped);
        EXPECT_NE(readOnly, stopped);
        if (set != TextSet::English) {
            EXPECT_NE(full, StoreTroubleText(TextSet::English, StoreTrouble::Full));
        }
    }
}

}  // namespace
}  // namespace Fenwold::Sudoku
