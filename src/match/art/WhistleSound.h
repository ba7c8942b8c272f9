#pragma once
// The referee's whistle, synthesised: a pea whistle's tone near 2.9 kHz
// warbled by the pea at about 30 Hz, with a quick attack and a short fade,
// 16-bit mono at 44.1 kHz. data/audio/whistle.wav is this generator's output
// (apps/make-art-data writes it).
#include "platform/audio/AudioClip.h"

namespace art {

constexpr float WHISTLE_PITCH = 2900.0f;  // Hz
constexpr float WHISTLE_LENGTH = 0.6f;    // seconds

audio::AudioClip WhistleClip();

}  // namespace art
