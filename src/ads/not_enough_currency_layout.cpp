#include "ads/not_enough_currency_layout.h"

#include <algorithm>
#include <string>

#include "ads/not_enough_currency_popup.h"
#include "engine/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/color.h"
#include "engine/ui/drawable.h"
#include "engine/ui/rect_transform.h"
#include "ui/theme_behaviour.h"

namespace Fenwold::Sudoku {

namespace {

// The interface's theme items this popup is drawn in, with their light colours for the
// moment before the theme manager colours them.
struct Item {
    const char* id;
    Color light;
};
constexpr Item Overlay{"screen_overlay", Color::FromBytes(15, 20, 30, 150)};
constexpr Item Surface{"screen_surface", Color::FromBytes(255, 255, 255)};
constexpr Item SurfaceAlt{"screen_surface_alt", Color::FromBytes(232, 237, 246)};
constexpr Item Text{"screen_text", Color::FromBytes(30, 37, 51)};
constexpr Item TextMuted{"screen_text_muted", Color::FromBytes(107, 117, 136)};
constexpr Item Accent{"screen_accent", Color::FromBytes(61, 111, 224)};
constexpr Item AccentText{"screen_accent_text", Color::FromBytes(255, 255, 255)};
constexpr Item AccentSoft{"screen_accent_soft", Color::FromBytes(220, 230, 251)};

// Canvas units.
constexpr Vec2 PanelSize{880, 610};
constexpr float PanelRadius = 40;
constexpr Vec2 RowSize{760, 132};
constexpr float RowGap = 32;  // between the card and the row under it

template <class T>
T& Themed(SceneObject& object, const Item& item) {
    T& drawable = object.AddComponent<T>();
    drawable.color = item.light;
    auto& themed = object.AddComponent<ThemeGraphicBehaviour>();
    themed.id = item.id;
    themed.graphic = &drawable;
    return drawable;
}

Image& AddShape(SceneObject& object, const Item& item, ImageShape shape, float radius = 0) {
    Image& image = Themed<Image>(object, item);
    image.shape = shape;
    image.cornerRadius = radius;
    return image;
}

// Centred across the parent, its top edge y below the parent's.
SceneObject& Below(SceneObject& parent, const std::string& name, float y, Vec2 size) {
    return CreateElement(parent, name, {0.5f, 0}, {0, y}, size).Object();
}

Label& AddText(SceneObject& object, float fontSize, const Item& item) {
    Label& label = Themed<Label>(object, item);
    label.fontSize = fontSize;
    return label;
}

// A rounded bar or a disc drawn over a button or badge; it never takes their taps.
void Piece(SceneObject& parent, const std::string& name, Vec2 offset, Vec2 size, float degrees,
           const Item& item, ImageShape shape = ImageShape::RoundedRectangle) {
    SceneObject& object = CreateElement(parent, name, {0.5f, 0.5f}, offset, size).Object();
    RectOf(object).rotationZ = degrees;
    AddShape(object, item, shape, std::min(size.x, size.y) / 2).tapTarget = false;
}

Button& CloseButton(SceneObject& panel) {
    SceneObject& object = CreateElement(panel, "CloseButton", {1, 0}, {-28, 28}, {92, 92}).Object();
    AddShape(object, SurfaceAlt, ImageShape::Circle);
    for (const float degrees : {45.0f, -45.0f})
        Piece(object, "Stroke", {}, {40, 6}, degrees, TextMuted);
    return object.AddComponent<Button>();
}

// A light bulb on a tinted disc: what the currency buys.
void Badge(SceneObject& panel) {
    SceneObject& badge = Below(panel, "Badge", 64, {150, 150});
    AddShape(badge, AccentSoft, ImageShape::Circle).tapTarget = false;
    Piece(badge, "Glass", {0, -12}, {56, 56}, 0, Accent, ImageShape::Circle);
    Piece(badge, "Neck", {0, 20}, {28, 22}, 0, Accent);
    Piece(badge, "Base", {0, 38}, {22, 10}, 0, Accent);
}

}  // namespace

NotEnoughCurrencyLayout BuildNotEnoughCurrencyPopup(SceneObject& parent) {
    SceneObject& root = CreateFilling(parent, "NotEnoughCurrencyPopup").Object();
    AddShape(root, Overlay, ImageShape::Rectangle);  // dims and blocks what lies behind
    RectTransform& panelRect = CreateElement(root, "Panel", {0.5f, 0.5f}, {}, PanelSize);
    SceneObject& panel = panelRect.Object();
    AddShape(panel, Surface, ImageShape::RoundedRectangle, PanelRadius);

    NotEnoughCurrencyPopup& popup = root.AddComponent<NotEnoughCurrencyPopup>();
    popup.animType = Popup::AnimType::Zoom;
    popup.animDuration = 0.3f;  // seconds
    popup.animCurve = Curve{{0, 0}, {0.7f, 1.06f}, {1, 1}};
    popup.animContainer = &panelRect;

    Badge(panel);
    // Room for two lines of each drawn large.
    popup.titleText = &AddText(Below(panel, "Title", 236, {760, 200}), 64, Text);
    popup.messageText = &AddText(Below(panel, "Message", 446, {760, 130}), 40, TextMuted);

    // Under the card rather than on it, so the card looks whole while the row is hidden, as
    // it mostly is; a child of the card still, so it zooms in with it.
    popup.buttonsContainer =
        &CreateElement(panel, "ButtonsContainer", {0.5f, 1}, {0, RowGap + RowSize.y}, RowSize)
             .Object();
    SceneObject& reward = CreateFilling(*popup.buttonsContainer, "RewardAdButton").Object();
    AddShape(reward, Accent, ImageShape::RoundedRectangle, RowSize.y / 2);
    popup.rewardAdButton = &reward;
    popup.rewardAdButtonText = &AddText(CreateFilling(reward, "Text").Object(), 48, AccentText);

    NotEnoughCurrencyLayout out;
    out.popup = &popup;
    out.rewardAdButton = &reward.AddComponent<Button>();
    out.rewardAdButton->onClick.AddListener([&popup] { popup.OnRewardAdButtonClick(); });
    out.closeButton = &CloseButton(panel);
    out.closeButton->onClick.AddListener([&popup] { popup.Hide(true); });
    return out;
}

}  // namespace Fenwold::Sudoku
