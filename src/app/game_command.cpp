/*
 * Runs the playable game from the command line, in a window or headless under a script. Options
 * are parsed first; then either front end follows the same path: start the console log, check the
 * configuration, fill a scene with services, build the game scene and hand it to a loop whose
 * result becomes the exit code. Services go in before the build because BuildGameScene reads them,
 * for instance the preference store. Failures found here return 2 for bad options and 1 for an
 * unreadable script, missing assets or a build without a window.
 */
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>

#include "app/assets_folder.h"
#include "app/commands.h"
#include "app/game_options.h"
#include "app/game_scene.h"
#include "app/headless_driver.h"
#include "app/headless_platform.h"
#include "app/software_camera.h"
#include "debug/log_history.h"
#include "engine/audio.h"
#include "engine/data_folder.h"
#include "engine/input_file.h"
#include "engine/log.h"
#include "engine/ui/button.h"  // event_system.h needs the whole Button
#include "engine/ui/display.h"
#include "engine/ui/event_system.h"
#include "platform/desktop/curl_web_client.h"
#include "platform/desktop/sqlite_preference_store.h"

#ifdef SUDOKU_HAS_WINDOW
#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/system_language.h"
#endif

namespace Fenwold::Sudoku {
namespace {

// Both the saves and the remembered window state take their folder from here, so they stay
// together under --data-dir.
std::filesystem::path DataFolder(const GameOptions& options) {
    return options.dataDir.empty() ? DefaultDataFolder() : options.dataDir;
}

// What both front ends give the scene before it is built: saves, sound, pointer events and
// the screen (the front end sizes it; a television is marked as such).
void InstallServices(Scene& scene, const GameOptions& options) {
    auto display = std::make_shared<Display>(
        Vec2{static_cast<float>(options.width), static_cast<float>(options.height)});
    display->SetTelevision(options.television);
    scene.SetService<Display>(display);
    const auto folder = DataFolder(options);
    GamePreferenceStore opened = OpenGameStore(folder);
    // The scene gets either the store or an object carrying the reason it could not be opened.
    // Later code tells the cases apart by whether PreferenceStore is present.
    if (opened.store)
        scene.SetService<PreferenceStore>(opened.store);
    else
        scene.SetService(std::make_shared<PreferenceStoreUnavailable>(opened.unavailable));
    scene.SetService(std::make_shared<AudioOutput>());
    EventSystem::Install(scene);
}

#ifdef SUDOKU_DEBUG_CONSOLE
constexpr bool ConsoleBuiltIn = true;
#else
constexpr bool ConsoleBuiltIn = false;
#endif

// The debug console's log, capturing from the start of the run; none without the console.
std::shared_ptr<LogHistory> ConsoleLog(const GameOptions& options) {
    // The null result also serves as the off switch: GameConfig turns the console off when it gets
    // null, and the front ends then install no LogHistory service.
    if (!ConsoleBuiltIn && !options.debugConsole) return nullptr;
    auto history = std::make_shared<LogHistory>();
    history->StartCapture();
    return history;
}

// The game's configuration, or none (with the reason on standard error) without assets.
std::optional<SceneConfig> GameConfig(const std::shared_ptr<LogHistory>& consoleLog) {
    SceneConfig config = DefaultSceneConfig();
    config.debugConsole = consoleLog != nullptr;
    // A factory, so each call makes its own client.
    config.makeWebClient = [] { return std::make_shared<CurlWebClient>(); };
    if (config.assetsFolder.empty()) {
        std::cerr << "sudoku: the game's assets were not found; looked in:\n";
        for (const auto& folder : AssetsFolderCandidates())
            std::cerr << "  " << folder.string() << "\n";
        return std::nullopt;
    }
    return config;
}

int RunHeadless(const GameOptions& options) {
    const auto consoleLog = ConsoleLog(options);
    // An explicit --lang wins, then the system language where SDL is built in, then English.
    std::string language = options.language;
#ifdef SUDOKU_HAS_WINDOW
    if (language.empty()) language = SystemLanguageFromSdl();
#endif
    if (language.empty()) language = "English";
    // Declared out here because the driver reads from it until the end of the run; inside the
    // block below it would close too early.
    std::ifstream file;
    if (!options.script.empty()) {
        Outcome<std::ifstream> opened = OpenInputFile(options.script);
        if (!opened) {
            std::cerr << "sudoku: cannot read the script " << options.script << ": "
                      << opened.Reason() << "\n";
            return 1;
        }
        file = std::move(*opened);
    }
    // Checked before the scene exists, so missing assets end the run before the save store is
    // opened.
    const auto config = GameConfig(consoleLog);
    if (!config) return 1;
    Scene scene;
    if (consoleLog) scene.SetService<LogHistory>(consoleLog);
    // Kept in a variable because the driver needs the concrete HeadlessPlatform, while the scene
    // registers it as Platform.
    auto platform = std::make_shared<HeadlessPlatform>(language);
    scene.SetService<Platform>(platform);
    InstallServices(scene, options);
    BuildGameScene(scene, *config);
    HeadlessOptions driverOptions{options.realtime, options.width, options.height, {}};
#ifdef SUDOKU_HAS_WINDOW
    driverOptions.camera = SoftwareCamera();
#endif
    HeadlessDriver driver(scene, *platform, driverOptions);
    std::istream& script = options.script.empty() ? std::cin : file;
    return driver.Run(script, std::cout, std::cerr);
}

int RunWindowed(const GameOptions& options) {
#ifdef SUDOKU_HAS_WINDOW
    const auto consoleLog = ConsoleLog(options);
    const auto config = GameConfig(consoleLog);
    if (!config) return 1;
    Scene scene;
    if (consoleLog) scene.SetService<LogHistory>(consoleLog);
    // The option goes in as given, even when empty; unlike the headless run, no fallback is chosen
    // here.
    scene.SetService<Platform>(std::make_shared<SdlPlatform>(options.language));
    InstallServices(scene, options);
    BuildGameScene(scene, *config);
    WindowOptions window;
    window.width = options.width;
    window.height = options.height;
    window.sizeGiven = options.sizeGiven;
    window.stateFile = DataFolder(options) / "window_state.txt";
    // A copy that saves nothing (another one holds the data folder) leaves the place alone too.
    window.writeState = scene.Service<PreferenceStore>() != nullptr;
    return RunInWindow(scene, window);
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
    const Fenwold::Outcome<GameOptions> options = ParseGameOptions(args);
    if (!options) {
        std::cerr << "sudoku: " << options.Reason() << "\n";
        PrintUsage();
        return 2;
    }
    return options->headless ? RunHeadless(*options) : RunWindowed(*options);
}
