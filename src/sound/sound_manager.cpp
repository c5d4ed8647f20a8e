/*
 * Turns sound ids into running playbacks and keeps track of them until they are released.
 * PlaySound checks the switch, creates a child object with a player and files an entry under
 * one-shots or loops; Release destroys the player and drops the entry, for the frame sweep, the
 * two stops and the teardown alike. The switches gate new playbacks, and the save record carries
 * them from one run to the next.
 */
#include "sound/sound_manager.h"

#include "engine/log.h"
#include "engine/scene.h"
#include "save/save_text_error.h"

namespace Fenwold {

void SoundManager::OnCreate() {
    SaveableManager<SoundManager>::OnCreate();
    playingAudioSources.clear();
    loopingAudioSources.clear();
    InitSave();
}

void SoundManager::OnStart() {
    // The sound's switch still decides, since PlaySound returns early for a type that is off.
    for (const SoundInfo& info : soundInfos)
        if (info.playAndLoopOnStart) PlaySound(info, true, 0);
}

void SoundManager::OnFrame() {
    // Looping sounds never end by themselves; only one-shots are looked at. A one-shot
    // waiting for its delay still counts as playing.
    Release(
        playingAudioSources,
        [this](const PlayingSound& sound) {
            // An entry whose player is gone counts as ended too, so it does not stay in the list.
            const AudioPlayer* player = OwnedPlayer(sound);
            return !player || !player->IsPlaying();
        },
        false);
}

void SoundManager::OnDestroy() {
    const Match all = [](const PlayingSound&) { return true; };
    Release(playingAudioSources, all, true);
    Release(loopingAudioSources, all, true);
    SaveableManager<SoundManager>::OnDestroy();
}

void SoundManager::Play(const std::string& id, bool loop, float playDelay) {
    const SoundInfo* info = GetSoundInfo(id);
    if (!info) {
        Log::Error("[SoundManager] There is no Sound Info with the given id: " + id);
        return;
    }
    PlaySound(*info, loop, playDelay);
}

// The switch is tested before an object is made, so a muted sound leaves nothing to clean up. The
// entry holds its own copy of the info, which lets both Stop methods match it without looking at
// soundInfos again.
void SoundManager::PlaySound(const SoundInfo& info, bool loop, float playDelay) {
    if (!IsOn(info.type)) return;
    AudioPlayer& player = CreateAudioSource(info.id);
    player.SetClip(info.audioClip);
    player.SetLoop(loop);
    player.SetTime(0);
    player.SetVolume(info.clipVolume);
    if (playDelay > 0) {
        player.PlayDelayed(playDelay);
    } else {
        player.Play();
    }
    (loop ? loopingAudioSources : playingAudioSources).push_back({info, &player});
}

void SoundManager::Stop(const std::string& id) {
    const Match sameId = [&id](const PlayingSound& sound) { return sound.soundInfo.id == id; };
    Release(playingAudioSources, sameId, true);
    Release(loopingAudioSources, sameId, true);
}

void SoundManager::Stop(SoundType type) {
    const Match sameType = [type](const PlayingSound& sound) {
        return sound.soundInfo.type == type;
    };
    Release(playingAudioSources, sameType, true);
    Release(loopingAudioSources, sameType, true);
}

void SoundManager::PlayAtStart(SoundType type) {
    for (const SoundInfo& info : soundInfos)
        if (info.type == type && info.playAndLoopOnStart) PlaySound(info, true, 0);
}

void SoundManager::SetSoundTypeOnOff(SoundType type, bool isOn) {
    bool& isOnNow = type == SoundType::Music ? musicOn : soundEffectsOn;
    if (isOnNow == isOn) return;
    // Must be set before PlayAtStart, because PlaySound reads this same switch and would skip the
    // sounds.
    isOnNow = isOn;
    RecordChanged();
    if (isOn) {
        PlayAtStart(type);
    } else {
        Stop(type);
    }
}

// The pointer leads into soundInfos, so it holds only until that vector is changed.
const SoundManager::SoundInfo* SoundManager::GetSoundInfo(const std::string& id) const {
    for (const SoundInfo& info : soundInfos)
        if (info.id == id) return &info;
    return nullptr;
}

AudioPlayer& SoundManager::CreateAudioSource(const std::string& id) {
    return Object().CreateChild(ObjectName(id)).AddComponent<AudioPlayer>();
}

void SoundManager::Release(std::vector<PlayingSound>& sounds, const Match& match, bool stop) {
    for (size_t i = 0; i < sounds.size();) {
        if (!match(sounds[i])) {
            ++i;
            continue;
        }
        if (AudioPlayer* player = OwnedPlayer(sounds[i])) {
            if (stop) player->Stop();
            GetScene().Destroy(player->Object());
        }
        // The next entry slides into index i, so i stays: with A, B, C and B matching, C moves to
        // 1 and is tested next.
        sounds.erase(sounds.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// Compares addresses among the present children and does not read through the stored pointer until
// a child confirms it.
AudioPlayer* SoundManager::OwnedPlayer(const PlayingSound& sound) const {
    if (!sound.audioSource) return nullptr;
    for (const SceneObject* child : Object().Children())
        if (child->GetComponent<AudioPlayer>() == sound.audioSource) return sound.audioSource;
    return nullptr;
}

SaveRecord SoundManager::Save() {
    SaveRecord record;
    record.Set("is_music_on", musicOn).Set("is_sound_effects_on", soundEffectsOn);
    return record;
}

void SoundManager::LoadSaveData(bool exists, const SaveNode& record) {
    // The defaults come first, so loading without a record also resets earlier values. Loading
    // sets the fields alone and neither starts nor stops a sound.
    musicOn = true;
    soundEffectsOn = true;
    if (!exists) return;
    // Only damaged storage holds anything but a map here; the save manager sets such a text
    // aside and starts the switches afresh, rather than reading both as off.
    if (!record.IsMap()) throw SaveTextError("the sound record is not a map");
    musicOn = record["is_music_on"].AsBool();
    soundEffectsOn = record["is_sound_effects_on"].AsBool();
}

}  // namespace Fenwold
