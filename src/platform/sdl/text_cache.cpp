#include "platform/sdl/text_cache.h"

#include <algorithm>

#include "engine/log.h"

namespace Fenwold {

namespace {
constexpr long long KeepFrames = 300;  // about five seconds at 60 frames a second
}

TextCache::TextCache(SDL_Renderer& target, InterfaceFonts files)
    : renderer(&target), fonts(std::move(files)) {
    ttfStarted = TTF_Init() == 0;
    if (!ttfStarted) Log::Error(std::string("[Text] SDL2_ttf did not start: ") + TTF_GetError());
}

TextCache::~TextCache() {
    Clear();
    for (auto& [key, font] : openFonts)
        if (font) TTF_CloseFont(font);
    if (ttfStarted) TTF_Quit();
}

TTF_Font* TextCache::Font(int pixelSize, bool bold) {
    pixelSize = std::clamp(pixelSize, 1, 1000);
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
    if (text.empty()) return nullptr;
    auto it = images.find(std::tie(text, style));
    if (it != images.end()) {
        it->second.lastUsed = frame;
        return &it->second.image;
    }
    TTF_Font* font = Font(style.pixelSize, style.bold);
    if (!font) return nullptr;
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface = nullptr;
    // Text that fits on one line is made without wrapping: its image is then only as wide
    // as the text, which is cheaper to draw than one as wide as the label.
    int lineWidth = 0, lineHeight = 0;
    const bool oneLine = text.find('\n') == std::string::npos &&
                         TTF_SizeUTF8(font, text.c_str(), &lineWidth, &lineHeight) == 0 &&
                         lineWidth <= style.wrapWidth;
    if (style.wrapWidth > 0 && !oneLine) {
        TTF_SetFontWrappedAlign(font, static_cast<int>(style.align));
        surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white,
                                                 static_cast<Uint32>(style.wrapWidth));
    } else {
        surface = TTF_RenderUTF8_Blended(font, text.c_str(), white);
    }
    if (!surface) return nullptr;
    ++rasterisations;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    Entry entry{{texture, surface->w, surface->h}, frame};
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    auto placed = images.emplace(Key{text, style}, entry).first;
    return &placed->second.image;
}

void TextCache::EndFrame() {
    ++frame;
    std::erase_if(images, [this](auto& item) {
        if (frame - item.second.lastUsed <= KeepFrames) return false;
        SDL_DestroyTexture(item.second.image.texture);
        return true;
    });
}

void TextCache::Clear() {
    for (auto& [key, entry] : images) SDL_DestroyTexture(entry.image.texture);
    images.clear();
}

}  // namespace Fenwold
