#include "sound/tone_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Fenwold::Synth {
namespace {

constexpr double TwoPi = 2 * std::numbers::pi;
constexpr double Inaudible = 1e-4;  // -80 dB: a note is cut once every partial is below it

// A sine that advances by rotation, one frame per call: far cheaper than a sine per
// sample, and exact enough over the few seconds a sound lasts.
class Oscillator {
public:
    Oscillator(double frequency, int rate, double phase)
        : s(std::sin(phase)), c(std::cos(phase)), ds(std::sin(TwoPi * frequency / rate)),
          dc(std::cos(TwoPi * frequency / rate)) {}
    double Next() {
        const double value = s;
        const double nextS = s * dc + c * ds;
        c = c * dc - s * ds;
        s = nextS;
        return value;
    }

private:
    double s, c, ds, dc;
};

// 0 at x ≤ 0 rising smoothly to 1 at x ≥ 1.
double Rise(double x) { return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(x, 0.0, 1.0)); }

// Where frame j of a sound lands in the buffer, or -1 when it falls outside it.
long long Slot(const Buffer& buffer, long long j) {
    const auto n = static_cast<long long>(buffer.samples.size());
    if (n == 0) return -1;
    if (buffer.loop) return ((j % n) + n) % n;
    return j >= 0 && j < n ? j : -1;
}

void Add(Buffer& buffer, long long j, double value) {
    const long long slot = Slot(buffer, j);
    if (slot >= 0) buffer.samples[static_cast<size_t>(slot)] += static_cast<float>(value);
}

// How many frames a sound starting at j0 may write: up to the end, or once round a loop.
long long Room(const Buffer& buffer, long long j0) {
    const auto n = static_cast<long long>(buffer.samples.size());
    return buffer.loop ? n : std::max(0LL, n - j0);
}

}  // namespace

Buffer Buffer::Silence(int rate, double seconds, bool loop) {
    Buffer buffer;
    buffer.rate = std::max(rate, 1);
    buffer.loop = loop;
    buffer.samples.assign(static_cast<size_t>(std::max(0.0, std::round(seconds * buffer.rate))), 0.0f);
    return buffer;
}

double WholeCycles(double frequency, double seconds) {
    if (seconds <= 0) return frequency;
    return std::max(1.0, std::round(frequency * seconds)) / seconds;
}

void AddNote(Buffer& buffer, double start, double frequency, std::span<const Partial> partials,
             double attack) {
    const int rate = buffer.rate;
    const long long j0 = static_cast<long long>(std::ceil(start * rate));
    double longest = 0;
    for (const Partial& p : partials) longest = std::max(longest, p.decay);
    const long long frames =
        std::min(Room(buffer, j0), static_cast<long long>(longest * -std::log(Inaudible) * rate));
    const double offset = static_cast<double>(j0) / rate - start;  // seconds after the strike
    for (const Partial& p : partials) {
        Oscillator wave(frequency * p.ratio, rate, TwoPi * frequency * p.ratio * offset);
        double level = p.level * std::exp(-offset / p.decay);
        const double fall = std::exp(-1.0 / (p.decay * rate));
        for (long long i = 0; i < frames; ++i) {
            const double age = offset + static_cast<double>(i) / rate;
            const double onset = attack > 0 ? Rise(age / attack) : 1.0;
            Add(buffer, j0 + i, wave.Next() * level * onset);
            level *= fall;
        }
    }
}

void AddGlide(Buffer& buffer, double start, double length, double from, double to, double level,
              double decay) {
    const int rate = buffer.rate;
    const long long j0 = static_cast<long long>(std::ceil(start * rate));
    const long long frames = std::min(Room(buffer, j0), static_cast<long long>(length * rate));
    constexpr double attack = 0.005;  // seconds
    const double tail = 0.3 * length;  // seconds of the closing fade
    double phase = 0;
    for (long long i = 0; i < frames; ++i) {
        const double age = static_cast<double>(i) / rate;
        const double frequency = from * std::pow(to / from, age / length);
        const double envelope = Rise(age / attack) * std::exp(-age / decay) *
                                (1 - Rise((age - (length - tail)) / tail));
        Add(buffer, j0 + i, std::sin(phase) * level * envelope);
        phase = std::fmod(phase + TwoPi * frequency / rate, TwoPi);
    }
}

void AddHeld(Buffer& buffer, double start, double length, double fade, double frequency,
             std::span<const Partial> partials, double level) {
    const int rate = buffer.rate;
    const double from = start - fade / 2;
    const double to = start + length + fade / 2;
    const long long j0 = static_cast<long long>(std::ceil(from * rate));
    const long long frames = std::min(Room(buffer, j0), static_cast<long long>((to - from) * rate));
    for (const Partial& p : partials) {
        double f = frequency * p.ratio;
        if (buffer.loop) f = WholeCycles(f, buffer.Seconds());
        // The phase follows the buffer's own clock, so equal pitches agree wherever they start.
        Oscillator wave(f, rate, std::fmod(TwoPi * f * static_cast<double>(j0) / rate, TwoPi));
        for (long long i = 0; i < frames; ++i) {
            const double t = static_cast<double>(j0 + i) / rate;
            const double envelope = Rise((t - from) / fade) * (1 - Rise((t - (to - fade)) / fade));
            Add(buffer, j0 + i, wave.Next() * level * p.level * envelope);
        }
    }
}

void ApplyTremolo(Buffer& buffer, double rate, double depth) {
    if (buffer.loop) rate = WholeCycles(rate, buffer.Seconds());
    for (size_t j = 0; j < buffer.samples.size(); ++j) {
        const double t = static_cast<double>(j) / buffer.rate;
        const double gain = 1 - depth * (0.5 - 0.5 * std::cos(TwoPi * rate * t));
        buffer.samples[j] = static_cast<float>(buffer.samples[j] * gain);
    }
}

void ScaleToPeak(Buffer& buffer, float peak) {
    float loudest = 0;
    for (float s : buffer.samples) loudest = std::max(loudest, std::abs(s));
    if (loudest == 0) return;
    const float gain = peak / loudest;
    for (float& s : buffer.samples) s *= gain;
}

void FadeOut(Buffer& buffer, double seconds) {
    const auto n = static_cast<long long>(buffer.samples.size());
    const long long frames = std::min(n, static_cast<long long>(seconds * buffer.rate));
    for (long long i = 0; i < frames; ++i) {
        const double left = static_cast<double>(frames - 1 - i) / static_cast<double>(std::max(1LL, frames - 1));
        buffer.samples[static_cast<size_t>(n - frames + i)] *= static_cast<float>(Rise(left));
    }
}

std::shared_ptr<const AudioClip> ToClip(std::string name, Buffer buffer) {
    return AudioClip::FromFloat(std::move(name), buffer.rate, 1, std::move(buffer.samples));
}

}  // namespace Fenwold::Synth
