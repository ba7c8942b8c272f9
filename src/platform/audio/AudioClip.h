#pragma once
// A sound clip: 16-bit PCM samples, interleaved by channel, at a sample
// rate. Clips are read from and written to WAV files (the project makes its
// own, e.g. the synthesised whistle in data/audio/); the audio device plays
// them. Headless: nothing here needs a sound device.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace audio {

struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    int channels = 1;
    std::vector<std::int16_t> samples;

    float length() const {
        return channels > 0 && sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(channels) /
                                                    static_cast<float>(sampleRate)
                                              : 0.0f;
    }
};

// Reads a PCM 16-bit WAV file (mono or stereo); none, with the reason in
// `error`, for a missing file or another format.
std::shared_ptr<AudioClip> LoadWav(const std::string& path, std::string& error);
// Writes the clip as a PCM 16-bit WAV file; false when it cannot be written.
bool SaveWav(const AudioClip& clip, const std::string& path);

}  // namespace audio
