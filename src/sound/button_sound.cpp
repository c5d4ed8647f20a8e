#include "sound/button_sound.h"

#include "engine/log.h"
#include "engine/scene_object.h"
#include "engine/ui/button.h"
#include "sound/sound_manager.h"

namespace Fenwold {

void ButtonSound::OnCreate() {
    Button* button = GetComponent<Button>();
    if (!button) {
        Log::Error("[ButtonSound] " + Object().Name() + " has no button.");
        return;
    }
    clicked = button->onClick.Subscribe([this] { PlaySound(); });
}

void ButtonSound::PlaySound() const {
    // Exists() rather than Instance(): a scene without sound is not worth a warning per click.
    if (!SoundManager::Exists()) return;
    SoundManager::Instance()->Play(soundId);
}

}  // namespace Fenwold
