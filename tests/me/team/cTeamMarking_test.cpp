// Marking: who is marked at a dangerous restart and by whom, the marker
// lists, the open-play marker search with stealing and re-homing, threat
// levels and the best player.
#include "support/ShapeScene.h"

#include "me/geometry/cRun.h"
#include "me/geometry/p3d.h"
#include "me/pitch/cBall.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ME;
using scene::ShapeScene;
using TacticalPos = MatchdayTacticsData::TacticalPos;
using PosPriority = MatchdayTacticsData::PosPriority;

namespace {

// The home side defends the goal at x = -52 against the away attackers; its
// outfield players stand near their places, the rest of both sides far off.
struct Restart {
    ShapeScene s;

    Restart() {
        s.m->nextTeamInPlay = TeamID::AWAY;
        s.m->nextPlayerOnBall = 0;
        for (int pos = 2; pos <= 5; ++pos) {
            cPlayer* d = s.player(TeamID::HOME, pos);
            s.place(d, -45.0f, static_cast<float>(pos - 3) * 6.0f);
            d->lastFormationFromBallPos = v3d::clone(d->startPosition);
            d->type = formPlayerTypes::midfield;
        }
    }

    bool sentOnAMarkingRun(cPlayer* d) const { return d->moved && !d->runFromFormation; }
    Ref<v3d> runEnd(cPlayer* d) const { return cRun::position(d->run, d->run->stop); }
};

}  // namespace

TEST(Marking, RestartsMarkTheDangerousAttackersInTheDefendedHalf) {
    Restart r;
    cPlayer* unblocked = r.s.player(TeamID::AWAY, 9);  // 12 m from the point behind goal
    cPlayer* blocked = r.s.player(TeamID::AWAY, 10);   // 25 m from it and 40 m from the ball
    cPlayer* upfield = r.s.player(TeamID::AWAY, 11);   // short of 10 m into the half
    r.s.place(unblocked, -41.0f, 0.0f);
    r.s.place(blocked, -28.0f, 0.0f);
    r.s.place(upfield, -9.0f, 0.0f);
    blocked->blockerNum = 3;
    r.s.stageBall(makeRef<v3d>(-28.0f, 40.0f, 0.0f));

    r.s.home->markPlayers(1.0f, false);
    int sent = 0;
    cPlayer* marker = nullptr;
    for (int pos = 2; pos <= 5; ++pos) {
        cPlayer* d = r.s.player(TeamID::HOME, pos);
        if (r.sentOnAMarkingRun(d)) {
            ++sent;
            marker = d;
        }
    }
    ASSERT_EQ(sent, 1);
    Ref<v3d> end = r.runEnd(marker);
    EXPECT_NEAR(end->vx, -41.0f, 1e-3f);
    EXPECT_NEAR(end->vy, 0.0f, 1e-3f);
    // The restart's next side in play was already known.
    EXPECT_EQ(r.s.m->nextTeamInPlay, TeamID::AWAY);
}

TEST(Marking, EachDefenderIsSentToOneAttackerAndDefendersHoldTheirLine) {
    Restart r;
    for (int pos = 3; pos <= 5; ++pos) r.s.player(TeamID::HOME, pos)->lastFormationFromBallPos = makeRef<v3d>(40.0f, 0.0f, 0.0f);
    cPlayer* onlyMarker = r.s.player(TeamID::HOME, 2);
    onlyMarker->type = formPlayerTypes::defender;
    cPlayer* a = r.s.player(TeamID::AWAY, 9);
    cPlayer* b = r.s.player(TeamID::AWAY, 10);
    r.s.place(a, -44.0f, -8.0f);
    r.s.place(b, -44.0f, 8.0f);
    r.s.stageBall(makeRef<v3d>(-44.0f, -8.0f, 0.0f));  // a is nearer the ball: the first to be marked

    r.s.home->markPlayers(1.0f, false);
    ASSERT_TRUE(r.sentOnAMarkingRun(onlyMarker));
    Ref<v3d> end = r.runEnd(onlyMarker);
    EXPECT_NEAR(end->vy, -8.0f, 1e-3f);
    // A defender takes the attacker's y on his own line of the shape.
    const std::vector<v2d> shape = r.s.home->formationToPos(makeRef<v3d>(-44.0f, -8.0f, 0.0f), TeamID::AWAY, 0.0f);
    EXPECT_NEAR(end->vx, shape[1].x, 1e-3f);
    for (int pos = 3; pos <= 5; ++pos) EXPECT_FALSE(r.sentOnAMarkingRun(r.s.player(TeamID::HOME, pos)));
}

