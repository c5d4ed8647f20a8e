#include "input/smart_tv.h"

#include <algorithm>
#include <array>
#include <string>
#include <tuple>

#include "board/puzzle_board.h"
#include "board/toggle_slider.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/drawable.h"
#include "engine/ui/event_system.h"
#include "engine/ui/group_opacity.h"
#include "engine/ui/rect_transform.h"
#include "ui/clickable_list_item.h"
#include "ui/popup.h"

using namespace Fenwold;

namespace {

constexpr int32_t BoardCells = 81;
constexpr int32_t BoardWidth = 9;

// The difficulty choice is a ring in this order.
constexpr std::array<float, 9> DifficultyRing = {
    SmartTV::EasyCode,   SmartTV::MediumCode,   SmartTV::HardCode,
    SmartTV::ExpertCode, SmartTV::MasterCode,   SmartTV::ProCode,
    SmartTV::LegendCode, SmartTV::ChampionCode, SmartTV::CloseCode,
};

// The action row cycles undo → erase → notes → hint → undo.
constexpr std::array<float, 4> ActionRing = {SmartTV::UndoCode, SmartTV::EraseCode,
                                             SmartTV::NotesCode, SmartTV::HintCode};

// The main screen's round buttons, left to right; Left and Right go round them.
constexpr std::array<float, 3> RoundRow = {SmartTV::StatsCode, SmartTV::SettingsCode,
                                           SmartTV::ThemeCode};

// Overlays that are plain rings of buttons: Down or Right the next, Up or Left the previous.
constexpr std::array<float, 4> SettingsRing = {
    SmartTV::MusicCode, SmartTV::SoundCode, SmartTV::GameSettingsCode, SmartTV::SettingsCloseCode};
constexpr std::array<float, 6> GameSettingsRing = {
    SmartTV::MistakesSwitchCode,       SmartTV::NotesSwitchCode,
    SmartTV::NumbersSwitchCode,        SmartTV::LargeTextSwitchCode,
    SmartTV::HighlightNotesSwitchCode, SmartTV::GameSettingsCloseCode};
constexpr std::array<float, 3> ThemeRing = {SmartTV::LightCode, SmartTV::DarkCode,
                                            SmartTV::ThemeCloseCode};
constexpr std::array<float, 1> StatsRing = {SmartTV::StatsBackCode};
constexpr std::array<float, 2> MistakesRing = {SmartTV::MistakeContinueCode,
                                               SmartTV::MistakeNewGameCode};
constexpr std::array<float, 2> OutOfHintsRing = {SmartTV::OutOfHintsRewardCode,
                                                 SmartTV::OutOfHintsCloseCode};
constexpr std::array<float, 1> KeyboardHelpRing = {SmartTV::KeyboardHelpCloseCode};
// The menus' and overlays' codes (the game screen's areas and the two-button popups aside).
constexpr std::array<float, 33> EveryCode = {
    SmartTV::NewGameCode,
    SmartTV::ContinueCode,
    SmartTV::EasyCode,
    SmartTV::MediumCode,
    SmartTV::HardCode,
    SmartTV::ExpertCode,
    SmartTV::MasterCode,
    SmartTV::ProCode,
    SmartTV::LegendCode,
    SmartTV::ChampionCode,
    SmartTV::CloseCode,
    SmartTV::StatsCode,
    SmartTV::SettingsCode,
    SmartTV::ThemeCode,
    SmartTV::MusicCode,
    SmartTV::SoundCode,
    SmartTV::GameSettingsCode,
    SmartTV::SettingsCloseCode,
    SmartTV::MistakesSwitchCode,
    SmartTV::NotesSwitchCode,
    SmartTV::NumbersSwitchCode,
    SmartTV::GameSettingsCloseCode,
    SmartTV::LightCode,
    SmartTV::DarkCode,
    SmartTV::ThemeCloseCode,
    SmartTV::StatsBackCode,
    SmartTV::MistakeContinueCode,
    SmartTV::MistakeNewGameCode,
    SmartTV::OutOfHintsRewardCode,
    SmartTV::OutOfHintsCloseCode,
    SmartTV::KeyboardHelpCloseCode,
    SmartTV::LargeTextSwitchCode,
    SmartTV::HighlightNotesSwitchCode,
};

int IndexOf(std::span<const float> ring, float code) {
    for (size_t i = 0; i < ring.size(); ++i)
        if (ring[i] == code) return static_cast<int>(i);
    return -1;
}

template <size_t N>
float Neighbour(const std::array<float, N>& ring, int index, int step) {
    const int n = static_cast<int>(N);
    return ring[static_cast<size_t>(((index + step) % n + n) % n)];
}

void Focus(Button* button) {
    if (button) button->Select();
}

void Press(Button* button) {
    if (button) button->Press();
}

bool Usable(const Button* button) { return button && button->IsInteractable(); }

bool IsMainCode(float code) {
    return code == SmartTV::NewGameCode || code == SmartTV::ContinueCode ||
           IndexOf(RoundRow, code) >= 0;
}

float OpacityOf(const SceneObject& object) {
    const GroupOpacity* group = object.GetComponent<GroupOpacity>();
    return group ? group->opacity : 1.0f;
}

}  // namespace

