/*
 * Mixes a tone and a burst of hiss from the same instant; the tone fills the clip's 0.12 s, the
 * hiss its first 15 ms.
 */
#include "match/art/BallKickSound.h"

#include "platform/audio/ClipSynthesis.h"

namespace art {

using namespace audio::synth;

audio::AudioClip BallKickClip() {
    Mix m = Silence(0.12);
    AddTone(m, 0.0, {.hz = 150.0, .length = 0.12, .decay = 0.08, .attack = 0.001, .glide = 0.5, .partials = {1.0, 0.5}});
    AddHiss(m, 0.0, {.level = 0.8, .length = 0.015, .fromHz = 1200.0, .toHz = 1200.0, .attack = 0.001, .release = 0.01, .seed = 109});
    return ToClip(m, "ball", 0.8);
}

}  // namespace art
