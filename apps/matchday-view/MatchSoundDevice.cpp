/*
 * Builds the scene object that carries the match audio, fills its clips from WAV files and gives
 * it an output that turns changes of a source into calls of the host's functions. Create sets all
 * this up; from then on the work is done in SourceChanged, which compares each source with what it
 * last saw of that clip. Destruction swaps the output first, which ends the loops, and then
 * destroys the object. The host's functions must therefore stay callable until the
 * MatchSoundDevice is gone.
 */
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

// The position is the clip index: slot 2 is loaded from "crowd.wav". Reordering the names would
// put sounds on the wrong clips, and a missing entry would leave a null pointer that ClipName
// hands on.
constexpr std::array<const char*, MatchAudio::CLIPS> CLIP_NAMES = {
    "whistle", "ball", "crowd", "goal", "miss", "far-miss", "roar", "jeer", "boo", "clapping"};

// Hands each start of a voice that plays once to the player, and follows
// the looping voices on voices of the device.
class DeviceOutput : public MatchAudioOutput {
public:
    DeviceOutput(MatchSoundDevice::Player player, MatchSoundDevice::Loops loops)
        : player_(std::move(player)), loops_(std::move(loops)) {
        // -1 marks a clip without a device voice. Zero can't do that, because stopLoop takes 0 as
        // a voice to stop.
        loopVoices_.fill(-1);
    }
    ~DeviceOutput() override {
        for (int& voice : loopVoices_) stopLoop(voice);
    }

    void SourceChanged(int clipIndex, const MatchAudioSource& source) override {
        if (clipIndex < 0 || clipIndex >= MatchAudio::CLIPS) return;
        followLoop(loopVoices_[static_cast<std::size_t>(clipIndex)], clipIndex, source);
        int& seen = plays_[static_cast<std::size_t>(clipIndex)];
        // The play count tells a new start from other changes, such as volume. If the count goes
        // from 3 to 4 the clip is handed over once; a further call with 4 plays nothing.
        if (source.plays() == seen) return;
        seen = source.plays();
        if (source.isPlaying() && !source.loop && player_) player_(clipIndex, source.clip, source.volume);
    }

private:
    void followLoop(int& voice, int clipIndex, const MatchAudioSource& source) {
        const bool sounds = source.loop && source.isPlaying() && source.clip && loops_.start;
        if (!sounds) {
            stopLoop(voice);
            return;
        }
        // When start answers -1 the voice stays unset, so the next change of the source tries
        // again.
        if (voice < 0) voice = loops_.start(clipIndex, source.clip, source.volume);
        else if (loops_.volume) loops_.volume(voice, source.volume);
    }
    void stopLoop(int& voice) {
        if (voice >= 0 && loops_.stop) loops_.stop(voice);
        voice = -1;
    }

    MatchSoundDevice::Player player_;
    MatchSoundDevice::Loops loops_;
    std::array<int, MatchAudio::CLIPS> plays_{};
    std::array<int, MatchAudio::CLIPS> loopVoices_{};
};

}  // namespace

const char* MatchSoundDevice::ClipName(int clipIndex) {
    return clipIndex >= 0 && clipIndex < MatchAudio::CLIPS ? CLIP_NAMES[static_cast<std::size_t>(clipIndex)] : "";
}

std::unique_ptr<MatchSoundDevice> MatchSoundDevice::Create(const std::string& dataFolder, Player player, Loops loops) {
    std::unique_ptr<MatchSoundDevice> made(new MatchSoundDevice());
    GameObject* object = GameObject::Create("MatchAudio");
    made->object_ = object;
    auto* audio = object->AddComponent<MatchAudio>();
    const std::filesystem::path folder = std::filesystem::path(dataFolder.empty() ? "data" : dataFolder) / "audio";
    // Sized before loading, so that a skipped file leaves its own slot unfilled and the later
    // clips keep their indices.
    audio->audioClips.resize(MatchAudio::CLIPS);
    for (int i = 0; i < MatchAudio::CLIPS; ++i) {
        const std::filesystem::path file = folder / (std::string(ClipName(i)) + ".wav");
        // With an error code, exists reports a failed lookup as false instead of throwing, and the
        // clip is skipped.
        std::error_code missing;
        if (!std::filesystem::exists(file, missing)) continue;
        std::string error;
        audio->audioClips[static_cast<std::size_t>(i)] = audio::LoadWav(file.string(), error);
    }
    audio->output = std::make_shared<DeviceOutput>(std::move(player), std::move(loops));
    return made;
}

MatchSoundDevice::~MatchSoundDevice() {
    MatchAudio* audio = this->audio();
    // The next match's audio is the instance, though this object ends only
    // at the end of the frame.
    if (audio && MatchAudio::Instance() == audio) MatchAudio::NullifyInstance();
    // Its loops end now, while the device they play on is sure to be there.
    if (audio) audio->output = std::make_shared<MatchAudioOutput>();
    // The handle may no longer lead to an object, in which case there is nothing left to destroy.
    if (GameObject* object = object_.get()) Object::Destroy(object);
}

MatchAudio* MatchSoundDevice::audio() const {
    GameObject* object = object_.get();
    return object ? object->GetComponent<MatchAudio>() : nullptr;
}

}  // namespace matchview
