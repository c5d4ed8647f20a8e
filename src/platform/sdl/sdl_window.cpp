#include "platform/sdl/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio.h"
#include "engine/log.h"
#include "engine/ui/button.h"  // event_system.h needs the whole Button
#include "engine/ui/display.h"
#include "engine/ui/event_system.h"
#include "platform/sdl/app_icon.h"
#include "platform/sdl/font_finder.h"
#include "platform/sdl/painter.h"
#include "platform/sdl/sdl_audio_device.h"
#include "platform/sdl/sdl_events.h"
#include "platform/sdl/text_cache.h"
#include "engine/ui/ui_draw_list.h"
#include "platform/sdl/window_state.h"

namespace Fenwold {

namespace {

constexpr int IdleAfterFrames = 30;    // unchanged frames before the loop starts waiting
constexpr int IdleWaitMs = 50;         // longest wait for input while idle
constexpr int BackgroundWaitMs = 100;  // while paused (minimised): no frames at all
constexpr double LongestFrame = 0.25;  // seconds; a stall is not passed on as one huge step

class WindowLoop {
public:
    WindowLoop(Scene& s, const WindowOptions& o) : scene(s), options(o) {}
    ~WindowLoop();
    int Run();

private:
    bool Open();
    void SetIcon();
    void UpdateViewport();
    void Handle(const SDL_Event& event);
    bool DrawIfChanged();
    std::vector<ScreenArea> UsableAreas() const;
    void RememberNormalPlace();
    void ToggleFullScreen();
    void UpdateCursor();
    void SaveState();

    Scene& scene;
    WindowOptions options;
    bool sdlStarted = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<TextCache> text;
    std::unique_ptr<Painter> painter;
    std::unique_ptr<SdlAudioDevice> audioDevice;
    AudioOutput* audio = nullptr;
    Display* display = nullptr;
    SdlEventTranslator translator;
    std::map<SDL_JoystickID, SDL_GameController*> controllers;
    DrawList shown;     // what is on screen now
    bool dirty = true;  // the window needs drawing whatever the list says
    bool paused = false;
    bool focused = true;
    double framePeriod = 1.0 / 60;  // seconds, from the display's refresh rate
    WindowState normalPlace;        // the last place neither maximised nor full screen
    SDL_Cursor* handCursor = nullptr;
    SDL_Cursor* arrowCursor = nullptr;
    bool handShown = false;
};

WindowLoop::~WindowLoop() {
    audioDevice.reset();
    painter.reset();
    text.reset();
    for (auto& [id, controller] : controllers) SDL_GameControllerClose(controller);
    if (handCursor) SDL_FreeCursor(handCursor);
    if (arrowCursor) SDL_FreeCursor(arrowCursor);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (sdlStarted) SDL_Quit();
}

bool WindowLoop::Open() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("[Window] Cannot start the video system: ") + SDL_GetError());
        return false;
    }
    sdlStarted = true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::Warning(std::string("[Window] No game controllers: ") + SDL_GetError());
    std::string error;
    auto fonts = FindInterfaceFonts(error);
    if (!fonts) {
        Log::Error("[Window] " + error);
        return false;
    }

    std::optional<WindowState> remembered;
    if (!options.stateFile.empty() && !options.sizeGiven)
        remembered = ReadWindowState(options.stateFile);
    normalPlace = PlaceWindow(remembered, UsableAreas(), options.width, options.height);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // A puzzle left open must not keep the screen awake or switch the desktop's effects off.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Opened at its normal place first, so leaving maximised or full screen returns there.
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (remembered && remembered->maximized ? SDL_WINDOW_MAXIMIZED : 0);
    const int x = remembered ? normalPlace.x : static_cast<int>(SDL_WINDOWPOS_CENTERED);
    const int y = remembered ? normalPlace.y : static_cast<int>(SDL_WINDOWPOS_CENTERED);
    window = SDL_CreateWindow(options.title.c_str(), x, y, normalPlace.width, normalPlace.height,
                              flags);
    if (!window) {
        Log::Error(std::string("[Window] Cannot open a window: ") + SDL_GetError());
        return false;
    }
    if (remembered && remembered->fullScreen) ToggleFullScreen();
    SDL_SetWindowMinimumSize(window, 180, 320);
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        Log::Error(std::string("[Window] Cannot draw in the window: ") + SDL_GetError());
        return false;
    }
    SDL_DisplayMode mode{};
    if (SDL_GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate > 0)
        framePeriod = 1.0 / mode.refresh_rate;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    Log::Info(std::string("[Window] Drawing with ") + (info.name ? info.name : "?") + " at " +
              std::to_string(static_cast<int>(std::lround(1 / framePeriod))) + " Hz" +
              ((info.flags & SDL_RENDERER_PRESENTVSYNC) ? ", vsync" : ""));
    text = std::make_unique<TextCache>(*renderer, *fonts);
    painter = std::make_unique<Painter>(*renderer, *text);
    SetIcon();

    display = scene.Service<Display>();
    if (!display) {
        auto made = std::make_shared<Display>();
        display = made.get();
        scene.SetService<Display>(made);
    }
    UpdateViewport();
    if (auto* output = scene.Service<AudioOutput>()) {
        audio = output;
        audioDevice = std::make_unique<SdlAudioDevice>(*output);
    }
    scene.GetInput().SetDeviceType(DeviceType::Desktop);
    handCursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    arrowCursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    return true;
}

