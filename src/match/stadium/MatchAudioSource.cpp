/*
 * Keeps a voice's state as two flags and a clock; pausing keeps the clock, stopping rewinds it.
 */
#include "match/stadium/MatchAudioSource.h"

#include <cmath>

void MatchAudioSource::Play() {
    playing_ = true;
    paused_ = false;
    time_ = 0.0f;
    ++plays_;
}

void MatchAudioSource::Pause() {
    if (playing_) paused_ = true;
}

void MatchAudioSource::UnPause() { paused_ = false; }

void MatchAudioSource::Stop() {
    playing_ = paused_ = false;
    time_ = 0.0f;
}

void MatchAudioSource::Advance(float seconds) {
    if (!isPlaying() || seconds <= 0.0f) return;
    time_ += seconds;
    const float length = clip ? clip->length() : 0.0f;
    if (length <= 0.0f) return;
    if (time_ < length) return;
    // The remainder keeps a loop in step: 10.5 seconds into a 10-second clip becomes 0.5.
    if (loop) time_ = std::fmod(time_, length);
    else Stop();
}
