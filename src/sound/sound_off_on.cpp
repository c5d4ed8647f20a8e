/*
 * Finds the scene's audio output and sets its pause and master volume from one flag.
 */
#include "sound/sound_off_on.h"

#include "engine/audio.h"
#include "engine/scene.h"

void SoundOffOn::Silence(bool silence) {
    auto* output = GetScene().Service<Fenwold::AudioOutput>();
    if (!output) return;
    output->SetPaused(silence);
    output->SetMasterVolume(silence ? 0.0f : 1.0f);
}
