/*
 * Holds PCM clips and moves playbacks through them. An AudioPlayer changes its AudioVoice under
 * the output's lock, and AudioOutput walks the same voices under that lock, either mixing sound in
 * Render or just keeping time in Advance. Both end in MixVoice, which also decides when a sound
 * ends. A player without an output calls MixVoice itself once per frame.
 */
#include "engine/audio.h"

#include <algorithm>
#include <cmath>

#include "engine/scene.h"

namespace Fenwold {

std::shared_ptr<const AudioClip> AudioClip::FromInt16(std::string name, int sampleRate,
                                                      int channels,
                                                      std::vector<std::int16_t> samples) {
    auto clip = std::shared_ptr<AudioClip>(new AudioClip());
    clip->name = std::move(name);
    // At least 1, because lengths and times are divided by the rate, and frames by the channel
    // count.
    clip->sampleRate = std::max(sampleRate, 1);
    clip->channels = std::max(channels, 1);
    // Whole frames only: 7 samples in 2 channels make 3 frames, and the last sample is never read.
    clip->frames = static_cast<long long>(samples.size()) / clip->channels;
    clip->int16Samples = std::move(samples);
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::FromFloat(std::string name, int sampleRate,
                                                      int channels, std::vector<float> samples) {
    auto clip = std::shared_ptr<AudioClip>(new AudioClip());
    clip->name = std::move(name);
    clip->sampleRate = std::max(sampleRate, 1);
    clip->channels = std::max(channels, 1);
    clip->frames = static_cast<long long>(samples.size()) / clip->channels;
    clip->floatSamples = std::move(samples);
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::Deferred(std::string name, int sampleRate, int channels,
                                                     long long frames,
                                                     std::function<std::vector<float>()> make) {
    auto clip = std::shared_ptr<AudioClip>(new AudioClip());
    clip->name = std::move(name);
    clip->sampleRate = std::max(sampleRate, 1);
    clip->channels = std::max(channels, 1);
    // The length is fixed here, before any sample exists, so timing a clip never has to call
    // make().
    clip->frames = std::max(frames, 0LL);
    clip->make = std::move(make);
    return clip;
}

double AudioClip::LengthSeconds() const { return static_cast<double>(frames) / sampleRate; }

bool AudioClip::SamplesMade() const { return !make || made.load(std::memory_order_acquire); }

float AudioClip::Sample(long long frame, int channel) const {
    if (frame < 0 || frame >= frames || channel < 0 || channel >= channels) return 0;
    // The acquire load pairs with the release store below: a thread that sees made as true also
    // sees the filled vector. Threads that arrive earlier wait in call_once while one of them runs
    // make().
    if (make && !made.load(std::memory_order_acquire)) {
        std::call_once(madeOnce, [this] {
            floatSamples = make();
            // Fits the result to the promised length, padding with silence or cutting, so the
            // index below stays in range.
            floatSamples.resize(static_cast<size_t>(frames * channels), 0.0f);
            made.store(true, std::memory_order_release);
        });
    }
    // Samples are interleaved: frame 3, channel 1 of a stereo clip is index 7.
    const size_t index = static_cast<size_t>(frame * channels + channel);
    if (!floatSamples.empty()) return floatSamples[index];
    return static_cast<float>(int16Samples[index]) / 32768.0f;
}

namespace {

// Linear interpolation between neighbouring frames; a looping clip's last frame leads into
// its first.
float Interpolated(const AudioClip& clip, double position, int channel, bool loop) {
    // Position 2.25 gives a quarter of the way from frame 2 to frame 3. Past the end of a clip
    // that does not loop, Sample returns 0, so the last frame leads into silence.
    const long long whole = static_cast<long long>(position);
    const float fraction = static_cast<float>(position - static_cast<double>(whole));
    long long next = whole + 1;
    if (next >= clip.FrameCount() && loop) next = 0;
    const float a = clip.Sample(whole, channel);
    const float b = clip.Sample(next, channel);
    return a + (b - a) * fraction;
}

}  // namespace

void MixVoice(AudioVoice& voice, float* out, int frames, int outRate, float gain) {
    // A disabled or inactive voice returns before anything changes, so it keeps both its position
    // and its remaining delay.
    if (!voice.playing || !voice.enabled || !voice.active || frames <= 0 || outRate <= 0) return;
    const AudioClip* clip = voice.clip.get();
    if (!clip || clip->FrameCount() == 0) {
        voice.playing = false;
        voice.position = 0;
        return;
    }
    int first = 0;
    if (voice.delay > 0) {
        // With 480 frames to wait and buffers of 256, the first call leaves 224; the second starts
        // the sound at frame 224 of its buffer.
        const double waitFrames = voice.delay * outRate;
        if (waitFrames >= frames) {
            voice.delay -= static_cast<double>(frames) / outRate;
            return;
        }
        first = static_cast<int>(std::ceil(waitFrames - 1e-6));  // forgive rounding of the delay
        voice.delay = 0;
        // Rounding up can reach the buffer's end: a wait of 255.5 in 256 frames gives 256, and the
        // sound starts with the next call.
        if (first >= frames) return;
    }
    // Clip frames per output frame: 44100 into 48000 gives 0.91875, which resamples the clip to
    // the output rate.
    const double step = static_cast<double>(clip->SampleRate()) / outRate;
    const double length = static_cast<double>(clip->FrameCount());
    if (!out) {
        voice.position += step * (frames - first);
        if (voice.position >= length) {
            if (voice.loop) {
                // Keeps the overshoot so the loop stays in time: 1050 in a clip of 1000 frames
                // becomes 50.
                voice.position = std::fmod(voice.position, length);
            } else {
                voice.playing = false;
                voice.position = 0;
            }
        }
        return;
    }
    const float level = gain * voice.volume;
    // A mono clip feeds channel 0 to both sides.
    const int right = clip->Channels() > 1 ? 1 : 0;
    for (int f = first; f < frames; ++f) {
        if (voice.position >= length) {
            if (!voice.loop) {
                voice.playing = false;
                voice.position = 0;
                return;
            }
            voice.position = std::fmod(voice.position, length);
        }
        out[2 * f] += Interpolated(*clip, voice.position, 0, voice.loop) * level;
        out[2 * f + 1] += Interpolated(*clip, voice.position, right, voice.loop) * level;
        voice.position += step;
    }
    // Ends a one-shot in the call that used it up, so IsPlaying need not wait for another buffer.
    if (voice.position >= length && !voice.loop) {
        voice.playing = false;
        voice.position = 0;
    }
}

void AudioOutput::SetPaused(bool value) {
    std::lock_guard lock(mutex);
    paused = value;
}

bool AudioOutput::IsPaused() const {
    std::lock_guard lock(mutex);
    return paused;
}

void AudioOutput::SetMasterVolume(float value) {
    std::lock_guard lock(mutex);
    masterVolume = std::clamp(value, 0.0f, 1.0f);
}

float AudioOutput::MasterVolume() const {
    std::lock_guard lock(mutex);
    return masterVolume;
}

int AudioOutput::SampleRate() const {
    std::lock_guard lock(mutex);
    return sampleRate;
}

void AudioOutput::SetSampleRate(int value) {
    std::lock_guard lock(mutex);
    sampleRate = std::max(value, 1);
}

void AudioOutput::MixAll(float* out, int frames) {
    if (paused) return;
    for (const auto& voice : voices) MixVoice(*voice, out, frames, sampleRate, masterVolume);
}

void AudioOutput::Render(std::span<float> out) {
    std::fill(out.begin(), out.end(), 0.0f);
    const int frames = static_cast<int>(out.size() / 2);
    std::lock_guard lock(mutex);
    MixAll(out.data(), frames);
    // Voices are summed without a limit, so two at 0.8 reach 1.6 and are cut to 1 here.
    for (float& sample : out) sample = std::clamp(sample, -1.0f, 1.0f);
}

void AudioOutput::Advance(double seconds) {
    std::lock_guard lock(mutex);
    if (paused || seconds <= 0) return;
    pendingFrames += seconds * sampleRate;
    // Only whole frames are mixed: 484.8 moves on 484 and carries 0.8 to the next call, so short
    // steps do not lose time.
    const double whole = std::floor(pendingFrames);
    pendingFrames -= whole;
    MixAll(nullptr, static_cast<int>(whole));
}

void AudioOutput::Attach(std::shared_ptr<AudioVoice> voice) {
    std::lock_guard lock(mutex);
    voices.push_back(std::move(voice));
}

void AudioOutput::Detach(const AudioVoice* voice) {
    std::lock_guard lock(mutex);
    // Waits for a running mix through the lock; once this returns, the output no longer touches
    // the voice.
    std::erase_if(voices, [voice](const auto& v) { return v.get() == voice; });
}

size_t AudioOutput::VoiceCount() const {
    std::lock_guard lock(mutex);
    return voices.size();
}

AudioPlayer::AudioPlayer() = default;

std::unique_lock<std::mutex> AudioPlayer::Lock() const {
    // Without an output no other thread shares the voice, so an empty lock will do.
    return output ? output->Lock() : std::unique_lock<std::mutex>();
}

void AudioPlayer::SetClip(std::shared_ptr<const AudioClip> clip) {
    auto lock = Lock();
    voice->clip = std::move(clip);
    voice->position = 0;
}

std::shared_ptr<const AudioClip> AudioPlayer::Clip() const {
    auto lock = Lock();
    return voice->clip;
}

void AudioPlayer::SetLoop(bool loop) {
    auto lock = Lock();
    voice->loop = loop;
}

bool AudioPlayer::Loop() const {
    auto lock = Lock();
    return voice->loop;
}

void AudioPlayer::SetVolume(float volume) {
    auto lock = Lock();
    voice->volume = std::clamp(volume, 0.0f, 1.0f);
}

float AudioPlayer::Volume() const {
    auto lock = Lock();
    return voice->volume;
}

void AudioPlayer::SetTime(double seconds) {
    auto lock = Lock();
    const double rate = voice->clip ? voice->clip->SampleRate() : 0;
    const double length = voice->clip ? static_cast<double>(voice->clip->FrameCount()) : 0;
    // Without a clip both rate and length are 0, which puts the position at 0.
    voice->position = std::clamp(seconds * rate, 0.0, length);
}

double AudioPlayer::Time() const {
    auto lock = Lock();
    return voice->clip ? voice->position / voice->clip->SampleRate() : 0;
}

// Takes no lock itself: PlayDelayed does, and the mutex is not recursive.
void AudioPlayer::Play() { PlayDelayed(0); }

void AudioPlayer::PlayDelayed(double seconds) {
    auto lock = Lock();
    voice->delay = std::max(seconds, 0.0);
    // The position is left alone, so a sound that ran to its end, which reset it to 0, starts
    // over.
    voice->playing = voice->clip != nullptr;
}

void AudioPlayer::Stop() {
    auto lock = Lock();
    voice->playing = false;
    voice->delay = 0;
    voice->position = 0;
}

bool AudioPlayer::IsPlaying() const {
    auto lock = Lock();
    return voice->playing;
}

void AudioPlayer::SetEnabled(bool enabled) {
    auto lock = Lock();
    voice->enabled = enabled;
}

bool AudioPlayer::IsEnabled() const {
    auto lock = Lock();
    return voice->enabled;
}

void AudioPlayer::OnCreate() {
    output = GetScene().Service<AudioOutput>();
    if (output) output->Attach(voice);
}

void AudioPlayer::OnActivated() {
    auto lock = Lock();
    voice->active = true;
}

void AudioPlayer::OnDeactivated() {
    auto lock = Lock();
    voice->active = false;
}

void AudioPlayer::OnFrame() {
    // Without an output nothing else moves the playback on; keep scene time so that
    // one-shots still end when they would have.
    if (output) return;
    constexpr int rate = 48000;
    // The rate cancels out: 0.016 s is 768 frames here, and a 44100 clip moves on 768 × 0.91875 =
    // 705.6 of its own.
    MixVoice(*voice, nullptr, static_cast<int>(std::lround(GetScene().Time().DeltaTime() * rate)),
             rate, 1);
}

void AudioPlayer::OnDestroy() {
    if (output) output->Detach(voice.get());
    // Cleared after detaching, so later calls work on the voice without a lock.
    output = nullptr;
}

}  // namespace Fenwold
