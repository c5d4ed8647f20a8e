#pragma once
// The whole interface outside the board on a small headless scene: the layouts on a
// 1080 × 1920 canvas, the screen, popup, game, sound, theme and currency managers, the save
// manager on a memory store, a board stand-in that counts its rebuilds, and groups of 4 × 4
// puzzles given in memory.

#include <memory>
#include <string>
#include <vector>

#include "board/screen_layouts.h"
#include "board/screen_theme_colors.h"
#include "engine/platform.h"
#include "engine/preference_store.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "game/currency_manager.h"
#include "game/game_manager.h"
#include "game/puzzle_board_api.h"
#include "game/puzzle_fixtures.h"
#include "save/save_manager.h"
#include "sound/sound_manager.h"
#include "ui/popup_manager.h"
#include "ui/screen_manager.h"
#include "ui/theme_manager.h"

namespace Fenwold::Sudoku::Testing {

// Stands in for the board: counts the builds of a puzzle and the rebuilds a setting change
// causes.
class CountingBoard final : public Component, public PuzzleBoardApi {
public:
    int setups = 0;
    std::vector<std::string> settingRebuilds;

    void Initialize() override {
        if (GameManager* game = GameManager::Instance())
            settingChanged = game->OnGameSettingChanged.Subscribe(
                [this](const std::string& setting) { settingRebuilds.push_back(setting); });
    }
    void Setup(PuzzleData&) override { ++setups; }

private:
    Subscription settingChanged;
};

inline PuzzleGroupData Group(const std::string& id, const std::string& name) {
    PuzzleGroupData group;
    group.groupId = id;
    group.displayName = name;
    group.puzzleFiles.push_back(PuzzleFile::FromText(id + "0", kFourByFour));
    return group;
}

struct ScreensScene {
    std::shared_ptr<MemoryPreferenceStore> store = std::make_shared<MemoryPreferenceStore>();
    std::shared_ptr<FakePlatform> platform = std::make_shared<FakePlatform>();
    std::unique_ptr<Scene> scene;
    InterfaceLayout ui;
    ScreenManager* screens = nullptr;
    PopupManager* popups = nullptr;
    GameManager* game = nullptr;
    SoundManager* sounds = nullptr;
    ThemeManager* themes = nullptr;
    CountingBoard* board = nullptr;

    // Scene values the next Start uses.
    std::vector<PuzzleGroupData> groups = {Group("easy", "EASY"), Group("hard", "HARD")};
    int hintsPerCompletedPuzzle = 1;

    ~ScreensScene() { Stop(); }

    // A fresh scene on the same store, run up to its first frame.
    void Start() {
        Stop();
        scene = std::make_unique<Scene>();
        scene->SetService<PreferenceStore>(store);
        scene->SetService<Platform>(platform);
        SceneObject& canvas = scene->CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        EventSystem::Install(*scene);
        ui = BuildInterface(canvas);

        SceneObject& managers = scene->CreateObject("Managers");
        themes = &managers.AddComponent<ThemeManager>();
        AddScreenThemeColors(*themes);
        sounds = &managers.AddComponent<SoundManager>();
        auto& currency = managers.AddComponent<CurrencyManager>();
        currency.currencyInfos = {{"hints", 3, false, "", "", false, "", 0}};
        board = &scene->CreateObject("Board").AddComponent<CountingBoard>();
        game = &managers.AddComponent<GameManager>();
        game->puzzleGroups = groups;
        game->hintsPerCompletedPuzzle = hintsPerCompletedPuzzle;
        game->puzzleBoard = board;
        screens = &managers.AddComponent<ScreenManager>();
        screens->screens = ui.Screens();
        popups = &managers.AddComponent<PopupManager>();
        popups->popupInfos = ui.PopupInfos();
        scene->CreateObject("Saves").AddComponent<SaveManager>();
        scene->FinishBuild();
        Frame(0);
    }

    void Stop() {
        scene.reset();
        screens = nullptr;
        popups = nullptr;
        game = nullptr;
        sounds = nullptr;
        themes = nullptr;
        board = nullptr;
    }

    void Frame(float seconds = 0.05f) { scene->RunFrame(seconds); }
    // Long enough for every transition and popup animation to end.
    void Settle() {
        for (int i = 0; i < 20; ++i) Frame(0.05f);
    }
    // A finger down and up on the element's centre in one frame.
    void Tap(const SceneObject& target) {
        const Vec2 at = RectOf(const_cast<SceneObject&>(target)).CanvasBounds().Center();
        Press(at);
        Release(at);
        Frame(0);
    }
    void Press(Vec2 canvasPoint) {
        scene->GetInput().PushPointer({PointerEvent::Kind::Down, canvasPoint.x, canvasPoint.y, 0});
    }
    void Move(Vec2 canvasPoint) {
        scene->GetInput().PushPointer({PointerEvent::Kind::Move, canvasPoint.x, canvasPoint.y, 0});
    }
    void Release(Vec2 canvasPoint) {
        scene->GetInput().PushPointer({PointerEvent::Kind::Up, canvasPoint.x, canvasPoint.y, 0});
    }

    // Starts a game of the group and plays it for `seconds` on the game screen.
    void PlayFor(const std::string& groupId, float seconds) {
        game->PlayNewGame(groupId);
        Settle();
        game->ActivePuzzleData()->elapsedTime = seconds;
    }
    // Solves the game in progress after `seconds` of play, as the board reports it.
    void Complete(float seconds) {
        game->ActivePuzzleData()->elapsedTime = seconds;
        game->ActivePuzzleCompleted();
        Frame(0);
    }
};

}  // namespace Fenwold::Sudoku::Testing
