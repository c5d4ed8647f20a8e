#pragma once
// A small game for the save manager's tests: savable managers with one number each, built
// before the save manager so that they reach it by lookup, as the game's managers do.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/preference_store.h"
#include "engine/scene.h"
#include "save/save_manager.h"
#include "save/saveable_manager.h"

namespace Fenwold {

template <int N>
class TestManager : public SaveableManager<TestManager<N>> {
public:
    static constexpr int InitialValue = 7;

    explicit TestManager(std::string id) : saveId(std::move(id)) {}

    int value = InitialValue;
    std::vector<bool> loads;     // `exists` of every LoadSaveData call
    bool recordHasHole = false;  // Save() yields a record the writer refuses
    std::uint64_t changes = 0;   // ChangeCount: a move that must be saved in its frame

    std::uint64_t ChangeCount() const override { return changes; }

    std::string SaveId() const override { return saveId; }
    SaveRecord Save() override {
        SaveRecord record;
        record.Set("value", value).Set("items", SaveList{});
        if (recordHasHole) record.Set("hole", SaveValue());
        return record;
    }
    void LoadSaveData(bool exists, const SaveNode& record) override {
        loads.push_back(exists);
        ++changes;  // as the game manager counts a restored game: loading is no move to save
        value = InitialValue;
        if (!exists) return;
        value = record["value"].AsInt();
        record["items"].AsList();  // a loader cannot go on when this is not a list
    }

protected:
    void OnCreate() override {
        SaveableManager<TestManager<N>>::OnCreate();
        this->InitSave();
    }

private:
    std::string saveId;
};

using GameLike = TestManager<1>;
using CurrencyLike = TestManager<2>;

class SaveTestScene {
public:
    std::shared_ptr<ManualWallClock> clock = std::make_shared<ManualWallClock>();
    std::unique_ptr<Scene> scene;
    GameLike* game = nullptr;
    CurrencyLike* currency = nullptr;
    SaveManager* saveManager = nullptr;

    // A fresh scene (the earlier one shut down first) on the given store, none: no store.
    void Start(std::shared_ptr<PreferenceStore> store, float saveInterval = 0) {
        Stop();
        scene = std::make_unique<Scene>();
        scene->SetWallClock(clock);
        if (store) scene->SetService<PreferenceStore>(std::move(store));
        game = &scene->CreateObject("game").AddComponent<GameLike>("game");
        currency = &scene->CreateObject("currency").AddComponent<CurrencyLike>("currency");
        saveManager = &scene->CreateObject("saves").AddComponent<SaveManager>();
        saveManager->saveInterval = saveInterval;
        scene->FinishBuild();
        Frame();  // starts the save manager
    }
    void Stop() {
        scene.reset();
        game = nullptr;
        currency = nullptr;
        saveManager = nullptr;
    }

    void Frame(double seconds = 1.0 / 60) {
        clock->Advance(seconds);
        scene->RunFrame(static_cast<float>(seconds));
    }
    void Press(KeyCode key) {
        scene->GetInput().PressKey(key);
        Frame();
        scene->GetInput().ReleaseKey(key);
    }
};

}  // namespace Fenwold
