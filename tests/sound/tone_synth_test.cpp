/*
 * Checks the synthesiser's buffers sample by sample or by their loudness over a stretch of time.
 * The tests lay tones into a silent buffer, looped or not, and then look at how they join, wrap,
 * fade and scale.
 */
#include "sound/tone_synth.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

namespace Fenwold::Synth {
namespace {

constexpr int Rate = 8000;

TEST(ToneSynth, HeldTonesMeetingInALoopSumToOneSteadyTone) {
    // Two halves of a one-second loop; the first one's fade-in wraps round onto the end.
    Buffer b = Buffer::Silence(Rate, 1.0, true);
    const std::array partials{Partial{1, 1, 0}, Partial{2, 0.5, 0}};
    AddHeld(b, 0, 0.5, 0.2, 440, partials, 0.3);
    AddHeld(b, 0.5, 0.5, 0.2, 440, partials, 0.3);
    // At 8000 samples a second, 440 Hz repeats after 200 samples (11 cycles). A step of 7 shares
    // no factor with 200, so the check still meets all of its phases.
    for (size_t j = 0; j < b.samples.size(); j += 7) {
        const double t = static_cast<double>(j) / Rate;
        const double steady = 0.3 * (std::sin(2 * std::numbers::pi * 440 * t) +
                                     0.5 * std::sin(2 * std::numbers::pi * 880 * t));
        ASSERT_NEAR(b.samples[j], steady, 1e-4) << j;
    }
}

TEST(ToneSynth, AStruckNoteStartsSilentDiesAwayAndWrapsRoundALoop) {
    auto rms = [](const Buffer& b, double from, double to) {
        double sum = 0;
        const auto a = static_cast<size_t>(from * Rate), z = static_cast<size_t>(to * Rate);
        for (size_t j = a; j < z; ++j) sum += b.samples[j] * b.samples[j];
        return std::sqrt(sum / static_cast<double>(z - a));
    };
    const std::array partials{Partial{1, 1, 0.1}, Partial{3, 0.3, 0.03}};
    Buffer once = Buffer::Silence(Rate, 0.6);
    AddNote(once, 0, 500, partials);
    EXPECT_EQ(once.samples[0], 0.0f);
    EXPECT_GT(rms(once, 0, 0.05), 0.3);
    EXPECT_LT(rms(once, 0.5, 0.6), rms(once, 0, 0.05) / 50);

    Buffer loop = Buffer::Silence(Rate, 0.6, true);
    // Just 0.05 s of the note fits before the end at 0.6 s; in a loop the rest is added from the
    // first sample on.
    AddNote(loop, 0.55, 500, partials);
    EXPECT_GT(rms(loop, 0, 0.05), 0.1);  // the tail carries on from the start
    Buffer cut = Buffer::Silence(Rate, 0.6);
    AddNote(cut, 0.55, 500, partials);
    EXPECT_EQ(rms(cut, 0, 0.5), 0);  // without a loop it is cut at the end
}

TEST(ToneSynth, ScalingAndFadingOut) {
    Buffer b = Buffer::Silence(Rate, 0.2);
    AddGlide(b, 0.01, 0.15, 900, 450, 1, 0.1);
    b.samples.back() = 0.2f;  // something left at the end to fade
    ScaleToPeak(b, 0.6f);
    float peak = 0;
    for (float s : b.samples) peak = std::max(peak, std::abs(s));
    EXPECT_FLOAT_EQ(peak, 0.6f);
    FadeOut(b, 0.02);
    EXPECT_EQ(b.samples.back(), 0.0f);
    EXPECT_EQ(b.samples.front(), 0.0f);  // the glide starts after 10 ms

    Buffer silent = Buffer::Silence(Rate, 0.1);
    // A peak of 0 gives no usable gain: 0.6 / 0 is infinite and 0 times that is not a number, so
    // silence has to stay as it is.
    ScaleToPeak(silent, 0.6f);
    for (float s : silent.samples) ASSERT_EQ(s, 0.0f);
}

TEST(ToneSynth, WholeCyclesRoundsToTheNearestWholeNumberOfCycles) {
    struct Case {
        double frequency, seconds, expected;
    };
    // 440.6 Hz over 2 s is 881.2 cycles, rounded to 881, hence 440.5 Hz. 0.01 Hz over 8 s is 0.08
    // of a cycle, yet the result is 1/8 Hz: at least one cycle is kept.
    for (const Case c : {Case{440, 1, 440}, Case{440.3, 1, 440}, Case{440.6, 2, 440.5},
                         Case{0.2, 8, 0.25}, Case{0.01, 8, 0.125}}) {
        EXPECT_DOUBLE_EQ(WholeCycles(c.frequency, c.seconds), c.expected)
            << c.frequency << " " << c.seconds;
    }
}

}  // namespace
}  // namespace Fenwold::Synth
