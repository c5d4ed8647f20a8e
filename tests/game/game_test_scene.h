#pragma once
// A small game for the game manager's and the currency's tests: screens "main" and "game",
// the popups "puzzle_complete" and "not_enough", the background music object, a board and
// an advertisement manager that only record what they are asked, the hint currency, the
// save manager on a memory store, and groups of 4 × 4 puzzles given in memory.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/platform.h"
#include "engine/preference_store.h"
#include "engine/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawable.h"
#include "engine/ui/rect_transform.h"
#include "game/currency_manager.h"
#include "game/currency_text.h"
#include "game/game_manager.h"
#include "game/interstitial_ad_api.h"
#include "game/puzzle_board_api.h"
#include "puzzle_fixtures.h"
#include "save/save_manager.h"
#include "ui/popup.h"
#include "ui/popup_manager.h"
#include "ui/screen.h"
#include "ui/screen_manager.h"

namespace Fenwold::Sudoku::Testing {

class FakeBoard : public Component, public PuzzleBoardApi {
public:
    int initializations = 0;
    bool managerWasInstanceAtInitialize = false;
    bool managerWasRegisteredAtInitialize = false;
    std::vector<PuzzleData*> setups;  // every puzzle Setup was given, in order
    std::function<void(PuzzleData&)> onSetup;

    void Initialize() override {
        ++initializations;
        managerWasInstanceAtInitialize = GameManager::Exists();
        if (SaveManager* saves = SaveManager::Instance()) {
            for (ISaveable* saveable : saves->Saveables())
                if (saveable->SaveId() == "game_manager") managerWasRegisteredAtInitialize = true;
        }
    }
    void Setup(PuzzleData& puzzleData) override {
        setups.push_back(&puzzleData);
        if (onSetup) onSetup(puzzleData);
    }
    // Reads the puzzle it was last built for, as the board does after a completion.
    int ShownClueCount() const {
        std::vector<int> counts;
        setups.back()->CheckBoard(counts);
        int total = 0;
        for (int c : counts) total += c;
        return total;
    }
};

class FakeAds : public Component, public InterstitialAdApi {
public:
    bool answer = true;
    int requests = 0;
    bool ShowInterstitialAd() override {
        ++requests;
        return answer;
    }
};

class RecordingPopup : public Popup {
public:
    PopupData shownWith;
    int showings = 0;

protected:
    void OnShowing(const PopupData& inData) override {
        shownWith = inData;
        ++showings;
    }
};

// The 4 × 4 fixture with its seed field set to a mark, so a handed-out puzzle tells its file.
inline std::string MarkedFile(int mark) {
    const std::string text = kFourByFour;
    return std::to_string(mark) + text.substr(text.find(','));
}

inline PuzzleGroupData MakeGroup(std::string id, std::string name, std::vector<std::string> files) {
    PuzzleGroupData group;
    group.groupId = std::move(id);
    group.displayName = std::move(name);
    for (size_t i = 0; i < files.size(); ++i)
        group.puzzleFiles.push_back(PuzzleFile::FromText("p" + std::to_string(i), files[i]));
    return group;
}

// Groups: "easy" (two files), "hard" (one), "daily" (an id outside the eight) and "broken",
// whose only file does not load.
inline std::vector<PuzzleGroupData> DefaultGroups() {
    return {MakeGroup("easy", "EASY", {MarkedFile(0), MarkedFile(1)}),
            MakeGroup("hard", "HARD", {MarkedFile(2)}),
            MakeGroup("daily", "Daily", {MarkedFile(3)}),
            MakeGroup("broken", "Broken", {"1,2,2,t0"})};
}

class GameTestScene {
public:
    std::shared_ptr<MemoryPreferenceStore> store = std::make_shared<MemoryPreferenceStore>();
    std::shared_ptr<FakePlatform> platform = std::make_shared<FakePlatform>();
    std::shared_ptr<ManualWallClock> clock = std::make_shared<ManualWallClock>();
    std::unique_ptr<Scene> scene;