SmartTV::Keys SmartTV::ReadKeys() const {
    const Input& input = GetScene().GetInput();
    auto down = [&input](KeyCode key) { return input.GetKeyDown(key); };
    // On a desktop the keypad digits type numbers, so there only Return, the arrows and the
    // pad move and press; a remote's keypad keeps its directions everywhere else.
    const bool keypad = input.GetDeviceType() != DeviceType::Desktop;
    auto pad = [&down, keypad](KeyCode key) { return keypad && down(key); };
    Keys keys;
    keys.ok = down(KeyCode::Return) || pad(KeyCode::Keypad5);
    keys.up = pad(KeyCode::Keypad8) || down(JoystickButton(1, 12));
    keys.down = pad(KeyCode::Keypad2) || down(JoystickButton(1, 13));
    keys.left = pad(KeyCode::Keypad4) || down(JoystickButton(1, 14));
    keys.right = pad(KeyCode::Keypad6) || down(JoystickButton(1, 15));
    return keys;
}

bool SmartTV::IsShown(const SceneObject* panel) const {
    if (!panel || !panel->ActiveInHierarchy()) return false;
    // A popup on its way out no longer takes the keys; the view under it does.
    if (const Popup* popup = panel->GetComponent<Popup>())
        return popup->GetState() == Popup::State::Shown ||
               popup->GetState() == Popup::State::Showing;
    return true;
}

bool SmartTV::IsAdShown() const {
    if (!AdPanel || !AdPanel->ActiveInHierarchy()) return false;
    const GroupOpacity* group = AdPanel->GetComponent<GroupOpacity>();
    return !group || group->interactive;
}

// It sits inside the game screen, so it counts only while that screen is in front.
bool SmartTV::IsMistakesPanelShown() const {
    return IsShown(MistakesPanel) && FrontView() == View::Game;
}

SmartTV::View SmartTV::FrontView() const {
    if (!MainScreen) return View::None;
    const RectTransform* mainRect = MainScreen->GetComponent<RectTransform>();
    if (mainRect && mainRect->anchoredPosition.x == 0) return View::Main;
    if (OpacityOf(*MainScreen) != 0) return View::None;
    if (GameScreen && OpacityOf(*GameScreen) == 1) return View::Game;
    if (StatsScreen && OpacityOf(*StatsScreen) == 1) {
        const RectTransform* rect = StatsScreen->GetComponent<RectTransform>();
        if (!rect || rect->anchoredPosition.x == 0) return View::Stats;
    }
    return View::None;
}

