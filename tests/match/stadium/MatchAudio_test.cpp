// The match audio: the crowd's reactions and the whistles by engine state
// (goal, foul, kick-off, free kick, the ball going out, saves, breaks, the
// shoot-out), each record handled once, the roar by the ball's distance
// from the goal lines, sound switched off and on, pauses, the final
// whistle, the one instance; and the audio installed into a played match.
#include "match/stadium/MatchAudio.h"
#include "match/stadium/MatchAudioSound.h"
#include "me/flow/cStateInfo.h"
#include "platform/scene/GameObject.h"
#include "support/ControllerScene.h"
#include "support/StadiumShelf.h"

#include <gtest/gtest.h>

#include <set>

using namespace ME;
using Clip = MatchAudio::MatchAudioClip;
using testsupport::ControllerScene;

namespace {

struct Audio : testsupport::StadiumShelf {
    MatchAudio* audio = nullptr;
    MatchAudio::MatchFrame match;
    cCommentary::cSoundData data;
    bool hasData = false;

    Audio() {
        GameObject* holder = GameObject::Create("MatchAudio");
        audio = holder->AddComponent<MatchAudio>();
        for (int i = 0; i < MatchAudio::CLIPS; ++i) {
            auto clip = std::make_shared<audio::AudioClip>();
            clip->sampleRate = 100;
            clip->samples.assign(200, 0);  // 2 s
            clip->name = "clip" + std::to_string(i);
            audio->audioClips.push_back(clip);
        }
        audio->rng = RandomGenerator(3);
        audio->readMatch = [this] {
            MatchAudio::MatchFrame f = match;
            f.soundData = hasData ? &data : nullptr;
            return f;
        };
        data.ballStartPos = makeRef<v3d>(0.0f, 0.0f, 0.0f);
        data.ballEndPos = data.ballStartPos;
    }
    ~Audio() override { MatchAudio::NullifyInstance(); }

    // A new state reached at the viewer's time `now`.
    void reach(int state, float now, TeamID side = TeamID::HOME, actions action = actions(0), int prev = 0) {
        data.engineState = state;
        data.prevEngineState = prev;
        data.teamInPlay = side;
        data.action = action;
        data.startTime = now;
        data.endTime = now + 2.0f;
        hasData = true;
        match.now = now;
        audio->UpdateSound();
    }
    int plays(Clip c) { return audio->source(c).plays(); }
    bool playing(Clip c) { return audio->source(c).isPlaying(); }
    float volume(Clip c) { return audio->source(c).volume; }
};

}  // namespace

TEST_F(Audio, AGoalPlaysAtFullVolumeForTheHomeSideAndLessForTheAway) {
    reach(3, 1.0f);
    ASSERT_TRUE(playing(Clip::MISS));
    reach(2, 2.0f, TeamID::AWAY);
    EXPECT_FALSE(playing(Clip::MISS));  // the reactions stop first
    EXPECT_TRUE(playing(Clip::GOAL));
    EXPECT_FLOAT_EQ(volume(Clip::GOAL), 0.7f);
    audio->source(Clip::GOAL).Stop();
    reach(2, 3.0f, TeamID::HOME);
    EXPECT_FLOAT_EQ(volume(Clip::GOAL), 1.0f);
    // The loops run beside them.
    EXPECT_TRUE(playing(Clip::CROWD) && audio->source(Clip::CROWD).loop);
    EXPECT_TRUE(playing(Clip::ROAR) && audio->source(Clip::ROAR).loop);
}

// A foul: a jeer or a boo at once at 0.7 × v, and the whistle 0.3 s later.
TEST_F(Audio, AFoulIsJeeredOrBooedAndWhistledAMomentLater) {
    std::set<Clip> heard;
    for (int i = 0; i < 20; ++i) {
        const float at = 10.0f * static_cast<float>(i);
        const int whistles = plays(Clip::WHISTLE);
        reach(10, at, i % 2 ? TeamID::AWAY : TeamID::HOME, actions::FOUL);
        const Clip reaction = static_cast<Clip>(audio->lastClipPlayed());
        ASSERT_TRUE(reaction == Clip::JEER || reaction == Clip::BOO);
        heard.insert(reaction);
        EXPECT_FLOAT_EQ(volume(reaction), 0.7f * (i % 2 ? 0.7f : 1.0f));
        match.now = at + 0.29f;
        audio->UpdateSound();
        EXPECT_EQ(plays(Clip::WHISTLE), whistles);
        match.now = at + 0.3f;
        audio->UpdateSound();
        EXPECT_EQ(plays(Clip::WHISTLE), whistles + 1);
        EXPECT_FLOAT_EQ(volume(Clip::WHISTLE), 0.5f);
        audio->source(Clip::WHISTLE).Stop();
    }
    EXPECT_EQ(heard, (std::set<Clip>{Clip::JEER, Clip::BOO}));
}

