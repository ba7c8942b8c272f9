#pragma once
// The thud of a kicked ball, synthesised: a low knock falling in pitch with
// a short click of leather, mono at 22.05 kHz, named "ball" as the match
// audio's file for it, under which data/audio/ holds it (apps/make-art-data
// writes it).
#include "platform/audio/AudioClip.h"

namespace art {

audio::AudioClip BallKickClip();

}  // namespace art