// Each screen keeps its own focus code, so coming back to one focuses what was focused there.
void SmartTV::TrackView() {
    const View now = FrontView();
    if (now == View::None || now == view) return;
    if (view != View::None) viewCodes[static_cast<size_t>(view)] = NumButton;
    view = now;
    NumButton = viewCodes[static_cast<size_t>(now)];
    switch (now) {
        case View::Main:
            if (!IsMainCode(NumButton) || !Usable(ButtonForCode(NumButton)))
                NumButton = NewGameCode;
            Focus(ButtonForCode(NumButton));
            break;
        case View::Game:
            // Not entered yet: the game screen's handling starts at cell 1 itself.
            if (BottomMenu == BoardArea) FocusCell();
            if (BottomMenu == NumberRow) FocusNumber();
            if (BottomMenu == ActionRow)
                FocusCode(IndexOf(ActionRing, NumButton) >= 0 ? NumButton : UndoCode);
            if (BottomMenu == BackArea) FocusCode(BackCode);
            break;
        case View::Stats:
            FocusCode(StatsBackCode);
            break;
        case View::None:
            break;
    }
}

const SceneObject* SmartTV::FrontOverlay() const {
    if (IsAdShown()) return AdPanel;
    // The list of keys opens over anything, the exit confirmation included.
    for (const SceneObject* popup :
         {KeyboardHelpPopup, GameExit, OutOfHintsPopup, GameSettingsPopup, SettingsPopup,
          SelectThemePopup, SelectDifficultyPopup, PuzzleCompletePopup})
        if (IsShown(popup)) return popup;
    if (IsMistakesPanelShown()) return MistakesPanel;
    return nullptr;
}

// The overlay that closes gives back the focus it found.
void SmartTV::CloseOverlays() {
    auto shown = [this](const SceneObject* overlay) {
        if (overlay == AdPanel) return IsAdShown();
        if (overlay == MistakesPanel) return IsMistakesPanelShown();
        return IsShown(overlay);
    };
    while (!overlays.empty() && !shown(overlays.back().overlay)) {
        const OverlayFocus closed = overlays.back();
        overlays.pop_back();
        NumButton = closed.code;
        // A button resting (the hint's cool-down) still shows where the focus is.
        if (closed.focused && closed.focused->Object().ActiveInHierarchy()) {
            Focus(closed.focused);
        } else {
            if (EventSystem* events = EventSystem::Of(GetScene()))
                events->SetSelected(nullptr);  // no highlight left on a button that went away
            // Hidden for now (the board while an advertisement shows): an overlay opening
            // in this frame gives it back when it closes.
            unplacedFocus = closed.focused;
        }
    }
}

// An overlay that opens takes the focus.
void SmartTV::OpenOverlay() {
    const SceneObject* front = FrontOverlay();
    if (!front) return;
    for (const OverlayFocus& open : overlays)
        if (open.overlay == front) return;
    const EventSystem* events = EventSystem::Of(GetScene());
    Button* focused = events ? events->Selected() : nullptr;
    overlays.push_back({front, NumButton, unplacedFocus ? unplacedFocus : focused});
    EnterOverlay(front);
}

void SmartTV::EnterOverlay(const SceneObject* overlay) {
    if (overlay == AdPanel) {
        // The advertisement focuses its own close button once it has one.
        if (EventSystem* events = EventSystem::Of(GetScene())) events->SetSelected(nullptr);
    } else if (overlay == GameExit) {
        exit = 0;  // its handling focuses no
    } else if (overlay == PuzzleCompletePopup) {
        endGame = 0;  // its handling focuses new game
    } else if (overlay == SelectDifficultyPopup) {
        NumButton = 0;  // its handling focuses easy
    } else {
        FocusFirstUsable(RingOf(overlay));
    }
}

