// Gestures become the engine's inputs: the pass, shot and dribble records
// built from a gesture, their delivery to the match or, online, to the
// match-day bus, and a whole swipe at a pause of a running match reaching
// the engine, which rolls back and plays it.
#include "match/day/MatchdayContext.h"
#include "match/touch/SwipeKickActions.h"
#include "me/interaction/MatchInputDribble.h"
#include "me/interaction/MatchInputPass.h"
#include "me/interaction/MatchInputShoot.h"
#include "me/interaction/MatchRollbacks.h"
#include "me/setup/MatchdayData.h"
#include "me/setup/cMatchSetup.h"
#include "support/HalfTimeRelease.h"
#include "support/LogCapture.h"
#include "support/PauseTimeout.h"
#include "support/SwipeKickScene.h"

#include <cmath>

namespace {

using namespace touchtest;
using GVX::SwipeKickActions;
using Record = SwipeKickActions::Record;

class SwipeKickActionsTest : public SwipeKickScene {
protected:
    float s = 1.0f;
    int kicker = 0;

    void SetUp() override {
        SwipeKickScene::SetUp();
        SwipeKickActions::Install();
        s = GVX::SwipeKickUtil::AttackedGoal(TeamID::HOME)->vx > 0 ? 1.0f : -1.0f;
        kicker = onPitch(TeamID::HOME).front();
        m->teamInPlay = TeamID::HOME;
        m->playerOnBall = kicker;
        ballAt(0.0f, 0.0f);
    }
    // A gesture ending on the scene point, with that curl and speed.
    static Record gestureTo(const Vector3& hit, v3d curl = {}, float speed = 1.0f, int player = -1) {
        Record r;
        r.SwipeStartPos = makeRef<v3d>();
        r.SwipeEndPos = makeRef<v3d>();
        r.StartHitPoint = makeRef<v3d>();
        r.HitPoint = makeRef<v3d>(hit.x, hit.y, hit.z);
        r.Curl = makeRef<v3d>(curl.vx, curl.vy, curl.vz);
        r.PlayerNum = player;
        r.Speed = speed;
        return r;
    }
    static Vector3 at(float x, float y) { return {x, 0.0f, -y}; }
};

TEST_F(SwipeKickActionsTest, APassAimsThreeShortOfItsClampedTargetWithPowerByDistance) {
    struct Case { float aim, lands, power; };
    for (const Case& c : {Case{60.0f, 47.0f, 1.0f}, Case{20.0f, 17.0f, 15.0f / 35.0f}, Case{4.0f, 1.0f, 0.0f},
                          Case{2.0f, 2.0f, 0.0f}}) {
        const Record r = gestureTo(at(s * c.aim, 0.0f), {0.02f, 0, 0});
        const auto pass = SwipeKickActions::GetPassSettings(r, *SwipeKickActions::PitchOf(r.HitPoint.get()));
        ASSERT_TRUE(pass) << c.aim;
        EXPECT_NEAR(pass->target->vx, s * c.lands, 1e-3f) << c.aim;
        EXPECT_FLOAT_EQ(pass->target->vz, 0.11f);
        EXPECT_NEAR(pass->power, c.power, 1e-4f) << c.aim;
        EXPECT_TRUE(pass->alongGround);
        EXPECT_FALSE(pass->forceTurnover);
        EXPECT_NEAR(pass->curl->vx, 0.3f, 1e-5f);  // 15 times, in the record's own vector
        EXPECT_EQ(pass->curl.get(), r.Curl.get());
    }
    // Without the player on the ball: two error lines and no pass.
    LogLines errors(Debug::Level::Error);
    m->playerOnBall = 99;
    const Record r = gestureTo(at(s * 20.0f, 0.0f));
    EXPECT_FALSE(SwipeKickActions::GetPassSettings(r, *SwipeKickActions::PitchOf(r.HitPoint.get())));
    ASSERT_EQ(errors.lines.size(), 2u);
    EXPECT_TRUE(errors.mentions("MATCH TEAM DOESNT CONTAIN 99|"));
    EXPECT_TRUE(errors.mentions("PLAYER IN MATCH PLAYERS " + std::to_string(kicker)));
}

TEST_F(SwipeKickActionsTest, EachActionAnswersItsPauseWithItsInput) {
    const float gx = GVX::SwipeKickUtil::AttackedGoal(TeamID::HOME)->vx;
    // A shot bends more for a better finisher.
    for (float finishing : {0.5f, 1.0f}) {
        player(TeamID::HOME, kicker)->attributes->finishing.value = finishing;
        Ref<InteractionPause> pause = pauseOf(TeamID::HOME, 10.0f + finishing * 10.0f, {gx - s * 20, 0, 0}, {gx, 0, 0},
                                              eInteractionType::Shot);
        SwipeKickActions::PerformAction(*pause, SwipeKickActions::eAction::Shoot,
                                        gestureTo(at(gx, 2.0f), {0.1f, 0, 0}, 0.8f));
        const Ref<MatchInputShoot> shot = pause->GetInput<MatchInputShoot>();
        ASSERT_TRUE(shot) << finishing;
        EXPECT_NEAR(shot->curl.vx, 0.1f * (3.0f + 2.0f * finishing), 1e-5f);
        EXPECT_NEAR(shot->target.vy, 2.0f, 1e-5f);
        EXPECT_FLOAT_EQ(shot->power, 0.8f);
        EXPECT_EQ(shot->time, pause->stateTime);
        EXPECT_TRUE(pause->interacted);
        EXPECT_EQ(pause->afterPauseInteractionType, eInteractionType::Shot);
    }
    // The automatic shot: inside a post, under the bar.
    Ref<InteractionPause> auto_ = pauseOf(TeamID::HOME, 40.0f, {gx - s * 20, 0, 0}, {gx, 0, 0}, eInteractionType::Shot);
    SwipeKickActions::PerformAction(*auto_, SwipeKickActions::eAction::AutoShoot, gestureTo({}));
    const Ref<MatchInputShoot> autoShot = auto_->GetInput<MatchInputShoot>();
    ASSERT_TRUE(autoShot);
    EXPECT_NEAR(std::fabs(autoShot->target.vy), 3.46f, 1e-5f);
    EXPECT_NEAR(autoShot->target.vz, 2.24f, 1e-5f);
    EXPECT_FLOAT_EQ(autoShot->target.vx, gx);
    EXPECT_FLOAT_EQ(autoShot->power, 1.0f);

    // A pass to a team-mate names him.
    const int mate = onPitch(TeamID::HOME)[5];
    Ref<InteractionPause> pass = pauseOf(TeamID::HOME, 50.0f, {0, 0, 0}, {s * 20, 0, 0});
    SwipeKickActions::PerformAction(*pass, SwipeKickActions::eAction::PassPlayer,
                                    gestureTo(at(s * 20.0f, 4.0f), {}, 0.5f, mate));
    const Ref<MatchInputPass> toMate = pass->GetInput<MatchInputPass>();
    ASSERT_TRUE(toMate);
    EXPECT_EQ(toMate->playerNum, mate);
    EXPECT_TRUE(toMate->alongGround);
    EXPECT_EQ(pass->afterPauseInteractionType, eInteractionType::Pass);

    // A dribble heads for the tap.
    Ref<InteractionPause> dribble = pauseOf(TeamID::HOME, 60.0f, {0, 0, 0}, {s * 20, 0, 0}, eInteractionType::Dribble);
    SwipeKickActions::PerformAction(*dribble, SwipeKickActions::eAction::Dribble, gestureTo(at(s * 6.0f, 8.0f)));
    const Ref<MatchInputDribble> run = dribble->GetInput<MatchInputDribble>();
    ASSERT_TRUE(run);
    EXPECT_NEAR(run->direction.vx, s * 0.6f, 1e-5f);
    EXPECT_NEAR(run->direction.vy, 0.8f, 1e-5f);
    EXPECT_NEAR(run->target.vy, 8.0f, 1e-5f);

    // An answered pause takes nothing more.
    const Ref<MatchInput> first = dribble->input;
    SwipeKickActions::PerformAction(*dribble, SwipeKickActions::eAction::Dribble, gestureTo(at(s * 10.0f, 0.0f)));
    EXPECT_EQ(dribble->input, first);
}

TEST_F(SwipeKickActionsTest, TheAutomaticPassGoesToTheNearestOpponentClearOfTheBall) {
    const std::vector<int> away = onPitch(TeamID::AWAY);
    for (int num : away) player(TeamID::AWAY, num)->currentPitchPos = makeRef<v3d>(-s * 40.0f, 30.0f, 0.0f);
    player(TeamID::AWAY, away[0])->currentPitchPos = makeRef<v3d>(0.3f, 0.0f, 0.0f);   // on the ball
    player(TeamID::AWAY, away[1])->currentPitchPos = makeRef<v3d>(s * 12.0f, 0.0f, 0.0f);
    Ref<InteractionPause> pause = pauseOf(TeamID::HOME, 10.0f, {0, 0, 0}, {s * 20, 0, 0});
    SwipeKickActions::PerformAction(*pause, SwipeKickActions::eAction::AutoPass, gestureTo({}));
    const Ref<MatchInputPass> pass = pause->GetInput<MatchInputPass>();
    ASSERT_TRUE(pass);
    EXPECT_NEAR(pass->target.vx, s * 9.0f, 1e-3f);
    EXPECT_EQ(pass->playerNum, -1);
}

struct InputListener {
    std::vector<Ref<MatchInput>> inputs;
    void On(const MatchdayEvent::MatchInputEvent& e) { inputs.push_back(e.matchInput()); }
};

TEST_F(SwipeKickActionsTest, InTheClientRoleTheInputGoesToTheMatchdayBusOnly) {
    InputListener listener;
    MatchdayEventManager& bus = MatchdayContext::instance().events;
    bus.AddListener<MatchdayEvent::MatchInputEvent>(&listener, &InputListener::On);
    m->matchMode = cMatch::Mode::Client;
    Ref<InteractionPause> pause = pauseOf(TeamID::HOME, 10.0f, {0, 0, 0}, {s * 20, 0, 0});
    SwipeKickActions::PerformAction(*pause, SwipeKickActions::eAction::Pass, gestureTo(at(s * 20.0f, 0.0f)));
    bus.RemoveListener<MatchdayEvent::MatchInputEvent>(&listener, &InputListener::On);
    ASSERT_EQ(listener.inputs.size(), 1u);
    EXPECT_EQ(listener.inputs[0]->pauseID, pause->pauseID);
    EXPECT_EQ(listener.inputs[0]->type, MatchInput::Type::Pass);
    EXPECT_FALSE(pause->interacted);
    EXPECT_FALSE(pause->input);
}

// A whole swipe at a real pause of a running match: the engine's pause
// logic shows the input, the gesture goes through the runtime's touches,
// the pause picks the kick, the input reaches the match, which rolls back
// to the kick and plays it.
class GestureAtAPause : public SwipeInputScene {};

TEST_F(GestureAtAPause, ASwipeBecomesTheEnginesInputAndIsPlayed) {
    const bool wasHome = MatchdayData::isHomeTeam;
    // Play until the first pause in open play (a player's own kick, not a
    // restart's) of a kind a swipe answers holds generation.
    InteractionPause* pause = nullptr;
    float t = 0.0f;
    for (; t < 3600.0f && !pause; t += 0.5f) {
        m->update(t, 0.5f);
        enginetest::releaseHalfTime(*m);
        InteractionPause* next = in->GetNextUnresolvedPause();
        if (!next) continue;
        using T = eInteractionType;
        const T type = next->beforePauseInteractionType;
        if ((type == T::Pass || type == T::LongBall || type == T::Shot || type == T::Dribble) &&
            !GVX::SwipeKickUtil::IsSpecialEngineState(next->engineState)) {
            pause = next;
        } else {
            enginetest::timeOutNextPause(*m);
        }
    }
    ASSERT_TRUE(pause) << "no pause to swipe at";
    ASSERT_TRUE(pause->chain);
    MatchdayData::isHomeTeam = pause->chain->team == TeamID::HOME;
    for (TeamID side : {TeamID::HOME, TeamID::AWAY})
        for (const auto& [num, p] : team(side)->players) putModel(side, num, {0.0f, 0.0f, 80.0f});

    // The viewer reaches the pause: the input shows for it.
    in->UpdateClient(pause->pauseTime, frameStep, 100.0f);
    ASSERT_TRUE(input->Running());
    ASSERT_EQ(input->CurrentInteraction(), pause);
    EXPECT_FALSE(PauseOverlay::current().timers.empty());

    // A swipe from the ball spot along the pause's direction.
    const Vector3 from = GVX::SwipeKickUtil::PitchToScene(*pause->position);
    Vector3 dir = GVX::SwipeKickUtil::PitchToScene(*pause->endPosition) - from;
    dir.y = 0.0f;
    dir = dir.sqrMagnitude() > 1e-6f ? dir.normalized() : Vector3{1, 0, 0};
    aimCamera(from + dir * 8.0f);
    gesture({from, from + dir * 0.4f, from + dir * 4.0f, from + dir * 8.0f, from + dir * 12.0f}, 0.3f);

    ASSERT_TRUE(pause->interacted) << "type " << static_cast<int>(pause->beforePauseInteractionType);
    ASSERT_TRUE(pause->input);
    EXPECT_EQ(pause->input->pauseID, pause->pauseID);
    EXPECT_EQ(pause->input->time, pause->stateTime);
    EXPECT_TRUE(pause->input->type == MatchInput::Type::Pass || pause->input->type == MatchInput::Type::Shoot);
    EXPECT_EQ(pause->input->tutorialStates, 63);
    ASSERT_TRUE(m->rollbacks->GetNextRollback());

    // The match rolls back to the kick and plays the user's choice.
    const Ref<MatchInput> played = pause->input;
    for (int i = 0; i < 40 && played->CurrentState() == MatchInput::State::Pending; ++i, t += 0.5f) m->update(t, 0.5f);
    EXPECT_NE(played->CurrentState(), MatchInput::State::Pending);
    EXPECT_FALSE(m->rollbacks->GetNextRollback());
    MatchdayData::isHomeTeam = wasHome;
}

}  // namespace
