#include "platform/web/browser/browser_front_end.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <span>
#include <vector>

#include "engine/audio.h"
#include "engine/front_end_host.h"
#include "engine/log.h"
#include "engine/ui/button.h"  // event_system.h needs the whole Button
#include "engine/ui/event_system.h"
#include "platform/web/browser/accessible_bridge.h"
#include "platform/web/browser/browser_services.h"
#include "platform/web/browser/page_bridge.h"
#include "platform/web/browser_device.h"
#include "platform/web/browser_keys.h"
#include "platform/web/draw_format.h"

namespace Fenwold {
namespace {

// Unchanged frames in a row after which the page idles: the scene then runs every IdleStepMs
// milliseconds, or sooner when it asked for a frame (the clock on show at its next second),
// until something changes or the player does something.
constexpr int FramesBeforeIdle = 30;
constexpr int IdleStepMs = 250;
constexpr double LongestIdleStep = 1.0;  // seconds; a late timer still passes its time on
constexpr float PhoneTextFloor = 12;     // CSS pixels
// Frames the audio device may stay silent before the mix is moved on in scene time (a
// page whose audio never runs must still end its one-shots).
constexpr int SilentDeviceFrames = 30;

class BrowserFrontEnd {
public:
    BrowserFrontEnd(std::unique_ptr<Scene> s, BrowserOptions o)
        : scene(std::move(s)), options(std::move(o)), host(*scene) {}

    void Start();

    // Page events.
    void Pointer(int kind, float cssX, float cssY, int button);
    void PageHidden(bool hidden);
    void Back();
    void TakenOver();
    void AudioStarted(int sampleRate);
    float* RenderAudio(int frames);
    std::string Dump() const;
    void Act(int kind, const std::string& id);
    void ReducedMotion(bool on) { host.GetDisplay().SetReducedMotion(on); }

private:
    static EM_BOOL OnFrame(double time, void* self);
    static void OnIdleStep(void* self);
    static EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* event, void* self);
    static EM_BOOL OnFocus(int type, const EmscriptenFocusEvent* event, void* self);
    static EM_BOOL OnVisibility(int type, const EmscriptenVisibilityChangeEvent* e, void* self);
    static EM_BOOL OnResize(int type, const EmscriptenUiEvent* event, void* self);

    bool Frame(double timeMs, bool idleStep = false);
    void Layout();
    bool Draw();
    void Wake();
    void Rest();
    void ShowCursorAndColour();
    void Finish();
    void Mirror();

