// The attacking side of a state and the gathered snapshots of both sides.
#include "me/flow/cMatch.h"

#include "me/flow/cSoccerEngine.h"
#include "me/geometry/cNewRun.h"
#include "me/geometry/cRun.h"
#include "me/pitch/cBall.h"
#include "me/player/cPlayer.h"
#include "me/setup/SeFixtureInfo.h"
#include "me/team/cTeam.h"
#include "support/LogCapture.h"
#include "support/TestEngines.h"

#include <gtest/gtest.h>

#include <memory>

using namespace ME;

namespace {

class GatheredData : public ::testing::Test {
protected:
    void SetUp() override {
        engine = enginetest::makeServer(9);
        m = engine->match.get();
        m->time = 10.0f;
        m->nextStateTime = 12.0f;
        cMatch::simTime = m->time;
        m->team(TeamID::HOME)->setGoalDirection(1);
        m->team(TeamID::AWAY)->setGoalDirection(-1);
        // Both sides stand apart; the quick arrays follow the team positions.
        for (TeamID side : {TeamID::HOME, TeamID::AWAY}) {
            cTeam* t = m->team(side);
            int i = 0;
            for (const auto& [pos, p] : t->teamPos) {
                stand(p, side == TeamID::HOME ? -20.0f - 3.0f * i : 20.0f + 3.0f * i, 30.0f);
                t->quickTeamPos[static_cast<std::size_t>(i)] = p;
                p->quickTeamPos = i++;
            }
            t->quickTeamLength = i;
        }
    }

    static void stand(cPlayer* p, float x, float y) {
        p->newRun = makeRef<cNewRun>(makeRef<v3d>(x, y, 0.0f), 0.0f);
        if (p->run) p->run->used = false;
    }
    cPlayer* quick(TeamID side, int i) { return m->team(side)->quickTeamPos[static_cast<std::size_t>(i)]; }

    QuietLog quiet;  // first, so that it outlives the engine
    std::unique_ptr<cSoccerEngine> engine;
    cMatch* m = nullptr;
};

}  // namespace

TEST_F(GatheredData, AttackingSideIsDecidedOncePerState) {
    m->teamInPlay = TeamID::UNDEFINED;
    m->nextTeamInPlay = TeamID::UNDEFINED;
    m->CalculateAttackers(TeamID::UNDEFINED);
    EXPECT_EQ(m->attackersID, TeamID::HOME);  // nobody in play: HOME
    EXPECT_EQ(m->defenders, m->team(TeamID::AWAY));
    m->CalculateAttackers(TeamID::AWAY);
    EXPECT_EQ(m->attackersID, TeamID::HOME);  // the first answer stands

    m->teamIntentsCalculated = false;
    m->nextTeamInPlay = TeamID::AWAY;
    m->CalculateAttackers(TeamID::UNDEFINED);
    EXPECT_EQ(m->attackersID, TeamID::AWAY);

    // A contested ball belongs to the side whose attacked goal it ends nearer.
    m->teamIntentsCalculated = false;
    m->fiftyFiftyState = true;
    m->ball->move(makeRef<v3d>(-30.0f, 0.0f, 0.0f));
    m->CalculateAttackers(TeamID::HOME);
    EXPECT_EQ(m->attackersID, TeamID::AWAY);
    EXPECT_EQ(m->attackers, m->team(TeamID::AWAY));
}

TEST_F(GatheredData, SnapshotsAreReusedWithinHalfASecond) {
    Ref<cMatch::cMatchGatheredData> a = m->GatherMatchData(10.0f);
    EXPECT_EQ(a->time, 10.0f);
    EXPECT_EQ(m->GatherMatchData(10.3f).get(), a.get());
    Ref<cMatch::cMatchGatheredData> b = m->GatherMatchData(10.6f);
    EXPECT_NE(b.get(), a.get());
    EXPECT_EQ(b->time, 10.6f);
    EXPECT_EQ(b->interval, 10.6f - 10.0f);
    EXPECT_EQ(a->time, 10.0f);  // both kept
    EXPECT_EQ(a->GetTeamData(TeamID::HOME), a->homeData.get());
    EXPECT_EQ(a->GetOppositionData(TeamID::HOME), a->awayData.get());
    EXPECT_EQ(a->homeData->otherTeamData, a->awayData.get());
    EXPECT_THROW(a->GetTeamData(TeamID::UNDEFINED), std::invalid_argument);
}

TEST_F(GatheredData, DistancesAndTheNearestToTheBallHolder) {
    // Without a holder the closest values stay empty.
    Ref<cMatch::cMatchGatheredData> g = m->GatherMatchData(10.0f);
    const auto& home = *g->homeData;
    EXPECT_EQ(home.closestTeammateAtInterval, 0.0f);
    EXPECT_EQ(home.closestPlayerToPoB, nullptr);
    EXPECT_EQ(home.closestOppositionAtInterval, 0.0f);
    EXPECT_FLOAT_EQ(home.playerData[0]->distancesToTeammates[1], 3.0f);
    EXPECT_FLOAT_EQ(home.playerData[0]->distancesToOpposition[0], 40.0f);
    EXPECT_TRUE(home.playerData[0]->usedOnce);

    // Home slot 4 holds the ball; slot 6 stands right on him, and the
    // opponent in the last slot comes close.
    cPlayer* holder = quick(TeamID::HOME, 4);
    stand(quick(TeamID::HOME, 6), -32.0f, 30.0f);
    const int lastAway = m->team(TeamID::AWAY)->quickTeamLength - 1;
    stand(quick(TeamID::AWAY, lastAway), -32.0f, 25.0f);
    m->playerWithBall = holder;
    m->currentlyPlayerWithBall = true;
    g = m->GatherMatchData(11.0f);
    const auto& h = *g->homeData;
    EXPECT_EQ(h.playerData[4]->distancesToTeammates[6], 0.0f);
    // 0 also means "none yet", so the team-mate after the one on top counts.
    EXPECT_FLOAT_EQ(h.closestTeammateAtInterval, 9.0f);
    EXPECT_EQ(h.closestPlayerToPoB, quick(TeamID::HOME, 7));
    EXPECT_FLOAT_EQ(h.closestOppositionAtInterval, 5.0f);
    EXPECT_EQ(g->awayData->closestPlayerToPoB, nullptr);  // the holder is not theirs
    EXPECT_EQ(g->awayData->closestOppositionAtInterval, 0.0f);
}
