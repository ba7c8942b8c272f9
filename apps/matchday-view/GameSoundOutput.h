#pragma once
// The game's sound on the platform's sound device: fills the audio
// controller's output so that each clip it names ("Sounds/ButtonClick",
// "crowd") is the WAV file of that name under the data folder's audio/,
// read once and kept (a missing one is silent, and logged once); the music
// plays on a voice kept for it, which stops, turns up and down and tells
// whether it still sounds (so that the next track follows when one ends);
// effects play on free voices, the match's loops on voices kept for them;
// the global pause (while an advert shows)
// holds every voice and lets them go on where they were. Without a device
// that plays, every sound is silent and the music counts as playing, so the
// controller does not look for a next track every frame.
#include "MatchSoundDevice.h"
#include "platform/audio/AudioClip.h"

#include <map>
#include <memory>
#include <string>

namespace audio {
class AudioDevice;
}

namespace matchview {

class GameSoundOutput {
public:
    // The device outlives this object; none, or one that is not available: silent.
    GameSoundOutput(audio::AudioDevice* device, std::string dataFolder);
    // Puts the silent output back.
    ~GameSoundOutput();
    GameSoundOutput(const GameSoundOutput&) = delete;
    GameSoundOutput& operator=(const GameSoundOutput&) = delete;

    // The game's match audio through the audio controller's output, by the
    // clips' names: its sounds that play once, and its loops.
    static MatchSoundDevice::Player MatchPlayer();
    static MatchSoundDevice::Loops MatchLoops();

    // The clip of that name, read on first use; none when it is not shipped.
    std::shared_ptr<audio::AudioClip> Clip(const std::string& name);

private:
    bool sounding() const;

    audio::AudioDevice* device_;
    std::string folder_;
    std::map<std::string, std::shared_ptr<audio::AudioClip>> clips_;
    int music_ = -1;
};

}  // namespace matchview
