// The scene controller's presentation: the persons' and the ball's scene
// objects stand where the engine has them at the display time (not at the
// engine's own, up to a minute ahead); the cameras' choices at a goal
// replay; the animator calls at the referee's cards, a goal, a
// substitution, a wall, the linesmen's flags and the physio; the crowd.
#include "match/scene/MatchCameraDirector.h"
#include "match/scene/MatchCrowd.h"
#include "match/scene/MatchSceneVisuals.h"
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/cState.h"
#include "me/flow/engineStates.h"
#include "me/geometry/cNewRun.h"
#include "me/geometry/cSimClock.h"
#include "me/pitch/cBall.h"
#include "me/pitch/cLinesman.h"
#include "me/pitch/cPhysio.h"
#include "me/player/cPlayer.h"
#include "me/player/cPlayerState.h"
#include "me/team/cTeam.h"
#include "me/team/cTeamState.h"
#include "platform/scene/Transform.h"
#include "support/ControllerScene.h"
#include "support/RunnerTrace.h"
#include "support/TestEngines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

using namespace ME;

namespace {

using testsupport::ControllerScene;
using Calls = MatchAnimationCalls;
using S = engineStates;

float Flat(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

}  // namespace

// Each shown model stands where its person's run has him at the display
// time, only the players of the state on display are shown, and the ball
// object sits on the grass at the ball's place with its visual child at the
// ball's height; the engine meanwhile is far ahead, where the ball is
// elsewhere. Showing changes nothing of the match.
TEST_F(ControllerScene, TheVisualsFollowTheEngineAtTheDisplayTime) {
    const testsupport::RunnerMatch runner = testsupport::RunnerMatchOf(7);
    startMatch(7, 3, 1);
    int samples = 0, ahead = 0;
    for (int n = 0; n < 400'000 && !controller->matchFinished(); ++n) {
        if (controller->tacticsOpen()) controller->ConfirmTacticChanges();
        frame();
        if (n % 3 != 0 || !controller->hasKickedOff() || controller->IsMatchOver()) continue;
        const MatchSceneVisuals& visuals = *controller->visuals();
        cMatch& m = *controller->SoccerEngine()->match;
        const cState* shown = controller->shownState();
        ASSERT_NE(shown, nullptr);
        const float t = controller->MatchTime();
        ASSERT_EQ(visuals.shownTime(), t);
        ++samples;
        for (TeamID side : {TeamID::HOME, TeamID::AWAY}) {
            std::set<int> onPitch;
            for (const auto& p : shown->teams.at(side)->players) onPitch.insert(p->playerNum);
            for (int number = 1; number <= 16; ++number) {
                const MatchSceneVisuals::PersonVisual* v = visuals.GetPlayerVisual(number, side == TeamID::HOME);
                ASSERT_NE(v, nullptr);
                EXPECT_EQ(v->object->activeSelf(), onPitch.count(number) == 1) << number;
                if (!onPitch.count(number)) continue;
                const cPlayer* person = m.teams.at(side)->players.find(number)->second;
                const float saved = cSimClock::simTime;
                cSimClock::simTime = 0.0f;
                const Ref<v3d> at = person->newRun->position(t);
                cSimClock::simTime = saved;
                // Pushed aside by a body closer than half a metre.
                const v3d& push = *person->collisionInfo.offset;
                EXPECT_LT(Flat(v->object->transform()->position(),
                               MatchSceneVisuals::PitchToScene(at->vx + push.vx, at->vy + push.vy)),
                          1e-3f)
                    << "player " << number << " at " << t;
            }
        }
        const Ref<v3d> ball = m.ball->getPositionAbs(t);
        const Vector3 sprite = visuals.ball()->transform()->position();
        EXPECT_LT(Flat(sprite, MatchSceneVisuals::PitchToScene(ball->vx, ball->vy)), 1e-3f);
        EXPECT_FLOAT_EQ(sprite.y, MatchSceneVisuals::BALL_MIN_SCENE_Y);
        // The visual child takes the height; in a keeper's hands it is at his hands.
        if (!m.ball->getPlayerAbs(t)) {
            EXPECT_NEAR(visuals.ballVisual()->transform()->localPosition().y, ball->vz - 0.05f, 1e-3f);
        }
        // The engine's own moment: another place of the ball.
        if (m.time > t + 5.0f) {
            const Ref<v3d> there = m.ball->getPositionAbs(m.time);
            if (std::hypot(there->vx - ball->vx, there->vy - ball->vy) > 1.0f) ++ahead;
        }
    }
    ASSERT_TRUE(controller->matchFinished());
    EXPECT_GT(samples, 50);
    EXPECT_GT(ahead, 10);
    EXPECT_EQ(controller->TraceHash(), runner.hash);
}

// At a goal replay the wipe plays once, the two angles suit the goal's
// build-up (open play: two different angles, never the follow-ball camera
// second) and the first one is switched to, mirrored to the goal's end;
// after it the free-play camera comes back.
TEST_F(ControllerScene, TheReplayCamerasAtAGoal) {
    const testsupport::RunnerMatch withGoal = startMatchWithAGoal();
    ASSERT_NE(withGoal.seed, 0);
    auto rig = std::make_shared<MatchCameraRig>();
    controller->cameraRig = rig;
    controller->presentationSeed = 11u;
    controller->StartSeController();
    bool replayed = false;
    for (int n = 0; n < 500'000 && !controller->matchFinished() && !replayed; ++n) {
        if (controller->tacticsOpen()) controller->ConfirmTacticChanges();
        const bool before = controller->IsInReplay();
        const std::size_t requestsBefore = rig->requests().size();
        frame();
        if (before || !controller->IsInReplay()) continue;
        replayed = true;
        EXPECT_EQ(rig->wipes().size(), 1u);
        const MatchCameraDirector& d = *controller->cameraDirector();
        const int p1 = d.replayPart1Camera(), p2 = d.replayPart2Camera();
        const std::set<int> corner{MatchCameraDirector::REPLAY_CORNER_CLOSE, MatchCameraDirector::REPLAY_CORNER_FAR};
        if (p1 == MatchCameraDirector::REPLAY_PENALTY_FAR_BEHIND || corner.count(p1)) {
            EXPECT_EQ(p2, MatchCameraDirector::REPLAY_ABOVE_GOAL);
        } else {
            EXPECT_TRUE((std::set<int>{0, 2, 4, 5, 6, 7, 8}.count(p1))) << p1;
            EXPECT_TRUE((std::set<int>{2, 3, 4, 5, 6, 7, 8}.count(p2))) << p2;
            EXPECT_NE(p1, p2);
        }
        EXPECT_EQ(controller->currentEvent(), MatchEvent::REPLAY_PART_1);
        ASSERT_GT(rig->requests().size(), requestsBefore);
        const MatchCameraRig::Request& r = rig->requests().back();
        auto expected = std::make_shared<MatchCameraRig>();
        MatchCameraDirector reference(expected, 1);
        reference.SwitchToReplayCamera(p1, controller->SoccerEngine()->match->goalsScored.front()->position->vx > 0.0f);
        ASSERT_EQ(expected->requests().size(), 1u);
        EXPECT_EQ(r.type, expected->requests().front().type);
        EXPECT_EQ(r.mirror, expected->requests().front().mirror);
    }
    ASSERT_TRUE(replayed);
    ASSERT_TRUE(FrameLoop::Instance().RunUntil([&] { return !controller->IsInReplay(); }, 100000, 1.0 / 30.0));
    frame();
    EXPECT_EQ(controller->currentEvent(), MatchEvent::FREE_PLAY_TV);
    EXPECT_EQ(rig->requests().size() > 0, true);
}

TEST(ReplayCameraAngles, OpenPlayAnglesAndTheTable) {
    std::set<int> firsts, seconds;
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        MatchCameraDirector d(std::make_shared<MatchCameraRig>(), seed);
        d.RandomiseReplayCameraAngles();
        firsts.insert(d.replayPart1Camera());
        seconds.insert(d.replayPart2Camera());
        EXPECT_NE(d.replayPart1Camera(), d.replayPart2Camera());
    }
    EXPECT_EQ(firsts, (std::set<int>{0, 2, 4, 5, 6, 7, 8}));
    EXPECT_EQ(seconds, (std::set<int>{2, 3, 4, 5, 6, 7, 8}));

