#pragma once
// The scene the program plays until the game's own screens exist: a home screen and a
// second screen under the screen manager, a popup, texts in the three languages and a
// button that opens the popup. Enough to try the window, the headless driver and
// screenshots end to end.

#include "engine/scene.h"

namespace Fenwold::Sudoku {

// Builds every object; the caller finishes the build once the screen size is known.
void BuildFirstScene(Scene& scene);

}  // namespace Fenwold::Sudoku