TEST(Marking, MarkerListsAreSortedAndTrimmed) {
    ShapeScene s;
    cPlayer* attacker = s.player(TeamID::AWAY, 9);
    s.place(attacker, 40.0f, 0.0f);
    Ref<v3d> farPoint = makeRef<v3d>(45.0f, 0.0f, 0.0f);
    for (int pos = 2; pos <= 4; ++pos) {
        cPlayer* d = s.player(TeamID::HOME, pos);
        s.place(d, -40.0f, static_cast<float>(pos) * 5.0f);
        d->lastFormationFromBallPos = v3d::clone(d->startPosition);
    }
    cPlayer* busy = s.player(TeamID::HOME, 5);
    s.place(busy, -40.0f, -5.0f);
    busy->lastFormationFromBallPos = v3d::clone(busy->startPosition);
    busy->move(makeRef<v3d>(-30.0f, -5.0f, 0.0f), 1, 5.0f, 0.0f, 0.0f, 1.0f);

    // Three reachable markers, all of them over 10 (s and m): the best two stay.
    std::vector<cNearest> markers = s.home->getMarkers(attacker, farPoint, false);
    ASSERT_EQ(markers.size(), 2u);
    EXPECT_LE(markers[0].dist, markers[1].dist);
    for (const cNearest& n : markers) EXPECT_NE(n.player, busy);
    // At a free kick the limit is 100.
    EXPECT_EQ(s.home->getMarkers(attacker, farPoint, true).size(), 3u);

    // The nearest marker to a point leaves out the keeper and the busy player.
    cNearest first = s.home->firstToMark(makeRef<v3d>(-40.0f, 10.0f, 0.0f));
    EXPECT_EQ(first.player, s.player(TeamID::HOME, 2));
    s.home->teamPos.clear();
    first = s.home->firstToMark(farPoint);
    EXPECT_EQ(first.player, nullptr);
    EXPECT_EQ(first.dist, 10000.0f);
}

TEST(Marking, AMarkerIsStolenForAMoreImportantJobAndTheAttackerHeLeftIsReHomed) {
    ShapeScene s;
    cPlayer* a1 = s.player(TeamID::AWAY, 9);
    cPlayer* a2 = s.player(TeamID::AWAY, 10);
    cPlayer* d1 = s.player(TeamID::HOME, 3);
    cPlayer* d2 = s.player(TeamID::HOME, 4);
    // d1 marks a1 already.
    d1->currentFormationData.formationActionTargetPlayer = a1;
    d1->currentFormationData.markingDistanceScore = 0.475f;
    d1->currentFormationData.markingPriority = PosPriority::AVERAGE;
    // Weighted scores: a2-d2 (0.5, 0.5, 0.5) low = 0.19, a2-d1 (3, 3, 3) high = 0.407,
    // a1-d2 (1, 1, 1) average = 0.2375, a1-d1 (2, 2, 2) average = 0.475.
    a2->currentFormationData.markingOptions.emplace_back(d2, 0.5f, 0.5f, 0.5f, PosPriority::LOW);
    a2->currentFormationData.markingOptions.emplace_back(d1, 3.0f, 3.0f, 3.0f, PosPriority::HIGH);
    a1->currentFormationData.markingOptions.emplace_back(d2, 1.0f, 1.0f, 1.0f, PosPriority::AVERAGE);
    a1->currentFormationData.markingOptions.emplace_back(d1, 2.0f, 2.0f, 2.0f, PosPriority::AVERAGE);

    s.home->closestMarkerSearches = 0;
    EXPECT_EQ(s.home->FindClosestMarkingPlayer(a2, true), d1);
    EXPECT_EQ(d1->currentFormationData.formationActionTargetPlayer, a2);
    EXPECT_EQ(d1->currentFormationData.markingPriority, PosPriority::HIGH);
    EXPECT_NEAR(d1->currentFormationData.markingDistanceScore, 2.85f / 7.0f, 1e-5f);
    EXPECT_EQ(d2->currentFormationData.formationActionTargetPlayer, a1);  // re-homed
    EXPECT_EQ(s.home->closestMarkerSearches, 2);
    EXPECT_EQ(a2->currentFormationData.markingOptions[0].markingAttempts, 1);
    EXPECT_EQ(a2->currentFormationData.markingOptions[1].markingAttempts, 1);
    EXPECT_EQ(a1->currentFormationData.markingOptions[1].markingAttempts, 0);

    // Without options nobody is chosen.
    EXPECT_EQ(s.home->FindClosestMarkingPlayer(s.player(TeamID::AWAY, 11), true), nullptr);
}

