#pragma once
// Plays the whole game with a television remote's direction pad and OK key (or a numeric
// keypad or game controller giving the same keys). Every frame it looks at which screen or
// panel is in front, moves the focus (the UI's selected button) among that view's buttons
// and board cells, and presses the focused button with OK exactly as a tap would.
//
// Board cells and number buttons are found by their lookup tags: cells "1" … "81" in
// row-major order, number buttons "101" … "109". The moves assume a 9 × 9 board.

#include <cstdint>
#include <functional>

#include "engine/component.h"
#include "input/remote_directions.h"

namespace Fenwold {
class Button;
class SceneObject;
}  // namespace Fenwold

class SmartTV final : public Fenwold::Component {
public:
    // Focus codes of NumButton. Single-precision values compared for exact equality.
    static constexpr float BackCode = 2;
    static constexpr float NewGameCode = 5;
    static constexpr float ContinueCode = 6;
    static constexpr float EasyCode = 7;
    static constexpr float MediumCode = 8;
    static constexpr float HardCode = 9;
    static constexpr float ExpertCode = 10;
    static constexpr float MasterCode = 10.1f;
    static constexpr float ProCode = 10.2f;
    static constexpr float LegendCode = 10.3f;
    static constexpr float ChampionCode = 10.4f;
    static constexpr float CloseCode = 11;
    static constexpr float UndoCode = 12;
    static constexpr float EraseCode = 13;
    static constexpr float NotesCode = 14;
    static constexpr float HintCode = 15;
    static constexpr float BackPressedCode = 999;

    // Game-screen focus areas (BottomMenu).
    static constexpr int32_t NotEntered = -1;
    static constexpr int32_t BoardArea = 0;
    static constexpr int32_t NumberRow = 1;
    static constexpr int32_t ActionRow = 2;
    static constexpr int32_t BackArea = 3;

    static constexpr int32_t FirstNumberTag = 101;
    static constexpr int32_t LastNumberTag = 109;

    // Buttons, set with the scene. Main screen:
    Fenwold::Button* NewGameButton = nullptr;
    Fenwold::Button* ContinueButton = nullptr;
    Fenwold::Button* SettingsButton = nullptr;  // these three lose their images at start
    Fenwold::Button* StatsButton = nullptr;
    Fenwold::Button* ThemeButton = nullptr;
    // The difficulty choice and its close button:
    Fenwold::Button* EasyButton = nullptr;
    Fenwold::Button* MediumButton = nullptr;
    Fenwold::Button* HardButton = nullptr;
    Fenwold::Button* ExpertButton = nullptr;
    Fenwold::Button* MasterButton = nullptr;
    Fenwold::Button* ProButton = nullptr;
    Fenwold::Button* LegendButton = nullptr;
    Fenwold::Button* ChampionButton = nullptr;
    Fenwold::Button* XButton = nullptr;
    // The game screen's action row and the top bar's back button:
    Fenwold::Button* UndoButton = nullptr;
    Fenwold::Button* EraseButton = nullptr;
    Fenwold::Button* NotesButton = nullptr;
    Fenwold::Button* HintButton = nullptr;
    Fenwold::Button* BackButton = nullptr;
    // The puzzle complete popup:
    Fenwold::Button* NewGameButton2 = nullptr;
    Fenwold::Button* MainMenuButton2 = nullptr;
    // The exit confirmation panel:
    Fenwold::Button* ExitYes = nullptr;
    Fenwold::Button* ExitNo = nullptr;

    // Panels, set with the scene. A panel is shown while it is active in the hierarchy.
    Fenwold::SceneObject* SettingsPopup = nullptr;
    Fenwold::SceneObject* SelectThemePopup = nullptr;
    Fenwold::SceneObject* SelectDifficultyPopup = nullptr;
    Fenwold::SceneObject* MainScreen = nullptr;  // its horizontal position and opacity are read
    Fenwold::SceneObject* GameScreen = nullptr;  // its opacity is read
    Fenwold::SceneObject* GameExit = nullptr;    // the exit confirmation panel
    Fenwold::SceneObject* PuzzleCompletePopup = nullptr;

    // Navigation state.
    float NumButton = 0;              // focus code of the menus, the back button and action row
    int32_t TagBoard = 0;             // focused board cell, 1 … 81
    int32_t BottomMenu = NotEntered;  // game-screen focus area
    int32_t BottomButton = FirstNumberTag;  // focused number button's tag number
    int32_t endGame = 0;  // completion popup: 0 none yet, 1 new game, 2 main screen
    int32_t exit = 0;     // exit confirmation: 0 none yet, 1 yes, 2 no

    // Rewrites the game screen's direction keys before the moves below see them, for a
    // layout whose controls do not lie where these moves expect (remote_directions.h).
    std::function<void(SmartTV&, RemoteDirections&)> directionMap;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    struct Keys {
        bool ok = false;
        bool up = false;
        bool down = false;
        bool left = false;
        bool right = false;
    };
    Keys ReadKeys() const;

    bool IsShown(const Fenwold::SceneObject* panel) const;
    void HandleMainMenu(const Keys& keys);
    void HandleDifficulty(const Keys& keys);
    void HandleGameScreen(const Keys& keys);
    // The completion popup and the exit confirmation share one two-button shape.
    static void HandleTwoButtons(const Keys& keys, int32_t& focus, Fenwold::Button* first,
                                 Fenwold::Button* second);

    Fenwold::Button* ButtonForCode(float code) const;
    void FocusCode(float code);
    Fenwold::Button* TaggedButton(int32_t tag) const;
    bool IsNumberHidden(int32_t tag) const;
    void FocusAndPressCell();
    void FocusCell();
    void FocusNumber();
    void FocusUndoFromNumbers();
    void SkipHiddenNumbersRight();
    void SkipHiddenNumbersLeft();
};