    std::unique_ptr<Scene> scene;
    BrowserOptions options;
    FrontEndHost host;
    AudioOutput* audio = nullptr;
    bool ended = false;
    bool takenOver = false;  // another tab keeps the saves: this one stays paused
    bool toldFirstFrame = false;
    DeviceType device = DeviceType::Unknown;
    bool idle = false;  // frames come from a timer, not from the browser's frames
    int idleTimer = 0;
    bool handCursor = false;
    bool ctrlForUndo = false;  // Ctrl pressed along with a Z, let go after the next frame
    Color pageColour{-1, -1, -1, -1};
    bool audioStarted = false;
    int framesSinceAudio = 0;
    std::vector<float> audioBuffer;
    std::vector<float> commandFloats;
    std::string commandTexts;
    std::string mirrored;  // the description the page's mirror shows
};

void BrowserFrontEnd::Start() {
    Display& display = host.GetDisplay();
    audio = scene->Service<AudioOutput>();
    char* agent = sudoku_js_user_agent();
    const int flags = sudoku_js_pointer_flags();
    device = DeviceTypeForBrowser(agent ? agent : "", (flags & 1) != 0, (flags & 2) != 0);
    scene->GetInput().SetDeviceType(device);
    // A television browser is seen from across the room: its overscan margin and text floor.
    if (device == DeviceType::Console) display.SetTelevision(true);
    std::free(agent);

    sudoku_js_open_page(this, DrawFieldNames());
    display.SetReducedMotion(sudoku_js_reduced_motion() != 0);
    Layout();
    const char* window = EMSCRIPTEN_EVENT_TARGET_WINDOW;
    emscripten_set_keydown_callback(window, this, true, &OnKey);
    emscripten_set_keyup_callback(window, this, true, &OnKey);
    emscripten_set_focus_callback(window, this, true, &OnFocus);
    emscripten_set_blur_callback(window, this, true, &OnFocus);
    emscripten_set_visibilitychange_callback(this, true, &OnVisibility);
    emscripten_set_resize_callback(window, this, true, &OnResize);
    emscripten_request_animation_frame_loop(&OnFrame, this);
}

void BrowserFrontEnd::Layout() {
    float page[7] = {};
    sudoku_js_measure_page(page);
    const float pixelRatio = page[2] > 0 ? page[2] : 1;
    const int width = std::max(1, static_cast<int>(std::lround(page[0] * pixelRatio)));
    const int height = std::max(1, static_cast<int>(std::lround(page[1] * pixelRatio)));
    const Viewport& viewport = host.Fit(width, height, pixelRatio);
    // The safe area: the page less its insets, within the viewport, from its origin.
    const float left = std::max(page[6] * pixelRatio, static_cast<float>(viewport.x));
    const float top = std::max(page[3] * pixelRatio, static_cast<float>(viewport.y));
    const float right = std::min(static_cast<float>(width) - page[4] * pixelRatio,
                                 static_cast<float>(viewport.x + viewport.width));
    const float bottom = std::min(static_cast<float>(height) - page[5] * pixelRatio,
                                  static_cast<float>(viewport.y + viewport.height));
    const Rect safe{left - static_cast<float>(viewport.x), top - static_cast<float>(viewport.y),
                    std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
    Display& display = host.GetDisplay();
    // A phone is read at arm's length: no text under 12 CSS pixels.
    const float floor = device == DeviceType::Handheld ? PhoneTextFloor * pixelRatio : 0;
    if (display.MinTextPixels() != floor && !display.Television()) display.SetTextFloor(floor);
    const Rect now = display.SafeArea();
    if (now.x != safe.x || now.y != safe.y || now.width != safe.width || now.height != safe.height)
        display.SetSafeArea(safe);
}

bool BrowserFrontEnd::Frame(double timeMs, bool idleStep) {
    if (ended) return false;
    const double dt =
        host.Clock().Tick(timeMs / 1000, idleStep ? LongestIdleStep : FrameClock::LongestFrame);
    if (host.Paused()) return true;
    const bool devicePlays = audioStarted && ++framesSinceAudio <= SilentDeviceFrames;
    host.RunFrame(dt, devicePlays);
    if (ctrlForUndo) {
        scene->GetInput().ReleaseKey(KeyCode::LeftControl);
        ctrlForUndo = false;
    }
    if (scene->QuitRequested()) {
        Finish();
        return false;
    }
    Mirror();
    const bool drew = Draw();
    ShowCursorAndColour();
    if (!toldFirstFrame) {
        toldFirstFrame = true;
        sudoku_js_first_frame();
    }
    host.CountFrame(drew);
    if (idleStep) {
        if (drew) {
            // The browser's frames again, for two frames at least: whatever moves goes on
            // smoothly, and a clock that only ticked idles again at once.
            Wake();
            host.KeepAwake(FramesBeforeIdle - 2);
        } else {
            Rest();
        }
        return false;
    }
    if (host.UnchangedFrames() < FramesBeforeIdle) return true;
    // Nothing changed for a while: leave the browser's frames for the timer's few.
    idle = true;
    Rest();
    return false;
}

void BrowserFrontEnd::Rest() {
    idleTimer =
        static_cast<int>(emscripten_set_timeout(&OnIdleStep, host.RestMs(IdleStepMs), this));
}

void BrowserFrontEnd::Wake() {
    host.KeepAwake();
    if (!idle || ended) return;
    idle = false;
    if (idleTimer) emscripten_clear_timeout(idleTimer);
    idleTimer = 0;
    emscripten_request_animation_frame_loop(&OnFrame, this);
}

void BrowserFrontEnd::ShowCursorAndColour() {
    const EventSystem* events = EventSystem::Of(*scene);
    const bool hand = events && events->OverPressable();
    if (hand != handCursor) sudoku_js_set_cursor((handCursor = hand) ? 1 : 0);
    if (!options.pageColour) return;
    const Color now = options.pageColour(*scene);
    if (now == pageColour) return;
    pageColour = now;
    const auto byte = [](float v) {
        return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    };
    sudoku_js_theme_colour(byte(now.r), byte(now.g), byte(now.b));
}

bool BrowserFrontEnd::Draw() {
    DrawList list = host.Picture();
    if (!host.NeedsDrawing(list)) return false;
    commandFloats.clear();
    commandTexts.clear();
    for (const DrawCommand& c : list) {
        const PackedDrawCommand values = PackDrawCommand(c, commandTexts.size());
        commandTexts += c.text;
        commandFloats.insert(commandFloats.end(), values.begin(), values.end());
    }
    commandTexts.push_back('\0');
    const Viewport& viewport = host.CurrentViewport();
    sudoku_js_draw(commandFloats.data(), static_cast<int>(list.size()), commandTexts.data(),
                   viewport.x, viewport.y, viewport.width, viewport.height);
    host.Shown(std::move(list));
    return true;
}

void BrowserFrontEnd::Mirror() {
    if (!options.describe) return;
    std::string now = options.describe(*scene);
    if (now == mirrored) return;
    mirrored = std::move(now);
    sudoku_js_mirror(mirrored.c_str());
}

void BrowserFrontEnd::Act(int kind, const std::string& id) {
    if (ended || host.Paused() || !options.act) return;
    options.act(*scene, kind, id);
    // A screen reader's press changes the scene as a tap does: draw (and describe) it now,
    // not at the next idle step.
    Wake();
}

void BrowserFrontEnd::Finish() {
    ended = true;
    scene->Shutdown();
    sudoku_js_quit();
}

void BrowserFrontEnd::Pointer(int kind, float cssX, float cssY, int button) {
    if (ended || host.Paused()) return;
    const KeyCode key = button == 2   ? KeyCode::Mouse1
                        : button == 1 ? KeyCode::Mouse2
                                      : KeyCode::Mouse0;
    const Viewport& viewport = host.CurrentViewport();
    float x = viewport.ScreenX(cssX), y = viewport.ScreenY(cssY);
    Wake();
    // The page's kinds: 0 down, 1 move, 2 up, 3 cancelled, 4 hover, 5 leave.
    using Kind = PointerEvent::Kind;
    const Kind what = kind == 0   ? Kind::Down
                      : kind == 4 ? Kind::Hover
                      : kind == 5 ? Kind::Leave
                      : kind >= 2 ? Kind::Up
                                  : Kind::Move;
    // A cancelled press (the system took the touch) lets go off the screen: no click.
    if (kind == 3) x = y = -1e6f;
    FeedPointer(scene->GetInput(), {what, x, y, 0}, key);
}

void BrowserFrontEnd::PageHidden(bool hidden) {
    if (ended || takenOver || hidden == host.Paused()) return;
    sudoku_js_audio_muted(hidden ? 1 : 0);
    // The engine's pause: every record is saved before the page may be gone.
    host.SetPaused(hidden);
    Wake();
}

void BrowserFrontEnd::TakenOver() {
    if (ended || takenOver) return;
    // A game that can no longer be saved is not played on under the page's notice.
    PageHidden(true);
    takenOver = true;
}

void BrowserFrontEnd::Back() {
    if (ended || host.Paused()) return;
    Wake();
    scene->GetInput().PressKey(BackKey);
    scene->GetInput().ReleaseKey(BackKey);
}

void BrowserFrontEnd::AudioStarted(int sampleRate) {
    if (!audio || sampleRate <= 0) return;
    audio->SetSampleRate(sampleRate);
    audioStarted = true;
}

float* BrowserFrontEnd::RenderAudio(int frames) {
    audioBuffer.assign(static_cast<size_t>(std::max(frames, 0)) * 2, 0.0f);
    if (audio && !ended) audio->Render(std::span<float>(audioBuffer));
    framesSinceAudio = 0;
    return audioBuffer.data();
}

std::string BrowserFrontEnd::Dump() const {
    if (!options.testDump) return {};
    const Viewport& viewport = host.CurrentViewport();
    return options.testDump(*scene, {static_cast<float>(viewport.x), static_cast<float>(viewport.y),
                                     viewport.pixelsPerPoint});
}

EM_BOOL BrowserFrontEnd::OnFrame(double time, void* self) {
    return static_cast<BrowserFrontEnd*>(self)->Frame(time) ? EM_TRUE : EM_FALSE;
}

void BrowserFrontEnd::OnIdleStep(void* self) {
    auto* me = static_cast<BrowserFrontEnd*>(self);
    me->idleTimer = 0;
    if (me->idle) me->Frame(emscripten_get_now(), true);
}

EM_BOOL BrowserFrontEnd::OnKey(int type, const EmscriptenKeyboardEvent* e, void* self) {
    auto* me = static_cast<BrowserFrontEnd*>(self);
    const bool up = type == EMSCRIPTEN_EVENT_KEYUP;
    const BrowserKeyList keys =
        KeysForBrowserKey(e->key, e->code, static_cast<int>(e->keyCode), me->device);
    if (keys.empty()) return EM_FALSE;
    // Ctrl+Z is the desktop's undo; every other key held with Ctrl, Alt or Meta stays the
    // browser's (reload, zoom, the developer tools). A key let go is let go whatever is held.
    const bool undo = me->device == DeviceType::Desktop && e->ctrlKey && !e->altKey &&
                      !e->metaKey && keys[0] == KeyCode::Z;
    if (!up && !undo && (e->ctrlKey || e->metaKey || e->altKey)) return EM_FALSE;
    if (!me->ended && !me->host.Paused()) {
        me->Wake();
        Input& input = me->scene->GetInput();
        // Ctrl is held for the frame that sees the Z go down (both keys may be let go
        // before that frame runs).
        if (undo && !up && !e->repeat) {
            input.PressKey(KeyCode::LeftControl);
            me->ctrlForUndo = true;
        }
        for (KeyCode key : keys) {
            if (up) {
                input.ReleaseKey(key);
            } else if (!e->repeat) {
                input.PressKey(key);  // auto-repeat is not a new press
            }
        }
    }
    // The function keys stay the browser's too, but F1: the game's list of keys, not the
    // browser's help.
    const bool functionKey = keys[0] > KeyCode::F1 && keys[0] <= KeyCode::F12;
    return functionKey ? EM_FALSE : EM_TRUE;
}

EM_BOOL BrowserFrontEnd::OnFocus(int type, const EmscriptenFocusEvent*, void* self) {
    auto* me = static_cast<BrowserFrontEnd*>(self);
    if (!me->ended) me->host.SetFocus(type == EMSCRIPTEN_EVENT_FOCUS);
    me->Wake();
    return EM_FALSE;
}

EM_BOOL BrowserFrontEnd::OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* self) {
    static_cast<BrowserFrontEnd*>(self)->PageHidden(e->hidden != 0);
    return EM_FALSE;
}

EM_BOOL BrowserFrontEnd::OnResize(int, const EmscriptenUiEvent*, void* self) {
    auto* me = static_cast<BrowserFrontEnd*>(self);
    if (!me->ended) me->Layout();
    me->Wake();
    return EM_FALSE;
}

BrowserFrontEnd& Of(void* frontEnd) { return *static_cast<BrowserFrontEnd*>(frontEnd); }

}  // namespace

