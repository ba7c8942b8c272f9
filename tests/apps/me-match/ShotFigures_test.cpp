// The shots of a match read from hand-made states: how each ends, the
// distance it was struck from, what counts as on target, rebounds and set
// pieces, and the goals that no shot made.
#include "ShotFigures.h"

#include "me/flow/cSoccerEngine.h"
#include "me/flow/engineStates.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using es = ME::engineStates;
using matchrun::ShotFacts;
using matchrun::StateLine;

StateLine state(float t, int engineState) {
    StateLine s;
    s.time = t;
    s.engineState = engineState;
    return s;
}

ShotFacts shot(bool onTarget, bool blocked = false, bool diveSave = false) {
    ShotFacts f;
    f.shotType = static_cast<int>(ME::cSoccerEngine::shotTypes::PLACED);
    f.onTarget = onTarget;
    f.blocked = blocked;
    f.diveSave = diveSave;
    return f;
}

TEST(ShotFigures, EachShotIsTalliedByHowItEndsAndWhereItWasStruckFrom) {
    matchrun::MatchResult r;
    std::vector<std::optional<std::array<double, 2>>> ballAt;
    // A state, and the shot it ends in with the ball at the kick.
    auto add = [&](StateLine s, std::optional<ShotFacts> f = std::nullopt, std::array<double, 2> ball = {}) {
        r.states.push_back(s);
        if (!f) return;
        f->time = s.time;
        r.shots.push_back(*f);
        ballAt.push_back(ball);
    };
    // 0: a shot from 8 m in front of the +x goal, in.
    add(state(10.0f, es::PLAYER_IN_CONTROL), shot(true), {44.0, 0.0});
    add(state(11.0f, es::GOAL));
    // 2: from 17 m (x = -40, y = 12 by the -x goal), the keeper reaches it and holds it.
    add(state(60.0f, es::PLAYER_IN_CONTROL), shot(true), {-40.0, 12.0});
    add(state(61.0f, es::KEEPER_MAKING_SAVE));
    add(state(62.0f, es::KEEPER_KICK_PREPARE));
    // 5: a free kick from 22 m saved by a dive and pushed away.
    add(state(120.0f, es::FREE_KICK), shot(true, false, true), {30.0, 0.0});
    add(state(121.0f, es::KEEPER_MAKING_SAVE));
    add(state(121.5f, es::FREE_BALL));
    // 8: the rebound 2 s later, on target but blocked: not on target in the statistics.
    add(state(123.5f, es::PLAYER_IN_CONTROL), shot(true, true), {47.0, 2.0});
    add(state(123.7f, es::INTERCEPT));
    // 10: wide.
    add(state(200.0f, es::PLAYER_IN_CONTROL), shot(false), {20.0, -5.0});
    add(state(201.0f, es::OUT_OF_PLAY));
    // A goal no shot made: a tackle that puts the ball in the net.
    add(state(300.0f, es::SLIDING_TACKLE));
    add(state(300.5f, es::GOAL));

    const matchrun::ShotFigures f = matchrun::readShots(r, ballAt);
    EXPECT_EQ(f.all.shots, 5);
    EXPECT_EQ(f.all.onTarget, 3);
    EXPECT_EQ(f.all.goals, 1);
    EXPECT_EQ(f.byDistance[0].shots, 1);  // 5.4 m
    EXPECT_EQ(f.byDistance[1].goals, 1);  // 8 m
    EXPECT_EQ(f.byDistance[3].shots, 1);  // 17 m
    EXPECT_EQ(f.byDistance[4].shots, 1);  // 22 m
    EXPECT_EQ(f.byDistance[5].shots, 1);  // 32.4 m
    EXPECT_EQ(f.byOutcome.at("in, on target"), 1);
    EXPECT_EQ(f.byOutcome.at("reached by the keeper on its way, held, on target"), 1);
    EXPECT_EQ(f.byOutcome.at("saved by a dive, pushed away, on target"), 1);
    EXPECT_EQ(f.byOutcome.at("blocked by an outfield player, on target"), 1);
    EXPECT_EQ(f.byOutcome.at("wide or over"), 1);
    EXPECT_EQ(f.byOrigin.at("free kick").shots, 1);
    EXPECT_EQ(f.byOrigin.at("rebound (a save or the frame before)").shots, 1);
    EXPECT_EQ(f.byOrigin.at("open play").shots, 3);
    EXPECT_EQ(f.byKind.at("placed").shots, 5);
    ASSERT_EQ(f.goalsFrom.size(), 1u);
    EXPECT_EQ(f.goalsFrom.begin()->second, 1);
    EXPECT_NE(f.goalsFrom.begin()->first.find(matchrun::stateName(es::SLIDING_TACKLE)), std::string::npos);
    EXPECT_NE(f.Text().find("5 shots, 3 on target, 1 goals"), std::string::npos);
}

}  // namespace
