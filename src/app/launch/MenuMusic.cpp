/*
 * Renders each menu track from a small table of tempo, chords and arpeggio order by adding tones
 * and noise into one buffer, which then becomes a named clip. Times are in seconds, derived from
 * the length of a beat. Four chords of two beats each fill the eight-beat loop exactly, so a
 * change to the number of chords or their length needs the buffer length and the drum loop changed
 * too.
 */
#include "app/launch/MenuMusic.h"

#include "app/launch/AudioController.h"
#include "platform/audio/ClipSynthesis.h"

#include <array>

namespace GVX {

namespace {

using namespace audio::synth;

struct Chord {
    int root;  // MIDI note
    bool minor;
};

struct Track {
    double bpm;
    std::array<Chord, 4> chords;
    std::array<int, 4> arpeggio;  // steps of root, third, fifth, octave
};

constexpr std::array<Track, 4> TRACKS = {{
    {104.0, {{{57, true}, {53, false}, {60, false}, {55, false}}}, {0, 1, 2, 3}},
    {112.0, {{{60, false}, {55, false}, {57, true}, {53, false}}}, {0, 2, 1, 3}},
    {96.0, {{{62, false}, {59, true}, {55, false}, {57, false}}}, {0, 1, 2, 1}},
    {100.0, {{{52, true}, {60, false}, {55, false}, {62, false}}}, {3, 2, 1, 0}},
}};

}  // namespace

audio::AudioClip MenuMusicClip(int track) {
    // The index wraps round the table, so 5 picks the same entry as 1.
    const Track& t = TRACKS[static_cast<std::size_t>(track) % TRACKS.size()];
    // At 96 beats per minute a beat lasts 0.625 s, so the loop is 5 s long and the chords start at
    // 0, 1.25, 2.5 and 3.75 s.
    const double beat = 60.0 / t.bpm;
    Mix mix = Silence(8.0 * beat);
    for (std::size_t c = 0; c < t.chords.size(); ++c) {
        const Chord& chord = t.chords[c];
        const double at = 2.0 * beat * static_cast<double>(c);
        // Semitones above the root. Root 57 in minor gives the notes 57, 60, 64 and 69; a major
        // chord has its third one semitone higher. The pad uses the first three, the arpeggio
        // picks from all four.
        const std::array<int, 4> steps = {0, chord.minor ? 3 : 4, 7, 12};
        // The pad: the chord held for its two beats.
        for (int s = 0; s < 3; ++s)
            AddTone(mix, at, {.hz = NoteHz(chord.root + steps[static_cast<std::size_t>(s)]), .level = 0.16,
                              .length = 2.0 * beat, .decay = 4.0, .attack = 0.08, .partials = {1.0, 0.15}});
        // The arpeggio in eighths, an octave up.
        for (int e = 0; e < 4; ++e)
            AddTone(mix, at + 0.5 * beat * e,
                    {.hz = NoteHz(chord.root + 12 + steps[static_cast<std::size_t>(t.arpeggio[static_cast<std::size_t>(e)])]),
                     .level = 0.3, .length = 0.5 * beat + 0.2, .decay = 0.45, .partials = {1.0, 0.35, 0.1}});
        // The bass on each beat, two octaves below the arpeggio.
        for (int b = 0; b < 2; ++b)
            AddTone(mix, at + beat * b, {.hz = NoteHz(chord.root - 12), .level = 0.45, .length = 0.9 * beat,
                                         .decay = 0.7, .attack = 0.01, .partials = {1.0, 0.45, 0.15}});
    }
    // b counts from zero, so the odd values are the second and fourth beats of each bar. Every
    // noise hit gets a seed of its own, derived from b, which stays the same each time the track
    // is rendered.
    for (int b = 0; b < 8; ++b) {
        const double at = beat * b;
        // A soft kick on every beat, a brushed snare on the second and fourth.
        AddTone(mix, at, {.hz = 100.0, .level = 0.5, .length = 0.16, .decay = 0.14, .attack = 0.002, .glide = 0.45});
        if (b % 2 == 1)
            AddHiss(mix, at, {.level = 0.5, .length = 0.14, .fromHz = 2200.0, .toHz = 1600.0, .q = 0.6,
                              .attack = 0.002, .release = 0.12, .seed = static_cast<std::uint32_t>(17 + b)});
        // A hi-hat between the beats.
        AddHiss(mix, at + 0.5 * beat, {.level = 0.25, .length = 0.05, .fromHz = 7500.0, .toHz = 7500.0, .q = 0.8,
                                       .attack = 0.001, .release = 0.04, .seed = static_cast<std::uint32_t>(101 + b)});
    }
    return ToClip(mix, AudioController::TrackResource(track), 0.9);
}

std::vector<audio::AudioClip> MenuMusicClips() {
    std::vector<audio::AudioClip> clips;
    for (int track = 0; track < 4; ++track) clips.push_back(MenuMusicClip(track));
    return clips;
}

}  // namespace GVX
