/*
 * Loads a WAV file through SDL, converts its samples to signed 16-bit in the machine's byte order,
 * and hands them to an AudioClip.
 */
#include "platform/sdl/wav_clip.h"

#include <SDL.h>

#include <cstring>
#include <vector>

#include "engine/log.h"

namespace Fenwold {

std::shared_ptr<const AudioClip> LoadWavClip(const std::string& path, const std::string& name) {
    SDL_AudioSpec wavFormat{};
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(path.c_str(), &wavFormat, &data, &bytes)) {
        Log::Error("[Audio] Cannot read the sound " + path + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_AudioCVT cvt{};
    if (SDL_BuildAudioCVT(&cvt, wavFormat.format, wavFormat.channels, wavFormat.freq, AUDIO_S16SYS,
                          wavFormat.channels, wavFormat.freq) < 0) {
        SDL_FreeWAV(data);
        Log::Error("[Audio] Cannot convert the sound " + path + ": " + SDL_GetError());
        return nullptr;
    }
    // SDL converts in place and may need more room than the source while it works, hence the
    // factor len_mult; 8-bit samples, for example, end up twice as long.
    std::vector<Uint8> buffer(static_cast<size_t>(bytes) * static_cast<size_t>(cvt.len_mult));
    std::memcpy(buffer.data(), data, bytes);
    SDL_FreeWAV(data);
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(bytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        Log::Error("[Audio] Cannot convert the sound " + path + ": " + SDL_GetError());
        return nullptr;
    }
    // SDL_ConvertAudio sets len_cvt, so when no conversion was needed the length is the one
    // loaded.
    const size_t converted = static_cast<size_t>(cvt.needed ? cvt.len_cvt : cvt.len);
    // The division rounds down, so an odd last byte is dropped.
    std::vector<std::int16_t> samples(converted / sizeof(std::int16_t));
    std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(std::int16_t));
    return AudioClip::FromInt16(name, wavFormat.freq, wavFormat.channels, std::move(samples));
}

}  // namespace Fenwold
