#pragma once
// A small scene for the sound tests: a save manager on a memory store and a sound manager
// with a few short clips, optionally mixed by an audio output that the frames move on.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/preference_store.h"
#include "engine/scene.h"
#include "save/save_manager.h"
#include "sound/sound_manager.h"

namespace Fenwold::testing {

constexpr int TestRate = 1000;  // frames per second of the test clips and output

// A steady, quiet clip of the given length.
inline std::shared_ptr<const AudioClip> TestClip(const std::string& name, double seconds) {
    return AudioClip::FromFloat(name, TestRate, 1,
                                std::vector<float>(static_cast<size_t>(seconds * TestRate), 0.25f));
}

struct SoundScene {
    using Type = SoundManager::SoundType;

    std::shared_ptr<MemoryPreferenceStore> store = std::make_shared<MemoryPreferenceStore>();
    std::shared_ptr<AudioOutput> output;  // none: every player keeps time on its own
    std::unique_ptr<Scene> scene;
    SoundManager* sounds = nullptr;

    // One-shot effects "tap" (0.1 s) and "chime" (0.3 s), the effect "hum" and the music
    // "bkg-music" that loop from the start, and the one-shot music "jingle".
    static std::vector<SoundManager::SoundInfo> Infos() {
        return {
            {"tap", TestClip("tap", 0.1), Type::SoundEffect, false, 0.5f},
            {"chime", TestClip("chime", 0.3), Type::SoundEffect, false, 1},
            {"hum", TestClip("hum", 0.2), Type::SoundEffect, true, 0.25f},
            {"bkg-music", TestClip("music", 1.0), Type::Music, true, 0.3f},
            {"jingle", TestClip("jingle", 0.2), Type::Music, false, 1},
        };
    }

    // A fresh scene on the same store, run up to its first frame (the manager has started).
    void Start(bool withOutput = false) {
        Stop();
        scene = std::make_unique<Scene>();
        scene->SetService<PreferenceStore>(store);
        output = withOutput ? std::make_shared<AudioOutput>(TestRate) : nullptr;
        if (output) scene->SetService(output);
        scene->CreateObject("saves").AddComponent<SaveManager>();
        sounds = &scene->CreateObject("sounds").AddComponent<SoundManager>();
        sounds->soundInfos = Infos();
        scene->FinishBuild();
        Frame();
    }
    void Stop() {
        sounds = nullptr;
        scene.reset();
    }
    void StoreSwitches(bool musicOn, bool effectsOn) {
        store->values["sound_manager"] =
            std::string("{\"is_music_on\":") + (musicOn ? "true" : "false") +
            ",\"is_sound_effects_on\":" + (effectsOn ? "true" : "false") + "}";
    }

    void Frame(float seconds = 0.05f) {
        scene->RunFrame(seconds);
        if (output) output->Advance(seconds);
    }
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.05) Frame();
    }

    // The manager's player objects with that name (a frame must pass for stopped ones to go).
    std::vector<AudioPlayer*> Players(const std::string& objectName) const {
        std::vector<AudioPlayer*> found;
        for (SceneObject* child : sounds->Object().Children())
            if (child->Name() == objectName) found.push_back(child->GetComponent<AudioPlayer>());
        return found;
    }
    size_t Count(const std::string& objectName) const { return Players(objectName).size(); }
    static std::vector<std::string> Ids(const std::vector<SoundManager::PlayingSound>& list) {
        std::vector<std::string> ids;
        for (const auto& s : list) ids.push_back(s.soundInfo.id);
        return ids;
    }
};

}  // namespace Fenwold::testing
