/*
 * Checks the two switches Lang3SG offers around an ad: the pause, which acts on the GameManager
 * and the event object, and the sound, which acts on the player of "sound_bkg-music". Each is also
 * run without its objects, where the calls must simply pass.
 */
#include <gtest/gtest.h>

#include "engine/audio.h"
#include "engine/log.h"
#include "game/game_manager.h"
#include "lang_test_scene.h"

namespace Fenwold::Sudoku {
namespace {

using testing::LangScene;

TEST(Lang3SGPause, PausingForAnAdStopsTheGameTimerAndHidesTheEventObject) {
    LangScene s;
    auto& game = s.scene.CreateObject("GameManager").AddComponent<GameManager>();
    s.Start();
    LogCapture log;
    s.lang.YA_Pause_Game_On();
    EXPECT_TRUE(game.IsPaused);
    EXPECT_FALSE(s.lang.YAEvent->ActiveSelf());
    EXPECT_TRUE(log.Contains("PauseOn"));
    s.lang.YA_Pause_Game_Off();
    EXPECT_FALSE(game.IsPaused);
    EXPECT_TRUE(s.lang.YAEvent->ActiveSelf());
    EXPECT_TRUE(log.Contains("PauseOff"));
}

TEST(Lang3SGPause, WithoutAGameManagerOrEventObjectOnlyTheLinesRemain) {
    Scene scene;
    auto& lang = scene.CreateObject("Lang3SG").AddComponent<Lang3SG>();
    scene.FinishBuild();
    LogCapture log;
    lang.YA_Pause_Game_On();
    lang.YA_Pause_Game_Off();
    EXPECT_EQ(log.Count("PauseOn"), 1);
    EXPECT_EQ(log.Count("PauseOff"), 1);
}

// Two looping players, so neither falls silent by reaching the end of its clip. The effect is
// there to show that the switch leaves other sounds alone.
struct MusicScene {
    LangScene s;
    AudioPlayer& music = s.scene.CreateObject("sound_bkg-music").AddComponent<AudioPlayer>();
    AudioPlayer& effect = s.scene.CreateObject("sound_erased").AddComponent<AudioPlayer>();

    MusicScene() {
        const auto clip = AudioClip::FromFloat("tone", 100, 1, std::vector<float>(100, 0.5f));
        for (AudioPlayer* player : {&music, &effect}) {
            player->SetClip(clip);
            player->SetLoop(true);
        }
        s.Start();
        music.Play();
        effect.Play();
        s.Frames(1);
    }
};

TEST(Lang3SGSound, SoundOffSilencesOnlyTheMusicAndSoundOnLetsItPlayOnWhereItWas) {
    MusicScene m;
    m.s.lang.SoundOff();
    EXPECT_FALSE(m.music.IsEnabled());
    // The player is disabled, not stopped: it still counts as playing, which is what lets SoundOn
    // resume it by enabling it alone.
    EXPECT_TRUE(m.music.IsPlaying());
    EXPECT_TRUE(m.effect.IsEnabled());
    m.s.lang.SoundOff();  // twice: still off
    EXPECT_FALSE(m.music.IsEnabled());
    m.s.lang.SoundOn();
    EXPECT_TRUE(m.music.IsEnabled());
    EXPECT_TRUE(m.music.IsPlaying());
}

TEST(Lang3SGSound, WithoutTheMusicObjectNothingHappens) {
    MusicScene m;
    // The frame after Destroy gives the scene a chance to finish the removal before the lookup by
    // name.
    m.s.scene.Destroy(m.music.Object());
    m.s.Frames(1);
    m.s.lang.SoundOff();
    m.s.lang.SoundOn();
    EXPECT_TRUE(m.effect.IsEnabled());
    // The switches must not create the missing object either.
    EXPECT_EQ(m.s.scene.FindByName("sound_bkg-music"), nullptr);
}

}  // namespace
}  // namespace Fenwold::Sudoku