void RunInBrowser(std::unique_ptr<Scene> scene, BrowserOptions options) {
    // Lives as long as the page: its listeners hold it until the page is gone.
    auto* frontEnd = new BrowserFrontEnd(std::move(scene), std::move(options));
    frontEnd->Start();
}

}  // namespace Fenwold

extern "C" {

EMSCRIPTEN_KEEPALIVE void sudoku_web_pointer(void* frontEnd, int kind, float x, float y,
                                             int button) {
    Fenwold::Of(frontEnd).Pointer(kind, x, y, button);
}
EMSCRIPTEN_KEEPALIVE void sudoku_web_page_hidden(void* frontEnd, int hidden) {
    Fenwold::Of(frontEnd).PageHidden(hidden != 0);
}
EMSCRIPTEN_KEEPALIVE void sudoku_web_back(void* frontEnd) { Fenwold::Of(frontEnd).Back(); }
EMSCRIPTEN_KEEPALIVE void sudoku_web_taken_over(void* frontEnd) {
    Fenwold::Of(frontEnd).TakenOver();
}
EMSCRIPTEN_KEEPALIVE void sudoku_web_audio_started(void* frontEnd, int sampleRate) {
    Fenwold::Of(frontEnd).AudioStarted(sampleRate);
}
EMSCRIPTEN_KEEPALIVE float* sudoku_web_audio_render(void* frontEnd, int frames) {
    return Fenwold::Of(frontEnd).RenderAudio(frames);
}
EMSCRIPTEN_KEEPALIVE void sudoku_web_accessible_act(void* frontEnd, int kind, const char* id) {
    Fenwold::Of(frontEnd).Act(kind, id ? id : "");
}
EMSCRIPTEN_KEEPALIVE void sudoku_web_reduced_motion(void* frontEnd, int on) {
    Fenwold::Of(frontEnd).ReducedMotion(on != 0);
}
EMSCRIPTEN_KEEPALIVE char* sudoku_web_dump(void* frontEnd) {
    const std::string text = Fenwold::Of(frontEnd).Dump();
    char* copy = static_cast<char*>(std::malloc(text.size() + 1));
    if (copy) std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}
}
