/*
 * Passes each call of the sound seam to the base class first, then to the scene's MatchAudio if
 * registration found one.
 */
#include "match/stadium/MatchAudioSound.h"

#include "match/stadium/MatchAudio.h"
#include "platform/Debug.h"
#include "platform/scene/GameObject.h"

void MatchAudioSound::RegisterSeController(ME::MatchSceneController& controller, ME::cSoccerEngine& engine,
                                           bool enabled) {
    MatchSound::RegisterSeController(controller, engine, enabled);
    GameObject* holder = GameObject::Find("MatchAudio");
    audio_ = holder ? holder->GetComponent<MatchAudio>() : nullptr;
    // The named object is tried first; the singleton covers a component that sits on an object
    // with another name.
    if (!audio_) audio_ = MatchAudio::Instance();
    // audio_ stays null from here, so the later calls reach only the base class.
    if (!audio_) {
        Debug::LogError("MatchAudioSound - no \"MatchAudio\" in the scene: the match is silent");
        return;
    }
    audio_->RegisterSeController(controller, engine);
    audio_->SetSoundEnabled(enabled);
}

void MatchAudioSound::UpdateSound() {
    MatchSound::UpdateSound();
    if (audio_) audio_->UpdateSound();
}

void MatchAudioSound::SoundPause() {
    MatchSound::SoundPause();
    if (audio_) audio_->SoundPause();
}

void MatchAudioSound::SoundUnPause() {
    MatchSound::SoundUnPause();
    if (audio_) audio_->SoundUnPause();
}
