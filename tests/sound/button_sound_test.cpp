/*
 * Checks the component that plays a sound when the button on its object is clicked. A press goes
 * from the button to the sound component, which hands its id to the sound manager; the manager
 * reports ids it does not know. Without a manager the click passes silently.
 */
#include "sound/button_sound.h"

#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "sound/sound_manager.h"
#include "sound_test_scene.h"

namespace Fenwold {
namespace {

using testing::SoundScene;

ButtonSound& AddButton(Scene& scene, const char* soundId) {
    SceneObject& o = scene.CreateObject("ok");
    // The button goes on first, because in a scene already built ButtonSound reports a missing
    // button as soon as it is added.
    o.AddComponent<Button>();
    auto& sound = o.AddComponent<ButtonSound>();
    sound.soundId = soundId;
    return sound;
}

TEST(ButtonSound, EveryClickPlaysItsSoundOnceUntilItIsDestroyed) {
    SoundScene s;
    s.Start();
    ButtonSound& sound = AddButton(*s.scene, "tap");
    Button& button = *sound.GetComponent<Button>();
    button.Press();
    button.Press();
    EXPECT_EQ(s.Count("sound_tap"), 2u);
    EXPECT_EQ(SoundScene::Ids(s.sounds->PlayingAudioSources()),
              (std::vector<std::string>{"tap", "tap"}));

    // Only the sound component goes; the button stays and can be pressed. Both earlier sounds
    // still count as playing, so a third source would mean the listener outlived its component.
    s.scene->Destroy(sound);
    s.Frame();
    button.Press();
    EXPECT_EQ(s.sounds->PlayingAudioSources().size(), 2u);
}

TEST(ButtonSound, AnUnsetSoundIdIsAnUnknownSound) {
    SoundScene s;
    s.Start();
    Button& button = *AddButton(*s.scene, "").GetComponent<Button>();
    LogCapture log;
    // The id is not filtered out beforehand: the manager receives it and logs the miss.
    button.Press();
    EXPECT_TRUE(log.Contains("[SoundManager] There is no Sound Info with the given id: "));
    EXPECT_TRUE(s.sounds->PlayingAudioSources().empty());
}

TEST(ButtonSound, WithoutASoundManagerAClickPlaysNothingAndSaysNothing) {
    Scene scene;
    Button& button = *AddButton(scene, "tap").GetComponent<Button>();
    scene.FinishBuild();
    scene.RunFrame(0.05f);
    LogCapture log;
    EXPECT_TRUE(button.Press());
    EXPECT_TRUE(log.Messages().empty());
    EXPECT_EQ(scene.FindComponent<AudioPlayer>(true), nullptr);
}

TEST(ButtonSound, AnObjectWithoutAButtonIsReported) {
    Scene scene;
    scene.FinishBuild();
    LogCapture log;
    scene.CreateObject("label").AddComponent<ButtonSound>();
    EXPECT_TRUE(log.Contains("[ButtonSound] label has no button."));
}

}  // namespace
}  // namespace Fenwold
