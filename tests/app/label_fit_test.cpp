// Every text of every screen, popup and panel, in English, Russian and Turkish, at its own
// size and with the player's large text, measured with the font the window draws with: it must fit
// its label's rectangle, so a changed text cannot spill over a layout unseen. Run-time texts are
// filled with their longest values.

#include <gtest/gtest.h>

#ifdef SUDOKU_HAS_WINDOW

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "ads/house_banner_strip.h"
#include "ads/house_interstitial_panel.h"
#include "app/game_scene.h"
#include "app/headless_driver.h"
#include "app/headless_platform.h"
#include "board/puzzle_board_cell.h"
#include "board/teaching_hint.h"
#include "board/teaching_sentences.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/preference_store.h"
#include "engine/scene.h"
#include "engine/ui/drawable.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_draw_list.h"
#include "game/currency_manager.h"
#include "game/game_manager.h"
#include "glue/lang3sg.h"
#include "platform/sdl/software_screen.h"
#include "texts/house_texts.h"
#include "texts/runtime_texts.h"
#include "texts/teaching_texts.h"
#include "ui/popup.h"
#include "ui/popup_manager.h"
#include "ui/screen_manager.h"

namespace Fenwold::Sudoku {
namespace {

constexpr int kWidth = 1080, kHeight = 1920;  // the canvas at one pixel a unit

bool ByLength(const std::string& a, const std::string& b) { return a.size() < b.size(); }

class LabelFitTest : public ::testing::TestWithParam<std::tuple<const char*, bool>> {
protected:
    void SetUp() override {
        PuzzleBoardCell::Mistake = 0;
        platform = std::make_shared<HeadlessPlatform>(std::get<0>(GetParam()));
        scene.SetService<PreferenceStore>(std::make_shared<MemoryPreferenceStore>());
        scene.SetService<Platform>(platform);
        scene.SetService(std::make_shared<AudioOutput>());
        EventSystem::Install(scene);
        parts = BuildGameScene(scene, DefaultSceneConfig());
        driver = std::make_unique<HeadlessDriver>(scene, *platform,
                                                  HeadlessOptions{false, kWidth, kHeight, {}});
        Outcome<std::unique_ptr<SoftwareScreen>> made = SoftwareScreen::Create(kWidth, kHeight);
        ASSERT_TRUE(made) << made.Reason();
        screen = std::move(*made);
        // The player's large text, as the game settings switch it on.
        if (std::get<1>(GetParam())) parts.game->SetGameSetting("text", true);
        driver->Frames(2);
    }
    void TearDown() override { PuzzleBoardCell::Mistake = 0; }

    // Every label drawn now, measured as the painter lays it out (wrapped at the rectangle's
    // width); each misfit is kept once, under the view it was seen on. SUDOKU_FIT_LOG=1
    // prints every measurement, to see how much room a text has left.
    void Check(const std::string& view) {
        driver->Frames(60);  // transitions and entrances over
        for (const DrawCommand& c : BuildDrawList(scene)) {
            if (c.shape != DrawShape::Text || c.text.empty()) continue;
            const float scale = c.transform.Scale();
            TextStyle style;
            style.pixelSize = std::max(1, static_cast<int>(std::lround(c.fontSize * scale)));
            style.bold = c.bold;
            style.align = c.align;
            style.wrapWidth = std::max(1, static_cast<int>(c.width * scale));
            int w = 0, h = 0;
            ASSERT_TRUE(screen->Text().Measure(c.text, style, w, h)) << c.text;
            ++measured;
            const int boxW = static_cast<int>(std::lround(c.width * scale));
            const int boxH = static_cast<int>(std::lround(c.height * scale));
            // One line is as tall as the font's size (its line gap may overhang the box);
            // more lines need their whole height. One pixel of rounding either way.
            int lineW = 0, lineH = 0;
            TextStyle oneLine = style;
            oneLine.wrapWidth = 0;
            ASSERT_TRUE(screen->Text().Measure("Ag", oneLine, lineW, lineH));
            const int needed = h > lineH ? h : style.pixelSize;
            if (std::getenv("SUDOKU_FIT_LOG"))
                std::printf("%s | %s | %d x %d in %d x %d\n", view.c_str(), c.text.c_str(), w, h,
                            boxW, boxH);
            if (w > boxW + 1 || needed > boxH + 1)
                misfits.emplace(c.text, view + ": \"" + c.text + "\" is " + std::to_string(w) +
                                            " × " + std::to_string(h) + " px in a box of " +
                                            std::to_string(boxW) + " × " + std::to_string(boxH));
        }
    }
    void ShowScreen(const std::string& id) {
        parts.screens->Show(id, false, true);
        Check(id);
    }
    void ShowPopup(const std::string& id, const PopupData& data = {}) {
        parts.popups->Show(id, data, nullptr);
        Check(id);
        parts.popups->GetPopupById(id)->Hide(true);
        driver->Frames(60);
    }

