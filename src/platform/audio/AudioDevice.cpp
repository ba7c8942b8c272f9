/*
 * Plays clips through OpenAL on a fixed set of voices, either on a sound device or on a loopback
 * device whose output Record() collects. A voice is kept from Start() until Release(), while
 * Play() borrows one for a single sound and gives no handle to it. A voice is held while its sound
 * waits for a pause to end, which happens only while paused_ is set. If opening fails, context_
 * stays null, problem_ says why and the calls do nothing.
 */
#include "platform/audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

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
    // Sources belong to the current context, so the voices can be made only now.
    makeVoices();
}

AudioDevice::AudioDevice(RecordingTag, int sampleRate) {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
        problem_ = "no loopback device";
        return;
    }
    const auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    const auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    ALCdevice* device = open ? open(nullptr) : nullptr;
    if (!device || !render) {
        if (device) alcCloseDevice(device);
        problem_ = "no loopback device";
        return;
    }
    // A list of name and value pairs closed by 0. Mono 16-bit output is what Record() counts on
    // when it sizes its buffer.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT,
                                 ALC_FREQUENCY, sampleRate, 0};
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        problem_ = "no loopback context";
        return;
    }
    device_ = device;
    context_ = context;
    // Kept as a plain function pointer, which Record() casts back to the real type before calling.
    render_ = reinterpret_cast<void (*)()>(render);
    makeVoices();
}

// The result is not null even when the loopback device could not be opened; such a device records
// nothing.
std::unique_ptr<AudioDevice> AudioDevice::Recording(int sampleRate) {
    return std::unique_ptr<AudioDevice>(new AudioDevice(RecordingTag{}, sampleRate));
}

void AudioDevice::makeVoices() {
    voices_.resize(VOICES);
    kept_.assign(VOICES, false);
    held_.assign(VOICES, false);
    alGenSources(VOICES, voices_.data());
}

AudioDevice::~AudioDevice() {
    if (!context_) return;
    // The order matters: a buffer cannot be deleted while a source uses it, a context should not
    // be current when destroyed, and a device cannot close while it still has a context.
    alSourceStopv(static_cast<ALsizei>(voices_.size()), voices_.data());
    alDeleteSources(static_cast<ALsizei>(voices_.size()), voices_.data());
    for (auto& [key, entry] : buffers_) alDeleteBuffers(1, &entry.second);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(context_));
    alcCloseDevice(static_cast<ALCdevice*>(device_));
}

// Uploads a clip on its first use and reuses that buffer afterwards, so later changes to the
// clip's samples are not heard. The entry also holds the clip itself, which keeps its address, the
// key here, from being taken by another clip.
unsigned AudioDevice::bufferFor(const std::shared_ptr<AudioClip>& clip) {
    if (const auto it = buffers_.find(clip.get()); it != buffers_.end()) return it->second.second;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, clip->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, clip->samples.data(),
                 static_cast<ALsizei>(clip->samples.size() * sizeof(std::int16_t)), clip->sampleRate);
    buffers_[clip.get()] = {clip, buffer};
    return buffer;
}

