// The match analysis read from a small hand-made tracking file: the outfield
// players' distance is split by the state it was run in, and keepers and
// officials are left out of it.
#include "MatchAnalysis.h"

#include "me/flow/engineStates.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

using es = ME::engineStates;

TEST(MatchAnalysis, OutfieldDistanceIsSplitByTheStateItWasRunIn) {
    // home_2 runs 0.8 m a frame (8 m/s) in open play for 1 s, then 0.1 m a
    // frame (1 m/s) in the throw-in preparation from 1 s; the keeper and
    // the referee run too and count for nothing here.
    std::string csv = "time,period,home_1_x,home_1_y,home_2_x,home_2_y,referee_x,referee_y,ball_x,ball_y,ball_z\n";
    double x = 0.0;
    for (int f = 0; f <= 20; ++f) {
        const double t = 0.1 * f;
        csv += std::to_string(t) + ",1," + std::to_string(f * 0.5) + ",0," + std::to_string(x) + ",5," +
               std::to_string(f * 0.9) + ",10,0,0,0\n";
        x += f < 10 ? 0.8 : 0.1;
    }
    std::istringstream tracking(csv);
    matchrun::MatchResult result;
    result.states.push_back({0.0f, 0.0f, 1, es::PLAYER_IN_CONTROL, ME::TeamID::HOME});
    result.states.push_back({1.0f, 1.0f, 1, es::THROW_IN_PREPARE, ME::TeamID::AWAY});
    const matchrun::MatchAnalysis a = matchrun::analyseMatch(tracking, result);

    ASSERT_EQ(a.outfieldPlayers, 1);
    const auto open = a.outfieldByState.at(matchrun::stateName(es::PLAYER_IN_CONTROL));
    const auto prepare = a.outfieldByState.at(matchrun::stateName(es::THROW_IN_PREPARE));
    EXPECT_NEAR(open[0], 8.0, 1e-6);
    EXPECT_NEAR(open[1], 8.0, 1e-6);  // all of it above 5.5 m/s
    EXPECT_NEAR(prepare[0], 1.0, 1e-6);
    EXPECT_NEAR(prepare[1], 0.0, 1e-6);
    EXPECT_NE(a.Text().find("outfield distance per player by the state"), std::string::npos);
}

// A goal's state starts with the ball in the net and lasts the celebration:
// the ball is dead, and the spell ends there.
TEST(MatchAnalysis, TheBallIsOutOfPlayFromAGoalToTheNextKickOff) {
    std::istringstream tracking("time,period\n");
    matchrun::MatchResult result;
    result.states.push_back({0.0f, 0.0f, 1, es::KICK_OFF_PREPARE, ME::TeamID::HOME});
    result.states.push_back({5.0f, 0.0f, 1, es::KICK_OFF, ME::TeamID::HOME});
    result.states.push_back({6.0f, 1.0f, 1, es::PLAYER_IN_CONTROL, ME::TeamID::HOME});
    result.states.push_back({20.0f, 15.0f, 1, es::GOAL, ME::TeamID::HOME});
    result.states.push_back({28.0f, 23.0f, 1, es::END_GOAL_CELEBRATION, ME::TeamID::HOME});
    result.states.push_back({31.0f, 26.0f, 1, es::KICK_OFF_PREPARE, ME::TeamID::AWAY});
    result.states.push_back({36.0f, 31.0f, 1, es::KICK_OFF, ME::TeamID::AWAY});
    result.states.push_back({37.0f, 32.0f, 1, es::FIRST_HALF_END, ME::TeamID::AWAY});
    const matchrun::MatchAnalysis a = matchrun::analyseMatch(tracking, result);
    EXPECT_DOUBLE_EQ(a.playingSeconds, 37.0);
    EXPECT_DOUBLE_EQ(a.inPlaySeconds, 16.0);  // 5-20 s and the second kick-off
    EXPECT_EQ(a.spellEnds.count("play stopped (" + matchrun::stateName(es::GOAL) + ")"), 1u);
}

}  // namespace
