#include "sound/game_sounds.h"

#include <array>

#include "sound/tone_synth.h"

namespace Fenwold::Sudoku {
namespace {

using Synth::Buffer;
using Synth::Partial;

// Frames per second: the output's own rate for the effects, half of it for the music,
// which has nothing above a few kilohertz and is built in half the time.
constexpr int EffectRate = 48000, MusicRate = 24000;
constexpr float ClipPeak = 0.8f;  // every clip is scaled to this; the volumes below soften it

// Pitches, Hz.
constexpr double F2 = 87.31, G2 = 98.00, A2 = 110.00;
constexpr double C3 = 130.81, D3 = 146.83, E3 = 164.81, G3 = 196.00, A3 = 220.00, B3 = 246.94;
constexpr double C4 = 261.63, E4 = 329.63, A4 = 440.00, B4 = 493.88;
constexpr double C5 = 523.25, D5 = 587.33, E5 = 659.25, G5 = 783.99, A5 = 880.00, B5 = 987.77;
constexpr double C6 = 1046.50, D6 = 1174.66;

// A short wooden tap: the body dies at once, a faint high overtone even sooner.
constexpr std::array Wood{Partial{1, 1, 0.07}, Partial{3.93, 0.12, 0.015}};
// A muted, rounder tone for the wrong number: low, brief, never harsh.
constexpr std::array Muted{Partial{1, 1, 0.11}, Partial{2, 0.25, 0.05}, Partial{3, 0.08, 0.03}};
// A small bell for hints and the finished puzzle.
constexpr std::array Bell{Partial{1, 1, 0.4}, Partial{2, 0.3, 0.2}, Partial{3, 0.1, 0.1},
                          Partial{4.2, 0.05, 0.05}};
// The music's soft pluck, under the pad's level, and its pad voice (held tones do not decay).
constexpr std::array Pluck{Partial{1, 0.25, 0.45}, Partial{2, 0.05, 0.2}};
constexpr std::array Pad{Partial{1, 1, 0}, Partial{2, 0.3, 0}, Partial{3, 0.08, 0}};

// Each clip is made the first time it is played: the music alone takes longer to make than
// the rest of the start, and a run without an audio device never plays one.
std::shared_ptr<const AudioClip> Deferred(const char* id, int rate, double seconds, bool loop,
                                          void (*fill)(Buffer&)) {
    return AudioClip::Deferred(id, rate, 1, Buffer::Frames(rate, seconds), [=] {
        Buffer buffer = Buffer::Silence(rate, seconds, loop);
        fill(buffer);
        if (!buffer.loop) Synth::FadeOut(buffer, 0.02);
        Synth::ScaleToPeak(buffer, ClipPeak);
        return std::move(buffer.samples);
    });
}

void NumberPlacedNotes(Buffer& b) {
    Synth::AddNote(b, 0, A5, Wood);
    Synth::AddNote(b, 0, A4, std::array{Partial{1, 0.4, 0.05}});
}

void NumberIncorrectNotes(Buffer& b) {
    Synth::AddNote(b, 0, E4, Muted);
    Synth::AddNote(b, 0.1, C4, Muted);
}

void ErasedNotes(Buffer& b) { Synth::AddGlide(b, 0, 0.16, 1000, 500, 1, 0.08); }

void HintPlacedNotes(Buffer& b) {
    Synth::AddNote(b, 0, G5, Bell);
    Synth::AddNote(b, 0.08, D6, Bell);
}

void PuzzleCompleteNotes(Buffer& b) {
    const std::array rising{C5, E5, G5, C6};
    for (size_t i = 0; i < rising.size(); ++i)
        Synth::AddNote(b, 0.12 * static_cast<double>(i), rising[i], Bell);
    Synth::AddNote(b, 0.36, C5, std::array{Partial{1, 0.5, 0.6}, Partial{2, 0.15, 0.3}});
}

// Four chords of two seconds, each with a slow four-note arpeggio over it, in an
// eight-second loop.
struct Chord {
    std::array<double, 4> pad;
    std::array<double, 4> arpeggio;
};
constexpr std::array Chords{
    Chord{{C3, G3, B3, E4}, {E5, G5, B5, G5}},  // C major seventh
    Chord{{A2, E3, G3, C4}, {C5, E5, G5, E5}},  // A minor seventh
    Chord{{F2, C3, E3, A3}, {A4, C5, E5, C5}},  // F major seventh
    Chord{{G2, D3, A3, B3}, {B4, D5, G5, D5}},  // G with an added ninth
};
constexpr double ChordLength = 2.0;

void BackgroundMusicNotes(Buffer& b) {
    constexpr double fade = 0.8, padLevel = 0.12;
    constexpr double detune = 1.003;  // a second, slightly sharp voice that slowly beats
    for (size_t c = 0; c < Chords.size(); ++c) {
        const double start = ChordLength * static_cast<double>(c);
        for (double pitch : Chords[c].pad) {
            Synth::AddHeld(b, start, ChordLength, fade, pitch, Pad, padLevel);
            Synth::AddHeld(b, start, ChordLength, fade, pitch * detune, Pad, padLevel / 2);
        }
        for (size_t n = 0; n < Chords[c].arpeggio.size(); ++n) {
            const double at = start + ChordLength / 4 * static_cast<double>(n);
            Synth::AddNote(b, at, Chords[c].arpeggio[n], Pluck);
        }
    }
    Synth::ApplyTremolo(b, 0.25, 0.2);
}

}  // namespace

std::map<std::string, std::shared_ptr<const AudioClip>> MakeGameSoundClips() {
    namespace Id = SoundIds;
    constexpr double musicSeconds = ChordLength * Chords.size();
    return {
        {Id::NumberPlaced, Deferred(Id::NumberPlaced, EffectRate, 0.25, false, NumberPlacedNotes)},
        {Id::NumberIncorrect,
         Deferred(Id::NumberIncorrect, EffectRate, 0.45, false, NumberIncorrectNotes)},
        {Id::Erased, Deferred(Id::Erased, EffectRate, 0.18, false, ErasedNotes)},
        {Id::HintPlaced, Deferred(Id::HintPlaced, EffectRate, 0.9, false, HintPlacedNotes)},
        {Id::PuzzleComplete,
         Deferred(Id::PuzzleComplete, EffectRate, 1.8, false, PuzzleCompleteNotes)},
        {Id::BackgroundMusic,
         Deferred(Id::BackgroundMusic, MusicRate, musicSeconds, true, BackgroundMusicNotes)},
    };
}

std::vector<SoundManager::SoundInfo> GameSoundInfos() {
    using Type = SoundManager::SoundType;
    auto clips = MakeGameSoundClips();
    auto effect = [&clips](const char* id, float volume) {
        return SoundManager::SoundInfo{id, clips.at(id), Type::SoundEffect, false, volume};
    };
    return {
        effect(SoundIds::NumberPlaced, 0.35f),
        effect(SoundIds::NumberIncorrect, 0.35f),
        effect(SoundIds::Erased, 0.3f),
        effect(SoundIds::HintPlaced, 0.4f),
        effect(SoundIds::PuzzleComplete, 0.45f),
        {SoundIds::BackgroundMusic, clips.at(SoundIds::BackgroundMusic), Type::Music, true, 0.22f},
    };
}

}  // namespace Fenwold::Sudoku
