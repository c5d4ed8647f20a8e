/*
 * Turns places, texts and colour ids into scene elements, from single shapes up to buttons, icons
 * and popup cards. What is coloured by id passes through Theme, which paints it and attaches the
 * behaviour that knows its id; PlainText takes a fixed colour instead. Icons are put together from
 * bars and dots in a centred square box, with offsets and sizes as fractions of the icon's size,
 * so they scale as a whole. Offsets count from the centre, with y growing downwards.
 */
#include "board/layout_kit.h"

#include <algorithm>
#include <string>

#include "board/screen_theme_colors.h"
#include "engine/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "ui/screen.h"
#include "ui/theme_behaviour.h"

namespace Fenwold::Sudoku::Layout {

namespace {

// Paints the drawable at once, so its colour doesn't wait for the behaviour. The behaviour sits on
// the same object and points straight at the drawable.
void Theme(Drawable& drawable, const std::string& colorId) {
    drawable.color = ScreenThemeColor(colorId);
    auto& themed = drawable.Object().AddComponent<ThemeGraphicBehaviour>();
    themed.id = colorId;
    themed.graphic = &drawable;
}

SceneObject& Element(SceneObject& parent, const std::string& name, const Place& place) {
    return CreateElement(parent, name, place.anchor, place.position, place.size).Object();
}

// A shape centred in the parent, `offset` from its centre, turned by `degrees`.
Image& Piece(SceneObject& parent, const std::string& name, Vec2 offset, Vec2 size,
             const std::string& colorId, ImageShape shape, float degrees = 0) {
    // Half the shorter side rounds the ends fully: a bar of 40 by 6 gets a radius of 3. Other
    // shapes pass 0.
    const float radius = shape == ImageShape::RoundedRectangle ? std::min(size.x, size.y) / 2 : 0;
    Image& image = Shape(parent, name, {{0.5f, 0.5f}, offset, size}, colorId, shape, radius);
    RectOf(image.Object()).rotationZ = degrees;
    image.tapTarget = false;  // icons never take the taps of their button
    return image;
}

Image& Bar(SceneObject& parent, const std::string& name, Vec2 offset, Vec2 size,
           const std::string& colorId, float degrees = 0) {
    return Piece(parent, name, offset, size, colorId, ImageShape::RoundedRectangle, degrees);
}

Image& Dot(SceneObject& parent, const std::string& name, Vec2 offset, float diameter,
           const std::string& colorId) {
    return Piece(parent, name, offset, {diameter, diameter}, colorId, ImageShape::Circle);
}

SceneObject& IconBox(SceneObject& parent, float size) {
    return CreateElement(parent, "Icon", {0.5f, 0.5f}, {}, {size, size}).Object();
}

// A "<" whose tip is at `tip`, arms `arm` long and `thickness` thick.
void Chevron(SceneObject& icon, Vec2 tip, float arm, float thickness, const std::string& colorId) {
    // Pieces are placed by their centres, so each arm's centre lies half an arm from the tip,
    // split evenly over both axes at 45 degrees (0.7071 is the cosine). An arm of 32 gives about
    // 11.3 to the right and 11.3 up or down. A negative angle rises to the right.
    const float d = arm * 0.5f * 0.7071f;
    Bar(icon, "ArmUp", {tip.x + d, tip.y - d}, {arm, thickness}, colorId, -45);
    Bar(icon, "ArmDown", {tip.x + d, tip.y + d}, {arm, thickness}, colorId, 45);
}

}  // namespace

Image& AddImage(SceneObject& object, const std::string& colorId, ImageShape shape,
                float cornerRadius) {
    Image& image = object.AddComponent<Image>();
    image.shape = shape;
    image.cornerRadius = cornerRadius;
    Theme(image, colorId);
    return image;
}

Label& AddLabel(SceneObject& object, const std::string& text, float fontSize,
                const std::string& colorId, Alignment alignment) {
    Label& label = object.AddComponent<Label>();
    label.text = text;
    label.fontSize = fontSize;
    label.alignment = alignment;
    Theme(label, colorId);
    return label;
}

Image& Shape(SceneObject& parent, const std::string& name, const Place& place,
             const std::string& colorId, ImageShape shape, float cornerRadius) {
    return AddImage(Element(parent, name, place), colorId, shape, cornerRadius);
}

Label& Text(SceneObject& parent, const std::string& name, const std::string& text,
            const Place& place, float fontSize, const std::string& colorId, Alignment alignment) {
    return AddLabel(Element(parent, name, place), text, fontSize, colorId, alignment);
}

// Skips Theme, so no behaviour is tied to the label and its colour is the caller's to change.
Label& PlainText(SceneObject& parent, const std::string& name, const std::string& text,
                 const Place& place, float fontSize, Color color, Alignment alignment) {
    Label& label = Element(parent, name, place).AddComponent<Label>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    label.alignment = alignment;
    return label;
}

Label& FillText(SceneObject& parent, const std::string& name, const std::string& text,
                float fontSize, const std::string& colorId, Alignment alignment) {
    return AddLabel(CreateFilling(parent, name).Object(), text, fontSize, colorId, alignment);
}

// Changes only the horizontal values; the vertical place and height stay. With the anchors on both
// sides, the width is the parent's plus sizeDelta.x: an inset of 6 in a tile 246 wide leaves 234.
void StretchAcross(SceneObject& element, float inset) {
    RectTransform& rect = RectOf(element);
    rect.anchorMin.x = 0;
    rect.anchorMax.x = 1;
    rect.anchoredPosition.x = 0;
    rect.sizeDelta.x = -2 * inset;
}

ButtonParts RoundButton(SceneObject& parent, const std::string& name, const Place& place,
                        const std::string& fillId, const std::string& text,
                        const std::string& textId, float fontSize, float cornerRadius) {
    SceneObject& object = Element(parent, name, place);
    ButtonParts parts;
    // A negative radius asks for a pill: a button 132 high gets 66. It is worked out once from
    // `place`, so a later change of height doesn't alter it.
    const float radius = cornerRadius < 0 ? place.size.y / 2 : cornerRadius;
    parts.image = &AddImage(object, fillId, ImageShape::RoundedRectangle, radius);
    parts.button = &object.AddComponent<Button>();
    // Either a text or a text colour is enough for a caption, so a label can start empty and be
    // filled later. With neither, as for the action tiles, the caption is not assigned and the
    // caller adds its own. A font size of 0 or less means ButtonFont.
    if (!text.empty() || !textId.empty())
        parts.caption =
            &FillText(object, "Text", text, fontSize > 0 ? fontSize : ButtonFont, textId);
    return parts;
}

// Makes no caption; callers put an icon or a text into the button's object.
ButtonParts CircleButton(SceneObject& parent, const std::string& name, const Place& place,
                         const std::string& fillId) {
    SceneObject& object = Element(parent, name, place);
    ButtonParts parts;
    parts.image = &AddImage(object, fillId, ImageShape::Circle);
    parts.button = &object.AddComponent<Button>();
    return parts;
}

void CrossIcon(SceneObject& parent, float size, const std::string& colorId) {
    SceneObject& icon = IconBox(parent, size);
    const Vec2 bar{size, size * 0.14f};
    Bar(icon, "Stroke1", {}, bar, colorId, 45);
    Bar(icon, "Stroke2", {}, bar, colorId, -45);
}

void BackArrowIcon(SceneObject& parent, float size, const std::string& colorId) {
    SceneObject& icon = IconBox(parent, size);
    const float thickness = size * 0.13f;
    Chevron(icon, {-size * 0.36f, 0}, size * 0.5f, thickness, colorId);
    // The shaft runs from -0.36 of the size, exactly the chevron's tip, to 0.44.
    Bar(icon, "Shaft", {size * 0.04f, 0}, {size * 0.8f, thickness}, colorId);
}

void BarsIcon(SceneObject& parent, float size, const std::string& colorId) {
    SceneObject& icon = IconBox(parent, size);
    const float width = size * 0.2f, bottom = size * 0.4f;
    const float heights[] = {0.45f, 0.8f, 0.6f};
    for (int i = 0; i < 3; ++i) {
        const float h = size * heights[i];
        // Subtracting half the height stands the bars on one line. At size 100 that line is 40
        // below the middle, and the heights 45, 80 and 60 put the centres at 17.5, 0 and 10.
        Bar(icon, "Bar" + std::to_string(i + 1),
            {size * 0.3f * static_cast<float>(i - 1), bottom - h / 2}, {width, h}, colorId);
    }
}

void SlidersIcon(SceneObject& parent, float size, const std::string& colorId,
                 const std::string& backgroundId) {
    SceneObject& icon = IconBox(parent, size);
    const float knobs[] = {-0.2f, 0.22f, -0.04f};
    for (int i = 0; i < 3; ++i) {
        const float y = size * 0.32f * static_cast<float>(i - 1);
        const std::string n = std::to_string(i + 1);
        Bar(icon, "Line" + n, {0, y}, {size * 0.9f, size * 0.09f}, colorId);
        Dot(icon, "Knob" + n, {size * knobs[i], y}, size * 0.28f, colorId);
        // The hole is painted, not cut out, so `backgroundId` must be the colour behind the icon,
        // and the hole must come after its knob to lie on top.
        Dot(icon, "KnobHole" + n, {size * knobs[i], y}, size * 0.12f, backgroundId);
    }
}

// A crescent, made by covering part of the disc with a smaller one in the background's colour. At
// size 100 the disc's radius is 40 and the shade's 31, its centre about 25.6 away to the upper
// right, which leaves some 34.6 at the thickest point, lower left.
void MoonIcon(SceneObject& parent, float size, const std::string& colorId,
              const std::string& backgroundId) {
    SceneObject& icon = IconBox(parent, size);
    Dot(icon, "Disc", {}, size * 0.8f, colorId);
    Dot(icon, "Shade", {size * 0.2f, -size * 0.16f}, size * 0.62f, backgroundId);
}

void UndoIcon(SceneObject& parent, float size, const std::string& colorId) {
    SceneObject& icon = IconBox(parent, size);
    const float thickness = size * 0.13f;
    // A hook: along the top to the left, down the right side, back along the bottom.
    Chevron(icon, {-size * 0.42f, -size * 0.2f}, size * 0.4f, thickness, colorId);
    Bar(icon, "Top", {0, -size * 0.2f}, {size * 0.84f, thickness}, colorId);
    // Spans -0.26 to 0.34 of the size, across nearly the full thickness of the top and bottom
    // bars, so the corners close. Both of those bars end at 0.42 on the right.
    Bar(icon, "Side", {size * 0.36f, size * 0.04f}, {thickness, size * 0.6f}, colorId);
    Bar(icon, "Bottom", {size * 0.1f, size * 0.28f}, {size * 0.64f, thickness}, colorId);
}

// The tip is painted over the body in `backgroundId`, so that has to match the surface the icon
// lies on, as the action row does by passing its tile colour.
void EraseIcon(SceneObject& parent, float size, const std::string& colorId,
               const std::string& backgroundId) {
    SceneObject& icon = IconBox(parent, size);
    Image& body = Bar(icon, "Body", {0, -size * 0.06f}, {size * 0.82f, size * 0.42f}, colorId, -35);
    // Replaces the fully round ends that Bar gives, 0.21 of the size here, with slight corners, so
    // the body looks like a block.
    body.cornerRadius = size * 0.08f;
    // The rubber end: a hollow band across the body's left end.
    Image& tip =
        Shape(body.Object(), "Tip", {{0, 0.5f}, {size * 0.07f, 0}, {size * 0.24f, size * 0.26f}},
              backgroundId, ImageShape::RoundedRectangle, size * 0.05f);
    // Made with Shape rather than Piece, so it has to be taken out of the button's taps here.
    tip.tapTarget = false;
    Bar(icon, "Line", {size * 0.08f, size * 0.4f}, {size * 0.7f, size * 0.08f}, colorId);
}

void NotesIcon(SceneObject& parent, float size, const std::string& colorId) {
    SceneObject& icon = IconBox(parent, size);
    // Dots are numbered from 1 in reading order: row 1, column 2 is Dot6, at the right end of the
    // middle row.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            Dot(icon, "Dot" + std::to_string(row * 3 + col + 1),
                {size * 0.32f * static_cast<float>(col - 1),
                 size * 0.32f * static_cast<float>(row - 1)},
                size * 0.2f, colorId);
}

