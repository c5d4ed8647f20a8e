/*
 * Overwrites the enabled flags of its own object's Label and Image at start and on each frame, so
 * other code can't keep them off.
 */
#include "board/hidden_on_television.h"

#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/ui/display.h"
#include "engine/ui/drawable.h"

namespace Fenwold::Sudoku {

void HiddenOnTelevision::Apply() {
    const Display* display = GetScene().Service<Display>();
    // Without a Display service the element counts as shown.
    const bool shown = !(display && display->Television());
    if (auto* label = Object().GetComponent<Label>()) label->enabled = shown;
    if (auto* image = Object().GetComponent<Image>()) image->enabled = shown;
}

}  // namespace Fenwold::Sudoku
