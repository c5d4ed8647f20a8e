/*
 * Checks what Lang3SG does when the scene is built: it takes the language from the platform, picks
 * a set of texts, writes them to its labels, recolours two others and swaps the hint buttons.
 * LangScene gives each label kSceneText beforehand, so a label that was skipped can be told from
 * one that was written. The platform language has to be in place before Start, because changing it
 * afterwards has no effect on the texts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "all_text_fields.h"
#include "engine/log.h"
#include "engine/ui/color.h"
#include "engine/ui/drawable.h"
#include "glue/start_text_writer.h"
#include "lang_test_scene.h"

namespace Fenwold::Sudoku {
namespace {

using testing::kAllTextFields;
using testing::kSceneText;
using testing::LangScene;

// The two checks work together. Were the row of WordK replaced by a second one for WordS, the
// sizes would still agree, but WordK would count 0 and WordS 2; a row for a field outside the list
// is caught by the size alone.
TEST(Lang3SGStart, TheTextTableNamesEveryLabelFieldOnce) {
    const std::span<const StartText> table = StartTexts();
    for (const testing::TextField& field : kAllTextFields) {
        const auto rows = std::count_if(table.begin(), table.end(), [&](const StartText& e) {
            return StartTextField(e.id) == field.member;
        });
        EXPECT_EQ(rows, 1) << field.name;
    }
    EXPECT_EQ(table.size(), kAllTextFields.size());
}

// The field is a pointer to member, so one case table can serve a fresh LangScene per row.
struct ShownText {
    const char* language;
    Lang3SG::Object Lang3SG::*field;
    std::string_view text;
};

// A sample from every table in each set, with the cases that differ between sets.
TEST(Lang3SGStart, WritesTheTextsOfTheChosenSet) {
    const ShownText cases[] = {
        {"English", &Lang3SG::WordS, "S"},
        {"English", &Lang3SG::WordNewGame, "NEW GAME"},
        {"English", &Lang3SG::LangOff, "OFF"},
        {"English", &Lang3SG::LangOnText3, "ON"},
        {"English", &Lang3SG::LangDescription2,
         "Remove the number that was placed in a cell from all notes in the same row, column, "
         "and box"},
        {"English", &Lang3SG::ProButton, "PRO"},
        {"English", &Lang3SG::NoteOnOffText, "OFF"},
        {"English", &Lang3SG::MistakeText, "Mistakes"},
        {"English", &Lang3SG::PuzzleCompletePopupMainMenuButton, "MAIN SCREEN"},
        {"English", &Lang3SG::UndoMistakeReAd, "CONTINUE"},
        {"Russian", &Lang3SG::WordS, "С"},
        {"Russian", &Lang3SG::WordU2, "У"},
        {"Russian", &Lang3SG::WordDARK, "ТЁМНАЯ"},
        {"Russian", &Lang3SG::LangGameSettingsButton, "НАСТРОЙКИ"},
        {"Russian", &Lang3SG::LangOff2, "ВЫК"},
        {"Russian", &Lang3SG::LangOn2, "ВКЛ"},
        {"Russian", &Lang3SG::LangDescription1,
         "Выделить цифры, которые не соответствуют правильному номеру на заполненной доске."},
        {"Russian", &Lang3SG::ProButton, "ПРОФИ"},
        {"Russian", &Lang3SG::LangHintButton, "ХОДЫ"},
        {"Russian", &Lang3SG::NoteOnOffText, "ВЫК"},
        {"Russian", &Lang3SG::PuzzleCompletePopupMainMenuButton, "ГЛАВНЫЙ ЭКРАН"},
        {"Russian", &Lang3SG::TheEnd, "КОНЕЦ ИГРЫ"},
        {"Turkish", &Lang3SG::WordS, "S"},
        {"Turkish", &Lang3SG::WordStatistics, "İSTATİSTİK"},
        {"Turkish", &Lang3SG::LangHeaderText2, "AYARLAR"},
        {"Turkish", &Lang3SG::LangMessage, "Oyunun zorluğunu seçin!"},
        {"Turkish", &Lang3SG::ProButton, "PROF"},
        {"Turkish", &Lang3SG::ChampionButton, "ŞAMPİYON"},
        {"Turkish", &Lang3SG::NoteOnOffText, "OFF"},
        {"Turkish", &Lang3SG::MistakeText, "Sakatat"},
        {"Turkish", &Lang3SG::PuzzleCompletePopupMainMenuButton, "MAIN SCREEN"},
        {"Turkish", &Lang3SG::PuzzleCompletePopupNewBestIndicator, "YENİ EN İYİSİ!"},
        {"Turkish", &Lang3SG::NewGameReAd, "YENİ OYUN"},
    };
    // A new scene for each case, since the texts are written once, at the start.
    for (const ShownText& c : cases) {
        LangScene s(c.language);
        s.Start();
        EXPECT_EQ(LangScene::TextOf(s.lang.*c.field), c.text) << c.language << " " << c.text;
    }
}

// German has no set of its own and stands for the fallback. The test asks for a changed text, not
// a filled one, because ComText is deliberately written as an empty string.
TEST(Lang3SGStart, EveryLabelIsWrittenInEveryLanguage) {
    for (const char* language : {"English", "Russian", "Turkish", "German"}) {
        LangScene s(language);
        s.Start();
        for (const testing::TextField& field : kAllTextFields)
            EXPECT_NE(LangScene::TextOf(s.lang.*field.member), kSceneText)
                << language << " " << field.name;
        EXPECT_EQ(LangScene::TextOf(s.lang.ComText), "") << language;
    }
}

// NoteOnOffText is left out of the list, as its Turkish text is "OFF". An empty result can only
// come from a real label, since TextOf answers "(no label)" when there is none.
TEST(Lang3SGStart, TurkishSwitchEndsAreEmpty) {
    LangScene s("Turkish");
    s.Start();
    for (auto field : {&Lang3SG::LangOff, &Lang3SG::LangOn, &Lang3SG::LangOff2, &Lang3SG::LangOn2,
                       &Lang3SG::LangOffText1, &Lang3SG::LangOnText1, &Lang3SG::LangOffText2,
                       &Lang3SG::LangOnText2, &Lang3SG::LangOffText3, &Lang3SG::LangOnText3})
        EXPECT_EQ(LangScene::TextOf(s.lang.*field), "");
}

// The Russian title tiles must not be the Latin letters that look alike.
TEST(Lang3SGStart, RussianTitleTilesAreCyrillic) {
    LangScene s("Russian");
    s.Start();
    for (auto field : {&Lang3SG::WordS, &Lang3SG::WordU, &Lang3SG::WordD, &Lang3SG::WordO,
                       &Lang3SG::WordK, &Lang3SG::WordU2}) {
        const std::string text = LangScene::TextOf(s.lang.*field);
        // In UTF-8 a Latin C is the single byte 0x43, while the Cyrillic С is 0xD0 0xA1, so the
        // length already tells them apart. The assertion also guards the read of text[0] below.
        ASSERT_EQ(text.size(), 2u) << text;  // one two-byte letter
        const auto lead = static_cast<unsigned char>(text[0]);
        EXPECT_TRUE(lead == 0xD0 || lead == 0xD1) << text;  // U+0400..U+047F
    }
}

// Several keys lead to one set: "en" works like "English", "tr" gives Turkish, and Ukrainian and
// Belarusian get the Russian texts. An unknown key gets the English texts but logs "Default".
TEST(Lang3SGStart, SetOfEachKeyIsWrittenAndItsLineLogged) {
    struct Case {
        const char* language;
        const char* line;
        const char* newGame;
    };
    const Case cases[] = {
        {"English", "English", "NEW GAME"},      {"en", "English", "NEW GAME"},
        {"German", "Default", "NEW GAME"},       {"Ukrainian", "Русский", "НОВАЯ ИГРА"},
        {"Belarusian", "Русский", "НОВАЯ ИГРА"}, {"tr", "Türkçe", "YENİ OYUN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // Made before the scene so that it catches the line logged during the start.
        LogCapture log;
        LangScene s(c.language);
        s.Start();
        // The key is kept as the platform gave it, for example "tr", not turned into the name of
        // the set.
        EXPECT_EQ(s.lang.Lang_3sg, c.language);
        EXPECT_EQ(log.Count(c.line), 1);
        // Adds up the lines of all four outcomes; a total of 1 shows that no second set was
        // reported beside the expected one.
        int lines = 0;
        for (const char* line : {"English", "Default", "Русский", "Türkçe"})
            lines += log.Count(line);
        EXPECT_EQ(lines, 1);
        EXPECT_EQ(LangScene::TextOf(s.lang.WordNewGame), c.newGame);
    }
}

TEST(Lang3SGStart, RecoloursTheAdLabelsAndOffersOnlyTheAdHint) {
    LangScene s;
    s.Start();
    // 27/255 is about 0.10588 and 129/255 about 0.50588. The near checks pin these numbers on
    // their own, and the equality covers blue and alpha too.
    const Color blue{27.0f / 255, 129.0f / 255, 1, 1};
    for (SceneObject* object : {s.lang.YADifficultyText, s.lang.YATimeText}) {
        const Color c = object->GetComponent<Label>()->color;
        EXPECT_NEAR(c.r, 0.10588235f, 1e-6);
        EXPECT_NEAR(c.g, 0.5058824f, 1e-6);
        EXPECT_EQ(c, blue);
        EXPECT_EQ(object->GetComponent<Label>()->text, kSceneText);  // colour only
    }
    EXPECT_FALSE(s.lang.HintButton->ActiveSelf());
    EXPECT_TRUE(s.lang.HintButtonCrazy->ActiveSelf());
}

// The timer label sits in the scene but no field of Lang3SG refers to it, and the mistake counter
// is not part of the start either, so both must keep the scene's text.
TEST(Lang3SGStart, LabelsNotListedKeepTheirTextAndLaterLanguageChangesRewriteNothing) {
    LangScene s("Russian");
    SceneObject& timer = s.AddLabel("timer");
    s.Start();
    // The frames that follow give the component the chance to notice the new language;
    // WordContinue must stay Russian all the same.
    s.platform->language = "English";
    s.Frames(3);
    EXPECT_EQ(LangScene::TextOf(&timer), kSceneText);
    EXPECT_EQ(s.CounterText(), kSceneText);
    EXPECT_EQ(LangScene::TextOf(s.lang.WordContinue), "ПРОДОЛЖИТЬ");
}

// Uses a bare Scene, because LangScene would fill in the references. Two kinds of gap are covered:
// fields left unset, and fields that point to an object without a Label, one for the texts and one
// for the recolouring.
TEST(Lang3SGStart, MissingReferencesLabelsAndPlatformAreTolerated) {
    LogCapture log;
    Scene scene;
    auto& lang = scene.CreateObject("Lang3SG").AddComponent<Lang3SG>();
    lang.WordNewGame = &scene.CreateObject("no label here");
    lang.YATimeText = &scene.CreateObject("no label either");
    scene.FinishBuild();  // no platform service: no language
    scene.RunFrame(0.25f);
    // Without a platform the key stays empty, and the start still goes through the fallback
    // instead of stopping.
    EXPECT_EQ(lang.Lang_3sg, "");
    EXPECT_TRUE(log.Contains("Default"));
}

}  // namespace
}  // namespace Fenwold::Sudoku
