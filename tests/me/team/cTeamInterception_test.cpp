// The side's questions about all its players at once: first to a point,
// path checks, blocks, urgency and the computer side's sliding tackle.
#include "support/PitchScene.h"

#include "me/flow/engineStates.h"
#include "me/player/cPlayResult.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ME;
using scene::PitchScene;

namespace {

class TeamChecks : public ::testing::Test {
protected:
    PitchScene s;

    // The ball's buffer filled with a straight roll, every sample offered.
    std::vector<std::int32_t> samples(float x0, float vx, int n) {
        SampleArray& buf = *s.m->ball->posList;
        std::vector<std::int32_t> idx;
        for (int i = 0; i < n; ++i) {
            v3d::set(buf[static_cast<std::size_t>(i)], x0 + vx * meConst::gTimeStep * static_cast<float>(i), 0.0f,
                     0.0f);
            idx.push_back(i);
        }
        return idx;
    }
};

}  // namespace

TEST_F(TeamChecks, FirstToAPointSkipsTheIgnored) {
    cPlayer* near = s.player(TeamID::AWAY, 4);
    cPlayer* far = s.player(TeamID::AWAY, 5);
    s.place(near, 5.0f, 0.0f);
    s.place(far, 12.0f, 0.0f);
    Ref<v3d> point = makeRef<v3d>(0.0f, 0.0f, 0.0f);
    const cClosestPlayer first = s.away->firstToPoint(point, nullptr, 0.0f);
    EXPECT_EQ(first.player, near);
    EXPECT_FLOAT_EQ(first.time, near->getInterceptPointTime(point, 0.0f));
    const std::vector<int> skip{near->playerNum};
    EXPECT_EQ(s.away->firstToPoint(point, &skip, 0.0f).player, far);
}

TEST_F(TeamChecks, PathChecks) {
    const std::vector<std::int32_t> idx = samples(0.0f, 15.0f, 60);
    const SampleArray& buf = *s.m->ball->posList;
    // No usable position: nobody is asked.
    const cInterception none = s.away->checkInterception(buf, idx, meConst::gTimeStep, -1, 0.0f, 0.0f, nullptr, 0.0f,
                                                         0.0f, 0.0f);
    EXPECT_EQ(none.player, nullptr);
    EXPECT_EQ(none.index, -1);
    EXPECT_EQ(none.space, 0.0f);

    // Nobody within reach: the least negative miss.
    const cInterception miss = s.away->checkInterception(buf, idx, meConst::gTimeStep, 59, 0.0f, 0.0f, nullptr, 0.0f,
                                                         0.0f, 0.0f);
    EXPECT_EQ(miss.player, nullptr);
    EXPECT_LT(miss.space, 0.0f);
    EXPECT_GT(miss.space, -100000.0f);
    std::vector<int> everybody;
    for (const auto& [pos, p] : s.away->teamPos) everybody.push_back(p->playerNum);
    EXPECT_EQ(s.away->checkInterception(buf, idx, meConst::gTimeStep, 59, 0.0f, 0.0f, &everybody, 0.0f, 0.0f, 0.0f)
                  .space,
              -100000.0f);

    // Two who both reach it: the later one examined keeps it when he is as early.
    cPlayer* a = s.player(TeamID::AWAY, 4);
    cPlayer* b = s.player(TeamID::AWAY, 5);
    s.place(a, 20.0f, 2.0f);
    s.place(b, 8.0f, 1.0f);
    const cInterception cut = s.away->checkInterception(buf, idx, meConst::gTimeStep, 59, 0.0f, 0.0f, nullptr, 0.0f,
                                                        0.0f, 0.0f);
    ASSERT_NE(cut.player, nullptr);
    EXPECT_GE(cut.index, 0);
    EXPECT_LE(cut.index, 59);
    // The one nearer the start reaches an earlier sample.
    EXPECT_EQ(cut.player, b);

    const cInterception shot = s.away->shotCheckInterception(buf, idx, meConst::gTimeStep, 59, 0.0f, 0.0f, nullptr);
    EXPECT_NE(shot.player, nullptr);
}

TEST_F(TeamChecks, BlocksFollowThePressingInstruction) {
    cPlayer* attacker = s.player(TeamID::HOME, 9);
    cPlayer* defender = s.player(TeamID::AWAY, 4);
    // 20 m inside his own half.
    s.place(attacker, -20.0f, 0.0f, 3.0f, 0.0f);
    s.place(defender, -14.0f, 2.0f);
    PitchScene::tactics(s.away).pressingid.value = 1;
    EXPECT_EQ(s.away->block(attacker, 0.0f), nullptr);
    PitchScene::tactics(s.away).pressingid.value = 3;
    EXPECT_EQ(s.away->block(attacker, 0.0f), defender);
    EXPECT_EQ(attacker->blockerNum, defender->playerNum);

    // checkBlock with pressing 1 only near the side's own goal, whatever its direction.
    PitchScene::tactics(s.away).pressingid.value = 1;
    EXPECT_FALSE(s.away->checkBlock(makeRef<v3d>(0.0f, 0.0f, 0.0f), 0.0f));
    EXPECT_TRUE(s.away->checkBlock(makeRef<v3d>(45.0f, 0.0f, 0.0f), 0.0f));
    PitchScene::tactics(s.home).pressingid.value = 1;
    EXPECT_TRUE(s.home->checkBlock(makeRef<v3d>(-45.0f, 0.0f, 0.0f), 0.0f));
    EXPECT_FALSE(s.home->checkBlock(makeRef<v3d>(45.0f, 0.0f, 0.0f), 0.0f));
}

