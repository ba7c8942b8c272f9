/*
 * Builds the crowd's clips by mixing synthesised voices, tones and hiss into buffers of fixed
 * length and turning each into a named clip with its own peak. The helpers loop and reaction cover
 * the clips made of a single crowd; those that layer several sounds are mixed in place in
 * CrowdSoundClips. Random choices there come from Noise objects with fixed seeds, so the order of
 * the draws is part of the sound.
 */
#include "match/art/CrowdSounds.h"

#include "platform/audio/ClipSynthesis.h"

#include <cstdint>

namespace art {

namespace {

using namespace audio::synth;

audio::AudioClip loop(const char* name, double seconds, const Crowd& crowd, double peak) {
    constexpr double JOIN = 0.5;
    Crowd steady = crowd;
    // The crowd runs JOIN longer than asked, which gives FoldIntoLoop an overlap to work with: 3.0
    // s is mixed as 3.5 s. It has no fade at either end, or the level would dip at each repeat.
    steady.length = seconds + JOIN;
    steady.attack = steady.release = 0.0;
    Mix m = Silence(steady.length);
    AddCrowd(m, 0.0, steady);
    FoldIntoLoop(m, JOIN);
    return ToClip(m, name, peak);
}

audio::AudioClip reaction(const char* name, const Crowd& crowd, double peak) {
    Mix m = Silence(crowd.length);
    AddCrowd(m, 0.0, crowd);
    return ToClip(m, name, peak);
}

}  // namespace

std::vector<audio::AudioClip> CrowdSoundClips() {
    std::vector<audio::AudioClip> clips;
    clips.push_back(loop("crowd", 3.0, {.vowel = 0.35, .sway = 0.25, .seed = 61}, 0.45));
    clips.push_back(loop("roar", 2.0, {.vowel = 0.6, .sway = 0.15, .seed = 67}, 0.6));
    {
        Mix m = Silence(2.2);
        AddCrowd(m, 0.0, {.length = 2.2, .vowel = 0.9, .sway = 0.35, .attack = 0.1, .release = 1.0, .seed = 71});
        AddCrowd(m, 0.05, {.level = 0.5, .length = 2.0, .vowel = 0.7, .sway = 0.5, .attack = 0.2, .release = 1.0, .seed = 73});
        clips.push_back(ToClip(m, "goal", 0.9));
    }
    clips.push_back(reaction("miss", {.length = 1.2, .vowel = 0.1, .sway = 0.2, .attack = 0.15, .release = 0.7, .seed = 79}, 0.8));
    clips.push_back(reaction("far-miss", {.length = 1.0, .vowel = 0.3, .sway = 0.2, .attack = 0.1, .release = 0.6, .seed = 83}, 0.6));
    {
        Mix m = Silence(1.2);
        AddCrowd(m, 0.0, {.level = 0.6, .length = 1.2, .vowel = 0.5, .sway = 0.3, .attack = 0.1, .release = 0.5, .seed = 89});
        Noise pick(97);
        // Fans whistling through their fingers, each at his own pitch.
        for (int w = 0; w < 5; ++w) {
            // Draws from -1 to 1 start a whistle between 0.05 and 0.29 s, so its 0.6 s end well
            // inside the mix.
            const double at = 0.05 + 0.12 * (pick.next() + 1.0);
            AddTone(m, at, {.hz = 2300.0 + 500.0 * pick.next(), .level = 0.12, .length = 0.6, .decay = 2.0,
                            .attack = 0.05, .glide = 0.85 + 0.1 * pick.next()});
        }
        clips.push_back(ToClip(m, "jeer", 0.7));
    }
    {
        Mix m = Silence(1.2);
        AddCrowd(m, 0.0, {.length = 1.2, .vowel = 0.0, .sway = 0.15, .attack = 0.2, .release = 0.5, .seed = 101});
        // The low "oo" of many throats, a little out of tune with each other.
        for (int v = 0; v < 6; ++v)
            AddTone(m, 0.0, {.hz = 140.0 + 9.0 * v, .level = 0.06, .length = 1.2, .decay = 4.0, .attack = 0.2,
                             .glide = 0.94, .partials = {1.0, 0.6, 0.4, 0.25, 0.15}});
        clips.push_back(ToClip(m, "boo", 0.7));
    }
    {
        Mix m = Silence(1.5);
        Noise when(103);
        for (int c = 0; c < 70; ++c) {
            // Draws from -1 to 1 spread the claps over 0 to 1.45 s, and at 25 ms each the last
            // still fits in 1.5 s. Another draw added in this loop would shift all later claps.
            const double at = 1.45 * 0.5 * (when.next() + 1.0);
            AddHiss(m, at, {.level = 0.6 + 0.4 * when.next(), .length = 0.025, .fromHz = 1400.0 + 400.0 * when.next(),
                            .toHz = 1200.0, .q = 1.2, .attack = 0.001, .release = 0.02,
                            .seed = static_cast<std::uint32_t>(107 + c)});
        }
        clips.push_back(ToClip(m, "clapping", 0.7));
    }
    return clips;
}

}  // namespace art