std::span<const float> SmartTV::RingOf(const SceneObject* overlay) const {
    if (!overlay) return {};
    if (overlay == SettingsPopup) return SettingsRing;
    if (overlay == GameSettingsPopup) return GameSettingsRing;
    if (overlay == SelectThemePopup) return ThemeRing;
    if (overlay == MistakesPanel) return MistakesRing;
    if (overlay == OutOfHintsPopup) return OutOfHintsRing;
    if (overlay == StatsScreen) return StatsRing;
    if (overlay == KeyboardHelpPopup) return KeyboardHelpRing;
    return {};
}

bool SmartTV::FocusFirstUsable(std::span<const float> ring) {
    for (float code : ring)
        if (Usable(ButtonForCode(code))) {
            FocusCode(code);
            return true;
        }
    return false;
}

void SmartTV::HandleRing(const Keys& keys, std::span<const float> ring) {
    if (ring.empty()) return;
    if (IndexOf(ring, NumButton) < 0 || !Usable(ButtonForCode(NumButton)))
        if (!FocusFirstUsable(ring)) return;
    if (keys.ok) {
        PressCode(NumButton);
        return;
    }
    const int step = keys.down || keys.right ? 1 : keys.up || keys.left ? -1 : 0;
    if (step == 0) return;
    const int n = static_cast<int>(ring.size());
    int index = IndexOf(ring, NumButton);
    for (int tries = 1; tries < n; ++tries) {
        index = ((index + step) % n + n) % n;
        const float code = ring[static_cast<size_t>(index)];
        if (Usable(ButtonForCode(code))) {
            FocusCode(code);
            return;
        }
    }
}

// A switch flips (its button only carries the focus); any other button is pressed.
void SmartTV::PressCode(float code) {
    Button* button = ButtonForCode(code);
    if (!button) return;
    if (auto* toggle = button->GetComponent<Fenwold::Sudoku::ToggleSlider>())
        toggle->Toggle();
    else
        Press(button);
}

void SmartTV::OnStart() {
    for (Button* button : {SettingsButton, StatsButton, ThemeButton})
        if (button)
            if (Image* image = button->GetComponent<Image>()) image->enabled = false;
    Focus(NewGameButton);
    NumButton = NewGameCode;
    if (IsShown(SelectDifficultyPopup)) {
        Focus(EasyButton);
        NumButton = EasyCode;
    }
}

void SmartTV::FollowNewBoard() {
    if (!Board || Board->Builds() == boardBuildsSeen) return;
    boardBuildsSeen = Board->Builds();
    const int row = Board->SelectedCellRow(), col = Board->SelectedCellCol();
    if (row < 0 || col < 0 || row >= BoardWidth || col >= BoardWidth) return;
    TagBoard = row * BoardWidth + col + 1;
    BottomMenu = BoardArea;
    // Already in front (a new game from the completion popup or the mistakes panel); otherwise
    // entering the game screen focuses the cell.
    if (view == View::Game && overlays.empty()) FocusCell();
}

int SmartTV::SelectedTag() const {
    const int row = Board ? Board->SelectedCellRow() : -1;
    const int col = Board ? Board->SelectedCellCol() : -1;
    if (row < 0 || col < 0 || row >= BoardWidth || col >= BoardWidth) return 0;
    return row * BoardWidth + col + 1;
}

// The board's selection moved by something other than the remote (the teaching hint's
// placement, an undo by a desktop key): while the focus is on the board it moves along, so
// a typed digit and the next arrow go to the same cell. A focus a tap let go stays let go.
void SmartTV::FollowSelection() {
    const int tag = SelectedTag();
    const bool moved = tag != selectionSeen;
    selectionSeen = tag;
    if (!moved || tag == 0 || tag == TagBoard || BottomMenu != BoardArea || view != View::Game ||
        !overlays.empty())
        return;
    TagBoard = tag;
    const EventSystem* events = EventSystem::Of(GetScene());
    if (events && events->Selected()) FocusCell();
}

void SmartTV::OnFrame() {
    Navigate();
    // What the remote's own presses selected is its own doing, not a move to follow.
    selectionSeen = SelectedTag();
}

