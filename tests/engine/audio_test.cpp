/*
 * Pins how sound gets from clip samples through single voices and the mixed output up to players
 * in a scene. A voice carries its own position, delay and playing flag, and mixing moves them on,
 * so tests render a few stereo frames and then read the voice back. At the 1000 Hz output rate one
 * frame lasts one millisecond, and a clip of rising values shows by its level which frame was
 * heard. The player tests go through a scene that holds the output as a service, or has none.
 */
#include "engine/audio.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/scene.h"

namespace Fenwold {
namespace {

constexpr int Rate = 1000;  // a low rate keeps the sample arithmetic readable

// Frame i holds 0.01 * (i + 1), so frame 0 is already audible and 0.05 can only be frame 4.
std::shared_ptr<const AudioClip> MonoRamp(int frames, int rate = Rate) {
    std::vector<float> samples;
    for (int i = 0; i < frames; ++i) samples.push_back(0.01f * static_cast<float>(i + 1));
    return AudioClip::FromFloat("ramp", rate, 1, samples);
}

// Takes the voice by reference, so a second call goes on where the first stopped. The result is
// interleaved: frame f is at 2 * f on the left and 2 * f + 1 on the right.
std::vector<float> Mix(AudioVoice& voice, int frames, float gain = 1) {
    std::vector<float> out(2 * static_cast<size_t>(frames), 0.0f);
    MixVoice(voice, out.data(), frames, Rate, gain);
    return out;
}

TEST(AudioClip, ReadsInt16AndFloatSamplesPerChannel) {
    // Samples are interleaved and scaled by 1 / 32768: 16384 gives 0.5, -32768 gives exactly -1,
    // and 8192, the right side of frame 1, gives 0.25.
    auto pcm = AudioClip::FromInt16("pcm", 22050, 2, {16384, -32768, 0, 8192});
    EXPECT_EQ(pcm->FrameCount(), 2);
    EXPECT_FLOAT_EQ(pcm->Sample(0, 0), 0.5f);
    EXPECT_FLOAT_EQ(pcm->Sample(0, 1), -1.0f);
    EXPECT_FLOAT_EQ(pcm->Sample(1, 1), 0.25f);
    EXPECT_FLOAT_EQ(pcm->Sample(2, 0), 0.0f);  // past the end
    EXPECT_NEAR(pcm->LengthSeconds(), 2.0 / 22050, 1e-12);
    auto f = AudioClip::FromFloat("f", Rate, 1, {0.75f, -0.25f, 0.5f});
    EXPECT_EQ(f->FrameCount(), 3);
    EXPECT_FLOAT_EQ(f->Sample(1, 0), -0.25f);
}

TEST(AudioClip, ADeferredClipIsMadeOnceAtItsFirstReadWhicheverThreadsRead) {
    // Atomic because the maker runs on whichever reader thread comes first.
    std::atomic<int> made = 0;
    // Three frames of two channels need six samples and the maker returns three, so the right side
    // of frame 1 and both sides of frame 2 read as zero.
    auto clip = AudioClip::Deferred("later", Rate, 2, 3, [&made] {
        ++made;
        return std::vector<float>{0.5f, -0.5f, 0.25f};  // short: the rest is silence
    });
    EXPECT_EQ(clip->FrameCount(), 3);  // known before anything is made
    EXPECT_FALSE(clip->SamplesMade());
    EXPECT_FLOAT_EQ(clip->Sample(5, 0), 0.0f);  // outside the clip: nothing is made
    EXPECT_EQ(made, 0);
    std::vector<std::thread> readers;
    std::vector<float> firsts(4);
    // Each thread writes only its own element, and the joins below come before the results are
    // read, so the vector needs no lock.
    for (size_t i = 0; i < firsts.size(); ++i)
        readers.emplace_back([&, i] { firsts[i] = clip->Sample(0, 1); });
    for (auto& reader : readers) reader.join();
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(clip->SamplesMade());
    for (float first : firsts) EXPECT_FLOAT_EQ(first, -0.5f);
    EXPECT_FLOAT_EQ(clip->Sample(1, 0), 0.25f);
    EXPECT_FLOAT_EQ(clip->Sample(2, 1), 0.0f);
    EXPECT_TRUE(AudioClip::FromFloat("now", Rate, 1, {0.1f})->SamplesMade());
}

TEST(MixVoice, MonoPlaysOnBothSidesStereoKeepsSidesAndLevelsMultiply) {
    AudioVoice mono{.clip = MonoRamp(4), .volume = 0.5f, .playing = true};
    const auto a = Mix(mono, 2, 0.5f);
    // Clip level, voice volume and gain multiply: 0.01 * 0.5 * 0.5 = 0.0025, then 0.02 * 0.25 =
    // 0.005, the same on both sides.
    EXPECT_EQ(a, (std::vector<float>{0.0025f, 0.0025f, 0.005f, 0.005f}));

    AudioVoice stereo{.clip = AudioClip::FromFloat("s", Rate, 2, {0.1f, -0.1f, 0.2f, -0.2f}),
                      .playing = true};
    const auto b = Mix(stereo, 2);
    EXPECT_EQ(b, (std::vector<float>{0.1f, -0.1f, 0.2f, -0.2f}));
}

TEST(MixVoice, DelayedStartEndOfOneShotAndLooping) {
    AudioVoice delayed{.clip = MonoRamp(2), .delay = 0.003, .playing = true};  // 3 frames
    const auto d = Mix(delayed, 6);
    // Three silent frames, the two clip frames, then one silent frame after the end. A one-shot
    // that ends also rewinds to position 0.
    EXPECT_EQ(d, (std::vector<float>{0, 0, 0, 0, 0, 0, 0.01f, 0.01f, 0.02f, 0.02f, 0, 0}));
    EXPECT_FALSE(delayed.playing);
    EXPECT_EQ(delayed.position, 0);

    AudioVoice looping{.clip = MonoRamp(2), .loop = true, .playing = true};
    const auto l = Mix(looping, 5);
    // Five frames of a two-frame clip wrap twice: 0.01, 0.02, 0.01, 0.02, 0.01.
    for (int f = 0; f < 5; ++f) EXPECT_FLOAT_EQ(l[2 * f], f % 2 ? 0.02f : 0.01f) << f;
    EXPECT_TRUE(looping.playing);

    // A delay longer than the block carries over into the next one.
    AudioVoice later{.clip = MonoRamp(2), .delay = 0.005, .playing = true};
    // Four of the five delay frames pass in this block. The next block has one more silent frame,
    // so the clip's first frame lands at index 2, the left side of frame 1.
    EXPECT_EQ(Mix(later, 4), std::vector<float>(8, 0.0f));
    EXPECT_FLOAT_EQ(Mix(later, 2)[2], 0.01f);
}

TEST(MixVoice, SilentWhenStoppedDisabledOrInactive) {
    struct Case {
        const char* what;
        AudioVoice voice;
    };
    Case cases[] = {
        {"stopped", {.clip = MonoRamp(4), .playing = false}},
        {"disabled", {.clip = MonoRamp(4), .playing = true, .enabled = false}},
        {"inactive", {.clip = MonoRamp(4), .playing = true, .active = false}},
    };
    for (auto& c : cases) {
        EXPECT_EQ(Mix(c.voice, 3), std::vector<float>(6, 0.0f)) << c.what;
        EXPECT_EQ(c.voice.position, 0) << c.what << " holds its place";
    }
}

TEST(MixVoice, ResamplesAClipOfAnotherRateByInterpolation) {
    // At half the output rate each output frame moves half a clip frame, so the positions read are
    // 0, 0.5, 1 and 1.5, and 0.5 gives the midpoint 0.015.
    AudioVoice half{.clip = MonoRamp(3, Rate / 2), .playing = true};
    const auto out = Mix(half, 4);
    const float expected[] = {0.01f, 0.015f, 0.02f, 0.025f};
    for (int f = 0; f < 4; ++f) EXPECT_NEAR(out[2 * f], expected[f], 1e-6) << f;
}

TEST(AudioOutput, PauseSilencesAndHoldsMasterVolumeScalesAndMixIsClamped) {
    AudioOutput output(Rate);
    auto loud = std::make_shared<AudioVoice>(AudioVoice{
        .clip = AudioClip::FromFloat("c", Rate, 1, {0.8f, 0.8f, 0.8f}), .playing = true});
    // A separate copy with its own position that shares the clip, so two voices sound at once.
    auto louder = std::make_shared<AudioVoice>(*loud);
    output.Attach(loud);
    output.Attach(louder);
    // Two floats make one stereo frame, so each Render moves a playing voice by a single frame.
    std::vector<float> out(2);

    output.SetPaused(true);
    output.Render(out);
    EXPECT_EQ(out, (std::vector<float>{0, 0}));
    EXPECT_EQ(loud->position, 0);

    output.SetPaused(false);
    output.Render(out);
    EXPECT_EQ(out, (std::vector<float>{1, 1}));  // 1.6 clamped

    output.SetMasterVolume(0.25f);
    output.Render(out);
    // The sum is scaled before it is clamped: 1.6 * 0.25 = 0.4, where clamping first would give
    // 0.25.
    EXPECT_FLOAT_EQ(out[0], 0.4f);

    output.Detach(louder.get());
    EXPECT_EQ(output.VoiceCount(), 1u);
}

TEST(AudioOutput, AdvanceMovesVoicesOnInSceneTimeCarryingFractions) {
    AudioOutput output(Rate);
    auto voice = std::make_shared<AudioVoice>(AudioVoice{.clip = MonoRamp(100), .playing = true});
    output.Attach(voice);
    // Six steps make 93.75 frames: 93 whole ones in the position and 0.75 carried. Dropping the
    // fraction at each step would give only 90.
    for (int i = 0; i < 6; ++i) output.Advance(1.0 / 64);  // 15.625 frames each
    EXPECT_EQ(voice->position, 93);
    EXPECT_TRUE(voice->playing);
    output.Advance(1.0 / 128);  // the carried 0.75 makes it 101
    EXPECT_FALSE(voice->playing);
}

class PlayerTest : public ::testing::Test {
protected:
    // The scene owns the player; the returned reference is good until its object is destroyed.
    AudioPlayer& MakePlayer(std::shared_ptr<const AudioClip> clip) {
        auto& player = scene.CreateObject("sound_x").AddComponent<AudioPlayer>();
        player.SetClip(std::move(clip));
        return player;
    }
    Scene scene;
};

TEST_F(PlayerTest, PlaysThroughTheSceneOutputAndDetachesWhenDestroyed) {
    auto output = std::make_shared<AudioOutput>(Rate);
    // The output is in place before the build finishes, and the player's voice is attached by the
    // time FinishBuild returns.
    scene.SetService(output);
    auto& player = MakePlayer(MonoRamp(10));
    scene.FinishBuild();
    EXPECT_EQ(output->VoiceCount(), 1u);
    player.SetVolume(2);  // clamped
    // 0.004 s is frame 4, whose level is 0.05; with the volume held to 1 that is what the next
    // render gives.
    player.SetTime(0.004);
    player.Play();
    std::vector<float> out(2);
    output->Render(out);
    EXPECT_FLOAT_EQ(out[0], 0.05f);

    // Disabling the player or deactivating its object mutes the voice but holds its place: after
    // frame 4 the time stays at 0.005, and the next audible frame is frame 5 at 0.06.
    player.SetEnabled(false);
    output->Render(out);
    EXPECT_EQ(out[0], 0);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_NEAR(player.Time(), 0.005, 1e-9);
    player.SetEnabled(true);
    player.Object().SetActive(false);
    output->Render(out);
    EXPECT_EQ(out[0], 0);
    player.Object().SetActive(true);
    output->Render(out);
    EXPECT_FLOAT_EQ(out[0], 0.06f);

    player.Stop();
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.Time(), 0);
    scene.Destroy(player.Object());
    // Destroy only marks the object; the voice is detached when this frame carries the destruction
    // out.
    scene.RunFrame(0.016f);
    EXPECT_EQ(output->VoiceCount(), 0u);
}

TEST_F(PlayerTest, WithoutAnOutputAOneShotStillEndsOnSceneTime) {
    // 800 samples at 8000 Hz last 0.1 s, so with its 0.05 s delay the one-shot is due to end at
    // 0.15 s.
    auto& oneShot =
        MakePlayer(AudioClip::FromInt16("beep", 8000, 1, std::vector<std::int16_t>(800)));
    auto& looping =
        MakePlayer(AudioClip::FromInt16("loop", 8000, 1, std::vector<std::int16_t>(800)));
    scene.FinishBuild();
    oneShot.PlayDelayed(0.05);
    looping.SetLoop(true);
    looping.Play();
    scene.RunFrame(0);                                  // starts the components
    for (int i = 0; i < 5; ++i) scene.RunFrame(0.02f);  // 0.1 s: 0.05 s of delay, 0.05 of sound
    EXPECT_TRUE(oneShot.IsPlaying());
    // Now 0.16 s have passed, beyond the one-shot's end, while the looping player goes on.
    for (int i = 0; i < 3; ++i) scene.RunFrame(0.02f);
    EXPECT_FALSE(oneShot.IsPlaying());
    EXPECT_TRUE(looping.IsPlaying());
}

}  // namespace
}  // namespace Fenwold
