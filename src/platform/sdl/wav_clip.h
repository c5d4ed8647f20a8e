#pragma once
// Reads a WAV file into a clip of 16-bit samples (keeping its rate and channels).

#include <memory>
#include <string>

#include "engine/audio.h"

namespace Fenwold {

// nullptr, with the reason logged, when the file cannot be read.
std::shared_ptr<const AudioClip> LoadWavClip(const std::string& path, const std::string& name);

}  // namespace Fenwold