    auto rig = std::make_shared<MatchCameraRig>();
    MatchCameraDirector d(rig, 1);
    d.SwitchToReplayCamera(12, true);
    EXPECT_TRUE(rig->requests().empty());
    struct Case {
        int id;
        bool positiveGoal;
        int type, behaviour, mirror;
        const char* target;
    } cases[] = {
        {0, true, MatchCameraRig::REPLAY_FOLLOW_BALL, MatchCameraRig::BEHAVIOUR_REPLAY_FOLLOW_BALL, 0, "BallVisual"},
        {4, true, MatchCameraRig::REPLAY_OPPOSITE_END, MatchCameraRig::REPLAY_FOLLOW_AND_ZOOM, -1, "BallVisual"},
        {4, false, MatchCameraRig::REPLAY_OPPOSITE_END, MatchCameraRig::REPLAY_FOLLOW_AND_ZOOM, 1, "BallVisual"},
        {6, true, MatchCameraRig::REPLAY_ABOVE_GOAL, MatchCameraRig::STATIC, 1, ""},
        {9, false, MatchCameraRig::REPLAY_PENALTY_FAR_CENTER, MatchCameraRig::STATIC, 1, ""},
    };
    for (const Case& c : cases) {
        d.SwitchToReplayCamera(c.id, c.positiveGoal);
        const MatchCameraRig::Request& r = rig->requests().back();
        EXPECT_EQ(r.type, c.type) << c.id;
        EXPECT_EQ(r.behaviour, c.behaviour) << c.id;
        EXPECT_EQ(r.mirror, c.mirror) << c.id;
        EXPECT_EQ(r.target, c.target) << c.id;
    }
}

