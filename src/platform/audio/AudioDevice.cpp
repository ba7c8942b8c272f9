#include "platform/audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>

namespace audio {

AudioDevice::AudioDevice(const std::string& deviceName) {
    ALCdevice* device = alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str());
    if (!device) {
        problem_ = "no sound device";
        return;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        problem_ = "no sound context";
        return;
    }
    device_ = device;
    context_ = context;
    voices_.resize(VOICES);
    alGenSources(VOICES, voices_.data());
}

AudioDevice::~AudioDevice() {
    if (!context_) return;
    alSourceStopv(static_cast<ALsizei>(voices_.size()), voices_.data());
    alDeleteSources(static_cast<ALsizei>(voices_.size()), voices_.data());
    for (auto& [key, entry] : buffers_) alDeleteBuffers(1, &entry.second);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(context_));
    alcCloseDevice(static_cast<ALCdevice*>(device_));
}

unsigned AudioDevice::bufferFor(const std::shared_ptr<AudioClip>& clip) {
    auto it = buffers_.find(clip.get());
    if (it != buffers_.end() && !it->second.first.expired()) return it->second.second;
    ALuint buffer = 0;
    if (it != buffers_.end()) {
        buffer = it->second.second;
    } else {
        alGenBuffers(1, &buffer);
    }
    alBufferData(buffer, clip->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, clip->samples.data(),
                 static_cast<ALsizei>(clip->samples.size() * sizeof(std::int16_t)), clip->sampleRate);
    buffers_[clip.get()] = {clip, buffer};
    return buffer;
}

void AudioDevice::Play(const std::shared_ptr<AudioClip>& clip, float volume) {
    if (!context_ || !clip || clip->samples.empty()) return;
    // A free voice, or else the next in turn.
    std::size_t voice = nextVoice_;
    for (std::size_t i = 0; i < voices_.size(); ++i) {
        ALint state = 0;
        alGetSourcei(voices_[i], AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING) {
            voice = i;
            break;
        }
    }
    nextVoice_ = (voice + 1) % voices_.size();
    const ALuint source = voices_[voice];
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(bufferFor(clip)));
    alSourcef(source, AL_GAIN, std::clamp(volume, 0.0f, 1.0f));
    alSourcePlay(source);
}

bool AudioDevice::Playing() const {
    for (const ALuint v : voices_) {
        ALint state = 0;
        alGetSourcei(v, AL_SOURCE_STATE, &state);
        if (state == AL_PLAYING) return true;
    }
    return false;
}

}  // namespace audio
