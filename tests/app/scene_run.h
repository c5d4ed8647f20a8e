#pragma once
// The game scene played in-process: built over a store in memory of the test's own, started
// and driven by the headless driver, as `sudoku --headless` plays it.

#include <memory>
#include <string>

#include "app/game_scene.h"
#include "app/headless_driver.h"
#include "app/headless_platform.h"
#include "engine/audio.h"
#include "engine/preference_store.h"
#include "engine/scene.h"
#include "engine/ui/event_system.h"

namespace Fenwold::Sudoku::Testing {

struct SceneRun {
    explicit SceneRun(
        const std::string& language = "English",
        std::shared_ptr<MemoryPreferenceStore> stored = std::make_shared<MemoryPreferenceStore>())
        : store(std::move(stored)), platform(std::make_shared<HeadlessPlatform>(language)) {
        scene.SetService<PreferenceStore>(store);
        scene.SetService<Platform>(platform);
        scene.SetService(std::make_shared<AudioOutput>());
        EventSystem::Install(scene);
        parts = BuildGameScene(scene, DefaultSceneConfig());
        driver = std::make_unique<HeadlessDriver>(scene, *platform, HeadlessOptions{});
        driver->Frames(2);
    }
    SceneRun(const SceneRun&) = delete;
    SceneRun& operator=(const SceneRun&) = delete;

    std::shared_ptr<MemoryPreferenceStore> store;
    std::shared_ptr<HeadlessPlatform> platform;
    Scene scene;
    GameScene parts;
    std::unique_ptr<HeadlessDriver> driver;
};

}  // namespace Fenwold::Sudoku::Testing
