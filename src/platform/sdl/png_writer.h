#pragma once
// PNG files of a drawn frame (SDL itself writes only BMP).

#include <SDL.h>

#include <string>

namespace Fenwold {

// Writes the surface as an 8-bit RGBA PNG. False, with the reason in error, on failure.
bool WritePng(const std::string& path, SDL_Surface& surface, std::string& error);

}  // namespace Fenwold