TEST(MatchCameraDirector, PanoramicTargetAndTheNearestRectangleEdge) {
    EXPECT_FLOAT_EQ(MatchCameraDirector::PanoramicX(47.0f), 32.0f);
    EXPECT_FLOAT_EQ(MatchCameraDirector::PanoramicX(-60.0f), -32.0f);
    EXPECT_NEAR(MatchCameraDirector::PanoramicX(23.5f), 32.0f * std::pow(0.5f, 1.2f), 1e-4f);
    EXPECT_FLOAT_EQ(MatchCameraDirector::PanoramicX(0.0f), 0.0f);
    const Vector3 bounds(57.8f, 0.0f, 45.0f);
    auto near = [&](Vector3 p, Vector3 want) {
        const Vector3 got = MatchCameraDirector::GetClosestPosToPointOnRect(p, bounds);
        EXPECT_NEAR(got.x, want.x, 1e-4f);
        EXPECT_NEAR(got.z, want.z, 1e-4f);
        EXPECT_EQ(got.y, 0.0f);
    };
    near({0, 0, 0}, {0, 0, 45});
    near({60, 0, 10}, {57.8f, 0, 10});
    near({50, 3, 0}, {57.8f, 0, 0});
    near({-70, 0, -60}, {-57.8f, 0, -45});
}

namespace {

// A server-role engine of the built-in fixture and states made by hand for
// the presentation passes to show.
struct PresentationScene : ::testing::Test {
    std::unique_ptr<cSoccerEngine> engine = enginetest::makeServer(5);
    std::shared_ptr<Calls> calls = std::make_shared<Calls>();
    std::unique_ptr<MatchSceneVisuals> visuals = std::make_unique<MatchSceneVisuals>(calls, 3u);
    float time = 100.0f;

    Ref<cState> state(int code, TeamID inPlay = TeamID::HOME) {
        auto s = makeRef<cState>();
        s->time = time;
        s->nextStateTime = time + 5.0f;
        s->engineState = code;
        s->teamInPlay = inPlay;
        s->playerOnBall = 7;
        s->engineStateInfo = makeRef<cStateInfo>();
        for (TeamID side : {TeamID::HOME, TeamID::AWAY}) {
            auto team = makeRef<cTeamState>();
            team->goalDirection = side == TeamID::HOME ? 1 : -1;
            for (int n = 1; n <= 11; ++n) {
                auto p = makeRef<cPlayerState>();
                p->playerNum = n;
                p->teamPos = n;
                team->players.push_back(p);
            }
            s->teams[side] = team;
        }
        return s;
    }
    void show(const Ref<cState>& s, float at) {
        PresentationFrame f;
        f.match = engine->match.get();
        f.shown = s.get();
        f.time = at;
        f.deltaTime = 1.0f / 30.0f;
        f.frameDeltaTime = 1.0f / 30.0f;
        f.highlightShown = true;
        visuals->UpdateBallPlayersAndOfficials(f);
        visuals->UpdatePitchDetails(f);
    }
    // What the model's animator was asked since the last look.
    std::vector<std::string> asked(const std::string& model) {
        std::vector<std::string> out;
        for (const Calls::Call& c : calls->CallsTo(model)) {
            switch (c.kind) {
                case Calls::Kind::Trigger: out.push_back("trigger " + c.name); break;
                case Calls::Kind::ResetTrigger: out.push_back("reset " + c.name); break;
                case Calls::Kind::Bool: out.push_back(c.name + (c.value != 0.0f ? " on" : " off")); break;
                case Calls::Kind::Float: out.push_back("float " + c.name); break;
                case Calls::Kind::LayerWeight: out.push_back("layer " + c.name + " " + std::to_string(int(c.value))); break;
                case Calls::Kind::Active: out.push_back(c.value != 0.0f ? "on" : "off"); break;
                case Calls::Kind::PlayState: out.push_back("play " + c.name + " " + std::to_string(int(c.value))); break;
                case Calls::Kind::OverrideClip: out.push_back("clip " + c.name + " " + c.clip); break;
            }
        }
        return out;
    }
    void forget() { calls->ClearCalls(); }
};

}  // namespace

