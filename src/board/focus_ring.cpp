#include "board/focus_ring.h"

#include <algorithm>
#include <iterator>

#include "board/layout_kit.h"
#include "board/screen_theme_colors.h"
#include "board/teaching_hint.h"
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

// What of `bar` shows beside `cover`: the largest of its parts above, below, left and right
// of it (a bar is a thin rectangle, so that is all of it but a corner at worst).
Rect Uncovered(const Rect& bar, const Rect& cover) {
    const float x0 = std::max(bar.x, cover.x), y0 = std::max(bar.y, cover.y);
    const float x1 = std::min(bar.x + bar.width, cover.x + cover.width);
    const float y1 = std::min(bar.y + bar.height, cover.y + cover.height);
    if (cover.width <= 0 || cover.height <= 0 || x1 <= x0 || y1 <= y0) return bar;
    const Rect parts[] = {
        {bar.x, bar.y, bar.width, cover.y - bar.y},
        {bar.x, cover.y + cover.height, bar.width, bar.y + bar.height - cover.y - cover.height},
        {bar.x, bar.y, cover.x - bar.x, bar.height},
        {cover.x + cover.width, bar.y, bar.x + bar.width - cover.x - cover.width, bar.height},
    };
    Rect best{bar.x, bar.y, 0, 0};
    for (const Rect& part : parts)
        if (part.width > 0 && part.height > 0 &&
            part.width * part.height > best.width * best.height)
            best = part;
    return best;
}

// Lays the four bars of a frame `inset` in from the edges of the ring's rectangle `ring`
// (canvas units), leaving out what lies under `cover`.
void LayFrame(SceneObject& parent, const std::string& prefix, const Rect& ring, float inset,
              float thickness, const Rect& cover) {
    const float x = ring.x + inset, y = ring.y + inset;
    const float w = ring.width - 2 * inset, h = ring.height - 2 * inset;
    const Rect bars[] = {
        {x, y, w, thickness},
        {x, y + h - thickness, w, thickness},
        {x, y + thickness, thickness, h - 2 * thickness},
        {x + w - thickness, y + thickness, thickness, h - 2 * thickness},
    };
    for (size_t i = 0; i < std::size(Sides); ++i) {
        SceneObject* bar = parent.FindChild(prefix + Sides[i]);
        if (!bar) continue;
        const Rect shown = Uncovered(bars[i], cover);
        bar->SetActive(shown.width > 0 && shown.height > 0);
        RectTransform& r = RectOf(*bar);
        r.anchorMin = r.anchorMax = r.pivot = {0, 0};
        r.anchoredPosition = shown.Min() - ring.Min();
        r.sizeDelta = shown.Size();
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
    // A touch screen has no keys to move the focus with: no ring there.
    const bool keysMoveFocus = GetScene().GetInput().GetDeviceType() != DeviceType::Handheld;
    bool shown = keysMoveFocus && button && button->Object().ActiveInHierarchy();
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
    // The teaching hint's words lie over the board: the ring round a cell under them goes
    // under them too, so they stay readable, and what shows beside them still points there.
    const Rect cover = teachingHint ? teachingHint->WordsBounds() : Rect{};
    const Rect around{rect.anchoredPosition.x, rect.anchoredPosition.y, rect.sizeDelta.x,
                      rect.sizeDelta.y};
    LayFrame(ring, "Band", around, 0, band, cover);
    LayFrame(ring, "Inner", around, band, gap, cover);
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