    std::shared_ptr<HeadlessPlatform> platform;
    LogCapture log;
    Scene scene;
    GameScene parts;
    std::unique_ptr<HeadlessDriver> driver;
    std::unique_ptr<SoftwareScreen> screen;
    std::map<std::string, std::string> misfits;  // by text
    int measured = 0;
};

TEST_P(LabelFitTest, EveryTextFitsItsLabel) {
    ShowScreen("main");
    // A game in progress with a long difficulty name and a long time: the continue button,
    // the game screen and its panels.
    parts.game->PlayNewGame("champion");
    ASSERT_NE(parts.game->ActivePuzzleData(), nullptr);
    parts.game->ActivePuzzleData()->elapsedTime = 99 * 60 + 59;
    parts.game->PauseOn();
    ShowScreen("main");
    ShowScreen("game");
    parts.glue->MistakesAD->SetActive(true);
    Check("mistakes panel");
    parts.glue->MistakesAD->SetActive(false);
    if (parts.glue->TextHintTimer) {
        parts.glue->TextHintTimer->SetActive(true);
        parts.glue->TextHintTimer->GetComponent<Label>()->text = "00:59";
        Check("hint cool-down");
    }
    // The teaching hint's words at their longest: each technique's name with more units than
    // any step names (a finned jellyfish's four rows, four columns and its fin's box), and
    // every digit crossed out.
    if (TeachingHint* teaching = parts.board.teachingHint) {
        teaching->Press();
        driver->Frames(1);
        const auto show = [&](const std::string& text, const std::string& view) {
            SceneObject* words = teaching->marks->Object().FindChild("TeachingText");
            ASSERT_NE(words, nullptr) << view;
            words->GetComponent<Label>()->text = text;
            Check(view);
        };
        const TextSet set = CurrentTextSet(scene);
        RaterStep step;
        for (int i : {0, 2, 5, 8}) {
            step.units.push_back({UnitKind::Row, i});
            step.units.push_back({UnitKind::Col, i});
        }
        step.units.push_back({UnitKind::Box, 8});
        for (int d = 1; d <= 9; ++d) step.eliminations.push_back({d - 1, d});
        // The longest of each rung by its length: near enough to its width within one set.
        std::string where, what;
        for (int t = 0; t < kTechniqueCount; ++t) {
            step.technique = static_cast<Technique>(t);
            where = std::max(where, WhereSentence(step, set), ByLength);
            what = std::max(what, WhatSentence(step, set), ByLength);
        }
        show(where, "teaching hint, where");
        show(what, "teaching hint, what");
        show(std::string(WrongNumberSentence(set)), "teaching hint, wrong number");
        teaching->Clear();
    }
    // The statistics with the largest numbers a row shows.
    for (PuzzleGroupData& group : parts.game->puzzleGroups) {
        group.PuzzlesCompleted = 9999;
        group.MinTime = 99 * 60 + 59;
        group.TotalTime = group.MinTime * 9999;
    }
    ShowScreen("stats");
    ShowScreen("main");

    for (const char* id :
         {"select_difficulty", "select_theme", "settings", "game_settings", "game_exit"})
        ShowPopup(id);
    const std::string name = parts.game->ActivePuzzleDifficultyStr();
    ShowPopup("puzzle_complete", PopupData{name, 99.0f * 60 + 59, 99.0f * 60 + 59, true});
    while (parts.currency->TrySpend("hints", 1)) {
    }
    Check("not_enough_currency");

    // Ours: the house banner and every tip of the house interstitial.
    if (HouseInterstitialPanel* panel = parts.ads.interstitialPanel) {
        panel->SetVisible(true);
        for (const std::string& tip : panel->tips) {
            panel->messageText->text = tip;
            Check("house interstitial");
        }
        panel->SetVisible(false);
    }
    Check("house banner");

    EXPECT_GT(measured, 150);
    for (const auto& [text, where] : misfits)
        ADD_FAILURE() << std::get<0>(GetParam()) << (std::get<1>(GetParam()) ? ", large text" : "")
                      << ": " << where;
}

INSTANTIATE_TEST_SUITE_P(Languages, LabelFitTest,
                         ::testing::Combine(::testing::Values("English", "Russian", "Turkish"),
                                            ::testing::Bool()));

}  // namespace
}  // namespace Fenwold::Sudoku

#endif
