/*
 * Supplies the difficulty list and the default folders that a scene is configured with.
 */
#include "app/scene_config.h"

#include "app/assets_folder.h"
#include "texts/difficulty_names.h"

namespace Fenwold::Sudoku {

std::vector<DifficultyConfig> SceneConfig::GameDifficulties() {
    std::vector<DifficultyConfig> out;
    for (const DifficultyNames& names : kDifficultyNames)
        out.push_back({std::string(names.groupId), std::string(names.name.english)});
    return out;
}

SceneConfig DefaultSceneConfig() {
    SceneConfig config;
    config.assetsFolder = FindAssetsFolder();
    // Without assets this stays empty; joining would give "ads", a path relative to the working
    // directory.
    if (!config.assetsFolder.empty()) config.adSettingsFolder = config.assetsFolder / "ads";
    return config;
}

}  // namespace Fenwold::Sudoku
