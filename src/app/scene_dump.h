#pragma once
// The scene as JSON, for scripts and end-to-end tests: every object in tree order with what
// a player could see of it.

#include <nlohmann/json.hpp>

#include "engine/scene.h"

namespace Fenwold::Sudoku {

// {"frame": N, "time": seconds, "objects": [{"path", "name", "tag", "active" (in the
// hierarchy), "opacity" (effective), "interactive", "catchesTaps", "text" (label, or null),
// "color" ([r, g, b, a] of the label, else the image, else null), "rect" ({x, y, width,
// height}: bounds in canvas units, null off any canvas), "button", "interactable" (the
// button's own switch; its groups may still let taps through), "selected"}, ...]}.
// Numbers are rounded to four decimals.
nlohmann::ordered_json DumpScene(const Scene& scene);
// The dump as text, one object a line, so scripts can grep it.
std::string DumpSceneText(const Scene& scene);

}  // namespace Fenwold::Sudoku
