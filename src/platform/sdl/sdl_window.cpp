#include "platform/sdl/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio.h"
#include "engine/front_end_host.h"
#include "engine/log.h"
#include "engine/ui/button.h"  // event_system.h needs the whole Button
#include "engine/ui/event_system.h"
#include "platform/sdl/app_icon.h"
#include "platform/sdl/draw_damage.h"
#include "platform/sdl/font_finder.h"
#include "platform/sdl/full_screen_exit.h"
#include "platform/sdl/painter.h"
#include "platform/sdl/sdl_audio_device.h"
#include "platform/sdl/sdl_events.h"
#include "platform/sdl/text_cache.h"
#include "platform/sdl/window_state.h"
#include "platform/sdl/x11_window_watch.h"

namespace Fenwold {

namespace {

constexpr int IdleAfterFrames = 2;  // unchanged frames before the loop starts waiting
// Longest rest while idle: what changes without input and without telling FrameDemand
// (a cool-down's countdown) shows at most this late.
constexpr int IdleWaitMs = 250;
constexpr Uint32 StateWriteGapMs = 500;  // a window being dragged writes its place this often
constexpr int BackgroundWaitMs = 100;    // while paused (minimised): no frames at all

class WindowLoop {
public:
    WindowLoop(Scene& s, const WindowOptions& o) : scene(s), options(o), host(s) {}
    ~WindowLoop();
    int Run();

private:
    bool Open();
    void SetIcon();
    void UpdateViewport();
    void Handle(const SDL_Event& event);
    bool DrawIfChanged();
    bool PrepareCanvas();
    bool OnSoftwareOpenGl() const;
    bool MakeSurfaceRenderer();
    void Present(const SDL_Rect* changed);
    void DrawDamage(const DrawList& list, const SDL_Rect& damage, const SDL_Rect& screen);
    std::vector<ScreenArea> UsableAreas() const;
    void RememberNormalPlace();
    void ToggleFullScreen();
    void UpdateCursor();
    WindowState CurrentState() const;
    void SaveState();
    void SaveStateIfChanged();
    void FitFrameToDisplay();
    int IdleWait();
    float DisplayScale() const;
    bool DevicePlaysAudio() const { return audioDevice && audioDevice->IsOpen(); }

