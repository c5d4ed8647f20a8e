/*
 * Draws scenes with the software renderer and saves them as PNG files, through a function object
 * whose copies share one screen.
 */
#include "app/software_camera.h"

#ifdef SUDOKU_HAS_WINDOW
#include <memory>

#include "platform/sdl/software_screen.h"

namespace Fenwold::Sudoku {

HeadlessCamera SoftwareCamera() {
    struct Screen {
        std::unique_ptr<SoftwareScreen> screen;
        int width = 0;
        int height = 0;
    };
    auto kept = std::make_shared<Screen>();
    return [kept](const Scene& scene, const Viewport& viewport, int width, int height,
                  const std::string& path) -> Outcome<void> {
        if (!kept->screen || kept->width != width || kept->height != height) {
            // The old screen goes first, so the two never exist together; if Create fails none is
            // kept, and the next shot tries again whatever its size.
            kept->screen.reset();
            Outcome<std::unique_ptr<SoftwareScreen>> made = SoftwareScreen::Create(width, height);
            if (!made) return Failure{made.Reason()};
            kept->screen = std::move(*made);
            kept->width = width;
            kept->height = height;
        }
        kept->screen->Draw(scene, viewport);
        return kept->screen->SavePng(path);
    };
}

}  // namespace Fenwold::Sudoku
#endif
