#pragma once
// Where the match's sound goes: a device installs one that mirrors each
// voice (play, pause, resume, stop, volume) on its own voices; the headless
// default hears nothing, so the match audio plays the same with or without
// a sound device.
class MatchAudioSource;

class MatchAudioOutput {
public:
    virtual ~MatchAudioOutput() = default;
    // The voice of that clip index changed; read it for what it is now.
    virtual void SourceChanged(int clipIndex, const MatchAudioSource& source) {
        (void)clipIndex;
        (void)source;
    }
};
