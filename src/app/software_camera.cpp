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
                  const std::string& path, std::string& error) {
        if (!kept->screen || kept->width != width || kept->height != height) {
            kept->screen = SoftwareScreen::Create(width, height, error);
            if (!kept->screen) return false;
            kept->width = width;
            kept->height = height;
        }
        kept->screen->Draw(scene, viewport);
        return kept->screen->SavePng(path, error);
    };
}

}  // namespace Fenwold::Sudoku
#endif