    Scene& scene;
    WindowOptions options;
    FrontEndHost host;
    bool sdlStarted = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<TextCache> text;
    std::unique_ptr<Painter> painter;
    std::unique_ptr<SdlAudioDevice> audioDevice;
    SdlEventTranslator translator;
    std::map<SDL_JoystickID, SDL_GameController*> controllers;
    // The picture is drawn here and copied to the window, so a frame that changes a little
    // redraws only that part. Null where the renderer has no target textures.
    SDL_Texture* canvas = nullptr;
    int canvasWidth = 0, canvasHeight = 0;
    // Drawing straight into the window's surface (software OpenGL only, see Open).
    bool onSurface = false;
    InterfaceFonts interfaceFonts;
    bool canvasValid = false;       // holds the picture on screen
    double framePeriod = 1.0 / 60;  // seconds, from the display's refresh rate
    WindowState normalPlace;        // the last place neither maximised nor full screen
    SDL_Cursor* handCursor = nullptr;
    SDL_Cursor* arrowCursor = nullptr;
    bool handShown = false;
    FullScreenExit fullScreenExit;
    std::optional<WindowState> written;  // what the state file holds now
    Uint32 lastStateWrite = 0;
    bool placeChanged = false;
    bool frameFitted = false;  // the first frame with known borders was fitted to its display
};

WindowLoop::~WindowLoop() {
    audioDevice.reset();
    painter.reset();
    text.reset();
    for (auto& [id, controller] : controllers) SDL_GameControllerClose(controller);
    if (canvas && !WindowDestroyedFromOutside()) SDL_DestroyTexture(canvas);
    if (handCursor) SDL_FreeCursor(handCursor);
    if (arrowCursor) SDL_FreeCursor(arrowCursor);
    // A window destroyed from outside is left as it is: taking it down would send X requests
    // that fail, and SDL's shut-down puts back the error handler that ends the process on
    // them. The process ends right after; the system takes back the rest.
    if (WindowDestroyedFromOutside()) return;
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
    auto fonts = FindInterfaceFonts();
    if (!fonts) {
        Log::Error("[Window] " + fonts.Reason());
        return false;
    }

    std::optional<WindowState> remembered;
    if (!options.stateFile.empty() && !options.sizeGiven)
        remembered = ReadWindowState(options.stateFile);
    written = remembered;
    // A given size is taken as it is, in pixels; the default one is scaled for the display.
    const float scale = options.sizeGiven ? 1.0f : DisplayScale();
    const int fallbackWidth =
        static_cast<int>(std::lround(static_cast<float>(options.width) * scale));
    const int fallbackHeight =
        static_cast<int>(std::lround(static_cast<float>(options.height) * scale));
    WindowSize minimum{static_cast<int>(static_cast<float>(MinimumWindow.width) * scale),
                       static_cast<int>(static_cast<float>(MinimumWindow.height) * scale)};
    if (options.sizeGiven)
        minimum = {std::min(minimum.width, fallbackWidth),
                   std::min(minimum.height, fallbackHeight)};
    normalPlace = PlaceWindow(remembered, UsableAreas(), fallbackWidth, fallbackHeight, minimum);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // A puzzle left open must not keep the screen awake or switch the desktop's effects off.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Opened at its normal place first, so leaving maximised or full screen returns there.
    // Hidden until its first frame is drawn, so it never shows black.
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN |
                         (remembered && remembered->maximized ? SDL_WINDOW_MAXIMIZED : 0);
    // The window manager puts the frame's corner where a new window asks to be.
    const int x = remembered ? normalPlace.x : static_cast<int>(SDL_WINDOWPOS_CENTERED);
    const int y = remembered ? normalPlace.y : static_cast<int>(SDL_WINDOWPOS_CENTERED);
    window = SDL_CreateWindow(options.title.c_str(), x, y, normalPlace.InnerWidth(),
                              normalPlace.InnerHeight(), flags);
    if (!window) {
        Log::Error(std::string("[Window] Cannot open a window: ") + SDL_GetError());
        return false;
    }
    WatchForOutsideWindowDestroy();
    // Should the OpenGL turn out to be drawn by the processor it is not used (below); its
    // thread pool would go on waking for nothing.
    ::setenv("LP_NUM_THREADS", "0", 0);
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer && OnSoftwareOpenGl()) {
        // OpenGL drawn by the processor copies the whole window at each present; drawing
        // into the window's own surface updates only the pixels that changed.
        SDL_DestroyRenderer(renderer);
        renderer = nullptr;
        onSurface = MakeSurfaceRenderer();
    }
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        Log::Error(std::string("[Window] Cannot draw in the window: ") + SDL_GetError());
        return false;
    }
    // After the renderer: an OpenGL one makes SDL create the window anew, without the
    // hints given to the first one.
    SDL_SetWindowMinimumSize(window, minimum.width, minimum.height);
    SDL_DisplayMode mode{};
    if (SDL_GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate > 0)
        framePeriod = 1.0 / mode.refresh_rate;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    Log::Info(std::string("[Window] Drawing with ") + (info.name ? info.name : "?") + " at " +
              std::to_string(static_cast<int>(std::lround(1 / framePeriod))) + " Hz" +
              ((info.flags & SDL_RENDERER_PRESENTVSYNC) ? ", vsync" : ""));
    interfaceFonts = *fonts;
    text = std::make_unique<TextCache>(*renderer, interfaceFonts);
    painter = std::make_unique<Painter>(*renderer, *text);
    SetIcon();

    UpdateViewport();
    if (auto* output = scene.Service<AudioOutput>())
        audioDevice = std::make_unique<SdlAudioDevice>(*output);
    scene.GetInput().SetDeviceType(DeviceType::Desktop);
    handCursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    arrowCursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);

    // The first frame, drawn before the window shows.
    host.RunFrame(0, DevicePlaysAudio());
    DrawIfChanged();
    SDL_ShowWindow(window);
    if (remembered && remembered->fullScreen) ToggleFullScreen();
    host.RedrawWhole();
    return true;
}

