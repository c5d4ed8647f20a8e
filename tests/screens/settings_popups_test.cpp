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

// The rows top to bottom: mistakes, notes, numbers, large text, the notes' highlight.
ToggleSlider& GameToggle(const ScreensScene& s, size_t row) {
    // The first three rows sit in an array and the other two are separate fields. A row above 4
    // would also yield the notes' highlight, so callers stay within 0 to 4.
    const GameSettingsLayout& popup = s.ui.gameSettings;
    return *(row < 3    ? popup.rows[row]
             : row == 3 ? popup.largeText
                        : popup.highlightNotes)
                .toggle.toggle;
}

std::vector<bool> GameToggles(const ScreensScene& s) {
    std::vector<bool> on;
    for (size_t row = 0; row < 5; ++row) on.push_back(GameToggle(s, row).IsOn());
    return on;
}

// Uses the order of GameToggles, so both lists can be checked by position.
std::vector<bool> GameSettings(const ScreensScene& s) {
    return {s.game->ShowIncorrectNumbers(), s.game->RemoveNumbersFromNotes(),
            s.game->HideAllPlacedNumbers(), s.game->LargeText(), s.game->HighlightNotes()};
}

TEST(GameSettingsPopup, OpeningReadsTheSettingsWithoutWritingThemAndEachChangeWritesOne) {
    ScreensScene s;
    // Large text has no entry in the saved text, and its switch, the fourth, is expected to read
    // off.
    s.store->values["game_manager"] =
        R"({"savedPuzzleGroups":[],"showIncorrectNumbers":true,"removeNumbersFromNotes":false,)"
        R"("hideAllPlacedNumbers":true,"highlightNotes":true,"NumLevelsTillAdd":0})";
    s.Start();
    s.popups->Show(LayoutId::GameSettings);
    s.Settle();
    EXPECT_EQ(GameToggles(s), (std::vector<bool>{true, false, true, false, true}));
    EXPECT_TRUE(s.board->settingRebuilds.empty());  // opening does not rebuild the board

    struct Change {
        size_t row;
        bool on;
        const char* setting;
        std::vector<bool> settingsAfter;
    };
    const Change changes[] = {
        {0, false, "mistakes", {false, false, true, false, true}},
        {1, true, "notes", {false, true, true, false, true}},
        {2, false, "numbers", {false, true, false, false, true}},
        {2,
         false,
         "numbers",
         {false, true, false, false, true}},  // the same value is still written
        {4, false, "highlight", {false, true, false, false, false}},
        {3, true, "text", {false, true, false, true, false}},
    };
    std::vector<std::string> expected;
    for (const Change& c : changes) {
        SCOPED_TRACE(c.setting);
        GameToggle(s, c.row).SetToggle(c.on, true);
        expected.push_back(c.setting);
        EXPECT_EQ(s.board->settingRebuilds, expected);  // once per change
        EXPECT_EQ(GameSettings(s), c.settingsAfter);
    }

    // Shown again, the switches are not set a second time.
    s.popups->GetPopupById(LayoutId::GameSettings)->Hide(true);
    s.Settle();
    // The setting turns true while the popup is hidden, yet the switch must keep the false that
    // the first change gave it.
    s.game->SetGameSetting("mistakes", true);
    s.popups->Show(LayoutId::GameSettings);
    EXPECT_FALSE(s.ui.gameSettings.rows[0].toggle.toggle->IsOn());
}

TEST(SettingsPopup, TheSwitchesShowTheSoundManagersAndSwitchItsSounds) {
    ScreensScene s;
    // The two saved values differ, so switches wired to each other's sound would be noticed.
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
