/*
 * Sets the Display's text scale at the start and again after each change of the setting "text",
 * reading the setting afresh each time.
 */
#include "app/large_text.h"

#include "engine/scene.h"
#include "engine/ui/display.h"
#include "game/game_manager.h"
#include "game/scene_instance.h"

namespace Fenwold::Sudoku {

void LargeTextScale::OnStart() {
    if (GameManager* game = InstanceIfAny<GameManager>())
        settingChanged = game->OnGameSettingChanged.Subscribe([this](const std::string& setting) {
            if (setting == "text") Apply();
        });
    Apply();
}

// Without a game manager the scale is 1; without a Display nothing is set.
void LargeTextScale::Apply() {
    const GameManager* game = InstanceIfAny<GameManager>();
    if (Display* display = GetScene().Service<Display>())
        display->SetTextScale(game && game->LargeText() ? kLargeTextScale : 1.0f);
}

}  // namespace Fenwold::Sudoku
