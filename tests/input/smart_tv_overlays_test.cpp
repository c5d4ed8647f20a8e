// The remote beyond its first set of codes: the main screen's round buttons, every popup and
// panel as a ring of its own, the focus moving onto an overlay that opens and back when it
// closes, and the keys a desktop keyboard keeps for typing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/toggle_slider.h"
#include "engine/key_code.h"
#include "tv_scene_fixture.h"

namespace Fenwold {
namespace {

using testing::Down;
using testing::Left;
using testing::Ok;
using testing::Right;
using testing::Up;
using Names = std::vector<std::string>;

// The whole scene the remote knows: the small scene plus the round buttons, the statistics
// screen, the popups and panels with their buttons and switches, and an advertisement panel.
struct FullTv : testing::TvSceneFixture {
    SceneObject& statsScreen = CreateFilling(canvas, "StatsScreen").Object();
    SceneObject& adPanel = CreateFilling(canvas, "AdPanel").Object();
    std::vector<Sudoku::ToggleSlider*> switches;

    FullTv() {
        GroupOpacityOf(statsScreen).SetVisible(false);
        RectOf(statsScreen).anchoredPosition.x = 1080;
        GroupOpacityOf(adPanel).SetVisible(false);
        tv.StatsScreen = &statsScreen;
        tv.StatsBack = &AddButton(statsScreen, "StatsBack");
        tv.AdPanel = &adPanel;

        tv.StatsRoundButton = &AddButton(mainScreen, "StatsRound");
        tv.SettingsRoundButton = &AddButton(mainScreen, "SettingsRound");
        tv.ThemeRoundButton = &AddButton(mainScreen, "ThemeRound");

        SceneObject& settings = *tv.SettingsPopup;
        tv.MusicSwitch = &AddSwitch(settings, "Music");
        tv.SoundSwitch = &AddSwitch(settings, "Sound");
        tv.GameSettingsButton = &AddButton(settings, "GameSettings");
        tv.SettingsClose = &AddButton(settings, "SettingsClose");

        tv.GameSettingsPopup = &AddPanel("GameSettingsPopup");
        SceneObject& gameSettings = *tv.GameSettingsPopup;
        tv.MistakesSwitch = &AddSwitch(gameSettings, "Mistakes");
        tv.NotesSwitch = &AddSwitch(gameSettings, "Notes");
        tv.NumbersSwitch = &AddSwitch(gameSettings, "Numbers");
        tv.LargeTextSwitch = &AddSwitch(gameSettings, "LargeText");
        tv.HighlightNotesSwitch = &AddSwitch(gameSettings, "HighlightNotes");
        tv.GameSettingsClose = &AddButton(gameSettings, "GameSettingsClose");

        SceneObject& theme = *tv.SelectThemePopup;
        tv.LightButton = &AddButton(theme, "Light");
        tv.DarkButton = &AddButton(theme, "Dark");
        tv.ThemeClose = &AddButton(theme, "ThemeClose");

        tv.MistakesPanel = &CreateFilling(gameScreen, "MistakesPanel").Object();
        tv.MistakesPanel->SetActive(false);
        tv.MistakeContinue = &AddButton(*tv.MistakesPanel, "MistakeContinue");
        tv.MistakeNewGame = &AddButton(*tv.MistakesPanel, "MistakeNewGame");

        tv.OutOfHintsPopup = &AddPanel("OutOfHints");
        tv.OutOfHintsReward = &AddButton(*tv.OutOfHintsPopup, "OutOfHintsReward");
        tv.OutOfHintsReward->Object().SetActive(false);  // no rewarded advertisement loaded
        tv.OutOfHintsClose = &AddButton(*tv.OutOfHintsPopup, "OutOfHintsClose");

        scene.FinishBuild();
        Frame();
        TakePresses();
    }

