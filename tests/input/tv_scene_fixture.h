#pragma once
// A small scene for the remote navigation: the main screen, the game screen with a 9 × 9
// board of tagged cells and a row of tagged number buttons, the panels, and every button
// the navigation is given. Each press is recorded by the button's name; a pressed cell
// becomes the selected cell, as on the real board.

#include <memory>
#include <string>
#include <vector>

#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawable.h"
#include "engine/ui/event_system.h"
#include "engine/ui/group_opacity.h"
#include "engine/ui/rect_transform.h"
#include "input/smart_tv.h"

namespace Fenwold::testing {

struct TvSceneFixture {
    Scene scene;
    SceneObject& canvas = scene.CreateObject("Canvas");
    SceneObject& mainScreen = CreateFilling(canvas, "MainScreen").Object();
    SceneObject& gameScreen = CreateFilling(canvas, "GameScreen").Object();
    SceneObject& board = CreateFilling(gameScreen, "PuzzleBoard").Object();
    SceneObject& numbers = CreateFilling(gameScreen, "Numbers").Object();
    SmartTV& tv = scene.CreateObject("SmartTV").AddComponent<SmartTV>();

    std::vector<std::string> presses;  // names of pressed buttons and "cell N" / "number N"
    int selectedCell = 0;              // tag of the last pressed cell

    TvSceneFixture() {
        canvas.AddComponent<Canvas>();
        EventSystem::Install(scene);
        // A television: its remote's keypad keys move. Desktops have a test of their own.
        scene.GetInput().SetDeviceType(DeviceType::Console);
        GroupOpacityOf(mainScreen);
        GroupOpacityOf(gameScreen);
        tv.MainScreen = &mainScreen;
        tv.GameScreen = &gameScreen;

        tv.NewGameButton = &AddButton(mainScreen, "NewGame");
        tv.ContinueButton = &AddButton(mainScreen, "Continue");
        tv.SettingsButton = &AddButton(mainScreen, "Settings");
        tv.StatsButton = &AddButton(mainScreen, "Stats");
        tv.ThemeButton = &AddButton(mainScreen, "Theme");

        tv.SelectDifficultyPopup = &AddPanel("SelectDifficulty");
        SceneObject& difficulty = *tv.SelectDifficultyPopup;
        tv.EasyButton = &AddButton(difficulty, "Easy");
        tv.MediumButton = &AddButton(difficulty, "Medium");
        tv.HardButton = &AddButton(difficulty, "Hard");
        tv.ExpertButton = &AddButton(difficulty, "Expert");
        tv.MasterButton = &AddButton(difficulty, "Master");
        tv.ProButton = &AddButton(difficulty, "Pro");
        tv.LegendButton = &AddButton(difficulty, "Legend");
        tv.ChampionButton = &AddButton(difficulty, "Champion");
        tv.XButton = &AddButton(difficulty, "X");

        tv.UndoButton = &AddButton(gameScreen, "Undo");
        tv.EraseButton = &AddButton(gameScreen, "Erase");
        tv.NotesButton = &AddButton(gameScreen, "Notes");
        tv.HintButton = &AddButton(gameScreen, "Hint");
        tv.BackButton = &AddButton(gameScreen, "Back");

        tv.PuzzleCompletePopup = &AddPanel("PuzzleComplete");
        tv.NewGameButton2 = &AddButton(*tv.PuzzleCompletePopup, "NewGame2");
        tv.MainMenuButton2 = &AddButton(*tv.PuzzleCompletePopup, "MainMenu2");
        tv.GameExit = &AddPanel("GameExit");
        tv.ExitYes = &AddButton(*tv.GameExit, "Yes");
        tv.ExitNo = &AddButton(*tv.GameExit, "No");
        tv.SettingsPopup = &AddPanel("Settings");
        tv.SelectThemePopup = &AddPanel("SelectTheme");

        for (int tag = 1; tag <= 81; ++tag) {
            Button& cell = AddButton(board, "cell " + std::to_string(tag));
            cell.Object().SetTag(std::to_string(tag));
            cell.onClick.AddListener([this, tag] { selectedCell = tag; });
        }
        for (int n = 1; n <= 9; ++n) {
            Button& number = AddButton(numbers, "number " + std::to_string(n));
            number.Object().SetTag(std::to_string(100 + n));
            GroupOpacityOf(number.Object());
        }
        ShowMain();
    }

    Button& AddButton(SceneObject& parent, const std::string& name) {
        SceneObject& object = CreateElement(parent, name).Object();
        object.AddComponent<Image>();
        Button& button = object.AddComponent<Button>();
        button.onClick.AddListener([this, name] { presses.push_back(name); });
        return button;
    }

    SceneObject& AddPanel(const std::string& name) {
        SceneObject& panel = CreateFilling(canvas, name).Object();
        panel.SetActive(false);
        return panel;
    }

    // The main screen in front; the game screen swiped out and transparent.
    void ShowMain() {
        RectOf(mainScreen).anchoredPosition.x = 0;
        GroupOpacityOf(mainScreen).SetVisible(true);
        GroupOpacityOf(gameScreen).SetVisible(false);
    }
    // The game screen in front; the main screen swiped out to the left and transparent.
    void ShowGame() {
        RectOf(mainScreen).anchoredPosition.x = -1080;
        GroupOpacityOf(mainScreen).SetVisible(false);
        GroupOpacityOf(gameScreen).SetVisible(true);
    }
    void HideNumber(int n, bool hidden = true) {
        GroupOpacityOf(*scene.FindByTag(std::to_string(100 + n))).SetVisible(!hidden);
    }

    // One frame with the keys down.
    void Frame(std::initializer_list<KeyCode> keys = {}) {
        for (KeyCode key : keys) scene.GetInput().PressKey(key);
        scene.RunFrame(1.0f / 60);
        for (KeyCode key : keys) scene.GetInput().ReleaseKey(key);
    }
    void Press(KeyCode key, int times = 1) {
        for (int i = 0; i < times; ++i) Frame({key});
    }

    std::string Focused() const {
        const EventSystem* events = EventSystem::Of(scene);
        const Button* selected = events ? events->Selected() : nullptr;
        return selected ? selected->Object().Name() : "";
    }
    // Presses since the last call.
    std::vector<std::string> TakePresses() { return std::exchange(presses, {}); }
};

// The remote's keys.
constexpr KeyCode Ok = KeyCode::Return;
constexpr KeyCode Up = KeyCode::Keypad8;
constexpr KeyCode Down = KeyCode::Keypad2;
constexpr KeyCode Left = KeyCode::Keypad4;
constexpr KeyCode Right = KeyCode::Keypad6;

}  // namespace Fenwold::testing
