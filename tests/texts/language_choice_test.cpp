/*
 * Checks which text set and log line ChooseLanguage picks for a language key. One test walks a
 * table of listed and unlisted keys, the other passes listed keys in another letter case. Both
 * trace the key, so a failure inside the loop names it.
 */
#include "texts/language_choice.h"

#include <gtest/gtest.h>

#include <string>

namespace Fenwold::Sudoku {
namespace {

struct KeyCase {
    const char* key;
    TextSet set;
    // Tells a listed English key from the fallback: "en" and "German" both give TextSet::English,
    // but log "English" and "Default".
    const char* logLine;
};

TEST(LanguageChoice, EveryKeyOfTheRuleAndAnyOtherKey) {
    const KeyCase cases[] = {
        {"English", TextSet::English, "English"},
        {"en", TextSet::English, "English"},
        {"Russian", TextSet::Russian, "Русский"},
        {"ru", TextSet::Russian, "Русский"},
        {"Ukrainian", TextSet::Russian, "Русский"},
        {"uk", TextSet::Russian, "Русский"},
        {"Belarusian", TextSet::Russian, "Русский"},
        {"be", TextSet::Russian, "Русский"},
        {"kk", TextSet::Russian, "Русский"},
        {"uz", TextSet::Russian, "Русский"},
        {"Turkish", TextSet::Turkish, "Türkçe"},
        {"tr", TextSet::Turkish, "Türkçe"},
        // Any other key, also near misses of the listed ones: English, logged as "Default".
        {"German", TextSet::English, "Default"},
        {"Kazakh", TextSet::English, "Default"},
        {"Uzbek", TextSet::English, "Default"},
        {"", TextSet::English, "Default"},
        {"Unknown", TextSet::English, "Default"},
        {"en-US", TextSet::English, "Default"},
        {"English ", TextSet::English, "Default"},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.key);
        const LanguageChoice choice = ChooseLanguage(c.key);
        EXPECT_EQ(choice.set, c.set);
        EXPECT_EQ(choice.logLine, c.logLine);
    }
}

TEST(LanguageChoice, KeysAreCaseSensitive) {
    // Folding case in the lookup would turn "RU" into a Russian choice and fail on the set; for
    // "EN" only the log line would give it away.
    for (const char* key : {"english", "ENGLISH", "EN", "russian", "RU", "Ru", "ukrainian", "UK",
                            "turkish", "TR", "Tr", "KK", "Uz"}) {
        SCOPED_TRACE(key);
        const LanguageChoice choice = ChooseLanguage(key);
        EXPECT_EQ(choice.set, TextSet::English);
        EXPECT_EQ(choice.logLine, "Default");
    }
}

}  // namespace
}  // namespace Fenwold::Sudoku
