#pragma once
// Colours a sliding switch from the theme: its on and off colours and its end labels, so a
// theme change keeps the look that follows the knob.

#include <string>

#include "ui/theme_behaviour.h"

namespace Fenwold::Sudoku {

class ToggleSlider;

class ToggleSliderTheme final : public ThemeBehaviour {
public:
    // `id` (the base's) names the on colour.
    ToggleSlider* toggle = nullptr;
    std::string offColorId;
    std::string onTextColorId;   // the on end's label; empty: it keeps its colour
    std::string offTextColorId;  // the off end's label; empty: it keeps its colour

protected:
    void SetColor(const Color& onColor) override;
};

}  // namespace Fenwold::Sudoku
