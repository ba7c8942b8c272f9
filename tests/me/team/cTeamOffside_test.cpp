// The offside line of the defending side and the call on a pass, with its
// random margin.
#include "support/PitchScene.h"

#include "me/flow/engineStates.h"
#include "me/player/cPlayResult.h"
#include "me/setup/MatchDebugSettings.h"

#include <gtest/gtest.h>

using namespace ME;
using scene::PitchScene;

namespace {

class Offside : public ::testing::Test {
protected:
    void SetUp() override {
        // AWAY defends the goal at +52: its frame is the pitch frame negated.
        s.place(s.player(TeamID::AWAY, 4), 30.0f, 5.0f);
        s.place(s.player(TeamID::AWAY, 5), 40.0f, -5.0f);
        s.stageBall(makeRef<v3d>(20.0f, 0.0f, 0.0f));
        kicker = s.player(TeamID::HOME, 6);
        receiver = s.player(TeamID::HOME, 9);
        s.place(kicker, 10.0f, 0.0f);
    }
    void TearDown() override { MatchDebugSettings::Instance().debugNoOffsides = false; }

    PitchScene s;
    cPlayer* kicker = nullptr;
    cPlayer* receiver = nullptr;
};

}  // namespace

TEST_F(Offside, TheLineIsTheSecondLastDefenderOrTheBall) {
    EXPECT_FLOAT_EQ(s.away->findOffsideLine(0.0f, 0.0f), 30.0f);
    EXPECT_EQ(s.away->offsideLineplayer1, s.player(TeamID::AWAY, 4));
    EXPECT_EQ(s.away->offsideLineplayer2, s.player(TeamID::AWAY, 5));
    // The ball nearer the goal than the second-last defender is the line.
    s.stageBall(makeRef<v3d>(35.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(s.away->findOffsideLine(0.0f, 0.0f), 35.0f);
    // Only one in his own half: the halfway line.
    s.stageBall(makeRef<v3d>(-5.0f, 0.0f, 0.0f));
    s.place(s.player(TeamID::AWAY, 4), -10.0f, 0.0f);
    EXPECT_FLOAT_EQ(s.away->findOffsideLine(0.0f, 0.0f), 0.0f);
    // An error adds a draw times the error.
    const float u = s.peekFloat();
    EXPECT_FLOAT_EQ(s.away->findOffsideLine(0.0f, 2.0f), 0.0f + u * 2.0f);
}

TEST_F(Offside, AReceiverBeyondTheLineIsOffsideByTheDraw) {
    s.place(receiver, 30.9f, 0.0f);
    int offside = 0;
    int onside = 0;
    for (int k = 0; k < 40; ++k) {
        const int seed = 1 + k * 53687091;  // spread over the generator's range
        s.engine->rand->setSeed(seed);
        const float u = s.peekFloat();
        Ref<cPlayResult> r = s.home->checkOffsideNew(kicker, receiver->playerNum, TeamID::HOME, 0.7f);
        EXPECT_EQ(s.stepsSince(seed), 1);
        EXPECT_EQ(static_cast<bool>(r), u < 0.75f) << u;
        if (!r) {
            ++onside;
            continue;
        }
        ++offside;
        EXPECT_EQ(r->engineState, engineStates::PLAYER_IN_CONTROL);
        EXPECT_EQ(r->t, 0.7f);
        EXPECT_EQ(r->teamInPlay, TeamID::HOME);
        EXPECT_EQ(r->playerOnBall, receiver->playerNum);
        EXPECT_EQ(r->engineStateInfo->getString("type"), "offside");
        EXPECT_EQ(r->engineStateInfo->getFloat("t"), s.m->time);
        EXPECT_FLOAT_EQ(r->engineStateInfo->getV3d("foulPos")->vx, 30.9f);
    }
    EXPECT_GT(offside, 0);
    EXPECT_GT(onside, 0);

    // Level with the second-last defender he is never offside.
    s.place(receiver, 30.0f, 0.0f);
    for (int seed = 1; seed <= 10; ++seed) {
        s.engine->rand->setSeed(seed);
        EXPECT_FALSE(s.home->checkOffsideNew(kicker, receiver->playerNum, TeamID::HOME, 0.7f));
    }
}

TEST_F(Offside, NoCallAndNoDrawForTheKickerAnOpponentOrWithOffsidesOff) {
    s.place(receiver, 45.0f, 0.0f);
    const int seed = s.seed();
    EXPECT_FALSE(s.home->checkOffsideNew(kicker, kicker->playerNum, TeamID::HOME, 0.5f));
    EXPECT_FALSE(s.home->checkOffsideNew(kicker, 4, TeamID::AWAY, 0.5f));
    MatchDebugSettings::Instance().debugNoOffsides = true;
    EXPECT_FALSE(s.home->checkOffsideNew(kicker, receiver->playerNum, TeamID::HOME, 0.5f));
    EXPECT_EQ(s.stepsSince(seed), 0);
    MatchDebugSettings::Instance().debugNoOffsides = false;
    EXPECT_TRUE(s.home->checkOffsideNew(kicker, receiver->playerNum, TeamID::HOME, 0.5f));
}

TEST_F(Offside, TheDestinationLineIncludesTheKeeper) {
    std::vector<v2d> shape(11, v2d(-5.0f, 0.0f));
    shape[0] = v2d(-48.0f, 0.0f);  // the keeper
    shape[3] = v2d(-30.0f, 0.0f);
    Ref<v3d> ball = makeRef<v3d>(-10.0f, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(s.away->findDestOffsideLine(shape, ball), 30.0f);
}

TEST_F(Offside, TheStartingLineIsTheOpponentsLastDefender) {
    s.home->CalculateStartingOffsideLine();
    // Home's frame is the pitch frame; AWAY's deepest two are at 40 and 30.
    EXPECT_FLOAT_EQ(s.home->oppStartingOffsideLine, 30.0f);
}

// One draw per call: the same call after a rollback and on a second engine.
TEST(OffsideReplay, TheSameCallAfterARollbackAndOnASecondEngine) {
    auto call = [](PitchScene& s) {
        s.place(s.player(TeamID::AWAY, 4), 30.0f, 5.0f);
        s.place(s.player(TeamID::AWAY, 5), 40.0f, -5.0f);
        s.stageBall(makeRef<v3d>(20.0f, 0.0f, 0.0f));
        s.place(s.player(TeamID::HOME, 9), 30.6f, 0.0f);
        const int before = s.seed();
        const bool offside = static_cast<bool>(
            s.home->checkOffsideNew(s.player(TeamID::HOME, 6), s.player(TeamID::HOME, 9)->playerNum, TeamID::HOME, 0.5f));
        EXPECT_EQ(s.stepsSince(before), 1);
        return std::make_pair(offside, s.seed());
    };
    std::pair<bool, int> first;
    {
        PitchScene s(1234567);
        s.saveForRollback();
        first = call(s);
        s.rollBack();
        EXPECT_EQ(call(s), first);
    }
    PitchScene other(1234567);
    EXPECT_EQ(call(other), first);
}
