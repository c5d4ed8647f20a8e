/*
 * Saves an SDL surface as a PNG through libpng. WritePng converts the pixels before it opens the
 * file, so a failed conversion leaves the disk untouched, then hands libpng the address of each
 * row. Smart pointers free the converted surface and close the file on return, while the libpng
 * structures are destroyed by hand on each path.
 */
#include "platform/sdl/png_writer.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace Fenwold {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

Outcome<void> WritePng(const std::string& path, SDL_Surface& surface) {
    // RGBA32 means the bytes R, G, B, A in memory on either endianness, matching the 8-bit RGBA
    // declared in the header below.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
        SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return Failure{std::string("cannot convert the frame: ") + SDL_GetError()};
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) return Failure{"cannot write " + path};
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return Failure{"out of memory writing " + path};
    }
    std::vector<png_bytep> rows(static_cast<size_t>(rgba->h));
    // Rows lie pitch bytes apart, which can be more than width times 4.
    for (int y = 0; y < rgba->h; ++y)
        rows[static_cast<size_t>(y)] = static_cast<png_bytep>(rgba->pixels) + y * rgba->pitch;
    // libpng reports failures by jumping back here; nothing with a destructor is made below.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return Failure{"cannot write " + path};
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(rgba->w), static_cast<png_uint_32>(rgba->h), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Bytes may still wait in stdio's buffer, so a full disk can first show up here.
    if (std::fflush(file.get()) != 0) return Failure{"cannot write " + path};
    return Done();
}

}  // namespace Fenwold
