#pragma once
// Plays the whole game with a television remote's direction pad and OK key (or a numeric
// keypad or game controller giving the same keys). Every frame it looks at which screen or
// panel is in front, moves the focus (the UI's selected button) among that view's buttons
// and board cells, and presses the focused button with OK exactly as a tap would.
//
// Board cells and number buttons are found by their lookup tags: cells "1" … "81" in
// row-major order, number buttons "101" … "109". The moves assume a 9 × 9 board.
//
// Beyond the original set of codes it reaches every panel and popup of the game and the main
// screen's three round buttons (codes 20 and up). An overlay that opens takes the focus and
// the keys; when it closes the focus goes back where it was. docs/focus-map.md has the map.

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/component.h"
#include "input/remote_directions.h"

namespace Fenwold {
class Button;
class SceneObject;
}  // namespace Fenwold
namespace Fenwold::Sudoku {
class PuzzleBoard;
}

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
    static constexpr float TeachCode = 16;  // the teaching hint, beside the back button's area
    static constexpr float BackPressedCode = 999;
    // Our own codes. Main screen, the round buttons:
    static constexpr float StatsCode = 20;
    static constexpr float SettingsCode = 21;
    static constexpr float ThemeCode = 22;
    // Settings popup:
    static constexpr float MusicCode = 30;
    static constexpr float SoundCode = 31;
    static constexpr float GameSettingsCode = 32;
    static constexpr float SettingsCloseCode = 33;
    // Game settings popup:
    static constexpr float MistakesSwitchCode = 40;
    static constexpr float NotesSwitchCode = 41;
    static constexpr float NumbersSwitchCode = 42;
    static constexpr float GameSettingsCloseCode = 43;
    static constexpr float LargeTextSwitchCode = 44;
    static constexpr float HighlightNotesSwitchCode = 45;
    // Theme choice:
    static constexpr float LightCode = 50;
    static constexpr float DarkCode = 51;
    static constexpr float ThemeCloseCode = 52;
    // Statistics screen:
    static constexpr float StatsBackCode = 60;
    // Mistakes panel:
    static constexpr float MistakeContinueCode = 70;
    static constexpr float MistakeNewGameCode = 71;
    // Not-enough-hints popup:
    static constexpr float OutOfHintsRewardCode = 80;
    static constexpr float OutOfHintsCloseCode = 81;
    // The list of desktop keys:
    static constexpr float KeyboardHelpCloseCode = 90;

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
    Fenwold::Button* TeachButton = nullptr;  // the teaching hint; Left/Right from back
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

    // Our own buttons and panels. A switch's button only carries the focus: OK flips the
    // switch on its object (a tap still drags it).
    Fenwold::Button* StatsRoundButton = nullptr;  // the main screen's round buttons, images kept
    Fenwold::Button* SettingsRoundButton = nullptr;
    Fenwold::Button* ThemeRoundButton = nullptr;
    Fenwold::Button* MusicSwitch = nullptr;
    Fenwold::Button* SoundSwitch = nullptr;
    Fenwold::Button* GameSettingsButton = nullptr;
    Fenwold::Button* SettingsClose = nullptr;
    Fenwold::SceneObject* GameSettingsPopup = nullptr;
    Fenwold::Button* MistakesSwitch = nullptr;
    Fenwold::Button* NotesSwitch = nullptr;
    Fenwold::Button* NumbersSwitch = nullptr;
    Fenwold::Button* LargeTextSwitch = nullptr;
    Fenwold::Button* HighlightNotesSwitch = nullptr;
    Fenwold::Button* GameSettingsClose = nullptr;
    Fenwold::Button* LightButton = nullptr;
    Fenwold::Button* DarkButton = nullptr;
    Fenwold::Button* ThemeClose = nullptr;
    Fenwold::SceneObject* StatsScreen = nullptr;  // its horizontal position and opacity are read
    Fenwold::Button* StatsBack = nullptr;
    Fenwold::SceneObject* MistakesPanel = nullptr;  // inside the game screen
    Fenwold::Button* MistakeContinue = nullptr;
    Fenwold::Button* MistakeNewGame = nullptr;
    Fenwold::SceneObject* OutOfHintsPopup = nullptr;
    Fenwold::Button* OutOfHintsReward = nullptr;
    Fenwold::Button* OutOfHintsClose = nullptr;
    Fenwold::SceneObject* KeyboardHelpPopup = nullptr;
    Fenwold::Button* KeyboardHelpClose = nullptr;
    // A full-screen advertisement: it has the keys to itself while its group is visible.
    Fenwold::SceneObject* AdPanel = nullptr;
    // The board whose selection is the focus on the board: each board built anew (a new or
    // continued game) puts the focus on its selected cell, so the ring and the cell a typed
    // digit goes to are one. Unset: the focus keeps its own cell.
    const Fenwold::Sudoku::PuzzleBoard* Board = nullptr;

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

    // The focus reached by other means than the remote's keys (the page's accessibility tree):
    // the button becomes the focus, with its code, board cell, number or two-button place, so
    // the next key moves on from it. A board cell is also pressed, which selects it, as the
    // remote's moves over the board do. False for a button the remote does not know.
    bool FocusButton(Fenwold::Button* button);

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
    void FollowNewBoard();
    void FollowSelection();
    void Navigate();
    int SelectedTag() const;  // the board's selected cell as a tag; 0: none
    int boardBuildsSeen = 0;
    int selectionSeen = 0;  // the board's selected cell as a tag when last looked at; 0: none

    // The screen in front, whose focus is kept while another one is.
    enum class View { None, Main, Game, Stats };
    View FrontView() const;
    void TrackView();
    // Overlays: a popup or panel over the screen. The frontmost shown one, and the stack of
    // open ones with the focus each found when it opened.
    struct OverlayFocus {
        const Fenwold::SceneObject* overlay = nullptr;
        float code = 0;
        Fenwold::Button* focused = nullptr;
    };
    const Fenwold::SceneObject* FrontOverlay() const;
    void CloseOverlays();
    void OpenOverlay();
    void EnterOverlay(const Fenwold::SceneObject* overlay);
    // Overlays that are plain rings of buttons, by their panel.
    std::span<const float> RingOf(const Fenwold::SceneObject* overlay) const;
    void HandleRing(const Keys& keys, std::span<const float> ring);
    bool FocusFirstUsable(std::span<const float> ring);
    void PressCode(float code);

    bool IsShown(const Fenwold::SceneObject* panel) const;
    bool IsAdShown() const;
    bool IsMistakesPanelShown() const;
    void HandleMainMenu(const Keys& keys);
    void HandleDifficulty(const Keys& keys);
    void HandleGameScreen(const Keys& keys);
    // The completion popup and the exit confirmation share one two-button shape. Each
    // opening focuses `opensOn` (1 the first button, 2 the second).
    static void HandleTwoButtons(const Keys& keys, int32_t& focus, Fenwold::Button* first,
                                 Fenwold::Button* second, int32_t opensOn = 1);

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

    View view = View::None;
    std::array<float, 4> viewCodes = {0, NewGameCode, 0, StatsBackCode};  // NumButton, by View
    std::vector<OverlayFocus> overlays;
    Fenwold::Button* unplacedFocus = nullptr;  // given back by a closing overlay while hidden
};
