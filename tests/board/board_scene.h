#pragma once
// A game screen's board for the board tests, built with the board's own builders: the
// theme manager with the light and dark board colours, the hint currency, the five board
// sounds (long enough to stay listed until they are stopped), the game manager that owns
// the board, the counter label "MistakeInt", a stand-in for the mistakes panel's owner on
// "Lang3SG", and the notes switch. Taps go through the event system as a finger's would.

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "board/board_theme.h"
#include "board/board_view_templates.h"
#include "board/mistake_count.h"
#include "board/number_button.h"
#include "board/puzzle_board.h"
#include "board/puzzle_board_cell.h"
#include "engine/audio.h"
#include "engine/input.h"
#include "engine/platform.h"
#include "engine/preference_store.h"
#include "engine/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawable.h"
#include "engine/ui/event_system.h"
#include "engine/ui/group_opacity.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "game/currency_manager.h"
#include "game/game_manager.h"
#include "game/puzzle_data.h"
#include "game/puzzle_fixtures.h"
#include "save/save_manager.h"
#include "sound/sound_manager.h"
#include "ui/object_pool.h"
#include "ui/theme_manager.h"

namespace Fenwold::Sudoku::Testing {

// The owner of the mistakes panel, as far as counting is concerned.
class FakeMistakeHost : public Component, public MistakeLimitHost {
public:
    bool suppressed = false;
    int panelShowings = 0;
    bool IsMistakeCountSuppressed() const override { return suppressed; }
    void ShowMistakesPanel() override { ++panelShowings; }
};

// A 9 × 9 board in 3 × 3 boxes: the stored solution (3·row + row ÷ 3 + col) mod 9, with a
// clue wherever (row + 2·col) mod 4 is 0.
inline std::string NineByNineText() {
    std::string text = "5,3,3";
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 9; ++col) {
            text += ',';
            if ((row + 2 * col) % 4 == 0) text += 't';
            text += std::to_string((3 * row + row / 3 + col) % 9);
        }
    return text;
}

inline Color LightColor(std::string_view itemId) { return FindBoardThemeColor(itemId)->light; }
inline Color DarkColor(std::string_view itemId) { return FindBoardThemeColor(itemId)->dark; }

class BoardScene {
public:
    static constexpr const char* kSoundIds[] = {"number-placed", "number-incorrect", "erased",
                                                "hint-placed", "puzzle-complete"};

    std::shared_ptr<MemoryPreferenceStore> store = std::make_shared<MemoryPreferenceStore>();
    std::shared_ptr<FakePlatform> platform = std::make_shared<FakePlatform>();
    Scene scene;
    ThemeManager* themes = nullptr;
    CurrencyManager* currency = nullptr;
    SoundManager* sounds = nullptr;
    GameManager* game = nullptr;
    BoardArea area;
    PuzzleBoard* board = nullptr;
    Label* mistakeLabel = nullptr;
    FakeMistakeHost* host = nullptr;
    Label* notesWord = nullptr;
    Image* notesBackground = nullptr;

