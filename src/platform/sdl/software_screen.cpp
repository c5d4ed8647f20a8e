/*
 * Draws a scene's interface into a memory surface and can write the result as a PNG. Create builds
 * the parts in the order they depend on each other: fonts, surface, renderer, text cache, painter.
 * Draw may be repeated on one screen, and SavePng writes what the surface holds at that moment.
 */
#include "platform/sdl/software_screen.h"

#include "engine/ui/ui_draw_list.h"
#include "platform/sdl/font_finder.h"
#include "platform/sdl/png_writer.h"

namespace Fenwold {

Outcome<std::unique_ptr<SoftwareScreen>> SoftwareScreen::Create(int width, int height) {
    auto fonts = FindInterfaceFonts();
    if (!fonts) return Failure{fonts.Reason()};
    std::unique_ptr<SoftwareScreen> screen(new SoftwareScreen());
    screen->surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (screen->surface) screen->renderer = SDL_CreateSoftwareRenderer(screen->surface);
    // Catches a failed surface as well, since the renderer then stays null; the destructor frees
    // whatever was made.
    if (!screen->renderer)
        return Failure{std::string("cannot make a software screen: ") + SDL_GetError()};
    screen->text = std::make_unique<TextCache>(*screen->renderer, *fonts);
    screen->painter = std::make_unique<Painter>(*screen->renderer, *screen->text);
    return screen;
}

SoftwareScreen::~SoftwareScreen() {
    // The painter refers to the text cache, and the cache's textures belong to the renderer, which
    // draws into the surface, so each goes before what it uses.
    painter.reset();
    text.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
}

void SoftwareScreen::Draw(const Scene& scene, const Viewport& viewport) {
    painter->DrawFrame(
        BuildDrawList(scene, static_cast<float>(viewport.x), static_cast<float>(viewport.y)),
        {viewport.x, viewport.y, viewport.width, viewport.height});
    SDL_RenderPresent(renderer);
    text->EndFrame();
    painter->EndFrame();
}

Outcome<void> SoftwareScreen::SavePng(const std::string& path) { return WritePng(path, *surface); }

}  // namespace Fenwold