// How many pixels make a point on this desktop: GDK_SCALE where the desktop sets it, else
// a whole factor from the display's height (2 on a 3840 × 2160 one), since X reports no
// scale of its own.
float WindowLoop::DisplayScale() const {
    if (const char* gdk = std::getenv("GDK_SCALE")) {
        const int value = std::atoi(gdk);
        if (value >= 1 && value <= 4) return static_cast<float>(value);
    }
    SDL_Rect bounds{};
    if (SDL_GetDisplayBounds(0, &bounds) != 0 || bounds.h <= 0) return 1;
    return static_cast<float>(std::clamp(static_cast<int>(std::lround(bounds.h / 1080.0)), 1, 4));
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

// The outer frame: SDL reports the inside and the window manager's borders beside it.
void WindowLoop::RememberNormalPlace() {
    const Uint32 flags = SDL_GetWindowFlags(window);
    if (flags &
        (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN))
        return;
    int x = 0, y = 0, w = 0, h = 0, top = 0, left = 0, bottom = 0, right = 0;
    SDL_GetWindowPosition(window, &x, &y);
    SDL_GetWindowSize(window, &w, &h);
    // Unknown borders (no window manager, or not told yet) count as none.
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0)
        top = left = bottom = right = 0;
    normalPlace.frameLeft = left;
    normalPlace.frameTop = top;
    normalPlace.frameRight = right;
    normalPlace.frameBottom = bottom;
    normalPlace.x = x - left;
    normalPlace.y = y - top;
    normalPlace.width = w + left + right;
    normalPlace.height = h + top + bottom;
    placeChanged = true;
}

// A remembered size from before the borders were known (or from a larger display) may
// put the frame past the display's usable area: once the borders are known, it is fitted.
void WindowLoop::FitFrameToDisplay() {
    if (frameFitted ||
        (SDL_GetWindowFlags(window) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN)))
        return;
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) return;
    frameFitted = true;
    const int index = SDL_GetWindowDisplayIndex(window);
    SDL_Rect usable{};
    if (index < 0 || SDL_GetDisplayUsableBounds(index, &usable) != 0) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    const int fitW = std::min(w, usable.w - left - right),
              fitH = std::min(h, usable.h - top - bottom);
    if ((fitW == w && fitH == h) || fitW < 1 || fitH < 1) return;
    SDL_SetWindowSize(window, fitW, fitH);
    int x = 0, y = 0;
    SDL_GetWindowPosition(window, &x, &y);
    SDL_SetWindowPosition(window,
                          std::clamp(x, usable.x + left, usable.x + usable.w - right - fitW),
                          std::clamp(y, usable.y + top, usable.y + usable.h - bottom - fitH));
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
        SDL_SetWindowSize(window, normalPlace.InnerWidth(), normalPlace.InnerHeight());
        // SDL places the inside; the frame's corner goes back where it was.
        SDL_SetWindowPosition(window, normalPlace.x + normalPlace.frameLeft,
                              normalPlace.y + normalPlace.frameTop);
    }
    fullScreenExit.SetFullScreen(!full);
    placeChanged = true;
    host.RedrawWhole();
}

void WindowLoop::UpdateCursor() {
    const EventSystem* events = EventSystem::Of(scene);
    const bool hand = fullScreenExit.Hovered(SDL_GetTicks()) || (events && events->OverPressable());
    if (hand == handShown) return;
    handShown = hand;
    if (SDL_Cursor* cursor = hand ? handCursor : arrowCursor) SDL_SetCursor(cursor);
}

WindowState WindowLoop::CurrentState() const {
    WindowState state = normalPlace;
    const Uint32 flags = SDL_GetWindowFlags(window);
    state.maximized = (flags & SDL_WINDOW_MAXIMIZED) != 0;
    state.fullScreen = (flags & SDL_WINDOW_FULLSCREEN) != 0;
    return state;
}

// Written only when it differs from the file, and only by the copy that saves.
void WindowLoop::SaveState() {
    if (options.stateFile.empty() || !options.writeState || !window) return;
    if (!WindowDestroyedFromOutside()) RememberNormalPlace();
    placeChanged = false;
    const WindowState state = CurrentState();
    if (written == state) return;
    if (WriteWindowState(options.stateFile, state)) written = state;
    lastStateWrite = SDL_GetTicks();
}