void SmartTV::Navigate() {
    const Keys keys = ReadKeys();
    FollowNewBoard();
    FollowSelection();
    // Closed overlays first, so a screen keeps its own focus code, not an overlay's.
    CloseOverlays();
    TrackView();
    OpenOverlay();
    unplacedFocus = nullptr;
    if (IsAdShown()) return;  // it has the keys to itself
    if (IsShown(KeyboardHelpPopup)) {
        HandleRing(keys, KeyboardHelpRing);
        return;
    }
    if (IsShown(GameExit)) {
        // Opens on no: quitting is the answer that loses something, so a stray Enter keeps
        // the game.
        HandleTwoButtons(keys, exit, ExitYes, ExitNo, 2);
        return;
    }
    for (const SceneObject* popup :
         {OutOfHintsPopup, GameSettingsPopup, SettingsPopup, SelectThemePopup})
        if (IsShown(popup)) {
            HandleRing(keys, RingOf(popup));
            return;
        }
    const bool menuCovered =
        IsShown(SettingsPopup) || IsShown(SelectThemePopup) || IsShown(SelectDifficultyPopup);
    if (MainScreen && !menuCovered) {
        const RectTransform* rect = MainScreen->GetComponent<RectTransform>();
        if (rect && rect->anchoredPosition.x == 0) {
            HandleMainMenu(keys);
            return;
        }
    }
    if (IsShown(SelectDifficultyPopup)) {
        HandleDifficulty(keys);
        return;
    }
    if (GameScreen && MainScreen && OpacityOf(*GameScreen) == 1 && OpacityOf(*MainScreen) == 0 &&
        !IsShown(PuzzleCompletePopup)) {
        // The lost game's panel covers the board and takes its keys.
        if (IsMistakesPanelShown())
            HandleRing(keys, MistakesRing);
        else
            HandleGameScreen(keys);
        return;
    }
    if (IsShown(PuzzleCompletePopup)) {
        HandleTwoButtons(keys, endGame, NewGameButton2, MainMenuButton2);
        return;
    }
    if (FrontView() == View::Stats) HandleRing(keys, StatsRing);
}

void SmartTV::HandleMainMenu(const Keys& keys) {
    // Any code other than the menu's own (also the back button's, left behind when the game
    // screen is left with the back key) starts again on new game, so the menu never ends up
    // without a focus the keys can move.
    if (!IsMainCode(NumButton)) {
        Focus(NewGameButton);
        NumButton = NewGameCode;
    }
    if (keys.ok) Press(ButtonForCode(NumButton));
    const bool continueShown = ContinueButton && ContinueButton->Object().ActiveInHierarchy();
    const bool hasRow = SettingsRoundButton != nullptr;
    const int inRow = IndexOf(RoundRow, NumButton);
    if (inRow >= 0) {
        // The round buttons: Left and Right go round them, Up and Down leave the row.
        if (keys.left || keys.right)
            FocusCode(Neighbour(RoundRow, inRow, keys.right ? 1 : -1));
        else if (keys.up)
            FocusCode(continueShown ? ContinueCode : NewGameCode);
        else if (keys.down)
            FocusCode(NewGameCode);
        return;
    }
    // New game and continue: Left and Right toggle them; Up and Down run down the column of
    // new game, continue and the round buttons (entered at the middle one) and round again.
    if ((keys.left || keys.right) && continueShown)
        FocusCode(NumButton == NewGameCode ? ContinueCode : NewGameCode);
    else if (keys.down) {
        if (NumButton == NewGameCode && continueShown)
            FocusCode(ContinueCode);
        else if (hasRow)
            FocusCode(SettingsCode);
        else if (continueShown)
            FocusCode(NumButton == NewGameCode ? ContinueCode : NewGameCode);
    } else if (keys.up) {
        if (NumButton == ContinueCode)
            FocusCode(NewGameCode);
        else if (hasRow)
            FocusCode(SettingsCode);
        else if (continueShown)
            FocusCode(ContinueCode);
    }
}

