#pragma once
// One voice of the match's sound, headless: its clip, volume and looping,
// and where it is in its clip (which moves on in real time while it plays;
// a clip that is not looped stops at its end and goes back to the start).
// What the match audio asks of it is exactly what a device voice would be
// asked; the device side follows it through the audio output seam.
#include "platform/audio/AudioClip.h"

#include <memory>

class MatchAudioSource {
public:
    std::shared_ptr<audio::AudioClip> clip;
    float volume = 1.0f;
    bool loop = false;

    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    // Seconds into the clip.
    float time() const { return time_; }
    // How many times it was started from the start.
    int plays() const { return plays_; }

    // From the start.
    void Play();
    void Pause();
    void UnPause();
    void Stop();
    void Advance(float seconds);

private:
    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0.0f;
    int plays_ = 0;
};