// At the end of a frame in which the window moved, was resized, maximised or switched.
void WindowLoop::SaveStateIfChanged() {
    if (!placeChanged || SDL_GetTicks() - lastStateWrite < StateWriteGapMs) return;
    SaveState();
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
    if (onSurface && !MakeSurfaceRenderer()) {
        Log::Error(std::string("[Window] Cannot draw in the window: ") + SDL_GetError());
        scene.Quit();
        return;
    }
    int pixelsW = 1, pixelsH = 1, pointsW = 1, pointsH = 1;
    SDL_GetRendererOutputSize(renderer, &pixelsW, &pixelsH);
    SDL_GetWindowSize(window, &pointsW, &pointsH);
    const float ratio = static_cast<float>(pixelsW) / static_cast<float>(std::max(pointsW, 1));
    translator.SetViewport(host.Fit(pixelsW, pixelsH, ratio));
    translator.SetWindowSize(pointsW, pointsH);
    fullScreenExit.SetWindow(pointsW, ratio);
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
    if (event.type == SDL_WINDOWEVENT) {
        const auto what = event.window.event;
        if (what == SDL_WINDOWEVENT_MOVED || what == SDL_WINDOWEVENT_SIZE_CHANGED)
            RememberNormalPlace();
        if (what == SDL_WINDOWEVENT_MAXIMIZED || what == SDL_WINDOWEVENT_RESTORED)
            placeChanged = true;
    }
    // The full-screen exit button keeps its clicks from the game.
    if (event.type == SDL_MOUSEMOTION && event.motion.which != SDL_TOUCH_MOUSEID)
        fullScreenExit.MouseMoved(static_cast<float>(event.motion.x),
                                  static_cast<float>(event.motion.y), SDL_GetTicks());
    if ((event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) &&
        event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT &&
        fullScreenExit.TakesClick(event.type == SDL_MOUSEBUTTONDOWN,
                                  static_cast<float>(event.button.x),
                                  static_cast<float>(event.button.y), SDL_GetTicks())) {
        if (fullScreenExit.LeaveRequested()) ToggleFullScreen();
        return;
    }
    const WindowSignal signal = translator.Translate(event, scene.GetInput());
    switch (signal) {
        case WindowSignal::ToggleFullScreen:
            ToggleFullScreen();
            break;
        case WindowSignal::Quit:
            scene.Quit();
            break;
        case WindowSignal::FocusGained:
        case WindowSignal::FocusLost:
            host.SetFocus(signal == WindowSignal::FocusGained);
            break;
        case WindowSignal::Paused:
            host.SetPaused(true);
            break;
        case WindowSignal::Resumed:
            host.SetPaused(false);
            host.RedrawWhole();
            break;
        case WindowSignal::Resized:
            UpdateViewport();
            break;
        case WindowSignal::Redraw:
            host.RedrawWhole();
            break;
        case WindowSignal::DeviceReset:
            canvasValid = false;  // a target's content is lost with the device
            text->Clear();
            painter->ClearCaches();
            host.RedrawWhole();
            break;
        case WindowSignal::None:
            break;
    }
}

bool WindowLoop::OnSoftwareOpenGl() const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name ||
        std::string(info.name) != "opengl")
        return false;
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int GlRenderer = 0x1F01;
    const unsigned char* name = getString ? getString(GlRenderer) : nullptr;
    if (!name) return false;
    const std::string glRenderer(reinterpret_cast<const char*>(name));
    return glRenderer.find("llvmpipe") != std::string::npos ||
           glRenderer.find("softpipe") != std::string::npos ||
           glRenderer.find("Software Rasterizer") != std::string::npos;
}

// A software renderer on the window's surface; made again when the window's size changes,
// since the surface goes with the old size.
bool WindowLoop::MakeSurfaceRenderer() {
    // The desktop's own shared-memory picture, not a texture of yet another renderer.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface) return false;
    SDL_Renderer* made = SDL_CreateSoftwareRenderer(surface);
    if (!made) return false;
    painter.reset();
    text.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    renderer = made;
    if (!interfaceFonts.regular.empty()) {
        text = std::make_unique<TextCache>(*renderer, interfaceFonts);
        painter = std::make_unique<Painter>(*renderer, *text);
    }
    canvasValid = false;
    return true;
}

void WindowLoop::Present(const SDL_Rect* changed) {
    if (!onSurface) {
        SDL_RenderPresent(renderer);
        return;
    }
    if (changed)
        SDL_UpdateWindowSurfaceRects(window, changed, 1);
    else
        SDL_UpdateWindowSurface(window);
}

// The canvas texture at the drawable's size; false without one (then every frame is drawn
// whole, straight to the window).
bool WindowLoop::PrepareCanvas() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    if (canvas && (w != canvasWidth || h != canvasHeight)) {
        SDL_DestroyTexture(canvas);
        canvas = nullptr;
    }
    if (!canvas) {
        canvasValid = false;
        SDL_RendererInfo info{};
        if (SDL_GetRendererInfo(renderer, &info) != 0 || !(info.flags & SDL_RENDERER_TARGETTEXTURE))
            return false;
        canvas =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!canvas) return false;
        canvasWidth = w;
        canvasHeight = h;
    }
    return true;
}