// The whistles queued for later and those blown at once, by state.
TEST_F(Audio, WhistlesFollowKickOffsFreeKicksAndBreaks) {
    struct Case {
        int state, prev;
        float delay;  // -1: none
    };
    for (const Case c : {Case{101, 0, 2.5f}, Case{0, 0, 2.5f}, Case{205, 100, 0.3f}, Case{205, 9, 0.3f},
                         Case{205, 150, -1.0f}, Case{53, 0, 0.0f}, Case{54, 0, 0.0f}, Case{55, 0, 0.0f},
                         Case{56, 0, 0.0f}, Case{607, 0, 0.0f}, Case{10, 0, -1.0f}}) {
        SCOPED_TRACE(std::to_string(c.state) + " after " + std::to_string(c.prev));
        audio->matchSounds.clear();
        audio->source(Clip::WHISTLE).Stop();
        const int before = plays(Clip::WHISTLE);
        const float at = static_cast<float>(c.state * 10 + c.prev);
        reach(c.state, at, TeamID::HOME, actions(0), c.prev);
        if (c.delay == 0.0f) {
            EXPECT_EQ(plays(Clip::WHISTLE), before + 1);
            continue;
        }
        EXPECT_EQ(plays(Clip::WHISTLE), before);
        if (c.delay < 0.0f) {
            EXPECT_TRUE(audio->matchSounds.empty());
            continue;
        }
        ASSERT_EQ(audio->matchSounds.size(), 1u);
        EXPECT_FLOAT_EQ(audio->matchSounds.front().time, at + c.delay);
        EXPECT_EQ(audio->matchSounds.front().id, Clip::WHISTLE);
    }
}

// The reactions by state: saves, punches and blocked shots are wide
// misses, the post a near miss, the ball going out a near or wide miss by
// how far across it went, a shoot-out kick a goal a moment later.
TEST_F(Audio, TheCrowdReactsToSavesMissesAndTheBallGoingOut) {
    struct Case {
        int state;
        actions action;
        bool blocked;
        float across;
        TeamID side;
        Clip clip;
        float volume;
    };
    const Clip none = Clip::BALL;
    for (const Case c : {Case{62, actions(0), false, 0, TeamID::AWAY, Clip::FAR_MISS, 0.7f},
                         Case{10, actions::PUNCH_BALL, false, 0, TeamID::HOME, Clip::FAR_MISS, 1.0f},
                         Case{2, actions(0), true, 0, TeamID::HOME, Clip::FAR_MISS, 1.0f},
                         Case{3, actions(0), false, 0, TeamID::AWAY, Clip::MISS, 0.7f},
                         Case{100, actions(0), false, 5, TeamID::AWAY, Clip::MISS, 1.0f},
                         Case{100, actions(0), false, -15, TeamID::AWAY, Clip::FAR_MISS, 1.0f},
                         Case{100, actions(0), false, 25, TeamID::HOME, none, 0},
                         Case{10, actions(0), false, 0, TeamID::HOME, none, 0}}) {
        SCOPED_TRACE(std::to_string(c.state) + " " + std::to_string(c.across));
        for (Clip r : {Clip::GOAL, Clip::MISS, Clip::FAR_MISS}) audio->source(r).Stop();
        data.engineStateInfo = makeRef<cStateInfo>();
        if (c.blocked) data.engineStateInfo->set("shotBlocked", true);
        data.ballStartPos = makeRef<v3d>(40.0f, c.across, 0.0f);
        data.ballEndPos = data.ballStartPos;
        reach(c.state, static_cast<float>(c.state) + c.across * 0.01f + (c.blocked ? 0.5f : 0.0f), c.side, c.action);
        for (Clip r : {Clip::GOAL, Clip::MISS, Clip::FAR_MISS}) EXPECT_EQ(playing(r), r == c.clip) << static_cast<int>(r);
        if (c.clip != none) {
            EXPECT_FLOAT_EQ(volume(c.clip), c.volume);
        }
    }
    data.engineStateInfo = nullptr;
    reach(604, 500.0f);
    ASSERT_EQ(audio->matchSounds.size(), 1u);
    EXPECT_EQ(audio->matchSounds.front().id, Clip::GOAL);
    EXPECT_FLOAT_EQ(audio->matchSounds.front().time, 500.18f);
}

