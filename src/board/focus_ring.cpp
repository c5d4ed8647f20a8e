#include "board/focus_ring.h"

#include <algorithm>

#include "board/layout_kit.h"
#include "board/screen_theme_colors.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/display.h"
#include "engine/ui/drawable.h"
#include "engine/ui/event_system.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_frame.h"

namespace Fenwold::Sudoku {

namespace {

constexpr const char* Sides[] = {"Top", "Bottom", "Left", "Right"};

// A frame of four bars along the inside of the parent's edges, `thickness` wide, named
// `prefix` + the side.
void Frame(SceneObject& parent, const std::string& prefix, const std::string& colorId) {
    for (const char* side : Sides) {
        Image& bar = Layout::AddImage(CreateElement(parent, prefix + side).Object(), colorId);
        bar.tapTarget = false;
    }
}

// Lays the four bars of a frame along the edges of `parent`, `inset` in from them.
void LayFrame(SceneObject& parent, const std::string& prefix, float inset, float thickness) {
    for (const char* side : Sides) {
        SceneObject* bar = parent.FindChild(prefix + side);
        if (!bar) continue;
        RectTransform& r = RectOf(*bar);
        const std::string s = side;
        const bool horizontal = s == "Top" || s == "Bottom";
        r.pivot = {0.5f, 0.5f};
        r.anchorMin = {s == "Right" ? 1.0f : 0.0f, s == "Bottom" ? 1.0f : 0.0f};
        r.anchorMax = {s == "Left" ? 0.0f : 1.0f, s == "Top" ? 0.0f : 1.0f};
        const float along = -2 * inset, across = thickness;
        r.sizeDelta = horizontal ? Vec2{along, across} : Vec2{across, along - 2 * thickness};
        const float shift = inset + thickness / 2;
        r.anchoredPosition = s == "Top"      ? Vec2{0, shift}
                             : s == "Bottom" ? Vec2{0, -shift}
                             : s == "Left"   ? Vec2{shift, 0}
                                             : Vec2{-shift, 0};
    }
}

// A rounded band along the inside of the parent, `inset` in from its edges.
Image& RoundBand(SceneObject& parent, const std::string& name, const std::string& colorId) {
    Image& band = Layout::AddImage(CreateElement(parent, name).Object(), colorId,
                                   ImageShape::RoundedRectangle);
    band.tapTarget = false;
    return band;
}

void LayRoundBand(SceneObject& parent, const std::string& name, float inset, float thickness,
                  float radius) {
    SceneObject* part = parent.FindChild(name);
    if (!part) return;
    RectTransform& r = RectOf(*part);
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    r.pivot = {0.5f, 0.5f};
    r.anchoredPosition = {0, 0};
    r.sizeDelta = {-2 * inset, -2 * inset};
    if (Image* image = part->GetComponent<Image>()) {
        image->outline = thickness;
        image->cornerRadius = std::max(0.0f, radius - inset);
    }
}

// The corner radius of the target's own shape, in canvas units; 0 for a plain rectangle.
float TargetRadius(const Button& button, const Rect& bounds) {
    const Image* image = button.Object().GetComponent<Image>();
    if (!image) return 0;
    if (image->shape == ImageShape::Circle) return std::min(bounds.width, bounds.height) / 2;
    if (image->shape == ImageShape::RoundedRectangle) return image->cornerRadius;
    return 0;
}

bool Covered(const Scene& scene, const Button& button) {
    Vec2 centre;
    const UIFrame frame = FrameOf(button.Object());
    if (!frame.canvas) return true;
    centre = frame.toCanvas.Apply(frame.rect.Center()) * frame.canvasScale;
    const HitResult hit = HitTest(scene, centre);
    return std::none_of(hit.path.begin(), hit.path.end(),
                        [&](const HitStep& step) { return step.object == &button.Object(); });
}

}  // namespace

float FocusRing::Thickness() const {
    const Display* display = GetScene().Service<Display>();
    return display && display->Television() ? TelevisionBand : Band;
}

void FocusRing::OnCreate() {
    hook = GetScene().AddFrameHook(FramePhase::AfterComponents, [this] { Follow(); });
}

void FocusRing::OnDestroy() { GetScene().RemoveFrameHook(hook); }

void FocusRing::Follow() {
    SceneObject& ring = Object();
    const EventSystem* events = EventSystem::Of(GetScene());
    const Button* button = events ? events->Selected() : nullptr;
    bool shown = button && button->Object().ActiveInHierarchy();
    if (shown) {
        const UIFrame frame = FrameOf(button->Object());
        shown = frame.opacity > 0.5f && frame.catchesTaps && !Covered(GetScene(), *button);
    }
    const RectTransform* target = shown ? button->Object().GetComponent<RectTransform>() : nullptr;
    const Rect bounds = target ? target->CanvasBounds() : Rect{};
    // Round buttons get a round ring, rounded ones a ring with their corners; others a frame.
    const float radius = target ? TargetRadius(*button, bounds) : 0;
    for (size_t i = 0; i < ring.ChildCount(); ++i) {
        SceneObject& part = ring.Child(i);
        const bool round = part.Name().starts_with("Round");
        part.SetActive(target && round == (radius > 0));
    }
    if (!target) return;
    const float band = Thickness(), gap = std::max(2.0f, band / 3);
    RectTransform& rect = RectOf(ring);
    rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
    rect.anchoredPosition = bounds.Min() - Vec2{gap + band, gap + band};
    rect.sizeDelta = bounds.Size() + Vec2{2 * (gap + band), 2 * (gap + band)};
    if (radius > 0) {
        const float outer = radius + gap + band;
        LayRoundBand(ring, "RoundBand", 0, band, outer);
        LayRoundBand(ring, "RoundInner", band, gap, outer);
        return;
    }
    LayFrame(ring, "Band", 0, band);
    LayFrame(ring, "Inner", band, gap);
}

FocusRing& BuildFocusRing(SceneObject& canvas) {
    SceneObject& ring = CreateElement(canvas, "FocusRing", {0, 0}).Object();
    Frame(ring, "Inner", ScreenColor::Background);
    Frame(ring, "Band", ScreenColor::Accent);
    RoundBand(ring, "RoundInner", ScreenColor::Background);
    RoundBand(ring, "RoundBand", ScreenColor::Accent);
    return ring.AddComponent<FocusRing>();
}

}  // namespace Fenwold::Sudoku
