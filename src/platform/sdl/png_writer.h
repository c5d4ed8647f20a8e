#pragma once
// PNG files of a drawn frame (SDL itself writes only BMP).

#include <SDL.h>

#include <string>

#include "engine/outcome.h"

namespace Fenwold {

// Writes the surface as an 8-bit RGBA PNG; the reason on failure.
Outcome<void> WritePng(const std::string& path, SDL_Surface& surface);

}  // namespace Fenwold