    explicit BoardScene(int startingHints = 3) {
        PuzzleBoardCell::Mistake = 0;
        PuzzleBoardCell::CeilSelected.clear();
        scene.SetService<PreferenceStore>(store);
        scene.SetService<Platform>(platform);
        SceneObject& canvas = scene.CreateObject("canvas");
        canvas.AddComponent<Canvas>();
        EventSystem::Install(scene);

        SceneObject& managers = scene.CreateObject("managers");
        themes = &managers.AddComponent<ThemeManager>();
        themes->themes = {{"light", true, {}}, {"dark", false, {}}};
        RegisterBoardThemeColors(*themes, 1);
        currency = &managers.AddComponent<CurrencyManager>();
        CurrencyManager::CurrencyInfo hints;
        hints.id = "hints";
        hints.startingAmount = startingHints;
        currency->currencyInfos = {hints};
        sounds = &managers.AddComponent<SoundManager>();
        for (const char* id : kSoundIds)
            sounds->soundInfos.push_back(
                {id, AudioClip::FromFloat(id, 1000, 1, std::vector<float>(10000, 0.f))});

        area = BuildBoardArea(canvas);
        board = area.board;
        SceneObject& notesSwitch =
            CreateElement(canvas, "notes_switch", {0, 0}, {700, 1450}, {160, 120}).Object();
        notesBackground = &notesSwitch.AddComponent<Image>();
        notesWord = &CreateFilling(notesSwitch, "word").Object().AddComponent<Label>();
        board->noteOnOffText = notesWord;
        board->noteOnOffBkgImage = notesBackground;

        SceneObject& counter = CreateElement(canvas, "MistakeInt").Object();
        mistakeLabel = &counter.AddComponent<Label>();
        mistakeLabel->text = "0/3";
        host = &scene.CreateObject("Lang3SG").AddComponent<FakeMistakeHost>();

        game = &managers.AddComponent<GameManager>();
        game->puzzleBoard = board;
        PuzzleGroupData easy;
        easy.groupId = "easy";
        game->puzzleGroups = {easy};

        scene.CreateObject("saves").AddComponent<SaveManager>();
        scene.FinishBuild();
        Frame();
    }

    void Frame() { scene.RunFrame(0.016f); }

    // Starts a game of the "easy" group on the board.
    PuzzleData& Play(const std::string& puzzleText) {
        game->PlayGame(PuzzleData(puzzleText, 0, "easy"));
        Frame();  // fresh views start and listen to their buttons
        ClearSounds();
        return Model();
    }
    PuzzleData& Model() const { return *board->ActivePuzzleData(); }

    PuzzleBoardCell& Cell(int row, int col) const { return *board->CellAt(row, col); }
    NumberButton& Number(int n) const {
        return *board->NumberButtons().at(static_cast<size_t>(n - 1));
    }

    // A finger's tap on the middle of the element.
    void Tap(const SceneObject& object) {
        ApplyLayout(scene);
        const Vec2 at = RectOf(const_cast<SceneObject&>(object)).CanvasBounds().Center();
        scene.GetInput().PushPointer({PointerEvent::Kind::Down, at.x, at.y, 0});
        scene.GetInput().PushPointer({PointerEvent::Kind::Up, at.x, at.y, 0});
        Frame();
    }
    void TapCell(int row, int col) { Tap(Cell(row, col).Object()); }
    void TapNumber(int n) { Tap(Number(n).Object()); }
    // Selects a cell and enters a number as the player would.
    void Enter(int row, int col, int n) {
        TapCell(row, col);
        TapNumber(n);
    }

    // Sounds played since the last ClearSounds, in order.
    std::vector<std::string> Sounds() const {
        std::vector<std::string> ids;
        for (const auto& playing : sounds->PlayingAudioSources())
            ids.push_back(playing.soundInfo.id);
        return ids;
    }
    void ClearSounds() { sounds->Stop(SoundManager::SoundType::SoundEffect); }

    Color Background(int row, int col) const { return Cell(row, col).cellBackground->color; }
    Color TextColor(int row, int col) const { return Cell(row, col).numberText->color; }

    // The note digits a cell shows, in slot order.
    std::vector<int> ShownNotes(int row, int col) const {
        std::vector<int> notes;
        for (const SceneObject* slot : Cell(row, col).noteTextObjs) {
            if (!slot->ActiveSelf() || slot->ChildCount() != 1) continue;
            notes.push_back(std::stoi(slot->Child(0).GetComponent<Label>()->text));
        }
        return notes;
    }

    static bool IsHidden(const NumberButton& button) {
        const GroupOpacity& g = button.CG();
        return g.opacity == 0 && !g.interactive && !g.catchesTaps;
    }
};

}  // namespace Fenwold::Sudoku::Testing
