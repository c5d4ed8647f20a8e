#include "app/saves_check.h"

#include <memory>

#include "app/game_scene.h"
#include "app/headless_driver.h"
#include "app/headless_platform.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/ui/event_system.h"
#include "engine/web_request.h"

namespace Fenwold::Sudoku {

Outcome<void> CheckSavesLoad(const std::vector<StoredEntry>& entries) {
    const SceneConfig config = DefaultSceneConfig();
    if (config.assetsFolder.empty())
        return Failure{"the game's assets were not found, so the records cannot be checked"};
    auto store = std::make_shared<MemoryPreferenceStore>();
    store->values = {entries.begin(), entries.end()};

    std::vector<LogMessage> errors;
    {
        // The game's own start-up messages are no part of the command's output.
        LogCapture capture;
        Log::SetStderrEnabled(false);
        Scene scene;
        auto platform = std::make_shared<HeadlessPlatform>("English");
        scene.SetService<Platform>(platform);
        scene.SetService<PreferenceStore>(store);
        scene.SetService<WebClient>(std::make_shared<FakeWebClient>());  // no requests
        scene.SetService(std::make_shared<AudioOutput>());
        EventSystem::Install(scene);
        BuildGameScene(scene, config);
        {
            HeadlessDriver driver(scene, *platform, {});  // creation loads every record
        }
        scene.Shutdown();
        Log::SetStderrEnabled(true);
        for (LogMessage& message : capture.Messages())
            if (message.level == LogLevel::Error) errors.push_back(std::move(message));
    }

    const std::vector<DamagedText>& damaged = store->damaged;
    if (damaged.empty()) return Done();
    const std::string& id = damaged.front().key;
    // The message that names the record, else the first error of the load.
    std::string reason = errors.empty() ? "it was set aside as damaged" : errors.front().text;
    const std::string damagedPrefix = "[SaveManager] The stored text of " + id + " is damaged (";
    for (const LogMessage& message : errors) {
        if (message.text.find(id) == std::string::npos) continue;
        reason = message.text;
        // Only the reason: what the game would do next is no part of the import.
        const size_t close = reason.rfind("); ");
        if (reason.starts_with(damagedPrefix) && close != std::string::npos &&
            close >= damagedPrefix.size())
            reason = reason.substr(damagedPrefix.size(), close - damagedPrefix.size());
        break;
    }
    return Failure{"the save text of " + id + " would not load: " + reason};
}

}  // namespace Fenwold::Sudoku
