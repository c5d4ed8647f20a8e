#pragma once
// What the game scene is built from besides code: where the puzzle files are, the eight
// difficulties with their names, and the few numbers a build may tune (save period, hints).

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Fenwold {
class WebClient;
}

namespace Fenwold::Sudoku {

struct DifficultyConfig {
    std::string groupId;      // also the folder under puzzles/
    std::string displayName;  // shown when no translated name exists
};

struct SceneConfig {
    std::filesystem::path assetsFolder;      // holds puzzles/<group id>/
    std::filesystem::path adSettingsFolder;  // the deployment's advertisement settings, if any
    float saveInterval = 30;                 // seconds; taps and pauses save as well
    int startingHints = 3;                   // the hint balance of a first start
    int hintsPerCompletedPuzzle = 1;
    int numLevelsBetweenAds = 3;  // game starts before an interstitial is asked for
    bool debugConsole = false;    // the backquote key opens the debug console
    std::vector<DifficultyConfig> difficulties = GameDifficulties();
    // Makes the network client when the advertisement settings switch advertising on and
    // the scene has none; the game program gives libcurl's, so no other program links it.
    std::function<std::shared_ptr<WebClient>()> makeWebClient;

    // "easy" … "champion" with their English names.
    static std::vector<DifficultyConfig> GameDifficulties();
};

// The program's configuration: the assets found beside the program or in the source tree.
SceneConfig DefaultSceneConfig();

}  // namespace Fenwold::Sudoku