// One reaction per record, however many frames it stays; a replay's
// second look reacts again, quieter.
TEST_F(Audio, EachRecordIsHandledOnceUnlessAReplayShowsItAgain) {
    reach(2, 5.0f);
    for (int i = 0; i < 10; ++i) {
        match.now += 0.1f;
        audio->UpdateSound();
    }
    EXPECT_EQ(plays(Clip::GOAL), 1);
    audio->source(Clip::GOAL).Stop();
    audio->ForceByReplay = true;
    audio->UpdateSound();
    EXPECT_EQ(plays(Clip::GOAL), 2);
    EXPECT_FLOAT_EQ(volume(Clip::GOAL), 0.7f);
    EXPECT_FALSE(audio->ForceByReplay);
}

// The roar: loudest (0.7) with the ball on the centre of a goal line,
// 0.18 at the centre spot, silent 70 m away; it follows the ball between
// the record's two positions.
TEST_F(Audio, TheRoarFollowsTheBallTowardsEitherGoal) {
    struct Case {
        float x, y, volume;
    };
    for (const Case c : {Case{52, 0, 0.7f}, Case{-52, 0, 0.7f}, Case{0, 0, 0.7f * (1 - 52.0f / 70)},
                         Case{40, 5, 0.7f * (1 - 13.0f / 70)}, Case{0, 60, 0.0f}}) {
        data.ballStartPos = makeRef<v3d>(c.x, c.y, 0.0f);
        data.ballEndPos = data.ballStartPos;
        reach(10, c.x + c.y + 1000.0f);
        EXPECT_NEAR(volume(Clip::ROAR), c.volume, 1e-5f) << c.x << " " << c.y;
    }
    data.ballStartPos = makeRef<v3d>(0.0f, 0.0f, 0.0f);
    data.ballEndPos = makeRef<v3d>(52.0f, 0.0f, 0.0f);
    reach(10, 2000.0f);  // two seconds from the centre spot to the goal line
    match.now = 2001.0f;
    audio->UpdateSound();
    EXPECT_NEAR(volume(Clip::ROAR), 0.7f * (1 - 26.0f / 70), 1e-5f);
    // A record without length holds the ball where it starts.
    data.endTime = data.startTime;
    audio->UpdateSound();
    EXPECT_NEAR(volume(Clip::ROAR), 0.7f * (1 - 52.0f / 70), 1e-5f);
}

// With sound off nothing plays, queued sounds are still used up when due,
// and the loops start once sound is on again; after a pause they resume
// where they stopped.
TEST_F(Audio, SoundOffPlaysNothingAndPausesResumeTheLoops) {
    audio->SetSoundEnabled(false);
    reach(101, 1.0f);
    reach(2, 2.0f);
    match.now = 4.0f;
    audio->UpdateSound();
    EXPECT_TRUE(audio->matchSounds.empty());
    for (int i = 0; i < MatchAudio::CLIPS; ++i) EXPECT_EQ(audio->audioSources[static_cast<std::size_t>(i)].plays(), 0) << i;
    EXPECT_FALSE(audio->crowdOn);
    audio->SetSoundEnabled(true);
    audio->UpdateSound();
    EXPECT_TRUE(audio->crowdOn && audio->roarOn);
    EXPECT_TRUE(playing(Clip::CROWD));
    frame(0.5);
    const float at = audio->source(Clip::CROWD).time();
    EXPECT_GT(at, 0.0f);
    audio->SoundPause();
    EXPECT_TRUE(audio->source(Clip::CROWD).isPaused());
    EXPECT_FALSE(audio->crowdOn);
    frame(0.5);
    EXPECT_EQ(audio->source(Clip::CROWD).time(), at);
    match.now = 5.0f;
    audio->UpdateSound();
    EXPECT_TRUE(playing(Clip::CROWD));
    EXPECT_EQ(audio->source(Clip::CROWD).time(), at);
    EXPECT_EQ(plays(Clip::CROWD), 1);
    // While the match is paused nothing is done at all.
    match.paused = true;
    reach(2, 9.0f);
    EXPECT_EQ(plays(Clip::GOAL), 0);
}

