/*
 * Builds sounds by summing sine waves into a float buffer. Buffer::Silence fixes the length, rate
 * and looping; the note, glide and held-tone functions each compute one value per frame and hand
 * it to AddFrames, which alone decides where it lands or whether it is dropped. Tremolo, scaling
 * and fading then rework the finished mix in place, so they belong after the last added sound, and
 * ToClip ends the chain. Scaling matters because overlapping sounds add up and may pass 1.
 */
#include "sound/tone_synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Fenwold::Synth {
namespace {

constexpr double TwoPi = 2 * std::numbers::pi;
constexpr double Inaudible = 1e-4;  // -80 dB: each partial of a note is cut once below it

// A sine that advances by rotation, one frame per call: far cheaper than a sine per
// sample, and exact enough over the few seconds a sound lasts.
class Oscillator {
public:
    // The pair (s, c) is a point on the unit circle, and ds and dc turn it by one frame's angle.
    // At 12000 Hz and 48000 frames per second that is a quarter turn, so from phase 0 the values
    // run 0, 1, 0, -1.
    Oscillator(double frequency, int rate, double phase)
        : s(std::sin(phase)),
          c(std::cos(phase)),
          ds(std::sin(TwoPi * frequency / rate)),
          dc(std::cos(TwoPi * frequency / rate)) {}
    double Next() {
        const double value = s;
        // Kept aside because the next line still needs the old s.
        const double nextS = s * dc + c * ds;
        c = c * dc - s * ds;
        s = nextS;
        return value;
    }

private:
    double s, c, ds, dc;
};

// 0 at x ≤ 0 rising smoothly to 1 at x ≥ 1 (half a cosine). Read from a table: with a
// cosine per sample the fades took most of the time of building the music.
double Rise(double x) {
    constexpr int Steps = 1024;
    static const std::array<double, Steps + 1> table = [] {
        std::array<double, Steps + 1> t{};
        for (int i = 0; i <= Steps; ++i) t[i] = 0.5 - 0.5 * std::cos(std::numbers::pi * i / Steps);
        return t;
    }();
    const double at = std::clamp(x, 0.0, 1.0) * Steps;
    // At x = 1 the position is 1024; capping i at 1023 keeps i + 1 inside the table, and the
    // fraction 1 then yields its last entry.
    const int i = std::min(static_cast<int>(at), Steps - 1);
    return table[i] + (table[i + 1] - table[i]) * (at - i);
}

// Adds the frames of a sound that starts at frame j0 of the buffer, one value from next()
// each: in a loop they wrap round (once at most), otherwise those outside are dropped.
template <class Next>
void AddFrames(Buffer& buffer, long long j0, long long frames, Next next) {
    const auto n = static_cast<long long>(buffer.samples.size());
    if (n == 0) return;
    // Caps a looped sound at one pass, so it never lands twice on the same frame.
    if (buffer.loop) frames = std::min(frames, n);
    // The second modulo lifts negative starts into range: with n = 100, j0 = -30 gives slot 70.
    long long slot = buffer.loop ? ((j0 % n) + n) % n : j0;
    for (long long i = 0; i < frames; ++i, ++slot) {
        if (slot == n) {
            if (!buffer.loop) return;
            slot = 0;
        }
        // Called even for frames before the buffer's start, so the wave and its envelope have
        // advanced correctly when slot 0 is reached.
        const double value = next();
        if (slot >= 0) buffer.samples[static_cast<size_t>(slot)] += static_cast<float>(value);
    }
}

}  // namespace

long long Buffer::Frames(int rate, double seconds) {
    return static_cast<long long>(std::max(0.0, std::round(seconds * std::max(rate, 1))));
}

Buffer Buffer::Silence(int rate, double seconds, bool loop) {
    Buffer buffer;
    buffer.rate = std::max(rate, 1);
    buffer.loop = loop;
    buffer.samples.assign(static_cast<size_t>(Frames(rate, seconds)), 0.0f);
    return buffer;
}

// Ends a loop at the phase where it began: 440.3 Hz over 2 seconds is 880.6 cycles, rounded to
// 881, which gives 440.5 Hz. Very low frequencies still get one full cycle.
double WholeCycles(double frequency, double seconds) {
    if (seconds <= 0) return frequency;
    return std::max(1.0, std::round(frequency * seconds)) / seconds;
}

void AddNote(Buffer& buffer, double start, double frequency, std::span<const Partial> partials,
             double attack) {
    const int rate = buffer.rate;
    // A strike between two frames begins at the later one; offset then moves phase, level and age
    // forward by the part already past.
    const long long j0 = static_cast<long long>(std::ceil(start * rate));
    const double offset = static_cast<double>(j0) / rate - start;  // seconds after the strike
    for (const Partial& p : partials) {
        if (p.level <= Inaudible || p.decay <= 0) continue;
        // Solves level * exp(-t / decay) = Inaudible for t. Level 1 with decay 0.3 lasts about
        // 2.76 seconds. The check above keeps the logarithm positive.
        const auto frames = static_cast<long long>(p.decay * std::log(p.level / Inaudible) * rate);
        Oscillator wave(frequency * p.ratio, rate, TwoPi * frequency * p.ratio * offset);
        double level = p.level * std::exp(-offset / p.decay);
        const double fall = std::exp(-1.0 / (p.decay * rate));
        double age = offset;
        AddFrames(buffer, j0, frames, [&] {
            // With an attack of 0 the test fails from the first frame, so nothing is divided by
            // zero.
            const double onset = age < attack ? Rise(age / attack) : 1.0;
            const double value = wave.Next() * level * onset;
            level *= fall;
            age += 1.0 / rate;
            return value;
        });
    }
}