    // A switch whose focus target is a button without listeners, as the scene makes them.
    Button& AddSwitch(SceneObject& parent, const std::string& name) {
        SceneObject& object = CreateElement(parent, name).Object();
        object.AddComponent<Image>();
        auto& toggle = object.AddComponent<Sudoku::ToggleSlider>();
        toggle.handleAnimSpeed = 0;
        switches.push_back(&toggle);
        return object.AddComponent<Button>();
    }
    bool SwitchOn(const std::string& name) const {
        for (const Sudoku::ToggleSlider* toggle : switches)
            if (toggle->Object().Name() == name) return toggle->IsOn();
        ADD_FAILURE() << "no switch " << name;
        return false;
    }
    void ShowStats() {
        RectOf(mainScreen).anchoredPosition.x = -1080;
        GroupOpacityOf(mainScreen).SetVisible(false);
        GroupOpacityOf(statsScreen).SetVisible(true);
        RectOf(statsScreen).anchoredPosition.x = 0;
    }
    void HideStats() {
        GroupOpacityOf(statsScreen).SetVisible(false);
        RectOf(statsScreen).anchoredPosition.x = 1080;
        ShowMain();
    }
    // The focus after each key, in order.
    Names Walk(std::initializer_list<KeyCode> keys) {
        Names seen;
        for (KeyCode key : keys) {
            Press(key);
            seen.push_back(Focused());
        }
        return seen;
    }
};

TEST(SmartTVOverlays, TheMainScreenReachesItsRoundButtonsAndPressesThem) {
    FullTv f;
    EXPECT_EQ(f.Focused(), "NewGame");
    // Down the column and round; the row goes round with Left and Right.
    EXPECT_EQ(f.Walk({Down, Down, Right, Right, Right, Left, Up, Up, Up}),
              (Names{"Continue", "SettingsRound", "ThemeRound", "StatsRound", "SettingsRound",
                     "StatsRound", "Continue", "NewGame", "SettingsRound"}));
    EXPECT_EQ(f.Walk({Down, Left, Right}), (Names{"NewGame", "Continue", "NewGame"}));
    f.Press(Up);
    f.Press(Left);
    EXPECT_EQ(f.tv.NumButton, SmartTV::StatsCode);
    f.Press(Ok);
    EXPECT_EQ(f.TakePresses(), (Names{"StatsRound"}));

    // Without a game in progress the column skips continue.
    f.tv.ContinueButton->Object().SetActive(false);
    EXPECT_EQ(f.Walk({Up, Down, Down, Left, Right}),
              (Names{"NewGame", "SettingsRound", "NewGame", "NewGame", "NewGame"}));
}

struct RingCase {
    const char* name;
    SceneObject* (*panel)(FullTv&);
    Names ring;  // Down from the first, round to the first again
};

TEST(SmartTVOverlays, EachPopupIsARingThatTakesTheKeysFromTheScreenBehind) {
    const RingCase cases[] = {
        {"settings",
         [](FullTv& f) { return f.tv.SettingsPopup; },
         {"Music", "Sound", "GameSettings", "SettingsClose"}},
        {"game settings",
         [](FullTv& f) { return f.tv.GameSettingsPopup; },
         {"Mistakes", "Notes", "Numbers", "LargeText", "HighlightNotes", "GameSettingsClose"}},
        {"theme", [](FullTv& f) { return f.tv.SelectThemePopup; }, {"Light", "Dark", "ThemeClose"}},
        // The reward button is not there, so the ring holds only the close button.
        {"out of hints", [](FullTv& f) { return f.tv.OutOfHintsPopup; }, {"OutOfHintsClose"}},
    };
    for (const RingCase& c : cases) {
        FullTv f;
        c.panel(f)->SetActive(true);
        f.Frame();
        EXPECT_EQ(f.Focused(), c.ring.front()) << c.name;
        Names down;
        for (size_t i = 0; i < c.ring.size(); ++i) {
            f.Press(i % 2 ? Right : Down);
            down.push_back(f.Focused());
        }
        Names expected(c.ring.begin() + 1, c.ring.end());
        expected.push_back(c.ring.front());
        EXPECT_EQ(down, expected) << c.name;
        f.Press(Up);
        EXPECT_EQ(f.Focused(), c.ring.back()) << c.name;
        f.Press(Ok);
        EXPECT_EQ(f.TakePresses(), (Names{c.ring.back()})) << c.name;
        c.panel(f)->SetActive(false);
        f.Frame();
        EXPECT_EQ(f.Focused(), "NewGame") << c.name;  // where it was
    }
}

TEST(SmartTVOverlays, OkFlipsTheFocusedSwitch) {
    FullTv f;
    f.tv.GameSettingsPopup->SetActive(true);
    f.Frame();
    const bool before = f.SwitchOn("Notes");
    f.Press(Down);
    f.Press(Ok);
    EXPECT_EQ(f.SwitchOn("Notes"), !before);
    f.Press(Ok);
    EXPECT_EQ(f.SwitchOn("Notes"), before);
    EXPECT_TRUE(f.TakePresses().empty());  // the switch's button runs nothing itself
}

TEST(SmartTVOverlays, ClosingAPopupGivesTheFocusBackToWhatOpenedIt) {
    FullTv f;
    f.Press(Down);
    f.Press(Down);
    EXPECT_EQ(f.Focused(), "SettingsRound");
    f.tv.SettingsPopup->SetActive(true);
    f.Frame();
    f.Press(Down, 2);
    EXPECT_EQ(f.Focused(), "GameSettings");
    // The game settings open over the settings, and close back onto their button.
    f.tv.GameSettingsPopup->SetActive(true);
    f.Frame();
    EXPECT_EQ(f.Focused(), "Mistakes");
    f.tv.GameSettingsPopup->SetActive(false);
    f.Frame();
    EXPECT_EQ(f.Focused(), "GameSettings");
    EXPECT_EQ(f.tv.NumButton, SmartTV::GameSettingsCode);
    f.tv.SettingsPopup->SetActive(false);
    f.Frame();
    EXPECT_EQ(f.Focused(), "SettingsRound");
    f.Press(Right);
    EXPECT_EQ(f.Focused(), "ThemeRound");
}

TEST(SmartTVOverlays, AfterNoInTheExitConfirmationTheFocusIsOnTheMenuAgain) {
    FullTv f;
    f.Press(Down);  // continue
    f.tv.GameExit->SetActive(true);
    f.Frame();
    EXPECT_EQ(f.Focused(), "No");  // it opens on no
    f.Press(Ok);
    f.tv.GameExit->SetActive(false);  // what the no button does
    f.Frame();
    EXPECT_EQ(f.Focused(), "Continue");
    f.Press(Ok);
    EXPECT_EQ(f.TakePresses(), (Names{"No", "Continue"}));
}

TEST(SmartTVOverlays, AnAdvertisementHasTheKeysAndTheFocusComesBackAfterIt) {
    FullTv f;
    f.ShowGame();
    f.Frame();
    f.Press(Right, 3);
    f.TakePresses();
    GroupOpacityOf(f.adPanel).SetVisible(true);
    f.Frame();
    EXPECT_EQ(f.Focused(), "");  // nothing under the advertisement keeps the highlight
    f.Press(Right);
    f.Press(Ok);
    EXPECT_EQ(f.tv.TagBoard, 4);
    EXPECT_TRUE(f.TakePresses().empty());
    GroupOpacityOf(f.adPanel).SetVisible(false);
    f.Frame();
    EXPECT_EQ(f.Focused(), "cell 4");
    f.Press(Right);
    EXPECT_EQ(f.Focused(), "cell 5");
}

TEST(SmartTVOverlays, TheLostGamesPanelTakesTheKeysOnlyWhileTheGameScreenIsInFront) {
    FullTv f;
    f.ShowGame();
    f.Frame();
    f.Press(Right, 2);
    f.TakePresses();
    f.tv.MistakesPanel->SetActive(true);
    f.Frame();
    EXPECT_EQ(f.Focused(), "MistakeContinue");
    EXPECT_EQ(f.Walk({Down, Right, Up, Left}),
              (Names{"MistakeNewGame", "MistakeContinue", "MistakeNewGame", "MistakeContinue"}));
    f.Press(Ok);
    EXPECT_EQ(f.tv.TagBoard, 3);  // the board under it took nothing
    EXPECT_EQ(f.TakePresses(), (Names{"MistakeContinue"}));

    // Back on the main screen the panel (still up on the hidden game screen) has no keys.
    f.ShowMain();
    f.Frame();
    EXPECT_EQ(f.Focused(), "NewGame");
    f.Press(Down);
    EXPECT_EQ(f.Focused(), "Continue");
    // Continuing shows it again, focused.
    f.ShowGame();
    f.Frame();
    EXPECT_EQ(f.Focused(), "MistakeContinue");
    f.tv.MistakesPanel->SetActive(false);
    f.Frame();
    EXPECT_EQ(f.Focused(), "cell 3");
}

TEST(SmartTVOverlays, TheStatisticsScreenFocusesItsBackButtonAndTheMenuItsButtonAfter) {
    FullTv f;
    f.Press(Up);
    f.Press(Left);
    EXPECT_EQ(f.Focused(), "StatsRound");
    f.ShowStats();
    f.Frame();
    EXPECT_EQ(f.Focused(), "StatsBack");
    for (KeyCode key : {Up, Down, Left, Right}) f.Press(key);
    EXPECT_EQ(f.Focused(), "StatsBack");
    f.Press(Ok);
    EXPECT_EQ(f.TakePresses(), (Names{"StatsBack"}));
    f.HideStats();
    f.Frame();
    EXPECT_EQ(f.Focused(), "StatsRound");
}

TEST(SmartTVOverlays, LeavingTheGameByTheBackKeyFocusesWhatTheMenuHadFocused) {
    FullTv f;
    f.Press(Down);
    f.Press(Ok);  // continue
    f.ShowGame();
    f.Frame();
    f.Press(Down, 2);
    EXPECT_EQ(f.Focused(), "cell 19");
    f.ShowMain();  // the back key, not the remote's back button
    f.Frame();
    EXPECT_EQ(f.Focused(), "Continue");
    f.ShowGame();
    f.Frame();
    EXPECT_EQ(f.Focused(), "cell 19");
}

// On a desktop the keypad digits type numbers; only Return, the arrows and a pad move.
TEST(SmartTVOverlays, OnADesktopTheKeypadDigitsDoNotMoveOrPress) {
    FullTv f;
    f.scene.GetInput().SetDeviceType(DeviceType::Desktop);
    f.ShowGame();
    f.Frame();
    f.TakePresses();
    for (KeyCode key :
         {KeyCode::Keypad6, KeyCode::Keypad2, KeyCode::Keypad4, KeyCode::Keypad8, KeyCode::Keypad5})
        f.Press(key);
    EXPECT_EQ(f.tv.TagBoard, 1);
    EXPECT_EQ(f.tv.BottomMenu, SmartTV::BoardArea);
    EXPECT_TRUE(f.TakePresses().empty());
    f.Press(JoystickButton(1, 15));  // the arrow keys come as the first pad's directions
    f.Press(JoystickButton(1, 13));
    EXPECT_EQ(f.tv.TagBoard, 11);
    f.Press(KeyCode::Return);
    EXPECT_EQ(f.tv.BottomMenu, SmartTV::NumberRow);
    for (DeviceType other : {DeviceType::Handheld, DeviceType::Console, DeviceType::Unknown}) {
        f.scene.GetInput().SetDeviceType(other);
        f.Press(KeyCode::Keypad6);
        f.Press(KeyCode::Keypad4);
        EXPECT_EQ(f.tv.BottomButton, 101) << static_cast<int>(other);
        EXPECT_EQ(f.Focused(), "number 1");
    }
    f.scene.GetInput().SetDeviceType(DeviceType::Console);
    f.Press(KeyCode::Keypad6);
    EXPECT_EQ(f.Focused(), "number 2");
}

}  // namespace
}  // namespace Fenwold
