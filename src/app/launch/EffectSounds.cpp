/*
 * Synthesises the sixteen one-shot effects and returns them as named clips. Each recipe starts
 * from a silent mix of a set length in seconds, lays tones, hiss or crowd noise over it at start
 * times in seconds, and hands the mix back to be turned into a clip under the audio controller's
 * name for the effect. The noise seeds are fixed numbers in the recipes, so a repeated run draws
 * the same random sequences.
 */
#include "app/launch/EffectSounds.h"

#include "app/launch/AudioController.h"
#include "platform/audio/ClipSynthesis.h"

#include <initializer_list>
#include <utility>

namespace GVX {

namespace {

using namespace audio::synth;
using Effect = AudioController::SoundEffect;

// A bell-like note: bright partials that fade fast over a long fundamental.
Tone chime(double note, double level, double length) {
    // The note's length is also its decay, so a note that is cut shorter fades faster as well.
    return {.hz = NoteHz(note), .level = level, .length = length, .decay = length, .attack = 0.002,
            .partials = {1.0, 0.35, 0.2, 0.1}};
}

Mix make(Effect effect) {
    switch (effect) {
        case Effect::PACK_OPENING: {
            Mix m = Silence(1.0);
            AddHiss(m, 0.0, {.length = 0.6, .fromHz = 400.0, .toHz = 4000.0, .q = 1.2, .attack = 0.5, .release = 0.08, .seed = 11});
            // The three notes start together while the 0.6 s hiss is closing, and 0.55 + 0.45
            // brings them to the end of the 1.0 s mix.
            for (const double note : {84.0, 88.0, 91.0}) AddTone(m, 0.55, chime(note, 0.35, 0.45));
            return m;
        }
        case Effect::PACK_OPENING_WHOOSH: {
            Mix m = Silence(0.55);
            AddHiss(m, 0.0, {.length = 0.55, .fromHz = 500.0, .toHz = 2500.0, .q = 1.2, .attack = 0.25, .release = 0.3, .seed = 13});
            return m;
        }
        case Effect::PLAYER_UPGRADE_CARD: {
            Mix m = Silence(0.7);
            double at = 0.0;
            for (const double note : {72.0, 76.0, 79.0, 84.0}) {
                // Each note starts 0.08 s after the one before and is shortened by its own start,
                // so all four end together: the last starts at 0.24 s, lasts 0.46 s and stops at
                // 0.7 s.
                AddTone(m, at, chime(note, 0.5, 0.7 - at));
                at += 0.08;
            }
            return m;
        }
        case Effect::PLAYER_UPGRADE_STAT: {
            Mix m = Silence(0.22);
            AddTone(m, 0.0, {.hz = 880.0, .length = 0.12, .decay = 0.12, .attack = 0.002, .glide = 1.5, .partials = {1.0, 0.2}});
            // Starts at 0.08 s, while the first tone still has 0.04 s to run, and ends with the
            // mix at 0.22 s.
            AddTone(m, 0.08, {.hz = 1320.0, .length = 0.14, .decay = 0.14, .attack = 0.002, .partials = {1.0, 0.2}});
            return m;
        }
        case Effect::PACK_SLOT_APPEAR: {
            Mix m = Silence(0.14);
            AddTone(m, 0.0, {.hz = 600.0, .length = 0.12, .decay = 0.09, .attack = 0.002, .glide = 1.8});
            AddHiss(m, 0.0, {.level = 0.5, .length = 0.03, .fromHz = 3000.0, .toHz = 3000.0, .attack = 0.001, .release = 0.02, .seed = 17});
            return m;
        }
        case Effect::PACK_SLOT_FILL: {
            Mix m = Silence(0.3);
            AddTone(m, 0.0, chime(79.0, 0.5, 0.15));
            // Overlaps the first note, which runs to 0.15 s, and ends with the mix at 0.3 s.
            AddTone(m, 0.1, chime(84.0, 0.6, 0.2));
            return m;
        }
        case Effect::PACK_RECEIEVE_CARD: {
            Mix m = Silence(0.45);
            AddHiss(m, 0.0, {.length = 0.18, .fromHz = 2500.0, .toHz = 1000.0, .attack = 0.03, .release = 0.1, .seed = 19});
            AddTone(m, 0.13, chime(91.0, 0.3, 0.32));
            return m;
        }
        case Effect::PACK_RECEIEVE_COINS: {
            Mix m = Silence(0.55);
            // One generator gives both the timing and the pitch of the coins, two draws a coin, so
            // swapping or adding a draw in the loop changes the coins that follow too.
            Noise when(23);
            for (int i = 0; i < 6; ++i) {
                // The first draw shifts the start and the second the pitch: for coin 2, draws of 0
                // give 0.14 + 0.02 = 0.16 s and 2100 Hz, with the second tone at 2814 Hz.
                const double at = 0.07 * i + 0.02 * (when.next() + 1.0);
                const double hz = 2100.0 + 300.0 * when.next();
                // A coin rings at two pitches that are not in tune.
                AddTone(m, at, {.hz = hz, .level = 0.4, .length = 0.15, .decay = 0.15, .attack = 0.001});
                AddTone(m, at, {.hz = hz * 1.34, .level = 0.3, .length = 0.12, .decay = 0.1, .attack = 0.001});
            }
            return m;
        }
        case Effect::PACK_RECEIEVE_CASH: {
            Mix m = Silence(0.55);
            // Four rustles of 0.04 s start 0.05 s apart, which leaves a short gap after each; the
            // last ends at 0.19 s, before the chime at 0.22 s. Each has its own seed, 29 to 32, so
            // they are not copies of one noise.
            for (int i = 0; i < 4; ++i)
                AddHiss(m, 0.05 * i, {.level = 0.7, .length = 0.04, .fromHz = 3500.0, .toHz = 2500.0, .attack = 0.002,
                                     .release = 0.03, .seed = static_cast<std::uint32_t>(29 + i)});
            AddTone(m, 0.22, chime(88.0, 0.5, 0.33));
            return m;
        }
        case Effect::PACK_SUMMARY: {
            Mix m = Silence(0.8);
            for (const double note : {60.0, 64.0, 67.0, 72.0})
                AddTone(m, 0.0, {.hz = NoteHz(note), .level = 0.3, .length = 0.8, .decay = 1.0, .attack = 0.01, .partials = {1.0, 0.3, 0.1}});
            AddTone(m, 0.05, chime(96.0, 0.12, 0.5));
            return m;
        }
        case Effect::PLAYER_CARD_FLIP: {
            Mix m = Silence(0.1);
            AddHiss(m, 0.0, {.length = 0.08, .fromHz = 3000.0, .toHz = 1800.0, .attack = 0.01, .release = 0.06, .seed = 31});
            // A quiet tap under the tail of the hiss: it runs from 0.05 to 0.09 s, the hiss to
            // 0.08 s.
            AddTone(m, 0.05, {.hz = 1000.0, .level = 0.2, .length = 0.04, .decay = 0.03, .attack = 0.001});
            return m;
        }
        case Effect::PLAYER_CARD_UPGRADE_READY: {
            Mix m = Silence(0.6);
            double at = 0.0;
            for (const double note : {91.0, 96.0, 100.0, 96.0, 100.0}) {
                // As with the upgrade card, the notes share one end: the fifth starts at 0.24 s
                // and lasts 0.36 s.
                AddTone(m, at, chime(note, 0.3, 0.6 - at));
                at += 0.06;
            }
            return m;
        }
        case Effect::METAL_HIT_0: {
            Mix m = Silence(0.7);
            // A plate's partials are not whole multiples.
            const double base = 320.0;
            // Higher partials are quieter and fade sooner: ratio 1.0 gives 320 Hz with a decay of
            // 0.8, ratio 2.76 gives about 883 Hz with a decay of about 0.35. The list's type is
            // written out because the loop cannot deduce one from nested braces.
            for (const auto& [ratio, level] :
                 std::initializer_list<std::pair<double, double>>{{1.0, 0.6}, {2.76, 0.4}, {5.4, 0.25}, {8.93, 0.15}})
                AddTone(m, 0.0, {.hz = base * ratio, .level = level, .length = 0.7, .decay = 0.7 / ratio + 0.1, .attack = 0.001});
            AddHiss(m, 0.0, {.level = 0.6, .length = 0.03, .fromHz = 4000.0, .toHz = 4000.0, .attack = 0.001, .release = 0.02, .seed = 37});
            return m;
        }
        case Effect::FIREWORKS: {
            Mix m = Silence(1.0);
            // Bursts start at 0, 0.3 and 0.6 s, each a low thump followed by six crackles.
            for (int burst = 0; burst < 3; ++burst) {
                const double at = 0.3 * burst;
                AddTone(m, at, {.hz = 90.0, .level = 0.6, .length = 0.25, .decay = 0.2, .attack = 0.002, .glide = 0.5});
                Noise crackle(static_cast<std::uint32_t>(41 + burst));
                // The crackles are spaced 0.04 s apart, give or take the random shift. The seed
                // step of 7 a burst is larger than the six crackles, so the seeds run 43 to 48, 50
                // to 55 and 57 to 62 and no two crackles share one.
                for (int c = 0; c < 6; ++c)
                    AddHiss(m, at + 0.08 + 0.04 * c + 0.015 * crackle.next(),
                            {.level = 0.5, .length = 0.02, .fromHz = 5000.0, .toHz = 5000.0, .attack = 0.001,
                             .release = 0.015, .seed = static_cast<std::uint32_t>(43 + 7 * burst + c)});
            }
            return m;
        }
        case Effect::SHIELD_FALLING: {
            Mix m = Silence(0.75);
            AddTone(m, 0.0, {.hz = 1200.0, .level = 0.25, .length = 0.45, .decay = 1.0, .attack = 0.05, .glide = 0.3});
            // The thump and its hiss start at 0.45 s, just as the falling tone stops.
            AddTone(m, 0.45, {.hz = 90.0, .level = 0.8, .length = 0.3, .decay = 0.25, .attack = 0.002, .glide = 0.7});
            AddHiss(m, 0.45, {.level = 0.4, .length = 0.1, .fromHz = 1500.0, .toHz = 800.0, .attack = 0.002, .release = 0.08, .seed = 47});
            return m;
        }
        // The cheer is built after the switch, so the function also has a mix to return for a
        // value that matches no case.
        case Effect::CROWD_CHEER: break;
    }
    Mix m = Silence(1.2);
    AddCrowd(m, 0.0, {.length = 1.2, .vowel = 0.85, .sway = 0.4, .attack = 0.12, .release = 0.6, .seed = 53});
    return m;
}

}  // namespace

std::vector<audio::AudioClip> EffectSoundClips() {
    std::vector<audio::AudioClip> clips;
    // The bound is the number of SoundEffect values and the index is the effect's number. An
    // effect added to the enum needs this bound raised and a case of its own in make, or it gets
    // the crowd's mix.
    for (int e = 0; e < 16; ++e) {
        const auto effect = static_cast<Effect>(e);
        clips.push_back(ToClip(make(effect), AudioController::EffectClip(effect), 0.7));
    }
    return clips;
}

}  // namespace GVX
