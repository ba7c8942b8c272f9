// The game's sound as a user hears it, on a recording device that mixes
// into memory: the shipped clips are found under their names, the menu
// music plays (track 0 first, the next track when one ends), a button
// press sounds, the settings' switches silence music and effects, an
// advert holds the music, which plays on where it was afterwards, and the
// match's crowd loops while the match audio plays it.
#include "platform/ui/UiTestScene.h"

#include "GameSoundOutput.h"
#include "MatchSoundDevice.h"
#include "app/launch/AudioController.h"
#include "match/stadium/MatchAudio.h"
#include "platform/Preferences.h"
#include "platform/SqlitePreferenceStore.h"
#include "platform/audio/AudioDevice.h"
#include "platform/scene/ComponentTypes.h"
#include "platform/ui/Button.h"
#include "ui/layout/UiLayoutTypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace GVX;
using Music = AudioController::SoundToPlay;

// Follows from the 22050 samples a second the fixture's device records at: 22050 / 10 = 2205. A
// change of that rate must also reach this constant and the bare 2205 and 22050 further down.
constexpr int TENTH = 2205;  // samples of a tenth of a second

// Samples louder than a three-hundredth of full scale.
int audible(const std::vector<std::int16_t>& s) {
    return static_cast<int>(std::count_if(s.begin(), s.end(), [](std::int16_t v) { return std::abs(v) > 100; }));
}

// How alike the recording is to the clip's start (1: the same shape), at
// the best of a few samples' delay.
double likeness(const std::vector<std::int16_t>& heard, const audio::AudioClip& clip) {
    // A normalised correlation: dividing by both signals' energy takes loudness out, so a clip
    // heard at half volume still scores 1 (0.5 / sqrt(0.25 * 1)). Silence or an empty recording
    // leaves it at 0.
    double best = 0.0;
    // Only the recording may be late, by at most 63 samples, about 3 ms at 22050 a second.
    for (std::size_t lag = 0; lag < 64; ++lag) {
        double dot = 0, a = 0, b = 0;
        // Stops at the shorter of the two, so a recording that runs past the clip's end is judged
        // on the clip's length alone.
        for (std::size_t i = 0; i + lag < heard.size() && i < clip.samples.size(); ++i) {
            const double x = heard[i + lag], y = clip.samples[i];
            dot += x * y;
            a += x * x;
            b += y * y;
        }
        if (a > 0 && b > 0) best = std::max(best, dot / std::sqrt(a * b));
    }
    return best;
}

// Every test listens to one in-memory device: the output and the controller feed it, and each
// recording takes up where the last one ended. The order of the listening calls is therefore part
// of each test, and samples heard only to move time on still count.
struct GameSound : ui::test::UiTestScene {
    std::unique_ptr<audio::AudioDevice> device = audio::AudioDevice::Recording(22050);
    std::unique_ptr<matchview::GameSoundOutput> output;
    AudioController* audio = nullptr;
    ui::Canvas* canvas = nullptr;

    void SetUp() override {
        UiTestScene::SetUp();
        ASSERT_TRUE(device->available()) << device->problem();
        // An empty store in memory for each test, so no switch is stored until the test or the
        // code under it stores one.
        Preferences::Install(std::make_shared<SqlitePreferenceStore>(":memory:"));
        UiLayoutTypes::Register();
        output = std::make_unique<matchview::GameSoundOutput>(device.get(), TEST_DATA_DIR);
        audio = GameObject::Create("AudioController")->AddComponent<AudioController>();
        canvas = MakeCanvas("Menus");
    }
    void TearDown() override {
        // The output was given a bare pointer to the device, so it goes first; the device, a
        // member of the fixture, outlives it.
        output.reset();
        UiTestScene::TearDown();
    }
    ui::Button* button(const std::string& name, ui::Rect r) {
        ui::Image* plate = MakeImage(canvas, name, r);
        ComponentTypes::Add(*plate->gameObject(), "Button", nlohmann::json::object());
        return plate->GetComponent<ui::Button>();
    }
    std::vector<std::int16_t> hear(int samples) { return device->Record(samples); }
    // What follows the short fade by which the device eases a stop or a pause in.
    std::vector<std::int16_t> afterTheFade(int samples) {
        device->Record(2205);
        return device->Record(samples);
    }
};

