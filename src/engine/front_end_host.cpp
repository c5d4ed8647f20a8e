/*
 * Carries a front end through its frames: it sizes the display, steps the scene and the audio, and
 * remembers the last picture shown so that an equal one need not be drawn again. RestMs belongs
 * after RunFrame, which throws away older wake requests before the scene makes new ones.
 */
#include "engine/front_end_host.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/audio.h"
#include "engine/ui/ui_draw_list.h"

namespace Fenwold {

namespace {
template <typename T>
T* FoundOrAdded(Scene& scene) {
    if (T* found = scene.Service<T>()) return found;
    auto made = std::make_shared<T>();
    scene.SetService<T>(made);
    // The raw pointer outlives `made` only through the scene's share in the object.
    return made.get();
}
}  // namespace

void FeedPointer(Input& input, const PointerEvent& event, KeyCode button) {
    if (event.kind == PointerEvent::Kind::Down) input.PressKey(button);
    if (event.kind == PointerEvent::Kind::Up) input.ReleaseKey(button);
    input.PushPointer(event);
}

FrontEndHost::FrontEndHost(Scene& s)
    : scene(s), display(FoundOrAdded<Display>(s)), demand(FoundOrAdded<FrameDemand>(s)) {}

const Viewport& FrontEndHost::Fit(int drawableWidth, int drawableHeight, float pixelsPerPoint) {
    viewport = FitScreen(drawableWidth, drawableHeight, pixelsPerPoint);
    const Vec2 size{static_cast<float>(viewport.width), static_cast<float>(viewport.height)};
    if (display->Size() != size) display->SetSize(size);
    wholeRedraw = true;
    return viewport;
}

void FrontEndHost::RunFrame(double dt, bool audioPlaysItself) {
    demand->Take();  // what this frame asks for counts, not what the last ones did
    scene.RunFrame(static_cast<float>(dt));
    if (audioPlaysItself) return;
    if (AudioOutput* audio = scene.Service<AudioOutput>()) audio->Advance(dt);
}

void FrontEndHost::SetFocus(bool now) {
    // `focused` starts true, so a first SetFocus(true) never reaches the scene.
    if (now == focused) return;
    focused = now;
    scene.SetFocus(now);
}

void FrontEndHost::SetPaused(bool now) {
    if (now == paused) return;
    paused = now;
    scene.SetPaused(now);
    clock.Restart();
    wholeRedraw = true;
}

DrawList FrontEndHost::Picture() const {
    return BuildDrawList(scene, static_cast<float>(viewport.x), static_cast<float>(viewport.y));
}

void FrontEndHost::Shown(DrawList picture) {
    shown = std::move(picture);
    wholeRedraw = false;
}

int FrontEndHost::RestMs(int longestMs) {
    int wait = longestMs;
    // Rounding up keeps the wait from ending before the requested moment: 0.0162 s becomes 17 ms,
    // while a longestMs of 10 still gives 10. Without a request the whole longestMs stands.
    if (const auto due = demand->Take())
        wait = std::min(wait, static_cast<int>(std::ceil(*due * 1000)));
    return wait;
}

}  // namespace Fenwold
