#include <fstream>
#include <iostream>
#include <memory>
#include <optional>

#include "app/commands.h"
#include "app/assets_folder.h"
#include "app/game_options.h"
#include "app/game_scene.h"
#include "app/headless_driver.h"
#include "app/headless_platform.h"
#include "engine/audio.h"
#include "engine/data_folder.h"
#include "engine/log.h"
#include "engine/sqlite_preference_store.h"
#include "engine/ui/button.h"  // event_system.h needs the whole Button
#include "engine/ui/event_system.h"

#ifdef SUDOKU_HAS_WINDOW
#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/system_language.h"
#endif

namespace Fenwold::Sudoku {
namespace {

// What both front ends give the scene before it is built: saves, sound and pointer events.
void InstallServices(Scene& scene, const GameOptions& options) {
    const auto folder = options.dataDir.empty() ? DefaultDataFolder() : options.dataDir;
    GamePreferenceStore opened = OpenGameStore(folder);
    if (opened.store)
        scene.SetService<PreferenceStore>(opened.store);
    else
        scene.SetService(std::make_shared<PreferenceStoreUnavailable>(opened.unavailable));
    scene.SetService(std::make_shared<AudioOutput>());
    EventSystem::Install(scene);
}

// The game's configuration, or none (with the reason on standard error) without assets.
std::optional<SceneConfig> GameConfig() {
    SceneConfig config = DefaultSceneConfig();
    if (config.assetsFolder.empty()) {
        std::cerr << "sudoku: the game's assets were not found; looked in:\n";
        for (const auto& folder : AssetsFolderCandidates()) std::cerr << "  " << folder.string() << "\n";
        return std::nullopt;
    }
    return config;
}

int RunHeadless(const GameOptions& options) {
    std::string language = options.language;
#ifdef SUDOKU_HAS_WINDOW
    if (language.empty()) language = SystemLanguageFromSdl();
#endif
    if (language.empty()) language = "English";
    std::ifstream file;
    if (!options.script.empty()) {
        file.open(options.script);
        if (!file) {
            std::cerr << "sudoku: cannot read the script " << options.script << "\n";
            return 1;
        }
    }
    const auto config = GameConfig();
    if (!config) return 1;
    Scene scene;
    auto platform = std::make_shared<HeadlessPlatform>(language);
    scene.SetService<Platform>(platform);
    InstallServices(scene, options);
    BuildGameScene(scene, *config);
    HeadlessDriver driver(scene, *platform, {options.realtime, options.width, options.height});
    std::istream& script = options.script.empty() ? std::cin : file;
    return driver.Run(script, std::cout, std::cerr);
}

int RunWindowed(const GameOptions& options) {
#ifdef SUDOKU_HAS_WINDOW
    const auto config = GameConfig();
    if (!config) return 1;
    Scene scene;
    scene.SetService<Platform>(std::make_shared<SdlPlatform>(options.language));
    InstallServices(scene, options);
    BuildGameScene(scene, *config);
    return RunInWindow(scene, {"Sudoku", options.width, options.height});
#else
    (void)options;
    std::cerr << "sudoku: this build has no window (configure with -DSUDOKU_WINDOW=ON); "
                 "use --headless\n";
    return 1;
#endif
}

}  // namespace
}  // namespace Fenwold::Sudoku

int RunGameCommand(const CommandArgs& args) {
    using namespace Fenwold::Sudoku;
    std::string error;
    const auto options = ParseGameOptions(args, error);
    if (!options) {
        std::cerr << "sudoku: " << error << "\n";
        PrintUsage();
        return 2;
    }
    return options->headless ? RunHeadless(*options) : RunWindowed(*options);
}
