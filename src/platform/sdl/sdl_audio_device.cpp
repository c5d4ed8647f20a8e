/*
 * Connects an AudioOutput to SDL's default audio device. The constructor opens the device, tells
 * the output the rate it got and starts playback, after which SDL calls Fill on its own thread
 * whenever it needs samples. A failure on the way leaves device at 0 and nothing for the
 * destructor to release.
 */
#include "platform/sdl/sdl_audio_device.h"

#include <span>
#include <string>

#include "engine/log.h"

namespace Fenwold {

SdlAudioDevice::SdlAudioDevice(AudioOutput& mixed) : output(&mixed) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("[Audio] No audio device, the game runs silently: ") +
                     SDL_GetError());
        return;
    }
    ownsSubsystem = true;
    SDL_AudioSpec want{};
    want.freq = output->SampleRate();
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;  // about 21 ms at 48 kHz
    want.callback = &SdlAudioDevice::Fill;
    want.userdata = this;
    SDL_AudioSpec have{};
    device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device == 0) {
        Log::Warning(std::string("[Audio] No audio device, the game runs silently: ") +
                     SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        ownsSubsystem = false;
        return;
    }
    // SDL opens devices paused, so the real rate is set before the first Fill.
    output->SetSampleRate(have.freq);
    SDL_PauseAudioDevice(device, 0);
}

SdlAudioDevice::~SdlAudioDevice() {
    // Closing comes first, as it ends the callbacks that use this object.
    if (device != 0) SDL_CloseAudioDevice(device);
    if (ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Fill(void* self, Uint8* stream, int bytes) {
    auto* me = static_cast<SdlAudioDevice*>(self);
    // A buffer of 1024 stereo frames is 8192 bytes, or 2048 interleaved floats.
    me->output->Render(std::span<float>(reinterpret_cast<float*>(stream),
                                        static_cast<size_t>(bytes) / sizeof(float)));
}

}  // namespace Fenwold
