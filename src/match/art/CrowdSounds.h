#pragma once
// The match crowd's sounds, synthesised from many voices' murmur: the
// looping ambience and the looping roar that grows as the ball nears a goal,
// the cheer of a goal, the "ooh" of a near miss and the groan of a wide one,
// the whistling jeer and the boo at a foul, and the clapping. Mono at 22.05 kHz; the two loops join without a click.
// Each clip is named by the match audio's file name for it ("crowd"), under
// which data/audio/ holds it (apps/make-art-data writes them).
#include "platform/audio/AudioClip.h"

#include <vector>

namespace art {

std::vector<audio::AudioClip> CrowdSoundClips();

}  // namespace art