// Only the commands that reach the damaged area, clipped to it, over the picture before.
void WindowLoop::DrawDamage(const DrawList& list, const SDL_Rect& damage, const SDL_Rect& screen) {
    SDL_Rect area{};
    if (!SDL_IntersectRect(&damage, &screen, &area)) return;
    SDL_RenderSetClipRect(renderer, &area);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderFillRect(renderer, &area);
    for (const DrawCommand& command : list) {
        const SDL_Rect bounds = CommandBounds(command);
        if (SDL_HasIntersection(&bounds, &area)) painter->Draw(command);
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

bool WindowLoop::DrawIfChanged() {
    if (WindowDestroyedFromOutside()) return false;
    const Viewport& v = host.CurrentViewport();
    DrawList list = host.Picture();
    fullScreenExit.AppendTo(list, SDL_GetTicks());
    if (!host.NeedsDrawing(list)) return false;
    const SDL_Rect screen{v.x, v.y, v.width, v.height};
    // Only what changed is drawn over a picture that is still there.
    const bool keepsPicture = canvasValid && !host.WholeRedrawAsked();
    if (onSurface) {
        // The surface keeps its picture: only the changed part is drawn and sent.
        const std::optional<SDL_Rect> damage =
            keepsPicture ? DamagedArea(host.OnScreen(), list) : std::nullopt;
        SDL_Rect area{};
        if (damage && damage->w * damage->h * 2 < screen.w * screen.h &&
            SDL_IntersectRect(&*damage, &screen, &area)) {
            DrawDamage(list, area, screen);
            Present(&area);
        } else {
            painter->DrawFrame(list, screen);
            Present(nullptr);
        }
        canvasValid = true;
    } else if (PrepareCanvas()) {
        SDL_SetRenderTarget(renderer, canvas);
        const std::optional<SDL_Rect> damage =
            keepsPicture ? DamagedArea(host.OnScreen(), list) : std::nullopt;
        // A change over most of the picture is drawn whole: it costs no more.
        if (damage && damage->w * damage->h * 2 < screen.w * screen.h)
            DrawDamage(list, *damage, screen);
        else
            painter->DrawFrame(list, screen);
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_SetTextureBlendMode(canvas, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer, canvas, nullptr, nullptr);
        canvasValid = true;
    } else {
        painter->DrawFrame(list, screen);
    }
    if (!onSurface) Present(nullptr);
    text->EndFrame();
    painter->EndFrame();
    host.Shown(std::move(list));
    return true;
}

// How long an idle loop may wait for input: until the next frame the scene asked for, and
// never longer than IdleWaitMs (nor past a held direction's next repeat).
int WindowLoop::IdleWait() {
    int wait = host.RestMs(IdleWaitMs);
    const int repeat = translator.MsUntilNextRepeat(SDL_GetTicks());
    if (repeat >= 0) wait = std::min(wait, repeat);
    return std::max(wait, 1);
}

int WindowLoop::Run() {
    if (!Open()) {
        scene.Shutdown();
        return 1;
    }
    const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
    const auto seconds = [ticks](Uint64 counter) { return static_cast<double>(counter) / ticks; };
    host.Clock().Start(seconds(SDL_GetPerformanceCounter()));
    while (!scene.QuitRequested()) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) Handle(event);
        // Destroyed from outside: as a close, so the game saves.
        if (WindowDestroyedFromOutside()) scene.Quit();
        if (scene.QuitRequested()) break;
        const Uint64 start = SDL_GetPerformanceCounter();
        const double dt = host.Clock().Tick(seconds(start));
        if (host.Paused()) {
            SDL_WaitEventTimeout(nullptr, BackgroundWaitMs);
            continue;
        }
        translator.RepeatHeldDirections(scene.GetInput(), SDL_GetTicks());
        host.RunFrame(dt, DevicePlaysAudio());
        UpdateCursor();
        host.CountFrame(DrawIfChanged());
        FitFrameToDisplay();
        SaveStateIfChanged();
        if (host.UnchangedFrames() > IdleAfterFrames) {
            SDL_WaitEventTimeout(nullptr, IdleWait());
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
