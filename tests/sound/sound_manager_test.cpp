/*
 * Drives a sound manager frame by frame through the shared scene and checks its playback, its two
 * switches and their saved record. A typical test starts the scene, calls Play, Stop or a switch,
 * lets frames pass, then compares the player objects under the manager with its looping and
 * one-shot lists. Stopping takes effect at once, but the stopped objects go at the end of the
 * frame, so counts of zero are read after a Frame. Player pointers taken earlier must not be used
 * past that frame. Stored switches have to be written before Start, because the manager reads them
 * as it starts.
 */
#include "sound/sound_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "sound/audio_player_switch.h"
#include "sound_test_scene.h"

namespace Fenwold {
namespace {

using testing::SoundScene;
using Type = SoundManager::SoundType;
using Strings = std::vector<std::string>;

// The store holds no record yet, so both switches come up on. The looping list follows the order
// of the infos, "hum" before "bkg-music"; one-shots have a list of their own, which is still
// empty.
TEST(SoundManager, FirstStartTurnsBothSwitchesOnAndLoopsTheStartSoundsForGood) {
    SoundScene s;
    s.Start();
    EXPECT_TRUE(s.sounds->IsMusicOn());
    EXPECT_TRUE(s.sounds->IsSoundEffectsOn());
    EXPECT_EQ(SoundScene::Ids(s.sounds->LoopingAudioSources()), (Strings{"hum", "bkg-music"}));
    EXPECT_TRUE(s.sounds->PlayingAudioSources().empty());

    ASSERT_EQ(s.Count("sound_bkg-music"), 1u);
    const AudioPlayer& music = *s.Players("sound_bkg-music")[0];
    EXPECT_EQ(music.Clip(), s.sounds->GetSoundInfo("bkg-music")->audioClip);
    EXPECT_TRUE(music.Loop());
    EXPECT_FLOAT_EQ(music.Volume(), 0.3f);

    s.Run(3);  // three times the music's length
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(s.Count("sound_bkg-music"), 1u);
    EXPECT_EQ(s.Count("sound_hum"), 1u);
}

TEST(SoundManager, AnUnknownIdIsLoggedAndNothingIsCreated) {
    SoundScene s;
    s.Start();
    const size_t objects = s.sounds->Object().ChildCount();
    // Ids match exactly: a different case, a trailing blank, the object-name prefix and the mere
    // beginning of an id are all unknown.
    for (const std::string id : {"", "Tap", "tap ", "sound_tap", "bkg"}) {
        LogCapture log;
        s.sounds->Play(id);
        s.sounds->Play(id, true, 0.5f);
        EXPECT_EQ(log.Count("[SoundManager] There is no Sound Info with the given id: " + id), 2)
            << id;
        EXPECT_EQ(log.Messages().size(), 2u) << id;
        EXPECT_EQ(s.sounds->Object().ChildCount(), objects) << id;
    }
    EXPECT_TRUE(s.sounds->PlayingAudioSources().empty());
    EXPECT_EQ(s.sounds->LoopingAudioSources().size(), 2u);
}

// A switched-off type is a normal state and not a mistake, so there is no player, no list entry
// and no message, unlike with an unknown id. The sound's own type decides and the other switch is
// set the opposite way: "tap" with music off and effects on does play.
TEST(SoundManager, ASoundWhoseSwitchIsOffIsSkippedSilently) {
    struct Case {
        const char* id;
        bool musicOn, effectsOn, plays;
    };
    for (const Case c : {Case{"tap", true, false, false}, Case{"tap", false, true, true},
                         Case{"jingle", false, true, false}, Case{"jingle", true, false, true}}) {
        SoundScene s;
        s.StoreSwitches(c.musicOn, c.effectsOn);
        s.Start();
        const std::string what = std::string(c.id) + (c.musicOn ? " music on" : " music off") +
                                 (c.effectsOn ? ", effects on" : ", effects off");
        LogCapture log;
        s.sounds->Play(c.id);
        EXPECT_EQ(s.Count(SoundManager::ObjectName(c.id)), c.plays ? 1u : 0u) << what;
        EXPECT_EQ(s.sounds->PlayingAudioSources().size(), c.plays ? 1u : 0u) << what;
        EXPECT_TRUE(log.Messages().empty()) << what;
    }
}

TEST(SoundManager, MusicOffInTheRecordStartsNoMusicAndSwitchingItOnStartsOneCopy) {
    SoundScene s;
    s.StoreSwitches(false, true);
    s.Start();
    EXPECT_FALSE(s.sounds->IsMusicOn());
    EXPECT_EQ(s.scene->FindByName("sound_bkg-music"), nullptr);
    EXPECT_EQ(s.Count("sound_hum"), 1u);  // effects are on

    // Switching on starts the looping music that the record held back. The repeated call has to
    // notice that the switch is already on, or a second "bkg-music" would appear.
    s.sounds->SetSoundTypeOnOff(Type::Music, true);
    s.sounds->SetSoundTypeOnOff(Type::Music, true);  // already on: nothing
    s.Frame();
    EXPECT_TRUE(s.sounds->IsMusicOn());
    EXPECT_EQ(s.Count("sound_bkg-music"), 1u);
    EXPECT_EQ(SoundScene::Ids(s.sounds->LoopingAudioSources()), (Strings{"hum", "bkg-music"}));
    EXPECT_EQ(s.Count("sound_jingle"), 0u);  // only sounds marked to loop from the start
}

TEST(SoundManager, MusicOffStopsAllMusicAndOnAgainStartsItFromTheBeginning) {
    SoundScene s;
    s.Start();
    // Twelve frames of 0.05 s stay well inside the 1 s clip, so the time has not wrapped back to
    // the start when it is compared.
    s.Run(0.6);
    AudioPlayer* before = s.Players("sound_bkg-music").at(0);
    EXPECT_GT(before->Time(), 0.3);
    s.sounds->Play("jingle");

    s.sounds->SetSoundTypeOnOff(Type::Music, false);
    EXPECT_FALSE(before->IsPlaying());  // stopped at once, gone at the end of the frame
    s.Frame();
    EXPECT_EQ(s.Count("sound_bkg-music"), 0u);
    EXPECT_EQ(s.Count("sound_jingle"), 0u);
    EXPECT_EQ(SoundScene::Ids(s.sounds->LoopingAudioSources()), (Strings{"hum"}));
    s.sounds->SetSoundTypeOnOff(Type::Music, false);  // already off: nothing

    s.sounds->SetSoundTypeOnOff(Type::Music, true);
    ASSERT_EQ(s.Count("sound_bkg-music"), 1u);
    const AudioPlayer& again = *s.Players("sound_bkg-music")[0];
    // Read without a frame in between: a new player has had no time to move, while a resumed one
    // would still show its old time.
    EXPECT_EQ(again.Time(), 0);
    EXPECT_TRUE(again.IsPlaying());
    EXPECT_EQ(s.Count("sound_hum"), 1u);  // the effects were never touched
}

TEST(SoundManager, EffectsOffStopsEveryEffectAndOnAgainRestartsOnlyTheLoopingOnes) {
    SoundScene s;
    s.Start();
    s.sounds->Play("tap");
    // Asks for looping without a delay, although the info of "chime" makes it a one-shot. The
    // request holds for this player and not for the sound, which matters when the effects come
    // back on.
    s.sounds->Play("chime", true, 0);
    s.sounds->SetSoundTypeOnOff(Type::SoundEffect, false);
    s.Frame();
    for (const char* name : {"sound_tap", "sound_chime", "sound_hum"})
        EXPECT_EQ(s.Count(name), 0u) << name;
    EXPECT_EQ(SoundScene::Ids(s.sounds->LoopingAudioSources()), (Strings{"bkg-music"}));
    EXPECT_TRUE(s.sounds->PlayingAudioSources().empty());

    s.sounds->SetSoundTypeOnOff(Type::SoundEffect, true);
    s.Frame();
    EXPECT_EQ(s.Count("sound_hum"), 1u);
    EXPECT_EQ(s.Count("sound_tap"), 0u);
    EXPECT_EQ(s.Count("sound_chime"), 0u);  // it looped, but only because it was asked to once
    // The restarted "hum" is appended behind the music that kept playing, the reverse of the order
    // after a first start.
    EXPECT_EQ(SoundScene::Ids(s.sounds->LoopingAudioSources()), (Strings{"bkg-music", "hum"}));
}

// With and without an audio output: the output's time and a player's own time must both
// end a one-shot.
TEST(SoundManager, OneShotsAreDestroyedAfterTheyEndAndLoopingOnesAreKept) {
    for (const bool withOutput : {false, true}) {
        SoundScene s;
        s.Start(withOutput);
        const size_t voices = withOutput ? s.output->VoiceCount() : 0;
        s.sounds->Play("tap");
        s.sounds->Play("tap");
        s.sounds->Play("chime");
        EXPECT_EQ(s.Count("sound_tap"), 2u) << withOutput;
        EXPECT_EQ(SoundScene::Ids(s.sounds->PlayingAudioSources()),
                  (Strings{"tap", "tap", "chime"}));

        s.Run(0.05);  // not yet at the end of the 0.1 s tap
        EXPECT_EQ(s.Count("sound_tap"), 2u) << withOutput;
        // 0.25 s have passed in all: the 0.1 s taps are over and the 0.3 s chime is not. With an
        // output, a frame moves the scene before the mix, so the scene can see an end reached in
        // the mix one frame later at the earliest; the spans leave room for that.
        s.Run(0.2);
        EXPECT_EQ(s.Count("sound_tap"), 0u) << withOutput;
        EXPECT_EQ(SoundScene::Ids(s.sounds->PlayingAudioSources()), (Strings{"chime"}))
            << withOutput;
        s.Run(0.3);
        EXPECT_EQ(s.Count("sound_chime"), 0u) << withOutput;
        EXPECT_TRUE(s.sounds->PlayingAudioSources().empty()) << withOutput;

        EXPECT_EQ(s.Count("sound_hum"), 1u) << withOutput;
        EXPECT_EQ(s.Count("sound_bkg-music"), 1u) << withOutput;
        if (withOutput) {
            EXPECT_EQ(s.output->VoiceCount(), voices);  // the ended players left the mix
        }
    }
}

TEST(SoundManager, ADelayedOneShotIsKeptWhileItWaitsAndGoesAfterItPlayed) {
    SoundScene s;
    s.Start();
    // The third argument is a delay in seconds, so this is 0.5 s of waiting and 0.1 s of sound. A
    // waiting player reports that it is playing at time 0, and the clean-up must not take that for
    // an end.
    s.sounds->Play("tap", false, 0.5f);
    s.Run(0.4);
    ASSERT_EQ(s.Count("sound_tap"), 1u);
    EXPECT_TRUE(s.Players("sound_tap")[0]->IsPlaying());
    EXPECT_EQ(s.Players("sound_tap")[0]->Time(), 0);  // not started yet
    s.Run(0.4);
    EXPECT_EQ(s.Count("sound_tap"), 0u);
}

TEST(SoundManager, StopByIdOrTypeStopsOneShotAndLoopingPlaybacksOfItAlone) {
    struct Case {
        const char* what;
        void (*stop)(SoundManager&);
        Strings gone, kept;
    };
    const Case cases[] = {
        {"id tap",
         [](SoundManager& m) { m.Stop("tap"); },
         {"sound_tap"},
         {"sound_chime", "sound_hum", "sound_bkg-music", "sound_jingle"}},
        {"id bkg-music",
         [](SoundManager& m) { m.Stop("bkg-music"); },
         {"sound_bkg-music"},
         {"sound_tap", "sound_chime", "sound_hum", "sound_jingle"}},
        {"effects",
         [](SoundManager& m) { m.Stop(Type::SoundEffect); },
         {"sound_tap", "sound_chime", "sound_hum"},
         {"sound_bkg-music", "sound_jingle"}},
        {"music",
         [](SoundManager& m) { m.Stop(Type::Music); },
         {"sound_bkg-music", "sound_jingle"},
         {"sound_tap", "sound_chime", "sound_hum"}},
    };
    for (const Case& c : cases) {
        SoundScene s;
        s.Start();
        s.sounds->Play("tap");
        s.sounds->Play("tap");
        // This third "tap" loops, so one id has entries in both lists and Stop has to search both
        // of them.
        s.sounds->Play("tap", true, 0);
        s.sounds->Play("chime");
        s.sounds->Play("jingle");
        std::vector<AudioPlayer*> stopped;
        for (const std::string& name : c.gone)
            for (AudioPlayer* p : s.Players(name)) stopped.push_back(p);
        c.stop(*s.sounds);
        for (AudioPlayer* p : stopped) EXPECT_FALSE(p->IsPlaying()) << c.what;
        // One frame of 0.05 s is shorter than the 0.1 s tap, so what is missing now was stopped
        // and did not just run out.
        s.Frame();
        for (const std::string& name : c.gone)
            EXPECT_EQ(s.Count(name), 0u) << c.what << " " << name;
        for (const std::string& name : c.kept)
            EXPECT_GE(s.Count(name), 1u) << c.what << " " << name;
        // The switches are not touched by stopping.
        EXPECT_TRUE(s.sounds->IsMusicOn() && s.sounds->IsSoundEffectsOn()) << c.what;
    }
}

TEST(SoundManager, SwitchesAreSavedAndRestored) {
    SoundScene s;
    s.Start();
    s.sounds->SetSoundTypeOnOff(Type::Music, false);
    SaveManager::Instance()->Save();
    EXPECT_EQ(s.store->values.at("sound_manager"),
              R"({"is_music_on":false,"is_sound_effects_on":true})");

    // Drops the old scene and builds a new one on the same store, so the switches below come from
    // the saved record.
    s.Start();
    EXPECT_FALSE(s.sounds->IsMusicOn());
    EXPECT_TRUE(s.sounds->IsSoundEffectsOn());
    EXPECT_EQ(s.Count("sound_bkg-music"), 0u);
    s.sounds->SetSoundTypeOnOff(Type::Music, true);
    s.sounds->SetSoundTypeOnOff(Type::SoundEffect, false);
    s.Stop();  // leaving saves too
    EXPECT_EQ(s.store->values.at("sound_manager"),
              R"({"is_music_on":true,"is_sound_effects_on":false})");
}

// Two kinds of gap are told apart. A record that lacks a field reads it as off, so "{}" turns both
// off, although a store without a record turns both on. Text that is not a record, even valid JSON
// such as "7", is put among the damaged values and both switches start on.
TEST(SoundManager, StoredRecordsReadLeniently) {
    struct Case {
        const char* text;
        bool musicOn, effectsOn, setAside;
    };
    for (const Case c :
         {Case{R"({"is_music_on":true})", true, false, false},  // missing reads off
          Case{"{}", false, false, false},
          Case{R"({"is_sound_effects_on":true,"is_music_on":false})", false, true, false},
          Case{"[true,true]", true, true, true},  // not a record: starts afresh
          Case{"7", true, true, true}}) {
        SoundScene s;
        s.store->values["sound_manager"] = c.text;
        s.Start();
        EXPECT_EQ(s.sounds->IsMusicOn(), c.musicOn) << c.text;
        EXPECT_EQ(s.sounds->IsSoundEffectsOn(), c.effectsOn) << c.text;
        EXPECT_EQ(s.store->damaged.size(), c.setAside ? 1u : 0u) << c.text;
    }
}

TEST(SoundManager, ThePlayerSwitchSilencesAndRestoresTheMusicAndKeepsItsRecord) {
    SoundScene s;
    s.Start(true);
    const std::string name = SoundManager::ObjectName("bkg-music");
    s.Run(0.3);
    AudioPlayer& music = *s.Players(name).at(0);
    ASSERT_TRUE(SetAudioPlayerEnabled(*s.scene, name, false));
    EXPECT_FALSE(music.IsEnabled());
    const double stoppedAt = music.Time();
    s.Run(2);  // longer than the music: a disabled one-shot would not end either
    EXPECT_EQ(music.Time(), stoppedAt);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(SoundScene::Ids(s.sounds->LoopingAudioSources()), (Strings{"hum", "bkg-music"}));

    ASSERT_TRUE(SetAudioPlayerEnabled(*s.scene, name, true));
    // The music stood near 0.3 s, so 0.2 s more stays short of its 1 s end; a wrap could make the
    // later time the smaller one.
    s.Run(0.2);
    EXPECT_GT(music.Time(), stoppedAt);  // it goes on from where it was

    s.sounds->SetSoundTypeOnOff(Type::Music, false);
    s.Frame();
    EXPECT_FALSE(SetAudioPlayerEnabled(*s.scene, name, false));     // nothing to switch
    EXPECT_FALSE(SetAudioPlayerEnabled(*s.scene, "sounds", true));  // an object without a player
}

TEST(SoundManager, PlayersDestroyedElsewhereAreForgottenSafely) {
    SoundScene s;
    s.Start();
    s.sounds->Play("chime");
    s.scene->Destroy(s.Players("sound_chime").at(0)->Object());
    s.scene->Destroy(s.Players("sound_hum").at(0)->Object());
    // Destroyed objects go at the end of the first frame. In the second the manager runs with both
    // already gone and has to cope with entries whose players no longer exist.
    s.Frame();
    s.Frame();
    EXPECT_TRUE(s.sounds->PlayingAudioSources().empty());
    s.sounds->Stop("hum");
    EXPECT_EQ(SoundScene::Ids(s.sounds->LoopingAudioSources()), (Strings{"bkg-music"}));
}

TEST(SoundManager, DestroyingTheManagerTakesItsPlayersAlongAndSavesOnceMore) {
    SoundScene s;
    s.Start(true);
    s.sounds->Play("tap");
    s.sounds->SetSoundTypeOnOff(Type::SoundEffect, false);
    s.sounds->Play("tap");
    // The cast picks the overload that destroys a component, so the object that carried the
    // manager stays and its children can still be counted.
    s.scene->Destroy(static_cast<Component&>(*s.sounds));
    SceneObject& holder = s.sounds->Object();
    s.Frame();
    EXPECT_EQ(holder.ChildCount(), 0u);
    EXPECT_EQ(s.output->VoiceCount(), 0u);
    // No explicit Save came before this, so the record was written as the manager went.
    EXPECT_EQ(s.store->values.at("sound_manager"),
              R"({"is_music_on":true,"is_sound_effects_on":false})");
}

}  // namespace
}  // namespace Fenwold
