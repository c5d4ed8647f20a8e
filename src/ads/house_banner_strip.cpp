/*
 * Each frame this looks up the scene's house advertising service, picks the first banner that is
 * visible at the top centre, and makes the strip match it in height and visibility. The strip
 * keeps no reference to the banner: a tap runs the same search again, so the click goes to
 * whatever banner is visible at that moment. The builder at the end makes the strip's objects and
 * sets the pointers that the frame and click code rely on.
 */
#include "ads/house_banner_strip.h"

#include <memory>

#include "ads/house_advertising_service.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawable.h"
#include "engine/ui/rect_transform.h"

using namespace Fenwold;

namespace {

// Null when the scene has no advertising service or has one of another kind; the strip then stays
// hidden and taps do nothing.
HouseAdvertisingService* HouseService(const Scene& scene) {
    return dynamic_cast<HouseAdvertisingService*>(scene.Service<AdvertisingService>());
}

std::shared_ptr<HouseBannerView> VisibleTopBanner(const HouseAdvertisingService& service) {
    for (auto& banner : service.Banners())
        if (banner->IsVisible() && banner->Position() == AdPosition::TopCenter) return banner;
    return nullptr;
}

}  // namespace

void HouseBannerStrip::OnCreate() {
    SetVisible(false);
    if (button) clicked = button->onClick.Subscribe([this] { ClickBanner(); });
}

void HouseBannerStrip::OnFrame() {
    const HouseAdvertisingService* service = HouseService(GetScene());
    const std::shared_ptr<HouseBannerView> banner = service ? VisibleTopBanner(*service) : nullptr;
    if (banner) {
        // Banner units are screen pixels ÷ the service's density; the strip is in canvas units.
        const Canvas* canvas = Object().GetComponentInParent<Canvas>();
        const float pixelsPerCanvasUnit = canvas ? canvas->ScaleFactor() : 1.0f;
        const float heightPixels =
            static_cast<float>(banner->Size().height) * service->pixelsPerUnit;
        // A banner 50 units high at a density of 2 is 100 pixels, which at a canvas scale of 0.5
        // makes 200 canvas units. A scale of zero would divide by zero, so the pixel height is
        // then used as it is.
        RectT().sizeDelta.y =
            pixelsPerCanvasUnit > 0 ? heightPixels / pixelsPerCanvasUnit : heightPixels;
        if (caption) caption->text = text;
    }
    // Acts only on a change, so the strip moves in front of its siblings once per appearance and
    // not every frame.
    if (static_cast<bool>(banner) != shown) {
        shown = static_cast<bool>(banner);
        SetVisible(shown);
        if (shown) Object().SetAsLastSibling();
    }
}

void HouseBannerStrip::ClickBanner() const {
    if (const HouseAdvertisingService* service = HouseService(GetScene()))
        if (auto banner = VisibleTopBanner(*service)) banner->Click();
}

HouseBannerStrip& BuildHouseBannerStrip(SceneObject& canvas) {
    constexpr Color Strip = Color::FromBytes(47, 93, 154);
    RectTransform& rect = CreateElement(canvas, "HouseBanner", {0.5f, 0}, {}, {0, 0});
    // Across the whole width, hanging from the top edge; the height follows the banner.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 0};
    rect.pivot = {0.5f, 0};
    SceneObject& root = rect.Object();
    root.AddComponent<Image>().color = Strip;
    Button& button = root.AddComponent<Button>();
    // Its click is the advertisement's, which the player never sees act: no hover or hand.
    button.hoverLook = false;
    Label& caption = CreateFilling(root, "Text").Object().AddComponent<Label>();
    caption.fontSize = 34;
    caption.color = Color::White();

    HouseBannerStrip& strip = root.AddComponent<HouseBannerStrip>();
    // OnCreate subscribes to the button only if it is set by then, so both pointers must be in
    // place before it runs.
    strip.caption = &caption;
    strip.button = &button;
    return strip;
}