void SmartTV::HandleDifficulty(const Keys& keys) {
    if (NumButton < EasyCode || NumButton > CloseCode) {
        Focus(EasyButton);
        NumButton = EasyCode;
    }
    if (keys.ok) Press(ButtonForCode(NumButton));
    const int index = IndexOf(DifficultyRing, NumButton);
    if (index < 0) return;
    if (keys.up || keys.left) {
        FocusCode(Neighbour(DifficultyRing, index, -1));
    }
    if (keys.down || keys.right) {
        // A previous step of this frame may have moved the focus already.
        const int now = IndexOf(DifficultyRing, NumButton);
        FocusCode(Neighbour(DifficultyRing, now, +1));
    }
}

void SmartTV::HandleGameScreen(const Keys& pressed) {
    if (BottomMenu == NotEntered) {
        TagBoard = 1;
        FocusAndPressCell();
        BottomMenu = BoardArea;
    }
    Keys keys = pressed;
    if (directionMap) {
        RemoteDirections directions{keys.up, keys.down, keys.left, keys.right};
        directionMap(*this, directions);
        keys.up = directions.up;
        keys.down = directions.down;
        keys.left = directions.left;
        keys.right = directions.right;
    }
    if (keys.right && BottomMenu == BoardArea && TagBoard >= 1 && TagBoard <= BoardCells - 1) {
        ++TagBoard;
        FocusAndPressCell();
    }
    if (keys.left && BottomMenu == BoardArea && TagBoard >= 2 && TagBoard <= BoardCells) {
        --TagBoard;
        FocusAndPressCell();
    }
    if (keys.down && BottomMenu == BoardArea) {
        if (TagBoard + BoardWidth >= BoardCells + 1) {
            BottomMenu = ActionRow;
            FocusCode(UndoCode);
        } else {
            TagBoard += BoardWidth;
            FocusAndPressCell();
        }
        return;
    }
    if (keys.up && BottomMenu == BoardArea) {
        if (TagBoard - BoardWidth <= 0) {
            BottomMenu = BackArea;
            FocusCode(BackCode);
        } else {
            TagBoard -= BoardWidth;
            FocusAndPressCell();
        }
        return;
    }
    if (keys.ok && BottomMenu == BoardArea) {
        BottomMenu = NumberRow;
        BottomButton = FirstNumberTag;
        SkipHiddenNumbersRight();
        Press(TaggedButton(TagBoard));
        FocusNumber();
        return;
    }
    if (keys.ok && BottomMenu == NumberRow) {
        BottomMenu = BoardArea;
        Press(TaggedButton(BottomButton));
        FocusCell();
        return;
    }
    // Running off the row lands on undo; the same key must not go on to move along the
    // action row in this frame.
    if (keys.right && BottomMenu == NumberRow) {
        BottomButton = BottomButton == LastNumberTag ? FirstNumberTag : BottomButton + 1;
        SkipHiddenNumbersRight();
        FocusNumber();
        if (BottomMenu == ActionRow) return;
    }
    if (keys.left && BottomMenu == NumberRow) {
        BottomButton = BottomButton == FirstNumberTag ? LastNumberTag : BottomButton - 1;
        SkipHiddenNumbersLeft();
        FocusNumber();
        if (BottomMenu == ActionRow) return;
    }
    if (keys.up && BottomMenu == NumberRow) {
        if (BottomButton >= FirstNumberTag && BottomButton <= LastNumberTag) {
            // The action above: 101-102 undo, 103-105 erase, 106-107 notes, 108-109 hint.
            const int32_t column = BottomButton - FirstNumberTag;
            const float code = column < 2   ? UndoCode
                               : column < 5 ? EraseCode
                               : column < 7 ? NotesCode
                                            : HintCode;
            FocusCode(code);
        }
        BottomMenu = ActionRow;
        return;
    }
    if (keys.ok && BottomMenu == ActionRow) {
        if (IndexOf(ActionRing, NumButton) >= 0) Press(ButtonForCode(NumButton));
    }
    if (keys.up && BottomMenu == ActionRow) {
        FocusAndPressCell();
        BottomMenu = BoardArea;
        return;
    }
    if (keys.right && BottomMenu == ActionRow) {
        if (const int index = IndexOf(ActionRing, NumButton); index >= 0)
            FocusCode(Neighbour(ActionRing, index, +1));
    }
    if (keys.left && BottomMenu == ActionRow) {
        if (const int index = IndexOf(ActionRing, NumButton); index >= 0)
            FocusCode(Neighbour(ActionRing, index, -1));
    }
    if (keys.down && BottomMenu == ActionRow) {
        FocusNumber();
        BottomMenu = NumberRow;
    }
    // The teaching hint shares the top area with the back button: Left and Right switch
    // between them, OK on it asks for the next rung and keeps the focus there.
    if ((keys.left || keys.right) && BottomMenu == BackArea && TeachButton) {
        FocusCode(NumButton == TeachCode ? BackCode : TeachCode);
        return;
    }
    if (keys.ok && BottomMenu == BackArea && NumButton == TeachCode) {
        Press(TeachButton);
        return;
    }
    if (keys.down && BottomMenu == BackArea) {
        BottomMenu = BoardArea;
        FocusAndPressCell();
        return;
    }
    if (keys.ok && BottomMenu == BackArea) {
        NumButton = BackPressedCode;
        TagBoard = 1;
        BottomMenu = NotEntered;
        Press(BackButton);
    }
}

