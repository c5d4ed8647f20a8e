#pragma once
// Plays the sounds configured with the scene by id and keeps the music and sound-effect
// switches in its save record ("sound_manager"). Every playback gets an audio player object
// of its own, a child of the manager named "sound_" + id, made for that playback and
// destroyed when it ends (one-shots, checked every frame) or is stopped.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "save/saveable_manager.h"

namespace Fenwold {

class SoundManager final : public SaveableManager<SoundManager> {
public:
    enum class SoundType { SoundEffect = 0, Music = 1 };  // which switch governs a sound

    struct SoundInfo {
        std::string id;  // the name it is played by
        std::shared_ptr<const AudioClip> audioClip;
        SoundType type = SoundType::SoundEffect;
        // Starts looping when the manager starts and whenever its switch is turned on.
        bool playAndLoopOnStart = false;
        float clipVolume = 1;  // 0 to 1
    };

    struct PlayingSound {
        SoundInfo soundInfo;                 // what was played
        AudioPlayer* audioSource = nullptr;  // on a child object of the manager, which owns it
    };

    std::vector<SoundInfo> soundInfos;  // set with the scene

    // The name of the player object of a sound with that id.
    static std::string ObjectName(const std::string& id) { return "sound_" + id; }

    // Playing and stopping. A sound whose switch is off is skipped without a word.
    void Play(const std::string& id) { Play(id, false, 0); }
    void Play(const std::string& id, bool loop, float playDelay);  // playDelay: seconds
    void Stop(const std::string& id);  // every playback of that id, one-shot and looping
    void Stop(SoundType type);         // every playback of that type, one-shot and looping
    // Starts, looping and at once, every sound of that type marked playAndLoopOnStart.
    void PlayAtStart(SoundType type);

    // The switches. Turning one on starts its playAndLoopOnStart sounds; turning it off
    // stops every sound it governs. Setting the value it already has does nothing.
    bool IsMusicOn() const { return musicOn; }
    bool IsSoundEffectsOn() const { return soundEffectsOn; }
    void SetSoundTypeOnOff(SoundType type, bool isOn);

    // The first configured sound with exactly that id, or null.
    const SoundInfo* GetSoundInfo(const std::string& id) const;
    // A new player object under the manager, named after the sound.
    AudioPlayer& CreateAudioSource(const std::string& id);

    const std::vector<PlayingSound>& PlayingAudioSources() const { return playingAudioSources; }
    const std::vector<PlayingSound>& LoopingAudioSources() const { return loopingAudioSources; }

    std::string SaveId() const override { return "sound_manager"; }
    SaveRecord Save() override;
    // Without a record both switches are on; a missing key reads as off.
    void LoadSaveData(bool exists, const SaveNode& record) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    using Match = std::function<bool(const PlayingSound&)>;

    bool IsOn(SoundType type) const { return type == SoundType::Music ? musicOn : soundEffectsOn; }
    void PlaySound(const SoundInfo& info, bool loop, float playDelay);
    // Stops (when asked) and destroys the player of every matching entry, and drops the
    // entry; the walk goes on at the same index.
    void Release(std::vector<PlayingSound>& sounds, const Match& match, bool stop);
    // Null when the player is no longer one of the manager's objects (someone else
    // destroyed it), so a stale pointer is never followed.
    AudioPlayer* OwnedPlayer(const PlayingSound& sound) const;

    std::vector<PlayingSound> playingAudioSources;  // one-shots, in the order they started
    std::vector<PlayingSound> loopingAudioSources;  // looping sounds, in the order they started
    bool musicOn = true;
    bool soundEffectsOn = true;
};

}  // namespace Fenwold