void AddGlide(Buffer& buffer, double start, double length, double from, double to, double level,
              double decay) {
    const int rate = buffer.rate;
    constexpr double attack = 0.005;   // seconds
    const double tail = 0.3 * length;  // seconds of the closing fade
    double phase = 0, age = 0;
    AddFrames(buffer, static_cast<long long>(std::ceil(start * rate)),
              static_cast<long long>(length * rate), [&] {
                  // Equal times give equal frequency ratios: from 200 to 800 Hz, the midpoint is
                  // 400, not 500. Neither end may be 0.
                  const double frequency = from * std::pow(to / from, age / length);
                  const double envelope = Rise(age / attack) * std::exp(-age / decay) *
                                          (1 - Rise((age - (length - tail)) / tail));
                  const double value = std::sin(phase) * level * envelope;
                  // The phase is summed frame by frame because the frequency keeps changing;
                  // taking it from the age and current frequency would bend the pitch.
                  phase = std::fmod(phase + TwoPi * frequency / rate, TwoPi);
                  age += 1.0 / rate;
                  return value;
              });
}

void AddHeld(Buffer& buffer, double start, double length, double fade, double frequency,
             std::span<const Partial> partials, double level) {
    const int rate = buffer.rate;
    // Half of each fade lies outside the tone. Start 2, length 3 and fade 1 sound from 1.5 to 5.5,
    // at full level between 2.5 and 4.5. A start near 0 makes j0 negative, which AddFrames wraps
    // or drops.
    const double from = start - fade / 2;
    const double to = start + length + fade / 2;
    const long long j0 = static_cast<long long>(std::ceil(from * rate));
    // The phase follows the buffer's own clock, so equal pitches agree wherever they start.
    std::vector<Oscillator> waves;
    for (const Partial& p : partials) {
        double f = frequency * p.ratio;
        if (buffer.loop) f = WholeCycles(f, buffer.Seconds());
        waves.emplace_back(f, rate, std::fmod(TwoPi * f * static_cast<double>(j0) / rate, TwoPi));
    }
    long long j = j0;
    AddFrames(buffer, j0, static_cast<long long>((to - from) * rate), [&] {
        const double t = static_cast<double>(j++) / rate;
        double envelope = 1;
        if (t < from + fade) envelope = Rise((t - from) / fade);
        // Multiplies instead of assigning, since a tone shorter than its fade is still rising when
        // it starts to fall.
        if (t > to - fade) envelope *= 1 - Rise((t - (to - fade)) / fade);
        double value = 0;
        for (size_t k = 0; k < waves.size(); ++k) value += waves[k].Next() * partials[k].level;
        return value * level * envelope;
    });
}

void ApplyTremolo(Buffer& buffer, double rate, double depth) {
    if (buffer.loop) rate = WholeCycles(rate, buffer.Seconds());
    for (size_t j = 0; j < buffer.samples.size(); ++j) {
        const double t = static_cast<double>(j) / buffer.rate;
        // Starts at gain 1 and reaches 1 - depth half a swell later; depth 0.2 swings between 1
        // and 0.8.
        const double gain = 1 - depth * (0.5 - 0.5 * std::cos(TwoPi * rate * t));
        buffer.samples[j] = static_cast<float>(buffer.samples[j] * gain);
    }
}

void ScaleToPeak(Buffer& buffer, float peak) {
    float loudest = 0;
    for (float s : buffer.samples) loudest = std::max(loudest, std::abs(s));
    // An all-zero buffer would otherwise divide by zero below.
    if (loudest == 0) return;
    const float gain = peak / loudest;
    for (float& s : buffer.samples) s *= gain;
}

void FadeOut(Buffer& buffer, double seconds) {
    const auto n = static_cast<long long>(buffer.samples.size());
    const long long frames = std::min(n, static_cast<long long>(seconds * buffer.rate));
    for (long long i = 0; i < frames; ++i) {
        // Runs from 1 down to exactly 0: five frames give 1, 0.75, 0.5, 0.25, 0. The max covers a
        // single frame, which becomes silent.
        const double left =
            static_cast<double>(frames - 1 - i) / static_cast<double>(std::max(1LL, frames - 1));
        buffer.samples[static_cast<size_t>(n - frames + i)] *= static_cast<float>(Rise(left));
    }
}

std::shared_ptr<const AudioClip> ToClip(std::string name, Buffer buffer) {
    return AudioClip::FromFloat(std::move(name), buffer.rate, 1, std::move(buffer.samples));
}

}  // namespace Fenwold::Synth
