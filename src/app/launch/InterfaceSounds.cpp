/*
 * Builds each interface sound by layering tones and filtered hiss onto a silent mix, then turning
 * the mix into a clip through one helper. Every sound has its own block, so its mix ends with it,
 * and the clips come back in the order of the blocks.
 */
#include "app/launch/InterfaceSounds.h"

#include "app/launch/AudioController.h"
#include "platform/audio/ClipSynthesis.h"

namespace GVX {

namespace {

using namespace audio::synth;
using Sound = AudioController::InterfaceSound;

// Takes the name from the audio controller, so a clip and its player agree on it. The mix is taken
// by value: callers move theirs in and must not use it afterwards.
audio::AudioClip clip(Sound sound, Mix mix, double peak) { return ToClip(mix, AudioController::InterfaceClip(sound), peak); }

}  // namespace

std::vector<audio::AudioClip> InterfaceSoundClips() {
    std::vector<audio::AudioClip> clips;
    {
        Mix m = Silence(0.06);
        AddTone(m, 0.0, {.hz = 1800.0, .length = 0.06, .decay = 0.035, .attack = 0.001, .partials = {1.0, 0.3}});
        AddHiss(m, 0.0, {.level = 0.4, .length = 0.02, .fromHz = 4000.0, .toHz = 4000.0, .attack = 0.001, .release = 0.015, .seed = 3});
        clips.push_back(clip(Sound::ButtonClick, std::move(m), 0.6));
    }
    {
        Mix m = Silence(0.09);
        AddTone(m, 0.0, {.hz = 1200.0, .length = 0.04, .decay = 0.03, .attack = 0.001, .partials = {1.0, 0.3}});
        // Starts at 0.035, before the first tick ends at 0.04, and ends at 0.085, inside the 0.09
        // mix.
        AddTone(m, 0.035, {.hz = 1500.0, .length = 0.05, .decay = 0.035, .attack = 0.001, .partials = {1.0, 0.3}});
        clips.push_back(clip(Sound::DropDownClick, std::move(m), 0.6));
    }
    {
        Mix m = Silence(0.14);
        AddTone(m, 0.0, {.hz = 220.0, .length = 0.14, .decay = 0.11, .attack = 0.002, .glide = 0.6, .partials = {1.0, 0.4}});
        AddTone(m, 0.0, {.hz = 660.0, .level = 0.4, .length = 0.06, .decay = 0.05, .attack = 0.001});
        clips.push_back(clip(Sound::PlayerDrop, std::move(m), 0.7));
    }
    {
        Mix m = Silence(0.22);
        AddHiss(m, 0.0, {.length = 0.2, .fromHz = 800.0, .toHz = 3000.0, .q = 1.5, .attack = 0.08, .release = 0.1, .seed = 5});
        // Runs from 0.02 to 0.2 and so ends together with the hiss.
        AddTone(m, 0.02, {.hz = 880.0, .level = 0.08, .length = 0.18, .decay = 0.2, .attack = 0.03, .glide = 1.5});
        clips.push_back(clip(Sound::ModalShow, std::move(m), 0.5));
    }
    {
        Mix m = Silence(0.24);
        AddHiss(m, 0.0, {.length = 0.24, .fromHz = 3000.0, .toHz = 1200.0, .q = 1.0, .attack = 0.05, .release = 0.14, .seed = 7});
        clips.push_back(clip(Sound::SidebarSlide, std::move(m), 0.5));
    }
    return clips;
}

}  // namespace GVX
