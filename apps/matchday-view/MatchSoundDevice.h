#pragma once
// The match audio of the window and the game's match on a sound device: the
// "MatchAudio" scene object the 3D scene's audio looks for when the match
// starts, with the clips found under the data folder's audio/ (by the names
// below; a missing one is silent, a missing whistle the synthesised one),
// and an output that hands every voice the match audio starts of a clip that
// plays once to the host's player, and keeps a device voice for each looping
// one (the crowd, the roar) while it plays, at its volume: started when the
// audio plays it, turned up and down with it, stopped when it is paused or
// stopped (a loop of murmur has no place to resume from that a listener
// would miss). Without a player (headless, frames written to files) the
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

    // Keeps a looping voice on the device: `start` plays the clip looped at
    // a volume and answers the voice's number (-1: none), `volume` turns it,
    // `stop` ends it. Without `start` loops are not played.
    struct Loops {
        std::function<int(int clipIndex, const std::shared_ptr<audio::AudioClip>& clip, float volume)> start;
        std::function<void(int voice, float volume)> volume;
        std::function<void(int voice)> stop;
    };

    // The file name (without ".wav") of each of the match audio's clips.
    static const char* ClipName(int clipIndex);

    static std::unique_ptr<MatchSoundDevice> Create(const std::string& dataFolder, Player player, Loops loops = {});
    ~MatchSoundDevice();
    MatchSoundDevice(const MatchSoundDevice&) = delete;
    MatchSoundDevice& operator=(const MatchSoundDevice&) = delete;

    MatchAudio* audio() const;

private:
    MatchSoundDevice() = default;
    Handle<GameObject> object_;
};

}  // namespace matchview
