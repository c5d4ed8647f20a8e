#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/game_settings_popup.h"
#include "board/settings_popup.h"
#include "board/toggle_slider.h"
#include "screens_scene.h"

namespace Fenwold::Sudoku {
namespace {

using Testing::ScreensScene;

std::vector<bool> GameToggles(const ScreensScene& s) {
    std::vector<bool> on;
    for (const auto& row : s.ui.gameSettings.rows) on.push_back(row.toggle.toggle->IsOn());
    return on;
}

std::vector<bool> GameSettings(const ScreensScene& s) {
    return {s.game->ShowIncorrectNumbers(), s.game->RemoveNumbersFromNotes(),
            s.game->HideAllPlacedNumbers()};
}

TEST(GameSettingsPopup, OpeningReadsTheSettingsWithoutWritingThemAndEachChangeWritesOne) {
    ScreensScene s;
    s.store->values["game_manager"] =
        R"({"savedPuzzleGroups":[],"showIncorrectNumbers":true,"removeNumbersFromNotes":false,)"
        R"("hideAllPlacedNumbers":true,"NumLevelsTillAdd":0})";
    s.Start();
    s.popups->Show(LayoutId::GameSettings);
    s.Settle();
    EXPECT_EQ(GameToggles(s), (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(s.board->settingRebuilds.empty());  // opening does not rebuild the board

    struct Change {
        size_t row;
        bool on;
        const char* setting;
        std::vector<bool> settingsAfter;
    };
    const Change changes[] = {
        {0, false, "mistakes", {false, false, true}},
        {1, true, "notes", {false, true, true}},
        {2, false, "numbers", {false, true, false}},
        {2, false, "numbers", {false, true, false}},  // the same value is still written
    };
    std::vector<std::string> expected;
    for (const Change& c : changes) {
        SCOPED_TRACE(c.setting);
        s.ui.gameSettings.rows[c.row].toggle.toggle->SetToggle(c.on, true);
        expected.push_back(c.setting);
        EXPECT_EQ(s.board->settingRebuilds, expected);  // once per change
        EXPECT_EQ(GameSettings(s), c.settingsAfter);
    }

    // Shown again, the switches are not set a second time.
    s.popups->GetPopupById(LayoutId::GameSettings)->Hide(true);
    s.Settle();
    s.game->SetGameSetting("mistakes", true);
    s.popups->Show(LayoutId::GameSettings);
    EXPECT_FALSE(s.ui.gameSettings.rows[0].toggle.toggle->IsOn());
}

TEST(SettingsPopup, TheSwitchesShowTheSoundManagersAndSwitchItsSounds) {
    ScreensScene s;
    s.store->values["sound_manager"] = R"({"is_music_on":false,"is_sound_effects_on":true})";
    s.Start();
    ToggleSlider& music = *s.ui.settings.music.toggle;
    ToggleSlider& sound = *s.ui.settings.sound.toggle;
    s.popups->Show(LayoutId::Settings);
    s.Settle();
    EXPECT_FALSE(music.IsOn());
    EXPECT_TRUE(sound.IsOn());
    EXPECT_FALSE(s.sounds->IsMusicOn());  // reading wrote nothing back

    music.Toggle();
    EXPECT_TRUE(s.sounds->IsMusicOn());
    sound.SetToggle(false, false);
    EXPECT_FALSE(s.sounds->IsSoundEffectsOn());
    EXPECT_TRUE(s.sounds->IsMusicOn());
}

}  // namespace
}  // namespace Fenwold::Sudoku