void BulbIcon(SceneObject& parent, float size, const std::string& colorId) {
    SceneObject& icon = IconBox(parent, size);
    // At size 100 the glass reaches down to 21 and the neck starts at 10, so the two join; the
    // base starts at 31, just under the neck's end at 30. The whole runs from -41 to 41, centred
    // in the box.
    Dot(icon, "Glass", {0, -size * 0.1f}, size * 0.62f, colorId);
    Bar(icon, "Neck", {0, size * 0.2f}, {size * 0.3f, size * 0.2f}, colorId);
    Bar(icon, "Base", {0, size * 0.36f}, {size * 0.24f, size * 0.1f}, colorId);
}

void FadeTransitions(Screen& screen, float seconds) {
    // Goes through pointers so the changes land in the screen's own two transitions; fields not
    // named here keep their values.
    for (TransitionInfo* info : {&screen.showTransition, &screen.hideTransition}) {
        info->animate = true;
        info->animationType = TransitionInfo::Type::Fade;
        info->animationDuration = seconds;
        info->animationStyle = UIAnimation::Style::EaseOut;
    }
}

// The root fills the parent and carries the overlay; content belongs in the panel. The frame isn't
// hidden here, so a caller that wants it closed at first switches the root off, as
// BuildMistakesPanel does. `closeButton` is assigned only when one is asked for, and nothing is
// tied to its tap here.
PopupFrame PopupCard(SceneObject& parent, const std::string& name, Vec2 panelSize,
                     bool withCloseButton) {
    PopupFrame frame;
    frame.root = &CreateFilling(parent, name).Object();
    AddImage(*frame.root, ScreenColor::Overlay);  // dims and blocks what lies behind
    frame.panel = &CreateElement(*frame.root, "Panel", {0.5f, 0.5f}, {}, panelSize);
    AddImage(frame.panel->Object(), ScreenColor::Surface, ImageShape::RoundedRectangle, CardRadius);
    if (withCloseButton) {
        // 44 CSS pixels on a phone: a finger's size.
        ButtonParts close =
            CircleButton(frame.panel->Object(), "CloseButton",
                         {{1, 0}, {-20, 20}, {CloseSize, CloseSize}}, ScreenColor::SurfaceAlt);
        CrossIcon(close.button->Object(), 48, ScreenColor::TextMuted);
        frame.closeButton = &close.button->Object();
    }
    return frame;
}

}  // namespace Fenwold::Sudoku::Layout
