#pragma once
// The menu music, synthesised: the audio controller's four tracks, each a
// short loop of eight beats (a soft pad, an arpeggio, a bass line and a
// light beat over four chords), one key, tempo and pattern per track, mono
// at 22.05 kHz. Each clip is named by the track's resource
// ("Sounds/TheBoss"), under which data/audio/ holds it as a WAV file
// (apps/make-art-data writes them).
#include "platform/audio/AudioClip.h"

#include <vector>

namespace GVX {

// Track 0 to 3, in the audio controller's track order.
audio::AudioClip MenuMusicClip(int track);
std::vector<audio::AudioClip> MenuMusicClips();

}  // namespace GVX
