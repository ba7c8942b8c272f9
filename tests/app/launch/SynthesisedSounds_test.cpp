// The menus' synthesised sounds: the shipped files under data/audio/ are
// the generators' output under the names the audio controller plays, and
// the four menu tracks are distinct loops of a few seconds that keep
// sounding from start to end.
#include "app/launch/AudioController.h"
#include "app/launch/EffectSounds.h"
#include "app/launch/InterfaceSounds.h"
#include "app/launch/MenuMusic.h"
#include "platform/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace GVX;

double rms(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(s[i]) * s[i];
    return to > from ? std::sqrt(sum / static_cast<double>(to - from)) : 0.0;
}

TEST(SynthesisedSounds, TheShippedFilesAreTheGeneratorsOutputUnderTheControllersNames) {
    const struct {
        const char* kind;
        std::vector<audio::AudioClip> clips;
        std::size_t count;
    } kinds[] = {{"music", MenuMusicClips(), 4}, {"interface", InterfaceSoundClips(), 5}, {"effects", EffectSoundClips(), 16}};
    std::set<std::string> expected;
    for (int t = 0; t < 4; ++t) expected.insert(AudioController::TrackResource(t));
    for (int s = 0; s < 5; ++s) expected.insert(AudioController::InterfaceClip(static_cast<AudioController::InterfaceSound>(s)));
    for (int e = 0; e < 16; ++e) expected.insert(AudioController::EffectClip(static_cast<AudioController::SoundEffect>(e)));
    std::set<std::string> made;
    for (const auto& kind : kinds) {
        EXPECT_EQ(kind.clips.size(), kind.count) << kind.kind;
        for (const audio::AudioClip& clip : kind.clips) {
            made.insert(clip.name);
            EXPECT_EQ(clip.sampleRate, 22050) << clip.name;
            EXPECT_EQ(clip.channels, 1) << clip.name;
            const auto loudest = std::max_element(clip.samples.begin(), clip.samples.end(),
                                                  [](std::int16_t a, std::int16_t b) { return std::abs(a) < std::abs(b); });
            ASSERT_NE(loudest, clip.samples.end()) << clip.name;
            EXPECT_GT(std::abs(*loudest), 10000) << clip.name << " is too quiet";
            EXPECT_LT(std::abs(*loudest), 32767) << clip.name << " clips";
            std::string error;
            const auto stored = audio::LoadWav(std::string(TEST_DATA_DIR) + "/audio/" + clip.name + ".wav", error);
            ASSERT_TRUE(stored) << error;
            EXPECT_EQ(stored->samples, clip.samples) << clip.name << ": run make-art-data again";
        }
    }
    EXPECT_EQ(made, expected) << "one clip for every name the controller plays";
}

TEST(SynthesisedSounds, TheMenuTracksAreDistinctLoopsOfAFewSecondsThatKeepSounding) {
    std::vector<audio::AudioClip> tracks = MenuMusicClips();
    for (std::size_t t = 0; t < tracks.size(); ++t) {
        const audio::AudioClip& track = tracks[t];
        EXPECT_EQ(track.name, AudioController::TrackResource(static_cast<int>(t)));
        EXPECT_GT(track.length(), 4.0f) << track.name;
        EXPECT_LT(track.length(), 5.5f) << track.name;
        // Every quarter of a second is heard: no gap in the loop (the quiet
        // end of a chord is a fifth as loud as the whole, a gap nothing).
        const double whole = rms(track.samples, 0, track.samples.size());
        for (std::size_t at = 0; at + 5512 <= track.samples.size(); at += 5512)
            EXPECT_GT(rms(track.samples, at, at + 5512), 0.15 * whole) << track.name << " at sample " << at;
        for (std::size_t other = 0; other < t; ++other)
            EXPECT_NE(track.samples, tracks[other].samples) << track.name << " and " << tracks[other].name;
    }
}

}  // namespace