    ScreenManager* screens = nullptr;
    PopupManager* popups = nullptr;
    RecordingPopup* completePopup = nullptr;
    RecordingPopup* notEnoughPopup = nullptr;
    CurrencyManager* currency = nullptr;
    GameManager* game = nullptr;
    FakeBoard* board = nullptr;
    FakeAds* ads = nullptr;
    AudioPlayer* music = nullptr;
    Label* hintLabel = nullptr;
    CurrencyText* hintText = nullptr;

    // Scene values the next Start uses.
    std::vector<PuzzleGroupData> groups = DefaultGroups();
    int startingHints = 3;
    bool withAds = true;
    std::function<void(GameManager&)> configureGame;

    ~GameTestScene() { Stop(); }

    // A fresh scene on the same store (the earlier one shut down first, which saves it).
    void Start() {
        Stop();
        scene = std::make_unique<Scene>();
        scene->SetWallClock(clock);
        scene->SetService<PreferenceStore>(store);
        scene->SetService<Platform>(platform);

        SceneObject& canvas = scene->CreateObject("canvas");
        canvas.AddComponent<Canvas>();
        SceneObject& managers = scene->CreateObject("managers");
        screens = &managers.AddComponent<ScreenManager>();
        for (const char* id : {"main", "game", "stats"}) {
            auto& screen = CreateFilling(canvas, id).Object().AddComponent<Screen>();
            screen.id = id;
            screens->screens.push_back(&screen);
        }
        popups = &managers.AddComponent<PopupManager>();
        completePopup = &AddPopup(canvas, "puzzle_complete");
        notEnoughPopup = &AddPopup(canvas, "not_enough");

        SceneObject& label = CreateElement(canvas, "hint_count").Object();
        hintLabel = &label.AddComponent<Label>();
        hintText = &label.AddComponent<CurrencyText>();
        hintText->currencyId = "hints";

        currency = &managers.AddComponent<CurrencyManager>();
        currency->notEnoughPopupId = "not_enough";
        currency->currencyInfos = {
            {"hints", startingHints, true, "No hints", "Watch an ad?", true, "WATCH", 2},
            {"coins", 10, false, "", "", false, "", 0}};

        board = &scene->CreateObject("board").AddComponent<FakeBoard>();
        if (withAds) ads = &scene->CreateObject("ads").AddComponent<FakeAds>();
        music = &scene->CreateObject("sound_bkg-music").AddComponent<AudioPlayer>();

        game = &managers.AddComponent<GameManager>();
        game->puzzleGroups = groups;
        game->puzzleBoard = board;
        if (configureGame) configureGame(*game);

        // Last, so the managers reach it by lookup.
        scene->CreateObject("saves").AddComponent<SaveManager>();
        scene->FinishBuild();
        Frame(0);  // start hooks
    }

    void Stop() {
        scene.reset();
        screens = nullptr;
        popups = nullptr;
        completePopup = notEnoughPopup = nullptr;
        currency = nullptr;
        game = nullptr;
        board = nullptr;
        ads = nullptr;
        music = nullptr;
        hintLabel = nullptr;
        hintText = nullptr;
    }

    void Frame(float seconds = 0.5f) {
        clock->Advance(seconds);
        scene->RunFrame(seconds);
    }
    // Lets a closing popup finish its exit, so it can be shown again.
    void FinishAnimations() {
        for (int i = 0; i < 4; ++i) Frame(0.5f);
    }
    std::string CurrentScreen() const { return screens->CurrentScreenId(); }
    std::string StoredGameText() const {
        auto it = store->values.find("game_manager");
        return it == store->values.end() ? std::string() : it->second;
    }

private:
    RecordingPopup& AddPopup(SceneObject& canvas, const std::string& id) {
        auto& popup = CreateFilling(canvas, id).Object().AddComponent<RecordingPopup>();
        popup.animDuration = 0.5f;
        popups->popupInfos.push_back({id, &popup});
        return popup;
    }
};

}  // namespace Fenwold::Sudoku::Testing
