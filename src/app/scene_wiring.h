#pragma once
// Which button calls which operation: the main screen, the difficulty and theme choices,
// the settings popups, the game screen's actions, the completion popup and the exit
// confirmation.

#include "engine/component.h"
#include "engine/ui/event.h"

class Lang3SG;

namespace Fenwold {
class Scene;
}

namespace Fenwold::Sudoku {

struct GameScene;

void WireButtons(Scene& scene, const GameScene& parts);

// Closes the glue's no-counting window right after the board was rebuilt for a setting or a
// theme (the wiring opened it just before), so a wrong number placed a moment later counts.
// Must be created after the game manager, whose start makes the board listen.
class RebuildCountGuard final : public Component {
public:
    Lang3SG* glue = nullptr;

protected:
    void OnCreate() override;

private:
    Subscription settingChanged;
    Subscription themeChanged;
};

}  // namespace Fenwold::Sudoku
