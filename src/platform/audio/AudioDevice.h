#pragma once
// The program's sound output through OpenAL Soft: opens the default device,
// keeps one buffer per clip and a few voices, plays clips fire and forget,
// keeps voices for callers that follow them (the music: stopped, turned up
// and down, asked whether it still sounds) and pauses and resumes all of
// them at once (while an advert shows). Without a sound device (a server, a
// virtual X session) it stays silent: `available()` is false and every call
// does nothing. A recording device mixes into memory instead of a speaker,
// only when asked, so that what would be heard can be checked without one.
#include "platform/audio/AudioClip.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace audio {

class AudioDevice {
public:
    static constexpr int VOICES = 8;

    // Opens the named device, or the default one for an empty name.
    explicit AudioDevice(const std::string& deviceName = "");
    // A device that plays into memory, mono 16-bit at that rate, mixed by
    // `Record`; without OpenAL Soft's loopback one that is not available.
    static std::unique_ptr<AudioDevice> Recording(int sampleRate = 22050);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool available() const { return context_ != nullptr; }
    // Why there is no sound, when there is none.
    const std::string& problem() const { return problem_; }

    // Starts the clip on a free voice (the oldest one that nobody keeps when
    // all are busy); volume 0 to 1.
    void Play(const std::shared_ptr<AudioClip>& clip, float volume = 1.0f);
    // Whether any voice is playing now (not while paused).
    bool Playing() const;

    // Starts the clip on a voice kept for the caller until `Release`: Play
    // never takes it over. The voice's number, or -1 when none is free.
    int Start(const std::shared_ptr<AudioClip>& clip, float volume, bool loop = false);
    // Stops a kept voice and gives it back.
    void Release(int voice);
    void SetVolume(int voice, float volume);
    // Whether a kept voice is still playing its clip, or only held by the pause.
    bool Sounding(int voice) const;

    // Holds every playing voice where it is; voices started meanwhile wait too.
    void Pause();
    // Plays on every voice the pause held.
    void Resume();
    bool paused() const { return paused_; }

    // A recording device's next `frames` samples of the mix; none on another device.
    std::vector<std::int16_t> Record(int frames);

private:
    struct RecordingTag {};
    AudioDevice(RecordingTag, int sampleRate);
    void makeVoices();
    unsigned bufferFor(const std::shared_ptr<AudioClip>& clip);
    // Sets the clip and volume on the voice and starts it (held when paused).
    void startOn(std::size_t voice, const std::shared_ptr<AudioClip>& clip, float volume, bool loop);
    bool busy(std::size_t voice) const;

    void* device_ = nullptr;
    void* context_ = nullptr;
    void (*render_)() = nullptr;  // the loopback's mixing call, on a recording device
    std::string problem_;
    std::vector<unsigned> voices_;
    std::vector<bool> kept_;     // by a caller, between Start and Release
    std::vector<bool> held_;     // by the pause
    bool paused_ = false;
    std::size_t nextVoice_ = 0;
    // Each clip played keeps its buffer, and the clip is kept with it: a
    // buffer may be filled only while no voice plays it, so one is never
    // handed to another clip.
    std::map<const AudioClip*, std::pair<std::shared_ptr<AudioClip>, unsigned>> buffers_;
};

}  // namespace audio
