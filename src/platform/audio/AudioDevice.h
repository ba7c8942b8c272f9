#pragma once
// The program's sound output through OpenAL Soft: opens the default device,
// keeps one buffer per clip and a few voices, and plays clips fire and
// forget. Without a sound device (a server, a virtual X session) it stays
// silent: `available()` is false and Play does nothing.
#include "platform/audio/AudioClip.h"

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
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool available() const { return context_ != nullptr; }
    // Why there is no sound, when there is none.
    const std::string& problem() const { return problem_; }

    // Starts the clip on a free voice (the oldest one when all are busy); volume 0 to 1.
    void Play(const std::shared_ptr<AudioClip>& clip, float volume = 1.0f);
    // Whether any voice is still playing.
    bool Playing() const;

private:
    unsigned bufferFor(const std::shared_ptr<AudioClip>& clip);

    void* device_ = nullptr;
    void* context_ = nullptr;
    std::string problem_;
    std::vector<unsigned> voices_;
    std::size_t nextVoice_ = 0;
    std::map<const AudioClip*, std::pair<std::weak_ptr<AudioClip>, unsigned>> buffers_;
};

}  // namespace audio