// The keeper holds the ball for (1 - urgency) x 4 + 3 + 2 x a draw seconds.
// The urgency grows with the match clock past 80 minutes, so the hold time
// stays between 3 and 9 s through 80 minutes and near it to the end.
TEST_F(TeamChecks, UrgencyKeepsTheKeepersHoldTimeInItsRange) {
    const auto& periods = s.m->periods;
    const float end = periods[1][3];
    ASSERT_GT(end, 0.0f);
    for (int tempo = 1; tempo <= 3; ++tempo) {
        PitchScene::tactics(s.home).tempoid.value = static_cast<std::uint8_t>(tempo);
        for (int lead : {-2, 0, 2}) {
            s.score(lead > 0 ? lead : 0, lead < 0 ? -lead : 0);
            for (float t = 0.0f; t <= end; t += end / 40.0f) {
                s.m->time = t;
                s.m->currentPeriod = t < periods[0][3] ? 0 : 1;
                const float u = s.home->getUrgency();
                const float clock = s.m->simTimeToMatchTime(t);
                for (float o : {0.0f, 0.999998f}) {
                    const float w = (1.0f - u) * 4.0f + 3.0f + 2.0f * o;
                    if (clock <= 80.0f * 60.0f) {
                        EXPECT_GE(w, 3.0f - 1e-4f) << tempo << " " << lead << " " << clock;
                        EXPECT_LE(w, 9.0f + 1e-4f) << tempo << " " << lead << " " << clock;
                    } else {
                        EXPECT_GT(w, 2.5f) << tempo << " " << lead << " " << clock;
                        EXPECT_LE(w, 9.0f) << tempo << " " << lead << " " << clock;
                    }
                }
            }
        }
    }
    s.m->time = scene::kStateTime;
    s.m->currentPeriod = 0;
}

TEST_F(TeamChecks, TheComputersSlideDrawsOnceAndAgainOnlyWithACandidate) {
    s.m->teamInPlay = TeamID::HOME;
    s.m->prevTeamInPlay = TeamID::HOME;
    cPlayer* dribbler = s.player(TeamID::HOME, 9);
    s.m->playerOnBall = dribbler->playerNum;
    s.place(dribbler, 10.0f, 0.0f, 5.0f, 0.0f);
    s.home->slideDribbleCount = 2;

    // A draw below 0.925 ends it after one step.
    int seed = 1;
    for (;; ++seed) {
        s.engine->rand->setSeed(seed);
        if (s.peekFloat() < 0.925f) break;
    }
    s.away->botSlideTackle();
    EXPECT_EQ(s.stepsSince(seed), 1);

    // Past it, with nobody near enough: still one step.
    for (;; ++seed) {
        s.engine->rand->setSeed(seed);
        if (s.peekFloat() >= 0.925f) break;
    }
    s.away->botSlideTackle();
    EXPECT_EQ(s.stepsSince(seed), 1);

    // With a candidate: a second draw for the go.
    cPlayer* slider = s.player(TeamID::AWAY, 4);
    s.place(slider, 12.0f, 0.5f);
    s.engine->rand->setSeed(seed);
    s.away->botSlideTackle();
    EXPECT_EQ(s.stepsSince(seed), 2);
}

TEST_F(TeamChecks, InterceptorsOfAStraightLine) {
    cPlayer* a = s.player(TeamID::AWAY, 4);
    cPlayer* b = s.player(TeamID::AWAY, 5);
    s.place(a, 20.0f, 1.0f);
    s.place(b, 5.0f, 20.0f);
    const cInterceptors cut =
        s.away->getInterceptors(makeRef<v3d>(0.0f, 0.0f, 0.0f), makeRef<v3d>(40.0f, 0.0f, 0.0f), {b, a}, 0.5f, 0.0f);
    ASSERT_EQ(cut.interceptors.size(), 1u);
    EXPECT_EQ(cut.interceptors[0].playerNum, a->playerNum);
    EXPECT_EQ(cut.bestRatioIndex, 1);
    EXPECT_NEAR(cut.interceptors[0].ratio, (20.0f / 36.0f) / (1.0f / 12.0f), 1e-4f);
}
