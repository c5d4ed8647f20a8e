#pragma once
// The pieces the screen layouts are made of: themed texts and shapes, rounded buttons with a
// caption, small icons drawn from shapes, and the dimmed frame of a popup. Every colour is a
// theme item (screen_theme_colors.h), starting in its light colour.

#include <string>

#include "engine/ui/alignment.h"
#include "engine/ui/drawable.h"
#include "engine/ui/geometry.h"
#include "ui/popup.h"

namespace Fenwold {
class Button;
class RectTransform;
class SceneObject;
class Screen;
}  // namespace Fenwold

namespace Fenwold::Sudoku::Layout {

// Where an element goes: anchored (and pivoted) at `anchor` of its parent, `position` off it.
struct Place {
    Vec2 anchor{0.5f, 0.5f};
    Vec2 position{};
    Vec2 size{100, 100};
};

// Top-centre placement, the layouts' usual one: y is the element's top edge.
constexpr Place Top(float y, Vec2 size, float x = 0) { return {{0.5f, 0}, {x, y}, size}; }

// A themed drawable on an element.
Image& AddImage(SceneObject& object, const std::string& colorId,
                ImageShape shape = ImageShape::Rectangle, float cornerRadius = 0);
Label& AddLabel(SceneObject& object, const std::string& text, float fontSize,
                const std::string& colorId, Alignment alignment = Alignment::Center);

// A new element with a themed shape or text.
Image& Shape(SceneObject& parent, const std::string& name, const Place& place,
             const std::string& colorId, ImageShape shape = ImageShape::Rectangle,
             float cornerRadius = 0);
Label& Text(SceneObject& parent, const std::string& name, const std::string& text,
            const Place& place, float fontSize, const std::string& colorId,
            Alignment alignment = Alignment::Center);
// A new element with a text of a fixed colour, for labels coloured by someone else.
Label& PlainText(SceneObject& parent, const std::string& name, const std::string& text,
                 const Place& place, float fontSize, Color color,
                 Alignment alignment = Alignment::Center);
// An element that fills its parent with a themed text.
Label& FillText(SceneObject& parent, const std::string& name, const std::string& text,
                float fontSize, const std::string& colorId,
                Alignment alignment = Alignment::Center);

// Keeps the element's height and vertical place, and spans its parent's width less `inset`
// at each side, so it follows a parent whose width differs between the layouts.
void StretchAcross(SceneObject& element, float inset);

struct ButtonParts {
    Button* button = nullptr;
    Image* image = nullptr;
    Label* caption = nullptr;  // none without a text
};

// A rounded button (a pill when the radius is half the height) with an optional caption.
ButtonParts RoundButton(SceneObject& parent, const std::string& name, const Place& place,
                        const std::string& fillId, const std::string& text = {},
                        const std::string& textId = {}, float fontSize = 0,
                        float cornerRadius = -1);
// A circular button without a caption, for icons.
ButtonParts CircleButton(SceneObject& parent, const std::string& name, const Place& place,
                         const std::string& fillId);

// Icons drawn from shapes inside a size × size square centred in the parent.
void CrossIcon(SceneObject& parent, float size, const std::string& colorId);
void BackArrowIcon(SceneObject& parent, float size, const std::string& colorId);
void BarsIcon(SceneObject& parent, float size, const std::string& colorId);
void SlidersIcon(SceneObject& parent, float size, const std::string& colorId,
                 const std::string& backgroundId);
void MoonIcon(SceneObject& parent, float size, const std::string& colorId,
              const std::string& backgroundId);
void UndoIcon(SceneObject& parent, float size, const std::string& colorId);
void EraseIcon(SceneObject& parent, float size, const std::string& colorId,
               const std::string& backgroundId);
void NotesIcon(SceneObject& parent, float size, const std::string& colorId);
void BulbIcon(SceneObject& parent, float size, const std::string& colorId);

// Fades in and out, easing out, over `seconds`.
void FadeTransitions(Screen& screen, float seconds = 0.25f);

struct PopupFrame {
    SceneObject* root = nullptr;         // fills the canvas; carries the popup component
    RectTransform* panel = nullptr;      // the card in the middle; the popup's zoom container
    SceneObject* closeButton = nullptr;  // top-right of the panel, when asked for
};

// A full-screen dim that catches taps, with a rounded card of `panelSize` centred on it.
PopupFrame PopupCard(SceneObject& parent, const std::string& name, Vec2 panelSize,
                     bool withCloseButton);

// The popup component of a card, zooming in from the card with a little overshoot.
template <class T>
T& AddPopup(const PopupFrame& frame) {
    T& popup = frame.root->AddComponent<T>();
    popup.animType = Popup::AnimType::Zoom;
    popup.animDuration = 0.3f;
    popup.animCurve = Curve{{0, 0}, {0.7f, 1.06f}, {1, 1}};
    popup.animContainer = frame.panel;
    return popup;
}

// Landscape layouts use a canvas of 1920 × 1080 units (wider or taller screens add units
// at the sides or at the top and bottom) and keep everything inside its middle 1728 × 972,
// so a television's overscan crops nothing: elements are placed off the canvas's centre.
inline constexpr Vec2 LandscapeCanvas{1920, 1080};
inline constexpr Vec2 LandscapeContent{1728, 972};
inline constexpr Vec2 Middle{0.5f, 0.5f};
// Off the centre: the content's top stays under the banner strip across the top (76 units
// high on a landscape screen), its bottom inside the overscan margin.
inline constexpr float LandscapeTop = -454;
inline constexpr float LandscapeBottom = LandscapeContent.y / 2;

// Spacing, sizes and corner radii shared by every layout (canvas units).
inline constexpr float Margin = 48;
inline constexpr float Gap = 24;
inline constexpr float CardRadius = 40;
inline constexpr float ButtonHeight = 132;
// The smallest a control is: 44 CSS pixels on a 390-pixel-wide phone (40 on a 360 one).
inline constexpr float LeastControl = 124;
inline constexpr float CloseSize = LeastControl;
inline constexpr float TitleFont = 64;
inline constexpr float BodyFont = 40;
inline constexpr float ButtonFont = 48;
inline constexpr float SmallFont = 30;

}  // namespace Fenwold::Sudoku::Layout
