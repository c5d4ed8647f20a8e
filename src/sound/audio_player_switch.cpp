/*
 * Looks up a scene object by name and switches its audio player, returning false before any change
 * when either is missing.
 */
#include "sound/audio_player_switch.h"

#include "engine/audio.h"
#include "engine/scene.h"

namespace Fenwold {

bool SetAudioPlayerEnabled(Scene& scene, std::string_view objectName, bool enabled) {
    SceneObject* object = scene.FindByName(objectName);
    AudioPlayer* player = object ? object->GetComponent<AudioPlayer>() : nullptr;
    if (!player) return false;
    player->SetEnabled(enabled);
    return true;
}

}  // namespace Fenwold