TEST_F(PresentationScene, TheRefereesCards) {
    struct Step {
        int code;
        std::vector<std::string> referee;
        std::string colour;
        bool cardShown;
    } steps[] = {
        {S::YELLOW_CARD, {"MadeDecision on", "trigger ShowCard", "reset IssueWarning"}, "yellow", true},
        {S::YELLOW_CARD, {}, "yellow", true},  // the same state again: nothing new
        {S::CARD_DECISION, {"MadeDecision off"}, "yellow", false},
        {S::SECOND_YELLOW_CARD, {"MadeDecision on", "trigger ShowCard", "trigger ShowCard2", "reset IssueWarning"},
         "yellow", true},
        {S::RED_CARD, {"MadeDecision on", "trigger ShowCard", "reset IssueWarning"}, "red", true},
        {S::NO_CARD, {}, "red", true},  // a plain no-card: no warning
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.code);
        forget();
        show(state(step.code), time + 1.0f);
        EXPECT_EQ(asked("Referee"), step.referee);
        EXPECT_EQ(visuals->refereeCardColour(), step.colour);
        const std::vector<std::string> card = asked("RefereeCard");
        if (!card.empty()) {
            EXPECT_EQ(card.back(), step.cardShown ? "on" : "off");
        }
    }
    // A warning: "refState" 3 at a no-card decision.
    show(state(S::CARD_DECISION), time + 1.0f);
    forget();
    auto warning = state(S::NO_CARD);
    warning->engineStateInfo->set("refState", std::int32_t{3});
    show(warning, time + 1.0f);
    EXPECT_EQ(asked("Referee"), (std::vector<std::string>{"MadeDecision on", "trigger IssueWarning"}));
}

// At a goal, once it has been on display for a second, the scorer's side
// looks at him (he at the crowd) and the other side is disappointed; when
// play goes on they stop.
TEST_F(PresentationScene, AGoalsJoyAndDisappointment) {
    auto goal = state(S::GOAL, TeamID::AWAY);
    goal->engineStateInfo->set("players", std::vector<cPlayerID>{cPlayerID(7, TeamID::AWAY), cPlayerID(8, TeamID::AWAY)});
    show(goal, time + 0.5f);
    EXPECT_TRUE(asked("PlayerModelHome3").empty());
    EXPECT_FALSE(visuals->GetPlayerVisual(4, true)->upset);
    show(goal, time + 1.5f);
    const std::vector<std::string> upset = asked("PlayerModelHome3");
    ASSERT_GE(upset.size(), 3u);
    EXPECT_EQ(upset.front(), "float CelebrateSpeed");
    EXPECT_EQ(upset.back(), "float Disappointment");
    EXPECT_TRUE(visuals->GetPlayerVisual(4, true)->upset);
    const auto* mate = visuals->GetPlayerVisual(9, false);
    EXPECT_TRUE(mate->facingScorer);
    EXPECT_EQ(mate->lookTarget, MatchSceneVisuals::LookTarget::CELEBRATOR);
    EXPECT_EQ(mate->lookAt, "PlayerModelAway6");
    EXPECT_EQ(visuals->GetPlayerVisual(7, false)->lookTarget, MatchSceneVisuals::LookTarget::CROWD);
    // Once upset, not again.
    forget();
    show(goal, time + 2.0f);
    EXPECT_TRUE(asked("PlayerModelHome3").empty());
    time += 5.0f;
    show(state(S::KICK_OFF_PREPARE), time + 0.1f);
    EXPECT_EQ(asked("PlayerModelHome3"), (std::vector<std::string>{"UpsetRepeat off"}));
    EXPECT_EQ(asked("PlayerModelAway8"),
              (std::vector<std::string>{"CelebrateRepeat off", "CelebrateBackground off", "Trotting off"}));
    EXPECT_FALSE(visuals->GetPlayerVisual(9, false)->facingScorer);
}

