#pragma once
// What every front end (the desktop window, the browser page, the headless driver) does
// around the scene's frames, whatever it draws with and wherever its events come from: the
// scene's Display fitted to the drawable, the frame clock, pointer presses that are keys
// too, the frame with its audio, focus and pause told once per change, whether the frame's
// picture differs from the one on screen, and how long an idle front end may rest. A front
// end is an adapter: it turns its own events into these calls and draws what Picture gives.

#include "engine/frame_clock.h"
#include "engine/frame_demand.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "engine/ui/display.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/viewport.h"

namespace Fenwold {

// A pointer event (screen pixels) into the input. Down is also its button's key going down
// and Up lets it go, so what watches keys (the save on a tap, the mouse button held) sees
// every tap the event system sees; a finger counts as the primary button.
void FeedPointer(Input& input, const PointerEvent& event, KeyCode button = KeyCode::Mouse0);

class FrontEndHost {
public:
    // Uses the scene's Display and FrameDemand services, adding those it lacks.
    explicit FrontEndHost(Scene& scene);

    Scene& GetScene() const { return scene; }
    Display& GetDisplay() const { return *display; }
    Input& GetInput() const { return scene.GetInput(); }

    // The engine's screen on a drawable of this many pixels, pixelsPerPoint of them to a
    // window coordinate. The Display takes the screen's size when it changed, and the next
    // picture is drawn whole (a resized drawable is blank).
    const Viewport& Fit(int drawableWidth, int drawableHeight, float pixelsPerPoint);
    const Viewport& CurrentViewport() const { return viewport; }

    FrameClock& Clock() { return clock; }
    // One frame of the scene, dt seconds long. What the scene asks of the FrameDemand counts
    // from this frame on. The audio output moves on by dt as well, unless a device that
    // pulls the mix plays it (then the device's time moves it).
    void RunFrame(double dt, bool audioPlaysItself = false);

    // Told to the scene only when they change. A change of pause restarts the clock (the
    // time away is nobody's frame) and has the next picture drawn whole.
    void SetFocus(bool focused);
    void SetPaused(bool paused);
    bool Focused() const { return focused; }
    bool Paused() const { return paused; }

    // The frame's draw list, at the viewport's place on the drawable.
    DrawList Picture() const;
    // Whether `picture` needs drawing: it differs from the one on screen, or the screen's
    // content was lost since.
    bool NeedsDrawing(const DrawList& picture) const { return wholeRedraw || picture != shown; }
    // The screen's content is lost (exposed, resized, a device reset): nothing on it counts.
    void RedrawWhole() { wholeRedraw = true; }
    bool WholeRedrawAsked() const { return wholeRedraw; }
    const DrawList& OnScreen() const { return shown; }
    // `picture` is on the screen now, whole.
    void Shown(DrawList picture);

    // Frames in a row that drew nothing, counted by CountFrame after each frame's drawing; a
    // front end that idles after a few of them is woken by KeepAwake.
    void CountFrame(bool drew) { unchangedFrames = drew ? 0 : unchangedFrames + 1; }
    int UnchangedFrames() const { return unchangedFrames; }
    void KeepAwake(int unchanged = 0) { unchangedFrames = unchanged; }
    // Milliseconds an idle front end may wait for input after this frame: at most longestMs,
    // and no later than the frame the scene asked for. Forgets that request.
    int RestMs(int longestMs);

private:
    Scene& scene;
    Display* display = nullptr;
    FrameDemand* demand = nullptr;
    Viewport viewport;
    FrameClock clock;
    DrawList shown;           // what is on screen now
    bool wholeRedraw = true;  // the screen holds nothing of `shown`
    bool focused = true;
    bool paused = false;
    int unchangedFrames = 0;
};

}  // namespace Fenwold