void SmartTV::HandleTwoButtons(const Keys& keys, int32_t& focus, Button* first, Button* second,
                               int32_t opensOn) {
    if (focus == 0) {
        focus = opensOn == 2 ? 2 : 1;
        Focus(focus == 2 ? second : first);
    }
    if (keys.up || keys.down) {
        if (focus == 1) {
            Focus(second);
            focus = 2;
        } else if (focus == 2) {
            Focus(first);
            focus = 1;
        }
    }
    if (keys.ok) {
        if (focus == 2) {
            focus = 0;
            Press(second);
        } else if (focus == 1) {
            Press(first);
        }
    }
}

Button* SmartTV::ButtonForCode(float code) const {
    const std::pair<float, Button*> buttons[] = {
        {BackCode, BackButton},
        {NewGameCode, NewGameButton},
        {ContinueCode, ContinueButton},
        {EasyCode, EasyButton},
        {MediumCode, MediumButton},
        {HardCode, HardButton},
        {ExpertCode, ExpertButton},
        {MasterCode, MasterButton},
        {ProCode, ProButton},
        {LegendCode, LegendButton},
        {ChampionCode, ChampionButton},
        {CloseCode, XButton},
        {UndoCode, UndoButton},
        {EraseCode, EraseButton},
        {NotesCode, NotesButton},
        {HintCode, HintButton},
        {TeachCode, TeachButton},
        {StatsCode, StatsRoundButton},
        {SettingsCode, SettingsRoundButton},
        {ThemeCode, ThemeRoundButton},
        {MusicCode, MusicSwitch},
        {SoundCode, SoundSwitch},
        {GameSettingsCode, GameSettingsButton},
        {SettingsCloseCode, SettingsClose},
        {MistakesSwitchCode, MistakesSwitch},
        {NotesSwitchCode, NotesSwitch},
        {NumbersSwitchCode, NumbersSwitch},
        {LargeTextSwitchCode, LargeTextSwitch},
        {HighlightNotesSwitchCode, HighlightNotesSwitch},
        {GameSettingsCloseCode, GameSettingsClose},
        {LightCode, LightButton},
        {DarkCode, DarkButton},
        {ThemeCloseCode, ThemeClose},
        {StatsBackCode, StatsBack},
        {MistakeContinueCode, MistakeContinue},
        {MistakeNewGameCode, MistakeNewGame},
        {OutOfHintsRewardCode, OutOfHintsReward},
        {OutOfHintsCloseCode, OutOfHintsClose},
        {KeyboardHelpCloseCode, KeyboardHelpClose},
    };
    for (const auto& [buttonCode, button] : buttons)
        if (buttonCode == code) return button;
    return nullptr;
}