// The end: the final whistle once, the reactions and the crowd stopped,
// and everything paused once the whistle has sounded a second.
TEST_F(Audio, TheFinalWhistleSoundsOnceAndThenAllIsQuiet) {
    reach(3, 1.0f);
    match.finished = true;
    audio->UpdateSound();
    EXPECT_EQ(plays(Clip::WHISTLE), 1);
    EXPECT_FLOAT_EQ(volume(Clip::WHISTLE), 0.5f);
    EXPECT_FALSE(playing(Clip::MISS));
    EXPECT_FALSE(playing(Clip::CROWD));
    EXPECT_TRUE(playing(Clip::ROAR));
    for (int i = 0; i < 5; ++i) {
        frame(0.1);
        audio->UpdateSound();
    }
    EXPECT_TRUE(playing(Clip::WHISTLE));
    EXPECT_FALSE(audio->soundPaused);
    for (int i = 0; i < 8; ++i) {
        frame(0.1);
        audio->UpdateSound();
    }
    EXPECT_TRUE(audio->playedMatchOutroSound);
    EXPECT_TRUE(audio->soundPaused);
    EXPECT_FALSE(playing(Clip::ROAR));
    EXPECT_EQ(plays(Clip::WHISTLE), 1);
}

TEST_F(Audio, ThereIsOneAudioAndPlayingWithoutClipsFails) {
    EXPECT_EQ(MatchAudio::Instance(), audio);
    GameObject::Create("MatchAudio2")->AddComponent<MatchAudio>();
    frame();
    EXPECT_EQ(GameObject::Find("MatchAudio2"), nullptr);
    EXPECT_EQ(MatchAudio::Instance(), audio);
    EXPECT_FALSE(audio->PlaySound(static_cast<Clip>(12), 1.0f, false));
    audio->audioClips.clear();
    EXPECT_FALSE(audio->PlaySound(Clip::GOAL, 1.0f, false));
    MatchAudio::NullifyInstance();
    EXPECT_EQ(MatchAudio::Instance(), nullptr);
}

// Installed: the controller registers the audio with the viewer's sound
// choice; the loops run, the kick-off is whistled, the viewer's pause
// pauses every voice.
TEST_F(ControllerScene, TheInstalledAudioFollowsAPlayedMatch) {
    auto* audio = GameObject::Create("MatchAudio")->AddComponent<MatchAudio>();
    for (int i = 0; i < MatchAudio::CLIPS; ++i) {
        auto clip = std::make_shared<audio::AudioClip>();
        clip->samples.assign(44100, 0);
        audio->audioClips.push_back(clip);
    }
    auto sound = std::make_shared<MatchAudioSound>();
    startMatch(7, 0, 1);
    controller->sound = sound;
    controller->StartSeController();
    ASSERT_EQ(sound->audio(), audio);
    EXPECT_EQ(audio->SoundEnabled(), controller->soundOn);
    for (int i = 0; i < 200; ++i) frame(0.1);
    EXPECT_TRUE(audio->crowdOn);
    EXPECT_TRUE(audio->source(Clip::CROWD).isPlaying());
    EXPECT_GE(audio->source(Clip::WHISTLE).plays(), 1);
    EXPECT_NE(audio->soundTime, -1.0f);
    // The viewer's pause and resume come through the seam.
    controller->sound->SoundPause();
    EXPECT_TRUE(audio->soundPaused);
    EXPECT_TRUE(audio->source(Clip::CROWD).isPaused());
    controller->sound->SoundUnPause();
    EXPECT_TRUE(audio->source(Clip::CROWD).isPlaying());
    MatchAudio::NullifyInstance();
}

// The audio's own record of the state on display reads the ball and never
// moves the engine: a whole match played with it installed writes the same
// state messages as one without, and every reaction heard follows it.
TEST_F(ControllerScene, AMatchWithTheAudioInstalledIsTheSameMatch) {
    startMatch(11, 1, 1);
    ASSERT_TRUE(playToEnd(0.1, 20000));
    const std::uint64_t plain = controller->TraceHash();
    loader.reset();
    FrameLoop::Instance().Reset(std::make_shared<::ManualClock>());
    auto* audio = GameObject::Create("MatchAudio")->AddComponent<MatchAudio>();
    auto short_ = std::make_shared<audio::AudioClip>();
    short_->sampleRate = 100;
    short_->samples.assign(20, 0);  // 0.2 s
    audio->audioClips.resize(MatchAudio::CLIPS, short_);
    startMatch(11, 1, 1);
    controller->sound = std::make_shared<MatchAudioSound>();
    controller->StartSeController();
    ASSERT_TRUE(playToEnd(0.1, 20000));
    EXPECT_EQ(controller->TraceHash(), plain);
    frame(0.1);
    EXPECT_GE(audio->source(Clip::WHISTLE).plays(), 2);
    EXPECT_GE(audio->source(Clip::GOAL).plays() + audio->source(Clip::MISS).plays() +
                  audio->source(Clip::FAR_MISS).plays(),
              1);
    MatchAudio::NullifyInstance();
}
