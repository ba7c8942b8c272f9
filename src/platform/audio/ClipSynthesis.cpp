/*
 * Builds sounds by arithmetic: the Add functions sum tones, hiss and crowd noise into one buffer
 * of doubles, and a last step turns that buffer into a 16-bit clip. A caller makes the buffer with
 * Silence, which fixes its length, since the Add functions drop whatever would run past its end.
 * Levels may pass 1 while mixing, because only ToClip scales. A looped sound is folded after the
 * last Add and before ToClip.
 */
#include "platform/audio/ClipSynthesis.h"

#include <algorithm>
#include <cmath>

namespace audio::synth {

namespace {
constexpr double PI = TWO_PI / 2.0;

// Truncates, and takes a negative time as 0: 0.01 s is sample 220, from 220.5.
std::size_t sampleAt(double seconds) { return static_cast<std::size_t>(std::max(0.0, seconds) * RATE); }
}  // namespace

Mix Silence(double seconds) { return Mix(sampleAt(seconds), 0.0); }

double Seconds(const Mix& mix) { return static_cast<double>(mix.size()) / RATE; }

double NoteHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// A xorshift step: a nonzero state never becomes zero, while a zero one would stay zero for good,
// which is why the constructor replaces a zero seed.
double Noise::next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<double>(state_) / 2147483648.0 - 1.0;
}

// Changes the coefficients only and leaves the filter's memory alone, so AddHiss can retune it
// before each sample.
void Filter::tune(double hz, double q) {
    // The trapezoidal form: stable at any pitch below half the rate.
    f_ = std::tan(PI * std::clamp(hz, 10.0, 0.45 * RATE) / RATE);
    damp_ = 1.0 / std::max(q, 0.1);
}

// Advances the filter by one sample, so asking for two outputs of the same input would step it
// twice.
void Filter::step(double x) {
    const double a1 = 1.0 / (1.0 + f_ * (f_ + damp_));
    const double a2 = f_ * a1, a3 = f_ * a2;
    const double v3 = x - ic2_;
    const double v1 = a1 * ic1_ + a2 * v3;
    const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    band_ = v1;
    low_ = v2;
    high_ = x - damp_ * v1 - v2;
}

void AddTone(Mix& mix, double at, const Tone& tone) {
    const std::size_t start = sampleAt(at);
    // The size test keeps the unsigned subtraction from wrapping when the tone starts past the
    // end.
    const std::size_t n = std::min(sampleAt(tone.length), mix.size() > start ? mix.size() - start : 0);
    double phase = 0.0;
    const double fade = std::min(0.01, tone.length / 4.0);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / RATE;
        const double hz = tone.hz * std::pow(tone.glide, t / tone.length);
        // Summing the phase step by step keeps the wave continuous while the glide changes hz.
        phase += TWO_PI * hz / RATE;
        double v = 0.0;
        for (std::size_t k = 0; k < tone.partials.size(); ++k)
            if (hz * static_cast<double>(k + 1) < 0.45 * RATE) v += tone.partials[k] * std::sin(static_cast<double>(k + 1) * phase);
        const double envelope = std::min(1.0, t / std::max(tone.attack, 1e-4)) * std::exp(-6.9 * t / tone.decay) *
                                std::min(1.0, (tone.length - t) / fade);
        mix[start + i] += tone.level * envelope * v;
    }
}

void AddHiss(Mix& mix, double at, const Hiss& hiss) {
    const std::size_t start = sampleAt(at);
    const std::size_t n = std::min(sampleAt(hiss.length), mix.size() > start ? mix.size() - start : 0);
    Noise noise(hiss.seed);
    Filter filter(hiss.fromHz, hiss.q);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / RATE;
        const double along = t / hiss.length;
        // Moves by equal ratios: from 500 to 2000 Hz it passes 1000 Hz halfway.
        filter.tune(hiss.fromHz * std::pow(hiss.toHz / hiss.fromHz, along), hiss.q);
        const double envelope = std::min(1.0, t / std::max(hiss.attack, 1e-4)) *
                                std::min(1.0, (hiss.length - t) / std::max(hiss.release, 1e-4));
        mix[start + i] += hiss.level * envelope * filter.bandPass(noise.next());
    }
}

