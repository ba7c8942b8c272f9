/*
 * Synthesises a short mono clip sample by sample: a wobbling sine plus a quieter octave above it,
 * shaped by an envelope and scaled to 16 bits.
 */
#include "match/art/WhistleSound.h"

#include <algorithm>
#include <cmath>

namespace art {

audio::AudioClip WhistleClip() {
    constexpr int RATE = 44100;
    constexpr double TWO_PI = 6.283185307179586;
    audio::AudioClip clip;
    clip.name = "whistle";
    clip.sampleRate = RATE;
    clip.channels = 1;
    const int n = static_cast<int>(WHISTLE_LENGTH * RATE);
    clip.samples.resize(static_cast<std::size_t>(n));
    double phase = 0.0;
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / RATE;
        // The pea makes the pitch wobble by a few per cent.
        const double pitch = WHISTLE_PITCH * (1.0 + 0.04 * std::sin(TWO_PI * 30.0 * t));
        // The phase is summed step by step because the pitch varies; pitch times t would make the
        // frequency swing grow along the clip.
        phase += TWO_PI * pitch / RATE;
        const double attack = std::min(1.0, t / 0.02);
        const double fade = std::min(1.0, (WHISTLE_LENGTH - t) / 0.08);
        const double v = std::sin(phase) + 0.25 * std::sin(2.0 * phase);
        // The two sines together stay within 1.25, so dividing by it caps the peak at about 19660
        // and the cast cannot overflow.
        clip.samples[static_cast<std::size_t>(i)] =
            static_cast<std::int16_t>(std::lround(0.6 * 32767.0 / 1.25 * attack * fade * v));
    }
    return clip;
}

}  // namespace art
