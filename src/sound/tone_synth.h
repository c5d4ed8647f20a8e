#pragma once
// Small building blocks for synthesized sounds: struck notes, pitch glides and held tones
// added into a mono buffer, then scaled and turned into a clip. Everything is computed from
// the arguments alone, so the same calls always give the same samples.

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio.h"

namespace Fenwold::Synth {

struct Buffer {
    int rate = 48000;            // frames per second
    bool loop = false;           // sounds running past the end continue from the start
    std::vector<float> samples;  // mono, -1 to 1

    static Buffer Silence(int rate, double seconds, bool loop = false);
    static long long Frames(int rate, double seconds);  // the length Silence gives
    double Seconds() const { return static_cast<double>(samples.size()) / rate; }
};

// One overtone of a note: its frequency as a multiple of the note's, its level, and the
// time in seconds in which it dies away to 1/e (held tones do not die away).
struct Partial {
    double ratio = 1;
    double level = 1;
    double decay = 0.3;
};

// A struck note starting at `start` seconds. A short raised-cosine attack (seconds) keeps
// it from clicking; it is cut where it has died away below hearing or at the buffer's end.
void AddNote(Buffer& buffer, double start, double frequency, std::span<const Partial> partials,
             double attack = 0.005);

// A sine sliding from `from` to `to` Hz over `length` seconds (evenly in pitch), dying away
// with `decay` seconds and faded to nothing at its end.
void AddGlide(Buffer& buffer, double start, double length, double from, double to, double level,
              double decay);

// A tone held from `start` for `length` seconds, fading in and out over `fade` seconds
// centred on its start and end, so a tone ending where the next begins sums to a steady
// level. In a loop its frequencies are tuned to whole cycles of the loop, which keeps the
// join silent and lets the same pitch in two neighbouring tones add up in phase.
void AddHeld(Buffer& buffer, double start, double length, double fade, double frequency,
             std::span<const Partial> partials, double level);

// A slow swell of the whole buffer: the level moves between 1 − depth and 1 at `rate` Hz
// (tuned to whole cycles in a loop).
void ApplyTremolo(Buffer& buffer, double rate, double depth);

// Scales the buffer so that its loudest sample is `peak` (a silent buffer stays silent).
void ScaleToPeak(Buffer& buffer, float peak);
// Fades the last `seconds` out to silence, so a one-shot ends without a click.
void FadeOut(Buffer& buffer, double seconds);

std::shared_ptr<const AudioClip> ToClip(std::string name, Buffer buffer);

// The frequency nearest to `frequency` that makes a whole number of cycles in `seconds`.
double WholeCycles(double frequency, double seconds);

}  // namespace Fenwold::Synth
