// The shots that the recorded figures count around a goal: every shot once,
// the goal's own shot included, whatever shot was recorded before it, and no
// shot for a goal that no shot put in.
#include "match/stats/MatchEventManager.h"
#include "match/stats/MatchEvents.h"
#include "match/stats/MatchStatisticsStep.h"
#include "me/flow/actions.h"
#include "me/flow/cPlayerID.h"
#include "me/flow/engineStates.h"
#include "support/StatsStates.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using statstest::StateBuilder;
using statstest::StatsMatchFixture;
using ME::TeamID;
using es = ME::engineStates;
using ME::actions;

// One state of the stream: its code, the action that led to it and, for a
// state that came of a shot, whether the shot was on target.
struct Step {
    int code;
    actions prevAction;
    bool onTarget = false;
};

struct Counted {
    int shots = 0, onTarget = 0, goals = 0;
};

Counted Play(const std::vector<Step>& steps) {
    StatsMatchFixture fixture;
    stats::MatchStatisticsStep step;
    std::vector<ME::Ref<ME::cState>> kept;
    float time = 100.0f;
    int count = 1;
    for (const Step& s : steps) {
        StateBuilder b;
        b.player(TeamID::AWAY, 7, 40.0f, 0.0f).player(TeamID::HOME, 1, 52.0f, 0.0f).onBall(TeamID::AWAY, 7, 7);
        b.state->prevStateTime = time;
        time += 1.5f;
        b.state->time = time;
        b.state->nextStateTime = time + 1.5f;
        b.state->stateCount = count++;
        b.state->engineState = s.code;
        b.state->prevAction = s.prevAction;
        if (s.onTarget) b.info("shotOnTarget", true);
        if (s.code == es::GOAL)
            b.info("players", std::vector<ME::cPlayerID>{ME::cPlayerID(7, TeamID::AWAY), ME::cPlayerID(8, TeamID::AWAY)});
        step.ProcessStatChanges(b.state.get());
        kept.push_back(b.state);
    }
    stats::MatchEventManager::Instance().EventWaitingRoom(time + 100.0f, 0.0f);
    Counted c;
    for (const auto& e : stats::MatchEventManager::Instance().AllEvents()) {
        if (e->eventType == MatchEventType::Shot) {
            ++c.shots;
            if (static_cast<const stats::ShotEvent&>(*e).onTarget) ++c.onTarget;
        }
        if (e->eventType == MatchEventType::Goal) ++c.goals;
    }
    return c;
}

TEST(GoalShots, EachShotIsCountedOnceAroundAGoal) {
    const Step play{es::PLAYER_IN_CONTROL, actions::PASS};
    const Step shot{es::PLAYER_IN_CONTROL, actions::POSITION_BALL};  // the state in which the shot is struck
    const Step saved{es::KEEPER_MAKING_SAVE, actions::SHOOT, true};
    const Step wide{es::OUT_OF_PLAY, actions::SHOOT, false};
    const Step out{es::OUT_OF_PLAY, actions::NONE};
    const Step corner{es::CORNER, actions::NONE};
    const Step goalFromShot{es::GOAL, actions::SHOOT};
    const Step goalAfterSave{es::GOAL, actions::NONE};
    const Step goalFromCross{es::GOAL, actions::CROSS};
    const Step goalFromTackle{es::GOAL, actions::TACKLE};
    struct Case {
        const char* kind;
        std::vector<Step> steps;
        int shots, onTarget;
    };
    const Case cases[] = {
        {"a goal straight from a shot", {play, shot, goalFromShot}, 1, 1},
        {"a saved shot, a corner, then a goal straight from a shot",
         {play, shot, saved, out, corner, shot, goalFromShot},
         2,
         2},
        {"a shot wide, then a goal straight from a shot", {shot, wide, play, shot, goalFromShot}, 2, 1},
        {"a save that goes in: one shot", {play, shot, saved, goalAfterSave}, 1, 1},
        {"a goal with no shot before it (a cross that goes in) is no shot", {play, goalFromCross}, 0, 0},
        {"a goal off a tackle after a shot wide adds no shot", {shot, wide, play, goalFromTackle}, 1, 0},
        {"two goals straight from shots", {shot, goalFromShot, play, shot, goalFromShot}, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const Counted counted = Play(c.steps);
        EXPECT_EQ(counted.shots, c.shots);
        EXPECT_EQ(counted.onTarget, c.onTarget);
    }
}

}  // namespace
