#pragma once
// The interface sounds, synthesised: the button click, the drop-down's
// double tick, the soft thud of a dropped player card (also the close and
// red buttons' sound), the rising swoosh of a modal that opens and the
// swish of the sliding sidebar. Short mono clips at 22.05 kHz, each named
// by the audio controller's clip name ("Sounds/ButtonClick"), under which
// data/audio/ holds it (apps/make-art-data writes them).
#include "platform/audio/AudioClip.h"

#include <vector>

namespace GVX {

std::vector<audio::AudioClip> InterfaceSoundClips();

}  // namespace GVX
