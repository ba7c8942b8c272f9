#pragma once
// The one-shot effects of packs, cards and cut-scenes, synthesised: the
// pack's opening swell and whoosh, the slot's pop and fill, the card,
// coins and cash received, the summary chord, the card's flip, upgrade
// chimes, a metal hit, fireworks, a falling shield and a crowd's cheer.
// Short mono clips at 22.05 kHz, each named by the audio controller's
// clip name for its effect ("Sounds/PackOpening"), under which data/audio/
// holds it (apps/make-art-data writes them).
#include "platform/audio/AudioClip.h"

#include <vector>

namespace GVX {

// In the audio controller's effect order.
std::vector<audio::AudioClip> EffectSoundClips();

}  // namespace GVX