std::vector<ScreenArea> WindowLoop::UsableAreas() const {
    std::vector<ScreenArea> areas;
    const int displays = SDL_GetNumVideoDisplays();
    for (int i = 0; i < displays; ++i) {
        SDL_Rect r{};
        if (SDL_GetDisplayUsableBounds(i, &r) == 0) areas.push_back({r.x, r.y, r.w, r.h});
    }
    return areas;
}

void WindowLoop::RememberNormalPlace() {
    const Uint32 flags = SDL_GetWindowFlags(window);
    if (flags & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED)) return;
    SDL_GetWindowPosition(window, &normalPlace.x, &normalPlace.y);
    SDL_GetWindowSize(window, &normalPlace.width, &normalPlace.height);
}

void WindowLoop::ToggleFullScreen() {
    const Uint32 flags = SDL_GetWindowFlags(window);
    const bool full = (flags & SDL_WINDOW_FULLSCREEN) != 0;
    if (!full) RememberNormalPlace();
    if (SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        Log::Warning(std::string("[Window] Cannot switch full screen: ") + SDL_GetError());
        return;
    }
    // Back at the normal place whatever the desktop does, so late size events of the full
    // screen cannot be taken for it.
    if (full && !(flags & SDL_WINDOW_MAXIMIZED)) {
        SDL_SetWindowSize(window, normalPlace.width, normalPlace.height);
        SDL_SetWindowPosition(window, normalPlace.x, normalPlace.y);
    }
    dirty = true;
}

void WindowLoop::UpdateCursor() {
    const EventSystem* events = EventSystem::Of(scene);
    const bool hand = events && events->OverPressable();
    if (hand == handShown) return;
    handShown = hand;
    if (SDL_Cursor* cursor = hand ? handCursor : arrowCursor) SDL_SetCursor(cursor);
}

void WindowLoop::SaveState() {
    if (options.stateFile.empty() || !window) return;
    RememberNormalPlace();
    WindowState state = normalPlace;
    const Uint32 flags = SDL_GetWindowFlags(window);
    state.maximized = (flags & SDL_WINDOW_MAXIMIZED) != 0;
    state.fullScreen = (flags & SDL_WINDOW_FULLSCREEN) != 0;
    WriteWindowState(options.stateFile, state);
}

void WindowLoop::SetIcon() {
    constexpr int size = 64;
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!icon) return;
    if (SDL_Renderer* soft = SDL_CreateSoftwareRenderer(icon)) {
        {
            TextCache noText(*soft, {});
            Painter iconPainter(*soft, noText);
            iconPainter.Clear({0, 0, 0, 0});
            iconPainter.Draw(AppIconDrawing(size));
        }
        SDL_RenderPresent(soft);
        SDL_DestroyRenderer(soft);
        SDL_SetWindowIcon(window, icon);
    }
    SDL_FreeSurface(icon);
}

