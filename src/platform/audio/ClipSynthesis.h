#pragma once
// The building blocks of the sounds this project synthesises instead of
// recording: a mix of samples as numbers, seeded noise, filters, decaying
// tones, a crowd's many voices, and the step from a mix to a 16-bit clip
// scaled to a peak. Everything is plain arithmetic on a fixed seed, so a
// generator gives the same clip on every run; the data files under
// data/audio/ are written from it (apps/make-art-data).
#include "platform/audio/AudioClip.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace audio::synth {

constexpr int RATE = 22050;  // the sample rate of the synthesised clips
constexpr double TWO_PI = 6.283185307179586;

// Samples before they become a clip, at RATE.
using Mix = std::vector<double>;

Mix Silence(double seconds);
double Seconds(const Mix& mix);
// The pitch of a MIDI note number (69 is A at 440 Hz).
double NoteHz(double note);

// White noise from -1 to 1, the same for the same seed.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    double next();

private:
    std::uint32_t state_;
};

// A two-pole resonant filter (state variable); `Q` about 0.7 is smooth.
class Filter {
public:
    Filter(double hz, double q = 0.7) { tune(hz, q); }
    void tune(double hz, double q = 0.7);
    double lowPass(double x) { step(x); return low_; }
    double bandPass(double x) { step(x); return band_; }
    double highPass(double x) { step(x); return high_; }

private:
    void step(double x);
    double f_ = 0, damp_ = 1, ic1_ = 0, ic2_ = 0, low_ = 0, band_ = 0, high_ = 0;
};

// A tone added at `at` seconds: partials at whole multiples of `hz` with
// the given levels, a short attack, then a fall to a thousandth over
// `decay` seconds; cut off (with a short fade) after `length` seconds.
// `glide` moves the pitch by that factor over the length.
struct Tone {
    double hz = 440.0;
    double level = 1.0;
    double length = 0.5;
    double decay = 0.5;
    double attack = 0.005;
    double glide = 1.0;
    std::vector<double> partials = {1.0};
};
void AddTone(Mix& mix, double at, const Tone& tone);

// Filtered noise added from `at` for `length` seconds, its band's centre
// moving from `fromHz` to `toHz`, with an attack and a release of the
// given seconds.
struct Hiss {
    double level = 1.0;
    double length = 0.2;
    double fromHz = 2000.0, toHz = 2000.0;
    double q = 0.7;
    double attack = 0.005, release = 0.1;
    std::uint32_t seed = 1;
};
void AddHiss(Mix& mix, double at, const Hiss& hiss);

// A crowd: many voices' murmur (noise in the band of voices, its loudness
// swaying slowly and unevenly), `vowel` (0 to 1) brightening it from an
// "oh" towards an "ah"; starts and ends with the given ramps.
struct Crowd {
    double level = 1.0;
    double length = 1.0;
    double vowel = 0.5;
    double sway = 0.3;  // how much the loudness sways, 0 to 1
    double attack = 0.2, release = 0.3;
    std::uint32_t seed = 1;
};
void AddCrowd(Mix& mix, double at, const Crowd& crowd);

// Lays the mix's last `seconds` over its start, fading across, and cuts
// them off: played in a loop it joins without a click.
void FoldIntoLoop(Mix& mix, double seconds);

// The mix as a mono clip at RATE, scaled so that its loudest sample is
// `peak` of full scale.
AudioClip ToClip(const Mix& mix, const std::string& name, double peak = 0.7);

}  // namespace audio::synth
