/*
 * Checks that losing focus, pausing and silencing act on the whole audio output and not on single
 * players. The first test fires each event on a bare scene and compares the output's pause flag
 * and master volume; the second mixes real music and measures the result.
 */
#include "sound/sound_off_on.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/audio.h"
#include "engine/scene.h"
#include "sound_test_scene.h"

namespace Fenwold {
namespace {

using testing::SoundScene;

TEST(SoundOffOn, PauseFocusAndSilenceSetTheWholeOutputWhateverItWasBefore) {
    struct Case {
        const char* what;
        std::function<void(Scene&, SoundOffOn&)> event;
        bool paused;
        float volume;
    };
    const Case cases[] = {
        {"focus lost", [](Scene& s, SoundOffOn&) { s.SetFocus(false); }, true, 0},
        {"focus gained", [](Scene& s, SoundOffOn&) { s.SetFocus(true); }, false, 1},
        {"paused", [](Scene& s, SoundOffOn&) { s.SetPaused(true); }, true, 0},
        {"resumed", [](Scene& s, SoundOffOn&) { s.SetPaused(false); }, false, 1},
        {"silenced", [](Scene&, SoundOffOn& c) { c.Silence(true); }, true, 0},
        {"restored", [](Scene&, SoundOffOn& c) { c.Silence(false); }, false, 1},
    };
    for (const Case& c : cases) {
        for (const bool pausedBefore : {false, true}) {
            Scene scene;
            auto output = std::make_shared<AudioOutput>();
            scene.SetService(output);
            auto& component = scene.CreateObject("audio").AddComponent<SoundOffOn>();
            scene.FinishBuild();
            output->SetPaused(pausedBefore);
            // Neither 0 nor 1, so an output that the event left alone cannot match a row; with
            // both earlier pause states tried, the flag cannot match by luck either. Coming back
            // gives full volume, not the 0.4 found before.
            output->SetMasterVolume(0.4f);
            c.event(scene, component);
            EXPECT_EQ(output->IsPaused(), c.paused) << c.what << " " << pausedBefore;
            EXPECT_EQ(output->MasterVolume(), c.volume) << c.what << " " << pausedBefore;
        }
    }
}

float Loudest(AudioOutput& output) {
    std::vector<float> mix(2 * 100);
    output.Render(mix);
    float loudest = 0;
    for (float v : mix) loudest = std::max(loudest, std::abs(v));
    return loudest;
}

TEST(SoundOffOn, MusicFallsSilentAndHoldsItsPlaceWhileOutOfFocus) {
    SoundScene s;
    s.Start(true);
    s.scene->CreateObject("mute").AddComponent<SoundOffOn>();
    // Otherwise "hum" would add 0.25 * 0.25 = 0.0625 to the 0.075 expected at the end.
    s.sounds->SetSoundTypeOnOff(SoundManager::SoundType::SoundEffect, false);  // the music alone
    s.Run(0.2);
    const AudioPlayer& music = *s.Players("sound_bkg-music").at(0);
    EXPECT_GT(Loudest(*s.output), 0.0f);

    s.scene->SetFocus(false);
    const double at = music.Time();
    s.Run(0.5);
    EXPECT_EQ(Loudest(*s.output), 0.0f);
    EXPECT_EQ(music.Time(), at);

    s.scene->SetFocus(true);
    EXPECT_NEAR(Loudest(*s.output), 0.25f * 0.3f, 1e-6);  // the clip at its own volume, master 1
    // No frame has run since the focus came back: rendering the mix in Loudest is what moved the
    // music on.
    EXPECT_GT(music.Time(), at);
}

}  // namespace
}  // namespace Fenwold
