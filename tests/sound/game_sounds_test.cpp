/*
 * Checks the game's generated sounds at three levels: the list of sound infos, the samples of each
 * clip, and the mix an audio output renders from them. Infos carry the volume, type and loop
 * settings, and clips make their samples only when something reads them. Tests that use the
 * manager need the output installed as a service before the scene is built, then frames to start
 * and retire sounds, and Render to produce the mix.
 */
#include "sound/game_sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/scene.h"
#include "sound/sound_manager.h"

namespace Fenwold::Sudoku {
namespace {

using Type = SoundManager::SoundType;

const std::vector<std::string> Effects{SoundIds::NumberPlaced, SoundIds::NumberIncorrect,
                                       SoundIds::Erased, SoundIds::HintPlaced,
                                       SoundIds::PuzzleComplete};

// Built once and shared by the tests that only read samples. Tests about when samples are made
// must use new clips, since these may have been read already.
const std::map<std::string, std::shared_ptr<const AudioClip>>& Clips() {
    static const auto clips = MakeGameSoundClips();
    return clips;
}

// Looks at channel 0 alone, which is enough because the clips are required to be mono.
float Peak(const AudioClip& clip) {
    float peak = 0;
    for (long long f = 0; f < clip.FrameCount(); ++f)
        peak = std::max(peak, std::abs(clip.Sample(f, 0)));
    return peak;
}

TEST(GameSounds, TheConfigurationHasEverySoundTheGamePlays) {
    std::set<std::string> ids;
    for (const auto& [id, clip] : Clips()) ids.insert(id);
    std::set<std::string> expected(Effects.begin(), Effects.end());
    expected.insert(SoundIds::BackgroundMusic);
    EXPECT_EQ(ids, expected);

    const auto infos = GameSoundInfos();
    ASSERT_EQ(infos.size(), expected.size());
    // Starts above the 0.5 limit for clip volumes, so the first effect within it already lowers
    // it.
    float quietestEffect = 1;
    for (const auto& info : infos) {
        // Erasing returns 1 only the first time an expected id turns up, so a repeated or unknown
        // id fails here. The sizes had to be compared before this loop empties the set.
        EXPECT_EQ(expected.erase(info.id), 1u) << info.id;  // each id once
        ASSERT_NE(info.audioClip, nullptr) << info.id;
        EXPECT_GT(info.clipVolume, 0.0f) << info.id;
        EXPECT_LE(info.clipVolume, 0.5f) << info.id;  // soft: one plays on nearly every tap
        const bool music = info.id == SoundIds::BackgroundMusic;
        EXPECT_EQ(info.type, music ? Type::Music : Type::SoundEffect) << info.id;
        EXPECT_EQ(info.playAndLoopOnStart, music) << info.id;
        if (!music) quietestEffect = std::min(quietestEffect, info.clipVolume);
    }
    const auto music = std::find_if(infos.begin(), infos.end(), [](const auto& i) {
        return i.id == SoundIds::BackgroundMusic;
    });
    EXPECT_LT(music->clipVolume, quietestEffect);
}

TEST(GameSounds, EffectsAreShortAndClickFreeAndTheMusicLoopsWithoutASeam) {
    for (const auto& [id, clip] : Clips()) {
        const bool music = id == SoundIds::BackgroundMusic;
        EXPECT_EQ(clip->Channels(), 1) << id;
        EXPECT_GE(clip->SampleRate(), 22050) << id;
        EXPECT_GE(clip->LengthSeconds(), music ? 4.0 : 0.1) << id;
        EXPECT_LE(clip->LengthSeconds(), music ? 16.0 : 2.0) << id;
        EXPECT_GT(Peak(*clip), 0.5f) << id;
        EXPECT_LE(Peak(*clip), 0.8f + 1e-6f) << id;
        const long long n = clip->FrameCount();
        // An effect that began or ended away from zero would jump there, which is heard as a
        // click.
        if (!music) {
            EXPECT_LT(std::abs(clip->Sample(0, 0)), 1e-3f) << id;
            EXPECT_LT(std::abs(clip->Sample(n - 1, 0)), 1e-3f) << id;
            continue;
        }
        // Across the join the wave bends no more sharply than it does anywhere else.
        const auto& wave = *clip;  // a lambda may not name a structured binding in clang 14
        // The second difference of three neighbouring samples, zero on a straight line. Indices
        // wrap around: at frame 0 the left neighbour is frame n - 1, and at frame n - 1 the right
        // one is frame 0.
        auto bend = [&](long long f) {
            auto at = [&](long long g) { return wave.Sample((g + n) % n, 0); };
            return std::abs(at(f + 1) - 2 * at(f) + at(f - 1));
        };
        float sharpest = 0;
        // Leaves out frames 0 and n - 1, whose neighbours lie across the join, so the join is
        // measured against the inside of the clip. It may reach a quarter of the sharpest bend
        // there.
        for (long long f = 1; f < n - 1; ++f) sharpest = std::max(sharpest, bend(f));
        EXPECT_LT(std::max(bend(0), bend(n - 1)), 0.25f * sharpest) << id;
    }
}

TEST(GameSounds, EveryBuildMakesTheSameSamples) {
    const auto again = MakeGameSoundClips();
    for (const auto& [id, clip] : Clips()) {
        const AudioClip& other = *again.at(id);
        ASSERT_EQ(other.FrameCount(), clip->FrameCount()) << id;
        // Every 97th frame is compared to keep the test quick; the lengths must match first, so
        // that the same index is valid in both clips.
        for (long long f = 0; f < clip->FrameCount(); f += 97)
            ASSERT_EQ(other.Sample(f, 0), clip->Sample(f, 0)) << id;
    }
}

// A start makes no sound: the music plays from the first frame, but only a device's mix reads
// samples, so a run without one (headless, the tests) never makes any.
TEST(GameSounds, AClipIsMadeOnlyWhenItsSamplesAreFirstMixed) {
    Scene scene;
    auto output = std::make_shared<AudioOutput>(48000);
    scene.SetService(output);
    auto& sounds = scene.CreateObject("sounds").AddComponent<SoundManager>();
    sounds.soundInfos = GameSoundInfos();
    scene.FinishBuild();
    for (int frame = 0; frame < 30; ++frame) {
        scene.RunFrame(0.016f);
        // Moves the output's clock without mixing, as in a run without a device, so playback
        // advances but no samples are needed.
        output->Advance(0.016);
    }
    sounds.Play(SoundIds::NumberPlaced);
    scene.RunFrame(0.016f);
    output->Advance(0.016);
    for (const auto& info : sounds.soundInfos)
        EXPECT_FALSE(info.audioClip->SamplesMade()) << info.id;

    // Two channels of 480 frames, 10 ms at 48000 Hz. Even this short block must make the samples
    // of the two sounds now playing and of no others.
    std::vector<float> mix(2 * 480);
    output->Render(mix);
    for (const auto& info : sounds.soundInfos) {
        const bool playing =
            info.id == SoundIds::BackgroundMusic || info.id == SoundIds::NumberPlaced;
        EXPECT_EQ(info.audioClip->SamplesMade(), playing) << info.id;
    }
}

// The loudest moment of the game: the last number with the completion chime, over the music.
TEST(GameSounds, EffectsOverTheMusicStayWellBelowFullScale) {
    Scene scene;
    auto output = std::make_shared<AudioOutput>(48000);
    scene.SetService(output);
    auto& sounds = scene.CreateObject("sounds").AddComponent<SoundManager>();
    sounds.soundInfos = GameSoundInfos();
    scene.FinishBuild();
    scene.RunFrame(0.016f);  // the music starts

    std::vector<std::vector<std::string>> moments;
    // Each effect is tried alone over the music before the pair that sounds together at the end of
    // a puzzle.
    for (const std::string& id : Effects) moments.push_back({id});
    moments.push_back({SoundIds::NumberPlaced, SoundIds::PuzzleComplete});
    for (const auto& moment : moments) {
        for (const std::string& id : moment) sounds.Play(id);
        float loudest = 0;
        std::vector<float> mix(2 * 4800);
        // Twenty blocks of 4800 frames cover the 2 seconds an effect may last at most, so one
        // moment does not ring into the next.
        for (int block = 0; block < 20; ++block) {  // two seconds
            output->Render(mix);
            for (float v : mix) loudest = std::max(loudest, std::abs(v));
        }
        EXPECT_LT(loudest, 0.6f) << moment.front() << " and " << moment.size() - 1 << " more";
        // The lower limit keeps a silent mix from passing as a quiet one.
        EXPECT_GT(loudest, 0.1f) << moment.front();
        scene.RunFrame(0.016f);  // the finished ones go
    }
}

}  // namespace
}  // namespace Fenwold::Sudoku
