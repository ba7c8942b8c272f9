/*
 * Records requests and plays nothing; registering also clears a pause, while the log and the
 * update count run on across registrations.
 */
#include "match/scene/MatchSound.h"

namespace ME {

void MatchSound::RegisterSeController(MatchSceneController&, cSoccerEngine&, bool enabled) {
    soundEnabled_ = enabled;
    paused_ = false;
    asked_.push_back(enabled ? "register on" : "register off");
}

void MatchSound::UpdateSound() { ++updates_; }

void MatchSound::SoundPause() {
    paused_ = true;
    asked_.push_back("pause");
}

void MatchSound::SoundUnPause() {
    paused_ = false;
    asked_.push_back("unpause");
}

}  // namespace ME
