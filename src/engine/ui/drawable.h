#pragma once
// What an element shows: a coloured image shape or a text label. A renderer draws them
// in tree order, filling the element's rectangle.

#include <string>

#include "engine/component.h"
#include "engine/ui/alignment.h"
#include "engine/ui/color.h"

namespace Fenwold {

// Anything drawn with a colour; colour animations and themes act on this.
class Drawable : public Component {
public:
    Color color;
    bool enabled = true;    // a disabled drawable is neither drawn nor hit by taps
    bool tapTarget = true;  // hit by taps inside the element's rectangle (enabled only)
};

enum class ImageShape { Rectangle = 0, RoundedRectangle = 1, Circle = 2 };

class Image final : public Drawable {
public:
    ImageShape shape = ImageShape::Rectangle;
    float cornerRadius = 0;  // canvas units, for RoundedRectangle
    float outline = 0;       // canvas units; more than 0: only a border this thick is drawn
};

// Text in UTF-8. Labels let taps through unless told otherwise, so text laid over a
// button never takes its taps.
class Label final : public Drawable {
public:
    Label() {
        color = Color::Black();
        tapTarget = false;
    }
    std::string text;
    float fontSize = 40;  // canvas units: the height of a line
    Alignment alignment = Alignment::Center;
};

}  // namespace Fenwold
