/*
 * Renders text through SDL2_ttf into white textures and keeps them by text and style, with fonts
 * kept open by pixel size and weight. Get and GetColoured both go through Find, which returns the
 * cached entry or makes it, and stamps it with the current frame. For a software renderer the
 * pixels are kept too, so that GetColoured can make ready-coloured copies. EndFrame drops entries
 * not used for a while, so image pointers must not be held across it. The renderer must outlive
 * the cache.
 */
#include "platform/sdl/text_cache.h"

#include <algorithm>

#include "engine/log.h"

namespace Fenwold {

namespace {
constexpr long long KeepFrames = 300;  // about five seconds at 60 frames a second
}

TextCache::TextCache(SDL_Renderer& target, InterfaceFonts files)
    : renderer(&target), fonts(std::move(files)) {
    SDL_RendererInfo info{};
    softwareRenderer =
        SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    ttfStarted = TTF_Init() == 0;
    if (!ttfStarted) Log::Error(std::string("[Text] SDL2_ttf did not start: ") + TTF_GetError());
}

TextCache::~TextCache() {
    Clear();
    // Fonts must be closed while SDL2_ttf is still running, so this comes before TTF_Quit.
    for (auto& [key, font] : openFonts)
        if (font) TTF_CloseFont(font);
    if (ttfStarted) TTF_Quit();
}

TTF_Font* TextCache::Font(int pixelSize, bool bold) {
    pixelSize = std::clamp(pixelSize, 1, 1000);
    // A font that fails to open stays in the map as null, so the failure is logged once for each
    // size and weight and not retried on every call.
    auto [it, added] = openFonts.try_emplace({pixelSize, bold}, nullptr);
    if (added && ttfStarted) {
        const std::string& file = bold ? fonts.bold : fonts.regular;
        it->second = TTF_OpenFont(file.c_str(), pixelSize);
        if (!it->second)
            Log::Error("[Text] Cannot open the font " + file + ": " + TTF_GetError());
        else
            TTF_SetFontHinting(it->second, TTF_HINTING_LIGHT);
    }
    return it->second;
}

bool TextCache::Measure(const std::string& text, const TextStyle& style, int& width, int& height) {
    // Both sizes are 0 when there is no font or no text, and the result is then false.
    width = height = 0;
    TTF_Font* font = Font(style.pixelSize, style.bold);
    if (!font || text.empty()) return false;
    if (style.wrapWidth > 0) {
        // Wrapped text is measured by making it; it is cached for the drawing anyway.
        const TextImage* image = Get(text, style);
        if (!image) return false;
        width = image->width;
        height = image->height;
        return true;
    }
    return TTF_SizeUTF8(font, text.c_str(), &width, &height) == 0;
}

const TextImage* TextCache::Get(const std::string& text, const TextStyle& style) {
    Entry* entry = Find(text, style);
    return entry ? &entry->image : nullptr;
}

const TextImage* TextCache::GetColoured(const std::string& text, const TextStyle& style,
                                        std::uint32_t colour) {
    Entry* entry = Find(text, style);
    if (!entry) return nullptr;
    for (auto& [rgb, image] : entry->coloured)
        if (rgb == colour) return &image;
    // Without kept pixels, as on an accelerated renderer, the caller gets the white image whatever
    // colour it asked for. The failures below fall back to it too.
    if (!entry->pixels) return &entry->image;  // the white image's pixels were not kept
    SDL_Surface* white = entry->pixels;
    SDL_Surface* copy =
        SDL_CreateRGBSurfaceWithFormat(0, white->w, white->h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!copy) return &entry->image;
    // Blended text is one colour with coverage in alpha: keep the alpha, swap the colour.
    for (int y = 0; y < white->h; ++y) {
        // Rows are stepped by pitch, in bytes, because a surface may pad its rows and the two
        // pitches may differ.
        const auto* from = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(white->pixels) + y * white->pitch);
        auto* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(copy->pixels) + y * copy->pitch);
        // A half-covered pixel 0x80FFFFFF in colour 0x3366CC becomes 0x803366CC.
        for (int x = 0; x < white->w; ++x) to[x] = (from[x] & 0xFF000000u) | (colour & 0xFFFFFFu);
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, copy);
    SDL_FreeSurface(copy);
    if (!texture) return &entry->image;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    entry->coloured.emplace_back(colour, TextImage{texture, white->w, white->h});
    return &entry->coloured.back().second;
}

TextCache::Entry* TextCache::Find(const std::string& text, const TextStyle& style) {
    if (text.empty()) return nullptr;
    auto it = images.find(std::tie(text, style));
    if (it != images.end()) {
        it->second.lastUsed = frame;
        return &it->second;
    }
    TTF_Font* font = Font(style.pixelSize, style.bold);
    if (!font) return nullptr;
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface = nullptr;
    // Text that fits on one line is made without wrapping: its image is then only as wide
    // as the text, which is cheaper to draw than one as wide as the label.
    int lineWidth = 0, lineHeight = 0;
    // Text 120 pixels wide in a label of 300 gives an image of 120. A line break rules this out,
    // since the one-line renderer does not break lines.
    const bool oneLine = text.find('\n') == std::string::npos &&
                         TTF_SizeUTF8(font, text.c_str(), &lineWidth, &lineHeight) == 0 &&
                         lineWidth <= style.wrapWidth;
    if (style.wrapWidth > 0 && !oneLine) {
        // The alignment is a setting of the font, which all styles of this size and weight share,
        // so it is set again before each wrapped rendering.
        TTF_SetFontWrappedAlign(font, static_cast<int>(style.align));
        surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white,
                                                 static_cast<Uint32>(style.wrapWidth));
    } else {
        surface = TTF_RenderUTF8_Blended(font, text.c_str(), white);
    }
    // Failures are not cached: the next call for the same text tries again.
    if (!surface) return nullptr;
    ++rasterisations;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    if (!texture) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    Entry entry{{texture, surface->w, surface->h}, frame, nullptr, {}};
    // Coloured copies are made from these pixels; only the software renderer asks for them.
    if (surface->format->format == SDL_PIXELFORMAT_ARGB8888 && softwareRenderer)
        entry.pixels = surface;
    else
        SDL_FreeSurface(surface);
    auto placed = images.emplace(Key{text, style}, std::move(entry)).first;
    return &placed->second;
}

// Leaves the entry's pointers dangling, so the caller must erase it straight away, as EndFrame and
// Clear do.
void TextCache::Release(const Entry& entry) {
    SDL_DestroyTexture(entry.image.texture);
    for (auto& [rgb, image] : entry.coloured) SDL_DestroyTexture(image.texture);
    if (entry.pixels) SDL_FreeSurface(entry.pixels);
}

void TextCache::EndFrame() {
    ++frame;
    std::erase_if(images, [this](auto& item) {
        if (frame - item.second.lastUsed <= KeepFrames) return false;
        Release(item.second);
        return true;
    });
}

// Open fonts stay open, so images can be made again without reloading them.
void TextCache::Clear() {
    for (auto& [key, entry] : images) Release(entry);
    images.clear();
}

}  // namespace Fenwold
