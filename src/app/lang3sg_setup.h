#pragma once
// The glue component Lang3SG with every label, button and panel of the interface it writes,
// shows and hides. What calls its operations is wired with the other buttons.

class Lang3SG;

namespace Fenwold {
class SceneObject;
}

namespace Fenwold::Sudoku {

struct GameScene;

// Adds Lang3SG to `object` (the scene object named "Lang3SG") and sets its references.
Lang3SG& AddLang3SG(SceneObject& object, const GameScene& parts);

}  // namespace Fenwold::Sudoku
