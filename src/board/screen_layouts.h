#pragma once
// Builders of the whole interface outside the board grid, on a portrait canvas of
// 1080 × 1920 units (y down from the top-left corner) and, for the elements that move when
// the screen is wider than tall, on a landscape one of 1920 × 1080 (orientation_layout.h):
// the screens "main", "game" and "stats", the popups and the panels. Each returns the objects the
// scene wires: buttons to operations, labels to the texts written at start, and the remote
// navigation's buttons and panels. Texts are the English ones; the start-time texts are rewritten
// by the scene.

#include <array>
#include <string>
#include <vector>

#include "engine/ui/geometry.h"
#include "ui/popup_manager.h"

namespace Fenwold {
class Button;
class Label;
class Popup;
class RectTransform;
class Scene;
class SceneObject;
class Screen;
}  // namespace Fenwold

namespace Fenwold::Sudoku {

class GameScreen;
class GameSettingsPopup;
class MainScreen;
class PuzzleCompletePopup;
class SettingsPopup;
class StatsListItem;
class StatsScreen;
class ToggleSlider;
class TopBar;

// Ids the layouts give their screens and popups.
namespace LayoutId {
inline constexpr const char* MainScreen = "main";
inline constexpr const char* GameScreen = "game";
inline constexpr const char* StatsScreen = "stats";
inline constexpr const char* PuzzleComplete = "puzzle_complete";
inline constexpr const char* SelectDifficulty = "select_difficulty";
inline constexpr const char* SelectTheme = "select_theme";
inline constexpr const char* Settings = "settings";
inline constexpr const char* GameSettings = "game_settings";
inline constexpr const char* GameExit = "game_exit";
}  // namespace LayoutId

// The eight difficulty group ids, in the order of the difficulty buttons.
inline constexpr std::array<const char*, 8> DifficultyIds = {
    "easy", "medium", "hard", "expert", "master", "pro", "legend", "champion"};

struct MainScreenLayout {
    MainScreen* screen = nullptr;
    std::array<Label*, 6> titleLetters{};  // S U D O K U tiles: WordS … WordU2
    Button* newGameButton = nullptr;
    Label* newGameText = nullptr;  // WordNewGame
    Button* continueButton = nullptr;
    Label* continueText = nullptr;  // WordContinue
    Label* continueDifficultyText = nullptr;
    Label* continueTimeText = nullptr;
    Button* statsButton = nullptr;
    Button* settingsButton = nullptr;
    Button* themeButton = nullptr;
};

struct DifficultyChoiceLayout {
    Popup* popup = nullptr;                      // id "select_difficulty"
    Label* titleText = nullptr;                  // LangHeaderText3
    Label* messageText = nullptr;                // LangMessage
    std::array<Button*, 8> difficultyButtons{};  // in DifficultyIds order
    std::array<Label*, 8> difficultyTexts{};     // LangEasyButton … ChampionButton
    std::array<Label*, 8> difficultyLines{};     // under each name: what the level asks for
    Button* closeButton = nullptr;               // the remote's XButton
};

struct ThemeChoiceLayout {
    Popup* popup = nullptr;      // id "select_theme"
    Label* titleText = nullptr;  // WordSelectATheme
    Button* lightButton = nullptr;
    Label* lightText = nullptr;  // WordLIGHT
    Button* darkButton = nullptr;
    Label* darkText = nullptr;  // WordDARK
    Button* closeButton = nullptr;
};

struct MistakesPanelLayout {
    SceneObject* panel = nullptr;  // MistakesAD: inactive until the limit is reached
    Label* titleText = nullptr;    // TheEnd
    Button* continueButton = nullptr;
    Label* continueText = nullptr;  // UndoMistakeReAd
    Button* newGameButton = nullptr;
    Label* newGameText = nullptr;  // NewGameReAd
};

struct GameScreenLayout {
    GameScreen* screen = nullptr;
    // Top bar.
    TopBar* topBar = nullptr;
    Button* backButton = nullptr;
    Label* difficultyText = nullptr;   // also YADifficultyText
    Label* timeText = nullptr;         // also YATimeText
    SceneObject* hintCount = nullptr;  // the hint balance pill
    Label* hintCountText = nullptr;    // follows the "hints" balance
    // Mistakes display (Lang3SG's Mistake): caption and the counter named "MistakeInt".
    SceneObject* mistakeDisplay = nullptr;
    Label* mistakeText = nullptr;     // MistakeText
    Label* mistakeCounter = nullptr;  // on the object "MistakeInt"
    Button* teachButton = nullptr;    // the teaching hint, beside the mistakes
    // Where the board goes: an empty square the board fills.
    RectTransform* boardArea = nullptr;
    Label* spareText = nullptr;  // ComText
    // Action row.
    Button* undoButton = nullptr;
    Label* undoText = nullptr;  // LangUndoButton
    Button* eraseButton = nullptr;
    Label* eraseText = nullptr;  // LangEraseButton
    Button* notesButton = nullptr;
    Label* notesText = nullptr;         // LangNotesButton
    Label* noteOnOffText = nullptr;     // NoteOnOffText: the notes switch's state word
    Button* hintButton = nullptr;       // the plain hint button
    Label* hintText = nullptr;          // LangHintButton
    Button* hintButtonCrazy = nullptr;  // the hint through an advertisement, same place
    Label* crazyHintText = nullptr;     // LangCrazyHintButton, on the TextHint object
    SceneObject* textHint = nullptr;    // TextHint: the caption shown when ready
    Label* hintTimerText = nullptr;     // TextHintTimer: the cool-down, hidden at first
    // The number buttons' row: a container laying its children out in one row of nine.
    RectTransform* numberButtonContainer = nullptr;
    MistakesPanelLayout mistakesPanel;
};

struct StatsScreenLayout {
    StatsScreen* screen = nullptr;
    Label* titleText = nullptr;    // WordStatistics
    Button* backButton = nullptr;  // goes back by itself (a screen back button)
    RectTransform* listContainer = nullptr;
};

struct PuzzleCompleteLayout {
    PuzzleCompletePopup* popup = nullptr;  // id "puzzle_complete"
    Label* titleText = nullptr;            // PuzzleCompletePopupTitleText
    Label* messageText = nullptr;          // PuzzleCompletePopupText1
    Label* difficultyCaption = nullptr;    // PuzzleCompletePopupText2
    Label* timeCaption = nullptr;          // PuzzleCompletePopupText3
    Label* bestTimeCaption = nullptr;      // PuzzleCompletePopupText4
    Label* newBestText = nullptr;          // PuzzleCompletePopupNewBestIndicator
    Button* newGameButton = nullptr;       // the remote's NewGameButton2
    Label* newGameText = nullptr;          // PuzzleCompletePopupNewGameButton
    Button* mainMenuButton = nullptr;      // the remote's MainMenuButton2
    Label* mainMenuText = nullptr;         // PuzzleCompletePopupMainMenuButton
};

// A switch row's labels: the switch's off and on ends.
struct SwitchLabels {
    ToggleSlider* toggle = nullptr;
    Label* offText = nullptr;
    Label* onText = nullptr;
};

struct SettingsLayout {
    SettingsPopup* popup = nullptr;  // id "settings"
    Label* titleText = nullptr;      // LangHeaderText
    Label* musicText = nullptr;      // LangMusicText
    SwitchLabels music;              // LangOff, LangOn
    Label* soundText = nullptr;      // LangSoundEffectsText
    SwitchLabels sound;              // LangOff2, LangOn2
    Button* gameSettingsButton = nullptr;
    Label* gameSettingsText = nullptr;  // LangGameSettingsButton
    Button* closeButton = nullptr;
};

struct GameSettingsLayout {
    struct Row {
        Label* headerText = nullptr;       // LangHeader1 … 3
        Label* descriptionText = nullptr;  // LangDescription1 … 3
        SwitchLabels toggle;               // LangOffText1 … 3, LangOnText1 … 3
    };
    GameSettingsPopup* popup = nullptr;  // id "game_settings"
    Label* titleText = nullptr;          // LangHeaderText2
    std::array<Row, 3> rows{};           // mistakes, notes, numbers
    Row largeText;                       // our own: every text drawn larger
    Row highlightNotes;                  // our own: the selected number marked in the notes
    Button* closeButton = nullptr;
};

struct ExitConfirmLayout {
    Popup* popup = nullptr;  // id "game_exit", the remote's GameExit
    Label* titleText = nullptr;
    Button* yesButton = nullptr;  // ExitYes
    Label* yesText = nullptr;
    Button* noButton = nullptr;  // ExitNo
    Label* noText = nullptr;
};

struct InterfaceLayout {
    SceneObject* background = nullptr;
    MainScreenLayout main;
    GameScreenLayout game;
    StatsScreenLayout stats;
    DifficultyChoiceLayout difficultyChoice;
    ThemeChoiceLayout themeChoice;
    SettingsLayout settings;
    GameSettingsLayout gameSettings;
    PuzzleCompleteLayout puzzleComplete;
    ExitConfirmLayout exitConfirm;

