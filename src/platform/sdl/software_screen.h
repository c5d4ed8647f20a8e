#pragma once
// The window's drawing without a window: SDL's software renderer on a memory surface,
// through the same draw list and painter. Used for headless screenshots; needs no display.

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/outcome.h"
#include "engine/scene.h"
#include "engine/ui/viewport.h"
#include "platform/sdl/painter.h"
#include "platform/sdl/text_cache.h"

namespace Fenwold {

class SoftwareScreen {
public:
    // The reason when no font or no surface can be had.
    static Outcome<std::unique_ptr<SoftwareScreen>> Create(int width, int height);
    ~SoftwareScreen();
    SoftwareScreen(const SoftwareScreen&) = delete;
    SoftwareScreen& operator=(const SoftwareScreen&) = delete;

    // Draws the scene's UI as it is now, the engine's screen placed at the viewport.
    void Draw(const Scene& scene, const Viewport& viewport);
    Outcome<void> SavePng(const std::string& path);

    SDL_Surface& Surface() { return *surface; }
    TextCache& Text() { return *text; }

private:
    SoftwareScreen() = default;

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<TextCache> text;
    std::unique_ptr<Painter> painter;
};

}  // namespace Fenwold
