#include "platform/sdl/x11_window_watch.h"

#include <SDL.h>

#include <atomic>
#include <cstring>

#include "engine/log.h"

#ifdef SUDOKU_HAS_XLIB
#include <X11/Xlib.h>
#endif

namespace Fenwold {

namespace {
// Xlib calls its error handler with no room for our own data, so the flag lives here.
std::atomic<bool> windowGone{false};
}  // namespace

bool WindowDestroyedFromOutside() { return windowGone.load(); }

#ifdef SUDOKU_HAS_XLIB

namespace {
int OnXError(::Display*, XErrorEvent* error) {
    // GLX reports a drawable that went with its window under its own codes; every failed
    // request after the destroy names the window or its drawable.
    if (error->error_code == BadWindow || error->error_code == BadDrawable) {
        if (!windowGone.exchange(true))
            Log::Warning("[Window] The window was destroyed from outside; the game closes");
        return 0;
    }
    Log::Warning("[Window] An X request failed (error " + std::to_string(error->error_code) +
                 ", request " + std::to_string(error->request_code) + ")");
    return 0;
}
}  // namespace

void WatchForOutsideWindowDestroy() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::strcmp(driver, "x11") == 0) XSetErrorHandler(OnXError);
}

#else

void WatchForOutsideWindowDestroy() {}

#endif

}  // namespace Fenwold
