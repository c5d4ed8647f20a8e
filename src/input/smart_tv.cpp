#include "input/smart_tv.h"

#include <array>
#include <string>

#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/drawable.h"
#include "engine/ui/group_opacity.h"
#include "engine/ui/rect_transform.h"
#include "ui/clickable_list_item.h"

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

template <size_t N>
int IndexOf(const std::array<float, N>& ring, float code) {
    for (size_t i = 0; i < N; ++i)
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

float OpacityOf(const SceneObject& object) {
    const GroupOpacity* group = object.GetComponent<GroupOpacity>();
    return group ? group->opacity : 1.0f;
}

}  // namespace

SmartTV::Keys SmartTV::ReadKeys() const {
    const Input& input = GetScene().GetInput();
    auto down = [&input](KeyCode key) { return input.GetKeyDown(key); };
    Keys keys;
    keys.ok = down(KeyCode::Return) || down(KeyCode::Keypad5);
    keys.up = down(KeyCode::Keypad8) || down(JoystickButton(1, 12));
    keys.down = down(KeyCode::Keypad2) || down(JoystickButton(1, 13));
    keys.left = down(KeyCode::Keypad4) || down(JoystickButton(1, 14));
    keys.right = down(KeyCode::Keypad6) || down(JoystickButton(1, 15));
    return keys;
}

bool SmartTV::IsShown(const SceneObject* panel) const {
    return panel && panel->ActiveInHierarchy();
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

void SmartTV::OnFrame() {
    const Keys keys = ReadKeys();
    if (IsShown(GameExit)) {
        HandleTwoButtons(keys, exit, ExitYes, ExitNo);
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
        HandleGameScreen(keys);
        return;
    }
    if (IsShown(PuzzleCompletePopup))
        HandleTwoButtons(keys, endGame, NewGameButton2, MainMenuButton2);
}

void SmartTV::HandleMainMenu(const Keys& keys) {
    // Any code other than the two menu entries (also the back button's, left behind when the
    // game screen is left with the back key) starts again on new game, so the menu never
    // ends up without a focus the keys can move.
    if (NumButton != NewGameCode && NumButton != ContinueCode) {
        Focus(NewGameButton);
        NumButton = NewGameCode;
    }
    if (keys.ok) {
        if (NumButton == NewGameCode)
            Press(NewGameButton);
        else if (NumButton == ContinueCode)
            Press(ContinueButton);
    }
    if (!ContinueButton || !ContinueButton->Object().ActiveInHierarchy()) return;
    auto toggle = [this] {
        if (NumButton == NewGameCode) {
            Focus(ContinueButton);
            NumButton = ContinueCode;
        } else if (NumButton == ContinueCode) {
            Focus(NewGameButton);
            NumButton = NewGameCode;
        }
    };
    if (keys.up || keys.left) toggle();
    if (keys.down || keys.right) toggle();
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

void SmartTV::HandleTwoButtons(const Keys& keys, int32_t& focus, Button* first, Button* second) {
    if (focus == 0) {
        Focus(first);
        focus = 1;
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
        {BackCode, BackButton},     {NewGameCode, NewGameButton},   {ContinueCode, ContinueButton},
        {EasyCode, EasyButton},     {MediumCode, MediumButton},     {HardCode, HardButton},
        {ExpertCode, ExpertButton}, {MasterCode, MasterButton},     {ProCode, ProButton},
        {LegendCode, LegendButton}, {ChampionCode, ChampionButton}, {CloseCode, XButton},
        {UndoCode, UndoButton},     {EraseCode, EraseButton},       {NotesCode, NotesButton},
        {HintCode, HintButton},
    };
    for (const auto& [buttonCode, button] : buttons)
        if (buttonCode == code) return button;
    return nullptr;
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
