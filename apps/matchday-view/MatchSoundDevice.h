#pragma once
// The match audio of the window and the game's match on a sound device: the
// "MatchAudio" scene object the 3D scene's audio looks for when the match
// starts, with the clips found under the data folder's audio/ (by the names
// below; a missing one is silent, a missing whistle the synthesised one),
// and an output that hands every voice the match audio starts of a clip that
// plays once to the host's player. The platform's device plays clips fire
// and forget, so the looping crowd and roar, pauses and volume changes are
// not followed. Without a player (headless, frames written to files) the
// object is made all the same, so a match plays the same with or without
// sound.
#include "platform/audio/AudioClip.h"
#include "platform/scene/Handle.h"

#include <functional>
#include <memory>
#include <string>

class GameObject;
class MatchAudio;

namespace matchview {

class MatchSoundDevice {
public:
    // Plays one clip once: the match audio's clip index, its clip (none:
    // not shipped) and its volume, 0 to 1.
    using Player = std::function<void(int clipIndex, const std::shared_ptr<audio::AudioClip>& clip, float volume)>;

    // The file name (without ".wav") of each of the match audio's clips.
    static const char* ClipName(int clipIndex);

    static std::unique_ptr<MatchSoundDevice> Create(const std::string& dataFolder, Player player);
    ~MatchSoundDevice();
    MatchSoundDevice(const MatchSoundDevice&) = delete;
    MatchSoundDevice& operator=(const MatchSoundDevice&) = delete;

    MatchAudio* audio() const;

private:
    MatchSoundDevice() = default;
    Handle<GameObject> object_;
};

}  // namespace matchview