// A substitution: the player coming on, standing, claps (low), and the
// substitution may be skipped; a free kick: the named defenders who stand
// join the wall, and leave it when play goes on.
TEST_F(PresentationScene, SubstitutionClappingAndTheWall) {
    auto sub = state(S::SUB_START);
    sub->engineStateInfo->setTeam("team", TeamID::HOME);
    sub->engineStateInfo->set("playersOff", std::vector<std::int32_t>{2});
    sub->engineStateInfo->set("playersOn", std::vector<std::int32_t>{9});
    show(sub, time + 0.5f);
    EXPECT_EQ(asked("PlayerModelHome8"), (std::vector<std::string>{"Clapping on", "float ClapVal"}));
    EXPECT_EQ(calls->CallsTo("PlayerModelHome8").back().value, 0.0f);
    EXPECT_TRUE(visuals->subSkipOffered());
    forget();
    auto kick = state(S::FREE_KICK, TeamID::AWAY);
    kick->engineStateInfo->set("wallPlayers", std::vector<std::int32_t>{3, 4});
    show(kick, time + 0.5f);
    EXPECT_EQ(asked("PlayerModelHome8"), (std::vector<std::string>{"Clapping off"}));
    EXPECT_FALSE(visuals->subSkipOffered());
    for (int n : {3, 4}) {
        const std::string model = "PlayerModelHome" + std::to_string(n - 1);
        EXPECT_EQ(asked(model), (std::vector<std::string>{"trigger StandWall", "InWall on"})) << n;
        EXPECT_TRUE(visuals->GetPlayerVisual(n, true)->inWall);
    }
    EXPECT_TRUE(asked("PlayerModelHome4").empty());
    EXPECT_FALSE(visuals->GetPlayerVisual(3, false)->inWall);  // the side in play forms no wall
    forget();
    show(state(S::PLAYER_IN_CONTROL), time + 1.0f);
    EXPECT_EQ(asked("PlayerModelHome2"), (std::vector<std::string>{"InWall off"}));
}

// A linesman raises his flag once when his line state turns to 1; the
// physio comes on with his own animator layer, crouches to assess, and goes.
TEST_F(PresentationScene, TheLinesmansFlagAndThePhysio) {
    auto flag = state(S::PLAYER_IN_CONTROL);
    flag->linesman1 = makeRef<cLinesmanState>();
    flag->linesman1->linesmanState = 1;
    show(flag, time + 0.1f);
    show(flag, time + 0.2f);
    EXPECT_EQ(asked("Linesman1"), (std::vector<std::string>{"trigger Offside"}));
    EXPECT_TRUE(asked("Linesman2").empty());

    forget();
    auto treat = state(S::INJURY_PHYSIO_ASSESS);
    treat->physio = makeRef<cPhysioState>();
    treat->physio->physioState = 2;
    show(treat, time + 0.1f);
    EXPECT_EQ(asked("Physio"), (std::vector<std::string>{"layer 5 1", "layer 1 0", "layer 2 0", "layer 6 0",
                                                         "PhysioCrouch on"}));
    EXPECT_TRUE(visuals->physioVisible());
    EXPECT_TRUE(visuals->physio().object->activeSelf());
    EXPECT_TRUE(visuals->physioSkipOffered());
    show(state(S::PLAYER_IN_CONTROL), time + 0.2f);
    EXPECT_FALSE(visuals->physioVisible());
    EXPECT_FALSE(visuals->physio().object->activeSelf());
    EXPECT_FALSE(visuals->physioSkipOffered());
}

