#pragma once
// The match audio installed into the match scene controller's sound seam:
// at the start it finds the "MatchAudio" object's component, registers the
// controller and its engine with it and hands it the viewer's sound choice;
// every frame, and at each pause and resume, it passes the call on. The
// seam's notes are kept as well.
#include "match/scene/MatchSound.h"

class MatchAudio;

class MatchAudioSound : public ME::MatchSound {
public:
    void RegisterSeController(ME::MatchSceneController& controller, ME::cSoccerEngine& engine, bool enabled) override;
    void UpdateSound() override;
    void SoundPause() override;
    void SoundUnPause() override;

    MatchAudio* audio() const { return audio_; }

private:
    MatchAudio* audio_ = nullptr;
};