TEST_F(GameSound, EveryClipTheGameAsksForIsShipped) {
    std::vector<std::string> names;
    for (int track = 0; track < 4; ++track) names.push_back(AudioController::TrackResource(track));
    for (const auto sound : {AudioController::InterfaceSound::ButtonClick, AudioController::InterfaceSound::DropDownClick,
                             AudioController::InterfaceSound::PlayerDrop, AudioController::InterfaceSound::ModalShow,
                             AudioController::InterfaceSound::SidebarSlide})
        names.push_back(AudioController::InterfaceClip(sound));
    for (int e = 0; e < 16; ++e) names.push_back(AudioController::EffectClip(static_cast<AudioController::SoundEffect>(e)));
    for (int c = 0; c < MatchAudio::CLIPS; ++c) names.emplace_back(matchview::MatchSoundDevice::ClipName(c));
    // Stops at the first missing name, because the length checks below dereference the clip.
    for (const std::string& name : names) {
        const auto clip = output->Clip(name);
        ASSERT_TRUE(clip) << name << " is not shipped";
        EXPECT_GT(clip->length(), 0.04f) << name;
        EXPECT_LE(clip->length(), 5.0f) << name;
    }
    EXPECT_FALSE(output->Clip("Sounds/NoSuchSound")) << "a missing clip is none, not an empty one";
}

TEST_F(GameSound, TheMenuMusicStartsWithTrackZeroAndTheMusicSwitchStopsAndRestartsIt) {
    EXPECT_EQ(audible(hear(TENTH)), 0) << "the loading page's track is loaded, not played";

    audio->LoadBackgroundMusic(Music::MENU_BACKGROUND);
    EXPECT_EQ(audio->Songplaying, 0);
    const std::vector<std::int16_t> heard = hear(5 * TENTH);
    // Three tenths of the five are enough, as a wave's passages near zero do not count as audible.
    EXPECT_GT(audible(heard), 3 * TENTH);
    EXPECT_GT(likeness(heard, *output->Clip("Sounds/TheBoss")), 0.95) << "what plays is the shipped first track";

    // Stores the switch as on, so that the toggle has a known state to turn to 0; the default of
    // -1 below tells a stored 0 from no value at all.
    Preferences::SetInt("Music", 1);
    SoundSettings::ToggleMusic();
    EXPECT_EQ(Preferences::GetInt("Music", -1), 0);
    EXPECT_EQ(audible(afterTheFade(TENTH)), 0) << "switched off: silent at once";
    // The controller gets a frame in which it could take the silence for a track's end and start
    // another.
    RunFrame();
    EXPECT_EQ(audible(hear(TENTH)), 0) << "and no next track follows";

    SoundSettings::ToggleMusic();
    EXPECT_NE(audio->Songplaying, 0) << "the next track of the cycle";
    EXPECT_GT(audible(hear(TENTH)), TENTH / 2) << "switched on: a track plays";
}

TEST_F(GameSound, WhenATrackEndsTheNextOneFollows) {
    audio->LoadBackgroundMusic(Music::MENU_BACKGROUND);
    const float length = output->Clip("Sounds/TheBoss")->length();
    // Listens a tenth of a second past the end: a clip of 4 s would take 4.1 * 22050 = 90405
    // samples. No frame runs meanwhile, so the next track cannot start before the RunFrame below.
    hear(static_cast<int>((length + 0.1f) * 22050));
    EXPECT_EQ(audible(hear(TENTH)), 0) << "track 0 is over";
    RunFrame();
    EXPECT_NE(audio->Songplaying, 0);
    EXPECT_GT(audible(hear(TENTH)), TENTH / 2);
}

TEST_F(GameSound, AButtonPressSoundsUnlessEffectsAreSwitchedOff) {
    // Stored before the music is loaded; a track mixed under the click would spoil its likeness to
    // the clip.
    Preferences::SetInt("Music", 0);  // only the effects sound
    audio->LoadBackgroundMusic(Music::MENU_BACKGROUND);
    // The two buttons differ only in name and place, yet each must sound a clip of its own. The
    // clicks land on their centres, the second at 200 + 100 / 2 = 250.
    button("PlayButton", {0, 0, 100, 50});
    button("DropDownButton", {200, 0, 100, 50});

    Click({50, 25});
    const std::vector<std::int16_t> click = hear(TENTH);
    EXPECT_GT(audible(click), 200);
    EXPECT_GT(likeness(click, *output->Clip("Sounds/ButtonClick")), 0.95);
    Click({250, 25});
    EXPECT_GT(likeness(hear(TENTH), *output->Clip("Sounds/DropDownClick")), 0.95);

    SoundSettings::ToggleSFX();
    Click({50, 25});
    EXPECT_EQ(audible(hear(TENTH)), 0) << "effects off";
}

