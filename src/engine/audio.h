#pragma once
// Sound: clips of PCM samples in memory, one AudioPlayer component per playback, and the
// AudioOutput that mixes every playing player into the device's stereo stream (or, with no
// device, just moves them on in scene time). Register the output as a scene service before
// players are created; a player that finds none keeps time on its own, silently.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "engine/component.h"

namespace Fenwold {

// Interleaved PCM, 16-bit or float, at any sample rate; one or more channels (a mono clip
// plays on both sides, a clip with more channels uses its first two).
class AudioClip {
public:
    static std::shared_ptr<const AudioClip> FromInt16(std::string name, int sampleRate,
                                                      int channels,
                                                      std::vector<std::int16_t> samples);
    static std::shared_ptr<const AudioClip> FromFloat(std::string name, int sampleRate,
                                                      int channels, std::vector<float> samples);
    // A float clip of `frames` frames whose samples make() gives the first time one is read,
    // on whichever thread reads it: for clips that take longer to make than a start should
    // wait, and that a run without sound never reads. Missing samples read as silence.
    static std::shared_ptr<const AudioClip> Deferred(std::string name, int sampleRate, int channels,
                                                     long long frames,
                                                     std::function<std::vector<float>()> make);

    const std::string& Name() const { return name; }
    int SampleRate() const { return sampleRate; }  // frames per second
    int Channels() const { return channels; }
    long long FrameCount() const { return frames; }
    double LengthSeconds() const;
    // Sample of one channel at a whole frame, -1 to 1; 0 outside the clip.
    float Sample(long long frame, int channel) const;
    // False for a deferred clip until a sample has been read.
    bool SamplesMade() const;

private:
    AudioClip() = default;

    std::string name;
    int sampleRate = 0;
    int channels = 1;
    long long frames = 0;
    std::vector<std::int16_t> int16Samples;
    mutable std::vector<float> floatSamples;   // of a deferred clip, once made
    std::function<std::vector<float>()> make;  // a deferred clip's; kept, so reads need no lock
    mutable std::once_flag madeOnce;
    mutable std::atomic<bool> made = false;
};

// The state of one playback, shared by its player (main thread) and the output that mixes
// it (the device's thread); the output's lock guards it once the player is attached.
struct AudioVoice {
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    float volume = 1;      // 0 to 1
    double position = 0;   // clip frames from the start
    double delay = 0;      // seconds still to wait before the sound starts
    bool playing = false;  // started (or scheduled) and neither ended nor stopped
    bool enabled = true;   // the player's switch; a disabled player is silent and holds its place
    bool active = true;    // its object is active in the hierarchy; same effect as disabled
};

// Mixes `frames` stereo frames of one voice into out (interleaved left, right; added to what
// is there) at outRate frames per second and gain, and moves the voice on: delayed start,
// looping, and the end of a one-shot. With out == nullptr it only moves the voice on.
void MixVoice(AudioVoice& voice, float* out, int frames, int outRate, float gain);

class AudioOutput {
public:
    explicit AudioOutput(int framesPerSecond = 48000) : sampleRate(framesPerSecond) {}

    // The whole output: while paused nothing sounds and no player moves on.
    void SetPaused(bool value);
    bool IsPaused() const;
    void SetMasterVolume(float value);  // clamped to 0..1
    float MasterVolume() const;

    int SampleRate() const;
    void SetSampleRate(int value);  // the rate the device actually gave

    // Overwrites out (2 × frames floats, interleaved) with the mix of every voice and moves
    // them on. Called on the device's thread.
    void Render(std::span<float> out);
    // Moves every voice on by `seconds` without sound: the clock when there is no device.
    void Advance(double seconds);

    // Players attach and detach their voices; voice fields are changed under Lock().
    void Attach(std::shared_ptr<AudioVoice> voice);
    void Detach(const AudioVoice* voice);
    size_t VoiceCount() const;
    std::unique_lock<std::mutex> Lock() const { return std::unique_lock(mutex); }

private:
    void MixAll(float* out, int frames);  // under the lock

    mutable std::mutex mutex;
    std::vector<std::shared_ptr<AudioVoice>> voices;
    int sampleRate;  // frames per second
    float masterVolume = 1;
    bool paused = false;
    double pendingFrames = 0;  // fraction of a frame carried between Advance calls
};

// One playback. The sound code creates an object per sound and gives it a player.
class AudioPlayer : public Component {
public:
    AudioPlayer();

    void SetClip(std::shared_ptr<const AudioClip> clip);
    std::shared_ptr<const AudioClip> Clip() const;
    void SetLoop(bool loop);
    bool Loop() const;
    void SetVolume(float volume);  // clamped to 0..1
    float Volume() const;
    void SetTime(double seconds);  // playback position
    double Time() const;

    void Play();                       // from the current position, now
    void PlayDelayed(double seconds);  // from the current position, after a delay
    void Stop();                       // silent, position back to the start
    // Started (or waiting for its delay) and neither ended nor stopped; a disabled player
    // still counts as playing, since it resumes where it was when enabled again.
    bool IsPlaying() const;

    void SetEnabled(bool enabled);
    bool IsEnabled() const;

protected:
    void OnCreate() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    std::unique_lock<std::mutex> Lock() const;

    std::shared_ptr<AudioVoice> voice = std::make_shared<AudioVoice>();
    AudioOutput* output = nullptr;  // the scene's output, once attached
};

}  // namespace Fenwold
