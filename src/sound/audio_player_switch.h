#pragma once
// Silences or restores one playback by the name of its player object, for actions wired in
// the scene (the background music around advertisements and the puzzle-complete popup).

#include <string_view>

namespace Fenwold {

class Scene;

// Disables or enables the audio player on the active object with that name. A disabled
// player is silent and keeps its place, so enabling it again resumes where it was; the
// sound manager's record of the playback is untouched either way. False, changing
// nothing, when there is no such object or it has no player.
bool SetAudioPlayerEnabled(Scene& scene, std::string_view objectName, bool enabled);

}  // namespace Fenwold
