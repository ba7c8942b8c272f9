/*
 * Installs closures in the audio controller's static output that reach the device through this
 * object, and takes them out again when it is destroyed. A request passes from the output to a
 * closure, which checks sounding() first, then has Clip() find the WAV by name and gives it to the
 * device. The match's player and loops take the same path, so they need one of these objects alive
 * to be heard.
 */
#include "GameSoundOutput.h"

#include "app/launch/AudioController.h"
#include "platform/Debug.h"
#include "platform/audio/AudioDevice.h"

#include <filesystem>

namespace matchview {

GameSoundOutput::GameSoundOutput(audio::AudioDevice* device, std::string dataFolder)
    : device_(device), folder_(std::move(dataFolder)) {
    GVX::AudioOutput& out = GVX::AudioController::output;
    out.play = [this](const std::string& clip, float volume, bool music) {
        if (!sounding()) return;
        const std::shared_ptr<audio::AudioClip> wav = Clip(clip);
        if (!music) {
            device_->Play(wav, volume);
            return;
        }
        // The old track's voice is given up before the next starts, so two tracks do not overlap.
        device_->Release(music_);
        music_ = device_->Start(wav, volume);
    };
    out.stopMusic = [this] {
        if (!sounding()) return;
        device_->Release(music_);
        music_ = -1;
    };
    out.musicPlaying = [this] { return !sounding() || device_->Sounding(music_); };
    out.setMusicVolume = [this](float volume) {
        if (sounding()) device_->SetVolume(music_, volume);
    };
    out.startLoop = [this](const std::string& clip, float volume) {
        // -1 stands for no voice here, as it does in music_.
        return sounding() ? device_->Start(Clip(clip), volume, true) : -1;
    };
    out.setLoopVolume = [this](int voice, float volume) {
        if (sounding()) device_->SetVolume(voice, volume);
    };
    out.stopLoop = [this](int voice) {
        if (sounding()) device_->Release(voice);
    };
    out.pauseAll = [this](bool paused) {
        if (!sounding()) return;
        if (paused) device_->Pause();
        else device_->Resume();
    };
}

GameSoundOutput::~GameSoundOutput() {
    if (sounding()) device_->Release(music_);
    GVX::AudioController::output = {};
}

MatchSoundDevice::Player GameSoundOutput::MatchPlayer() {
    // The clip handed in is ignored: its number gives the name, and the output is looked up at
    // each call, not captured.
    return [](int clip, const std::shared_ptr<audio::AudioClip>&, float volume) {
        GVX::AudioController::output.play(MatchSoundDevice::ClipName(clip), volume, false);
    };
}

MatchSoundDevice::Loops GameSoundOutput::MatchLoops() {
    return {[](int clip, const std::shared_ptr<audio::AudioClip>&, float volume) {
                return GVX::AudioController::output.startLoop(MatchSoundDevice::ClipName(clip), volume);
            },
            [](int voice, float volume) { GVX::AudioController::output.setLoopVolume(voice, volume); },
            [](int voice) { GVX::AudioController::output.stopLoop(voice); }};
}

bool GameSoundOutput::sounding() const { return device_ && device_->available(); }

std::shared_ptr<audio::AudioClip> GameSoundOutput::Clip(const std::string& name) {
    if (const auto it = clips_.find(name); it != clips_.end()) return it->second;
    std::string error;
    // With no folder given, "Sounds/ButtonClick" is read from data/audio/Sounds/ButtonClick.wav.
    const std::string path = (std::filesystem::path(folder_.empty() ? "data" : folder_) / "audio" / (name + ".wav")).string();
    std::shared_ptr<audio::AudioClip> clip = audio::LoadWav(path, error);
    if (!clip) Debug::LogWarning("no sound " + name + ": " + error);
    // A failed load is stored as null too, so the next request finds it above and neither reads
    // nor warns again.
    clips_[name] = clip;
    return clip;
}

}  // namespace matchview