void AddCrowd(Mix& mix, double at, const Crowd& crowd) {
    constexpr int VOICES = 10;
    const std::size_t start = sampleAt(at);
    const std::size_t n = std::min(sampleAt(crowd.length), mix.size() > start ? mix.size() - start : 0);
    Noise pick(crowd.seed * 2654435761u + 7u);
    struct Voice {
        Noise noise{1}, wobble{1};
        Filter first{500.0, 3.0}, second{1000.0, 3.0}, slow{2.0, 0.7};
    };
    std::vector<Voice> voices(VOICES);
    for (int v = 0; v < VOICES; ++v) {
        Voice& voice = voices[static_cast<std::size_t>(v)];
        voice.noise = Noise(crowd.seed * 7919u + static_cast<std::uint32_t>(v) * 104729u + 1u);
        voice.wobble = Noise(crowd.seed * 31u + static_cast<std::uint32_t>(v) * 613u + 5u);
        // Each voice's own "oh" to "ah": the first two formants.
        const double spread = 1.0 + 0.18 * pick.next();
        voice.first.tune((450.0 + 350.0 * crowd.vowel) * spread, 2.5);
        voice.second.tune((850.0 + 450.0 * crowd.vowel) * spread, 3.0);
        voice.slow.tune(1.0 + 1.5 * (pick.next() + 1.0), 0.7);
    }
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / RATE;
        double v = 0.0;
        for (Voice& voice : voices) {
            const double x = voice.noise.next();
            // Held at zero, or a deep sway would go negative and bring the voice back inverted.
            const double loud = std::max(0.0, 1.0 + crowd.sway * 6.0 * voice.slow.lowPass(voice.wobble.next()));
            v += loud * (voice.first.bandPass(x) + 0.6 * voice.second.bandPass(x));
        }
        const double envelope = std::min(1.0, t / std::max(crowd.attack, 1e-4)) *
                                std::min(1.0, (crowd.length - t) / std::max(crowd.release, 1e-4));
        mix[start + i] += crowd.level * envelope * v / VOICES;
    }
}

void FoldIntoLoop(Mix& mix, double seconds) {
    // At most half the mix, so the tail never overlaps the start it is laid over.
    const std::size_t n = std::min(sampleAt(seconds), mix.size() / 2);
    if (n == 0) return;
    const std::size_t tail = mix.size() - n;
    for (std::size_t i = 0; i < n; ++i) {
        const double in = static_cast<double>(i) / static_cast<double>(n);
        // Square-root weights keep the power even between unrelated sounds. At i = 0 the new first
        // sample is mix[tail], the one that used to follow the new last sample, so the loop joins.
        mix[i] = mix[i] * std::sqrt(in) + mix[tail + i] * std::sqrt(1.0 - in);
    }
    mix.resize(tail);
}

AudioClip ToClip(const Mix& mix, const std::string& name, double peak) {
    AudioClip clip;
    clip.name = name;
    clip.sampleRate = RATE;
    clip.channels = 1;
    double loudest = 0.0;
    for (const double v : mix) loudest = std::max(loudest, std::fabs(v));
    // A silent mix stays zero instead of dividing by zero; with peak 0.7 the loudest sample
    // becomes 22937 in size.
    const double scale = loudest > 0.0 ? peak * 32767.0 / loudest : 0.0;
    clip.samples.reserve(mix.size());
    for (const double v : mix)
        clip.samples.push_back(static_cast<std::int16_t>(std::clamp(std::lround(v * scale), -32767L, 32767L)));
    return clip;
}

}  // namespace audio::synth
