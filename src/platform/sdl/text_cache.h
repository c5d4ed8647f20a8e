#pragma once
// Text rasterised by SDL2_ttf into textures, kept while labels show it: an unchanged label
// costs a texture copy, not a new rasterisation. Glyphs are drawn white and tinted when
// drawn, so a colour or opacity change keeps the texture too. The software renderer tints
// through a blitter several times slower than its plain blend, so for it the cache also
// keeps copies of an image already in a colour, made from the white one's pixels (no new
// rasterisation).

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/ui/draw_list.h"  // TextAlign
#include "platform/sdl/font_finder.h"

namespace Fenwold {

struct TextStyle {
    int pixelSize = 16;
    bool bold = false;
    int wrapWidth = 0;                  // pixels; 0: a single line
    TextAlign align = TextAlign::Left;  // of the lines of wrapped text

    auto operator<=>(const TextStyle&) const = default;
};

struct TextImage {
    SDL_Texture* texture = nullptr;  // owned by the cache
    int width = 0;                   // pixels
    int height = 0;
};

class TextCache {
public:
    TextCache(SDL_Renderer& renderer, InterfaceFonts fonts);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The image of the text, rasterised on first use; nullptr for empty text or a font
    // failure (logged once per font size).
    const TextImage* Get(const std::string& text, const TextStyle& style);
    // The same image with its glyphs in colour (0xRRGGBB) instead of white, to be drawn
    // untinted; nullptr as for Get.
    const TextImage* GetColoured(const std::string& text, const TextStyle& style,
                                 std::uint32_t colour);
    // Size in pixels the text would take, without making a texture.
    bool Measure(const std::string& text, const TextStyle& style, int& width, int& height);

    // Called once per drawn frame: drops images no label used for a while.
    void EndFrame();
    // The renderer lost its textures (device reset): everything is made again on use.
    void Clear();

    size_t Size() const { return images.size(); }
    long long Rasterisations() const { return rasterisations; }
    // The renderer is SDL's software one: draw with GetColoured rather than a tint.
    bool ColoursInImages() const { return softwareRenderer; }

private:
    struct Entry {
        TextImage image;
        long long lastUsed = 0;         // frame number
        SDL_Surface* pixels = nullptr;  // the white image's, kept once a colour is asked for
        std::vector<std::pair<std::uint32_t, TextImage>> coloured;  // by colour
    };
    Entry* Find(const std::string& text, const TextStyle& style);
    static void Release(const Entry& entry);
    using Key = std::tuple<std::string, TextStyle>;
    TTF_Font* Font(int pixelSize, bool bold);

    SDL_Renderer* renderer;
    InterfaceFonts fonts;
    std::map<std::pair<int, bool>, TTF_Font*> openFonts;  // nullptr: failed to open
    std::map<Key, Entry, std::less<>> images;
    long long frame = 0;
    long long rasterisations = 0;
    bool ttfStarted = false;
    bool softwareRenderer = false;
};

}  // namespace Fenwold