bool AudioDevice::busy(std::size_t voice) const {
    // A kept voice counts as busy even after its sound has ended, because its owner still has the
    // number. A held one is silent for now but has a sound to go on with.
    if (kept_[voice] || held_[voice]) return true;
    ALint state = 0;
    alGetSourcei(voices_[voice], AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void AudioDevice::startOn(std::size_t voice, const std::shared_ptr<AudioClip>& clip, float volume, bool loop) {
    const ALuint source = voices_[voice];
    // OpenAL refuses to change the buffer of a playing or paused source, so it is stopped first.
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(bufferFor(clip)));
    alSourcef(source, AL_GAIN, std::clamp(volume, 0.0f, 1.0f));
    alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    if (paused_) {
        // It waits at its start for the end of the pause.
        alSourcePause(source);
        held_[voice] = true;
    } else {
        alSourcePlay(source);
        held_[voice] = false;
    }
}

void AudioDevice::Play(const std::shared_ptr<AudioClip>& clip, float volume) {
    if (!context_ || !clip || clip->samples.empty()) return;
    // A free voice, or else the next in turn that nobody keeps.
    std::size_t voice = voices_.size();
    for (std::size_t i = 0; i < voices_.size() && voice == voices_.size(); ++i)
        if (!busy(i)) voice = i;
    // With every voice busy, a sound is cut off to make room, beginning the search at nextVoice_
    // so that the loss goes round. With four voices and nextVoice_ at 3, the turns are 3, 0, 1, 2.
    // Kept voices are passed over, and if all are kept the new sound is dropped.
    for (std::size_t i = 0; i < voices_.size() && voice == voices_.size(); ++i) {
        const std::size_t turn = (nextVoice_ + i) % voices_.size();
        if (!kept_[turn]) voice = turn;
    }
    if (voice == voices_.size()) return;
    nextVoice_ = (voice + 1) % voices_.size();
    startOn(voice, clip, volume, false);
}

// Paused sounds do not count here, unlike in Sounding().
bool AudioDevice::Playing() const {
    for (const ALuint v : voices_) {
        ALint state = 0;
        alGetSourcei(v, AL_SOURCE_STATE, &state);
        if (state == AL_PLAYING) return true;
    }
    return false;
}

// Takes only a free voice and never cuts off another sound; -1 means none was free or there was
// nothing to play. The caller must give the voice back with Release(), even after the sound has
// ended by itself.
int AudioDevice::Start(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) {
    if (!context_ || !clip || clip->samples.empty()) return -1;
    for (std::size_t i = 0; i < voices_.size(); ++i) {
        if (busy(i)) continue;
        kept_[i] = true;
        startOn(i, clip, volume, loop);
        return static_cast<int>(i);
    }
    return -1;
}

void AudioDevice::Release(int voice) {
    if (!context_ || voice < 0 || voice >= static_cast<int>(voices_.size())) return;
    const auto v = static_cast<std::size_t>(voice);
    alSourceStop(voices_[v]);
    // Detaching the buffer is allowed only once the source has stopped.
    alSourcei(voices_[v], AL_BUFFER, 0);
    // Clearing held_ as well keeps Resume() from starting a voice released during the pause.
    kept_[v] = held_[v] = false;
}

void AudioDevice::SetVolume(int voice, float volume) {
    if (!context_ || voice < 0 || voice >= static_cast<int>(voices_.size())) return;
    alSourcef(voices_[static_cast<std::size_t>(voice)], AL_GAIN, std::clamp(volume, 0.0f, 1.0f));
}

bool AudioDevice::Sounding(int voice) const {
    if (!context_ || voice < 0 || voice >= static_cast<int>(voices_.size())) return false;
    const auto v = static_cast<std::size_t>(voice);
    // A sound waiting for the end of a pause still counts, so an owner does not take the pause for
    // its end.
    if (held_[v]) return true;
    ALint state = 0;
    alGetSourcei(voices_[v], AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void AudioDevice::Pause() {
    if (!context_ || paused_) return;
    paused_ = true;
    for (std::size_t i = 0; i < voices_.size(); ++i) {
        ALint state = 0;
        alGetSourcei(voices_[i], AL_SOURCE_STATE, &state);
        // Only voices playing at this moment are held; a finished one would otherwise start again
        // from the beginning on Resume().
        if (state != AL_PLAYING) continue;
        alSourcePause(voices_[i]);
        held_[i] = true;
    }
}

void AudioDevice::Resume() {
    if (!context_ || !paused_) return;
    paused_ = false;
    for (std::size_t i = 0; i < voices_.size(); ++i) {
        if (!held_[i]) continue;
        held_[i] = false;
        // A source paused midway goes on from where it stopped; one started during the pause plays
        // from its beginning.
        alSourcePlay(voices_[i]);
    }
}

// Loopback time moves on only by the frames asked for here: at 44100, a call for 4410 frames gives
// the next tenth of a second. A device not made by Recording() has no render_ and gives an empty
// result.
std::vector<std::int16_t> AudioDevice::Record(int frames) {
    if (!render_ || frames <= 0) return {};
    std::vector<std::int16_t> samples(static_cast<std::size_t>(frames));
    reinterpret_cast<LPALCRENDERSAMPLESSOFT>(render_)(static_cast<ALCdevice*>(device_), samples.data(), frames);
    return samples;
}

}  // namespace audio