bool SmartTV::FocusButton(Button* button) {
    if (!button) return false;
    const std::string& tag = button->Object().Tag();
    const bool numeric =
        !tag.empty() && tag.size() < 5 &&
        std::all_of(tag.begin(), tag.end(), [](char c) { return c >= '0' && c <= '9'; });
    const int32_t tagNumber = numeric ? std::stoi(tag) : 0;
    if (tagNumber >= 1 && tagNumber <= BoardCells && TaggedButton(tagNumber) == button) {
        TagBoard = tagNumber;
        BottomMenu = BoardArea;
        FocusAndPressCell();
        return true;
    }
    if (tagNumber >= FirstNumberTag && tagNumber <= LastNumberTag &&
        TaggedButton(tagNumber) == button) {
        BottomButton = tagNumber;
        BottomMenu = NumberRow;
        FocusNumber();
        return true;
    }
    for (auto [focus, first, second] : {std::tuple{&endGame, NewGameButton2, MainMenuButton2},
                                        std::tuple{&exit, ExitYes, ExitNo}})
        if (button == first || button == second) {
            *focus = button == first ? 1 : 2;
            Focus(button);
            return true;
        }
    // Codes are looked for in this order: the action row's before anything of the game screen.
    for (float code : {BackCode, TeachCode, UndoCode, EraseCode, NotesCode, HintCode}) {
        if (ButtonForCode(code) != button) continue;
        BottomMenu = code == BackCode || code == TeachCode ? BackArea : ActionRow;
        FocusCode(code);
        return true;
    }
    for (float code : EveryCode)
        if (ButtonForCode(code) == button) {
            FocusCode(code);
            return true;
        }
    return false;
}

void SmartTV::FocusCode(float code) {
    Focus(ButtonForCode(code));
    NumButton = code;
}

Button* SmartTV::TaggedButton(int32_t tag) const {
    SceneObject* tagged = GetScene().FindByTag(std::to_string(tag));
    if (!tagged) return nullptr;
    if (const auto* item = tagged->GetComponent<ClickableListItem>())
        if (Button* button = item->UIButton()) return button;
    return tagged->GetComponent<Button>();
}

bool SmartTV::IsNumberHidden(int32_t tag) const {
    const SceneObject* tagged = GetScene().FindByTag(std::to_string(tag));
    return tagged && OpacityOf(*tagged) == 0;
}

void SmartTV::FocusAndPressCell() {
    Button* cell = TaggedButton(TagBoard);
    Focus(cell);
    Press(cell);
}

void SmartTV::FocusCell() { Focus(TaggedButton(TagBoard)); }

void SmartTV::FocusNumber() { Focus(TaggedButton(BottomButton)); }

void SmartTV::FocusUndoFromNumbers() {
    BottomMenu = ActionRow;
    FocusCode(UndoCode);
}

void SmartTV::SkipHiddenNumbersRight() {
    if (BottomButton < FirstNumberTag || BottomButton > LastNumberTag) return;
    while (BottomButton >= FirstNumberTag && BottomButton <= LastNumberTag &&
           IsNumberHidden(BottomButton))
        ++BottomButton;
    if (BottomButton == LastNumberTag + 1) FocusUndoFromNumbers();
}

void SmartTV::SkipHiddenNumbersLeft() {
    if (BottomButton < FirstNumberTag || BottomButton > LastNumberTag) return;
    while (BottomButton >= FirstNumberTag && BottomButton <= LastNumberTag &&
           IsNumberHidden(BottomButton))
        --BottomButton;
    if (BottomButton == FirstNumberTag - 1) FocusUndoFromNumbers();
}