void WindowLoop::UpdateViewport() {
    int pixelsW = 1, pixelsH = 1, pointsW = 1, pointsH = 1;
    SDL_GetRendererOutputSize(renderer, &pixelsW, &pixelsH);
    SDL_GetWindowSize(window, &pointsW, &pointsH);
    const float ratio = static_cast<float>(pixelsW) / static_cast<float>(std::max(pointsW, 1));
    const Viewport viewport = FitScreen(pixelsW, pixelsH, ratio);
    translator.SetViewport(viewport);
    translator.SetWindowSize(pointsW, pointsH);
    const Vec2 size{static_cast<float>(viewport.width), static_cast<float>(viewport.height)};
    if (display->Size() != size) display->SetSize(size);
    dirty = true;
}

void WindowLoop::Handle(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        if (SDL_GameController* c = SDL_GameControllerOpen(event.cdevice.which)) {
            const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
            if (controllers.contains(id)) {
                SDL_GameControllerClose(c);
            } else {
                controllers[id] = c;
                Log::Info("[Window] Controller " + std::to_string(translator.AddController(id)) +
                          ": " + (SDL_GameControllerName(c) ? SDL_GameControllerName(c) : "?"));
            }
        }
        return;
    }
    if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        auto it = controllers.find(event.cdevice.which);
        if (it != controllers.end()) {
            SDL_GameControllerClose(it->second);
            controllers.erase(it);
        }
        translator.RemoveController(event.cdevice.which);
        return;
    }
    if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_MOVED ||
                                          event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
        RememberNormalPlace();
    const WindowSignal signal = translator.Translate(event, scene.GetInput());
    switch (signal) {
        case WindowSignal::ToggleFullScreen:
            ToggleFullScreen();
            break;
        case WindowSignal::Quit:
            scene.Quit();
            break;
        case WindowSignal::FocusGained:
        case WindowSignal::FocusLost: {
            const bool now = signal == WindowSignal::FocusGained;
            if (now != focused) scene.SetFocus(focused = now);
            break;
        }
        case WindowSignal::Paused:
            if (!paused) scene.SetPaused(paused = true);
            break;
        case WindowSignal::Resumed:
            if (paused) scene.SetPaused(paused = false);
            dirty = true;
            break;
        case WindowSignal::Resized:
            UpdateViewport();
            break;
        case WindowSignal::Redraw:
            dirty = true;
            break;
        case WindowSignal::DeviceReset:
            text->Clear();
            painter->ClearCaches();
            dirty = true;
            break;
        case WindowSignal::None:
            break;
    }
}

bool WindowLoop::DrawIfChanged() {
    const Viewport& v = translator.CurrentViewport();
    DrawList list = BuildDrawList(scene, static_cast<float>(v.x), static_cast<float>(v.y));
    if (!dirty && list == shown) return false;
    painter->DrawFrame(list, {v.x, v.y, v.width, v.height});
    SDL_RenderPresent(renderer);
    text->EndFrame();
    painter->EndFrame();
    shown = std::move(list);
    dirty = false;
    return true;
}

int WindowLoop::Run() {
    if (!Open()) {
        scene.Shutdown();
        return 1;
    }
    const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    int unchanged = 0;
    while (!scene.QuitRequested()) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) Handle(event);
        if (scene.QuitRequested()) break;
        const Uint64 start = SDL_GetPerformanceCounter();
        const double dt = std::min(static_cast<double>(start - last) / ticks, LongestFrame);
        last = start;
        if (paused) {
            SDL_WaitEventTimeout(nullptr, BackgroundWaitMs);
            continue;
        }
        scene.RunFrame(static_cast<float>(dt));
        UpdateCursor();
        if (audio && !audioDevice->IsOpen()) audio->Advance(dt);
        unchanged = DrawIfChanged() ? 0 : unchanged + 1;
        if (unchanged > IdleAfterFrames) {
            SDL_WaitEventTimeout(nullptr, IdleWaitMs);
            continue;
        }
        // With vsync the present has already waited; without it, keep to the refresh rate.
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) / ticks;
        if (spent < framePeriod - 0.001)
            SDL_Delay(static_cast<Uint32>((framePeriod - spent) * 1000));
    }
    SaveState();
    scene.Shutdown();
    return 0;
}

}  // namespace

int RunInWindow(Scene& scene, const WindowOptions& options) {
    WindowLoop loop(scene, options);
    return loop.Run();
}

}  // namespace Fenwold