TEST_F(GameSound, AnAdvertHoldsTheMusicOnlyOnceMusicWasSwitchedOnAndItPlaysOnAfter) {
    audio->LoadBackgroundMusic(Music::MENU_BACKGROUND);
    // The first tenth of the track; the recording under the first advert takes the second, which
    // puts the track 4410 samples in when it is held.
    hear(TENTH);
    // A fresh install's music plays, but its switch was never stored as on.
    audio->ChangeStateForAdvert(true);
    EXPECT_GT(audible(hear(TENTH)), TENTH / 2);
    audio->ChangeStateForAdvert(false);

    Preferences::SetInt("Music", 1);
    audio->ChangeStateForAdvert(true);
    EXPECT_EQ(audible(afterTheFade(2 * TENTH)), 0) << "held while the advert shows";
    // Frames in which a controller that mistook the hold for the track's end would move on to the
    // next one.
    for (int i = 0; i < 10; ++i) RunFrame();
    EXPECT_EQ(audio->Songplaying, 0) << "a held track is still playing: no next one";
    audio->ChangeStateForAdvert(false);
    // It plays on from where it was held: the clip from its second tenth on.
    const audio::AudioClip& track = *output->Clip("Sounds/TheBoss");
    audio::AudioClip rest = track;
    // Cuts the two tenths already heard, 4410 samples, from a copy, so the output's own clip stays
    // whole. The time spent held must not be cut.
    rest.samples.erase(rest.samples.begin(), rest.samples.begin() + 2 * TENTH);
    EXPECT_GT(likeness(hear(3 * TENTH), rest), 0.95);
}

TEST_F(GameSound, TheMatchCrowdLoopsOnTheDeviceWhilePlayingAtItsVolumeAndTheReactionsPlayOnce) {
    // The match's sounds go through the output's player and loops, and so into the same recording
    // as the menu's.
    const auto match = matchview::MatchSoundDevice::Create(TEST_DATA_DIR, matchview::GameSoundOutput::MatchPlayer(),
                                                           matchview::GameSoundOutput::MatchLoops());
    MatchAudio* crowd = match->audio();
    ASSERT_NE(crowd, nullptr);
    using Clip = MatchAudio::MatchAudioClip;
    crowd->PlaySound(Clip::CROWD, 1.0f, true);
    const audio::AudioClip& loop = *output->Clip("crowd");
    // The clip once through and half a second more. The likeness covers the first pass only; the
    // last tenth lies wholly beyond the clip's end, where only a loop can sound.
    const std::vector<std::int16_t> heard = hear(static_cast<int>(loop.samples.size()) + 5 * TENTH);
    EXPECT_GT(likeness(heard, loop), 0.95) << "the shipped crowd";
    EXPECT_GT(audible(std::vector<std::int16_t>(heard.end() - TENTH, heard.end())), TENTH / 2) << "and round again once it has played through";

    crowd->PlaySound(Clip::CROWD, 0.0f, true);
    EXPECT_EQ(audible(afterTheFade(TENTH)), 0) << "turned down with the match's voice";
    crowd->PlaySound(Clip::CROWD, 1.0f, true);
    EXPECT_GT(audible(afterTheFade(TENTH)), TENTH / 2);
    crowd->SoundPause();
    EXPECT_EQ(audible(afterTheFade(TENTH)), 0) << "paused with the match";
    crowd->SoundUnPause();
    EXPECT_GT(audible(afterTheFade(TENTH)), TENTH / 2);
    // The crowd has to be silent before the goal, which is then recorded alone and compared with
    // its clip.
    crowd->SoundStop();
    EXPECT_EQ(audible(afterTheFade(TENTH)), 0);

    crowd->PlaySound(Clip::GOAL, 1.0f, false);
    const audio::AudioClip& goal = *output->Clip("goal");
    // Takes exactly the clip's length, so that the next tenth begins where a repeat would.
    EXPECT_GT(likeness(hear(static_cast<int>(goal.samples.size())), goal), 0.95);
    EXPECT_EQ(audible(hear(TENTH)), 0) << "a reaction plays once";
}

TEST_F(GameSound, WithoutADeviceNothingSoundsAndTheMusicCountsAsPlaying) {
    // The fixture's output goes before the one without a device is made.
    output.reset();
    matchview::GameSoundOutput silent(nullptr, TEST_DATA_DIR);
    audio->LoadBackgroundMusic(Music::MENU_BACKGROUND);
    // With no device the music still counts as playing, which keeps the frames below from treating
    // the silence as a track's end and changing Songplaying.
    EXPECT_TRUE(AudioController::output.musicPlaying());
    for (int i = 0; i < 5; ++i) RunFrame();
    EXPECT_EQ(audio->Songplaying, 0) << "no next track looked for every frame";
    EXPECT_EQ(audible(hear(TENTH)), 0);
}

}  // namespace