    // For the screen manager and the popup manager, in drawing order.
    std::vector<Screen*> Screens() const;
    std::vector<PopupInfo> PopupInfos() const;
};

// Each builder adds its tree as the last child of `parent` (a canvas or a layer of it).
MainScreenLayout BuildMainScreen(SceneObject& parent);
GameScreenLayout BuildGameScreen(SceneObject& parent);
StatsScreenLayout BuildStatsScreen(SceneObject& parent);
DifficultyChoiceLayout BuildDifficultyChoice(SceneObject& parent);
ThemeChoiceLayout BuildThemeChoice(SceneObject& parent);
SettingsLayout BuildSettingsPopup(SceneObject& parent);
GameSettingsLayout BuildGameSettingsPopup(SceneObject& parent);
PuzzleCompleteLayout BuildPuzzleCompletePopup(SceneObject& parent);
ExitConfirmLayout BuildExitConfirm(SceneObject& parent);
MistakesPanelLayout BuildMistakesPanel(SceneObject& parent);
// One statistics row; the statistics screen's row template.
SceneObject& BuildStatsListItem(Scene& scene, SceneObject* parent);
// A sliding switch of the popups' rows, anchored (and pivoted) at `anchor`, `position` off it.
SwitchLabels BuildToggleSlider(SceneObject& parent, const std::string& name, Vec2 anchor,
                               Vec2 position);

// Everything, in drawing order: the background, the three screens, then the popups.
InterfaceLayout BuildInterface(SceneObject& canvas);

}  // namespace Fenwold::Sudoku