// A crowd half stands when its side has the ball near the goal it attacks,
// cheers at its side's goal only from standing, and sits again beyond 39 m
// or once the goal state is over.
TEST_F(PresentationScene, TheCrowdsHalves) {
    MatchCrowd crowd;
    const cMatch& m = *engine->match;
    // Home attacks the goal at the away side's direction index.
    const v3d& goal = *engine->places->goal[1];
    auto at = [&](float metres) { return goal.vx - (goal.vx > 0 ? metres : -metres); };
    auto play = state(S::PLAYER_IN_CONTROL, TeamID::HOME);
    auto scored = state(S::GOAL, TeamID::HOME);
    scored->engineStateInfo->set("players", std::vector<cPlayerID>{cPlayerID(9, TeamID::HOME), cPlayerID(8, TeamID::HOME)});
    using A = MatchCrowd::Action;
    using H = MatchCrowd::Half;
    struct Step {
        const cState* shown;
        float metres;
        bool free;
        A home, away;
    } steps[] = {
        {scored.get(), 10.0f, false, A::STANDING, A::SITTING},  // a seated half at most stands up
        {scored.get(), 10.0f, false, A::CHEERING, A::SITTING},  // and cheers from the next frame on
        {play.get(), 10.0f, false, A::SITTING, A::SITTING},     // the goal is over: it sits, wherever the ball
        {play.get(), 30.0f, true, A::SITTING, A::SITTING},      // a free ball: nobody stands
        {play.get(), 30.0f, false, A::STANDING, A::SITTING},
        {play.get(), 36.0f, false, A::STANDING, A::SITTING},    // between the radii: stays up
        {play.get(), 40.0f, false, A::SITTING, A::SITTING},
    };
    for (const Step& s : steps) {
        crowd.UpdateCrowdTeam(H::HOME, TeamID::HOME, TeamID::AWAY, m, s.shown, at(s.metres), goal.vy, s.free);
        crowd.UpdateCrowdTeam(H::AWAY, TeamID::AWAY, TeamID::HOME, m, s.shown, at(s.metres), goal.vy, s.free);
        EXPECT_EQ(crowd.action(H::HOME), s.home) << s.metres;
        EXPECT_EQ(crowd.action(H::AWAY), s.away) << s.metres;
    }
}

// The players' fitness displays stay hidden during play: switched off once
// for each player on the pitch, never on, and left alone for the bench;
// whether they may show at all is the stored choice (on by default).
TEST_F(ControllerScene, TheFitnessDisplaysAreHiddenDuringPlay) {
    startMatch(7, 3, 1);
    auto calls = std::make_shared<Calls>();
    controller->animationCalls = calls;
    controller->StartSeController();
    ASSERT_TRUE(FrameLoop::Instance().RunUntil([&] { return controller->hasKickedOff(); }, 100000, 1.0 / 30.0));
    for (int n = 0; n < 300; ++n) frame();
    const MatchSceneVisuals& visuals = *controller->visuals();
    const cState* shown = controller->shownState();
    ASSERT_NE(shown, nullptr);
    std::size_t players = 0;
    for (TeamID side : {TeamID::HOME, TeamID::AWAY}) {
        std::set<int> onPitch;
        for (const auto& p : shown->teams.at(side)->players) onPitch.insert(p->playerNum);
        players += onPitch.size();
        for (int number = 1; number <= 16; ++number) {
            const MatchSceneVisuals::PersonVisual* v = visuals.GetPlayerVisual(number, side == TeamID::HOME);
            ASSERT_NE(v, nullptr);
            const std::vector<Calls::Call> switched = calls->CallsTo(MatchSceneVisuals::FitnessDisplayOf(v->name));
            if (!onPitch.count(number)) {
                EXPECT_TRUE(switched.empty()) << v->name;
                continue;
            }
            ASSERT_EQ(switched.size(), 1u) << v->name;
            EXPECT_EQ(switched[0].kind, Calls::Kind::Active);
            EXPECT_EQ(switched[0].value, 0.0f);
        }
    }
    EXPECT_GE(players, 20u);
    for (const auto& [stored, shows] : std::vector<std::pair<int, bool>>{{0, false}, {1, true}, {-1, true}}) {
        if (stored < 0) Preferences::DeleteKey(MatchdayConstants::PREFS_SHOW_FITNESS);
        else Preferences::SetInt(MatchdayConstants::PREFS_SHOW_FITNESS, stored);
        controller->StartSeController();
        EXPECT_EQ(controller->ShouldShowPlayerFitness(), shows) << stored;
    }
}