TEST(Marking, ReHomingStopsAfterTwentyFourSearches) {
    ShapeScene s;
    cPlayer* a1 = s.player(TeamID::AWAY, 9);
    cPlayer* a2 = s.player(TeamID::AWAY, 10);
    cPlayer* d1 = s.player(TeamID::HOME, 3);
    // Both want the same marker, each taking him from the other.
    d1->currentFormationData.formationActionTargetPlayer = a1;
    d1->currentFormationData.markingDistanceScore = 1.0f;
    a1->currentFormationData.markingOptions.emplace_back(d1, 2.0f, 2.0f, 2.0f, PosPriority::AVERAGE);
    a2->currentFormationData.markingOptions.emplace_back(d1, 2.0f, 2.0f, 2.0f, PosPriority::HIGH);
    s.home->closestMarkerSearches = 0;
    s.home->FindClosestMarkingPlayer(a2, true);
    EXPECT_EQ(s.home->closestMarkerSearches, 25);
}

TEST(Marking, TheSecondPassLetsADefensivePlayerNotYetMarkingTakeAMoreImportantJob) {
    ShapeScene s;
    cPlayer* a = s.player(TeamID::AWAY, 9);
    cPlayer* dm = s.player(TeamID::HOME, 7);
    cPlayer* dc = s.player(TeamID::HOME, 3);
    dm->currentTacticalPos = TacticalPos::DM;
    cPlayer* other = s.player(TeamID::AWAY, 10);
    dc->currentFormationData.formationActionTargetPlayer = other;
    dc->currentFormationData.markingDistanceScore = 0.01f;
    dc->currentFormationData.markingPriority = PosPriority::TOP;
    dc->currentFormationData.formationAction = formationActions::MARKING;
    a->currentFormationData.markingOptions.emplace_back(dm, 9.0f, 9.0f, 9.0f, PosPriority::LOW);
    a->currentFormationData.markingOptions.emplace_back(dc, 1.0f, 1.0f, 1.0f, PosPriority::HIGH);
    // The centre-back is busy marking and not worse placed for his job: dm stays chosen.
    EXPECT_EQ(s.home->FindClosestMarkingPlayer(a, false), dm);
    // Free of his job, the centre-back takes the more important attacker.
    dc->currentFormationData.formationAction = formationActions::NONE;
    dc->currentFormationData.formationActionTargetPlayer = nullptr;
    EXPECT_EQ(s.home->FindClosestMarkingPlayer(a, false), dc);
}

TEST(Marking, ThreatLevelsTakeTheStartOrTheEndWhicheverIsGreater) {
    ShapeScene s(11, 2.0f);
    cPlayer* p = s.player(TeamID::AWAY, 10);
    s.away->formationReport.formationEdges.backline = 10.0f;
    s.home->formationReport.formationEdges.backline = 12.0f;
    s.place(p, -30.0f, 0.0f, -5.0f, 0.0f);  // running into the box
    s.away->StoreStateEndPositions(false);
    s.away->GenerateThreatLevels();
    EXPECT_LT(p->startThreat, 1.0f);
    EXPECT_EQ(p->endThreat, 1.0f);
    EXPECT_EQ(p->threat, 1.0f);
}

TEST(Marking, TheBestPlayerHasTheLargestAttributeSum) {
    ShapeScene s;
    cPlayer* best = s.player(TeamID::HOME, 6);
    best->attributes->passing.value += 0.5f;
    EXPECT_EQ(s.home->FindBestPlayer(), best);
    best->attributes->passing.value -= 0.5f;
    best->attributes->crossing.value += 5.0f;  // crossing does not count
    EXPECT_NE(s.home->FindBestPlayer(), best);
    s.home->teamPos.clear();
    EXPECT_EQ(s.home->FindBestPlayer(), nullptr);
}
