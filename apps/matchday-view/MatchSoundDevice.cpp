#include "MatchSoundDevice.h"

#include "match/stadium/MatchAudio.h"
#include "me/flow/cStateInfo.h"
#include "match/stadium/MatchAudioOutput.h"
#include "match/stadium/MatchAudioSource.h"
#include "platform/scene/GameObject.h"

#include <array>
#include <filesystem>

namespace matchview {

namespace {

constexpr std::array<const char*, MatchAudio::CLIPS> CLIP_NAMES = {
    "whistle", "ball", "crowd", "goal", "miss", "far-miss", "roar", "jeer", "boo", "clapping"};

// Hands each start of a voice that plays once to the player.
class DeviceOutput : public MatchAudioOutput {
public:
    explicit DeviceOutput(MatchSoundDevice::Player player) : player_(std::move(player)) {}

    void SourceChanged(int clipIndex, const MatchAudioSource& source) override {
        if (clipIndex < 0 || clipIndex >= MatchAudio::CLIPS) return;
        int& seen = plays_[static_cast<std::size_t>(clipIndex)];
        if (source.plays() == seen) return;
        seen = source.plays();
        if (source.isPlaying() && !source.loop && player_) player_(clipIndex, source.clip, source.volume);
    }

private:
    MatchSoundDevice::Player player_;
    std::array<int, MatchAudio::CLIPS> plays_{};
};

}  // namespace

const char* MatchSoundDevice::ClipName(int clipIndex) {
    return clipIndex >= 0 && clipIndex < MatchAudio::CLIPS ? CLIP_NAMES[static_cast<std::size_t>(clipIndex)] : "";
}

std::unique_ptr<MatchSoundDevice> MatchSoundDevice::Create(const std::string& dataFolder, Player player) {
    std::unique_ptr<MatchSoundDevice> made(new MatchSoundDevice());
    GameObject* object = GameObject::Create("MatchAudio");
    made->object_ = object;
    auto* audio = object->AddComponent<MatchAudio>();
    const std::filesystem::path folder = std::filesystem::path(dataFolder.empty() ? "data" : dataFolder) / "audio";
    audio->audioClips.resize(MatchAudio::CLIPS);
    for (int i = 0; i < MatchAudio::CLIPS; ++i) {
        const std::filesystem::path file = folder / (std::string(ClipName(i)) + ".wav");
        std::error_code missing;
        if (!std::filesystem::exists(file, missing)) continue;
        std::string error;
        audio->audioClips[static_cast<std::size_t>(i)] = audio::LoadWav(file.string(), error);
    }
    audio->output = std::make_shared<DeviceOutput>(std::move(player));
    return made;
}

MatchSoundDevice::~MatchSoundDevice() {
    MatchAudio* audio = this->audio();
    // The next match's audio is the instance, though this object ends only
    // at the end of the frame.
    if (audio && MatchAudio::Instance() == audio) MatchAudio::NullifyInstance();
    if (GameObject* object = object_.get()) Object::Destroy(object);
}

MatchAudio* MatchSoundDevice::audio() const {
    GameObject* object = object_.get();
    return object ? object->GetComponent<MatchAudio>() : nullptr;
}

}  // namespace matchview
