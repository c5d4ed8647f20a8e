#pragma once
// The system's audio device, playing an AudioOutput's mix from SDL's audio thread.

#include <SDL.h>

#include "engine/audio.h"

namespace Fenwold {

class SdlAudioDevice {
public:
    // Opens the default device; when there is none, logs one warning and stays closed, and
    // the caller keeps the output's time itself (AudioOutput::Advance). The output must
    // outlive the device.
    explicit SdlAudioDevice(AudioOutput& output);
    ~SdlAudioDevice();
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    bool IsOpen() const { return device != 0; }

private:
    static void Fill(void* self, Uint8* stream, int bytes);

    AudioOutput* output;
    SDL_AudioDeviceID device = 0;
    bool ownsSubsystem = false;
};

}  // namespace Fenwold
