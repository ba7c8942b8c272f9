// Who reaches a moving ball: the reach model, one player against sampled
// points, and the general search with its keeper, prune, contest, boundary
// and end-of-buffer rules.
#include "support/PitchScene.h"

#include "me/flow/engineStates.h"
#include "me/pitch/cInterceptPoint.h"
#include "me/player/cInterceptPointGenConfig.h"
#include "me/setup/MatchdayTacticsData.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ME;
using scene::PitchScene;

namespace {

// Gathers the settings shared by the searches below: samples spaced by meConst::gTimeStep, with
// pruning off unless a side is named. The players stay in the order given, which decides ties. The
// flight goes in as a plain pointer, so each test holds its own Ref to it until the search is
// done. Options without a parameter here, such as controlling, fullDepth and ballTarget, are set
// on the returned config before it is used.
cInterceptPointGenConfig configFor(p3d* flight, std::vector<cPlayer*> players, TeamID prune = TeamID::UNDEFINED) {
    return cInterceptPointGenConfig(flight, std::move(players), meConst::gTimeStep, 0.0f, {true, true}, prune, false,
                                    0.0f, 0.0f);
}

}  // namespace

// The reach along a line is u*t ± a*t²/2 until top speed, then uniform motion. Forwards at 2 s
// that is 1.2 + 1.8 m in the first 0.6 s and 1.4 s at 8 m/s, 14.2 m in all. Backwards he must
// first lose his 2 m/s and then gain 8 the other way, which takes 1.0 s instead of 0.6, and ends
// at 2 - 5 - 8 = -11 m.
TEST(ReachModel, ForwardAndBackwardReach) {
    // u 2 m/s, top speed 8, acceleration 10: full speed after 0.6 s.
    struct Case {
        float t, forward, backward;
    };
    // The times lie before, at and after the forward switch to top speed. At 0.6 s the backward
    // reach is still in its accelerating part: 1.2 - 1.8 = -0.6 m.
    for (const Case c : {Case{0.5f, 2.0f * 0.5f + 5.0f * 0.25f, 2.0f * 0.5f - 5.0f * 0.25f},
                         Case{0.6f, 2.0f * 0.6f + 5.0f * 0.36f, 2.0f * 0.6f - 5.0f * 0.36f},
                         Case{2.0f, 2.0f * 0.6f + 5.0f * 0.36f + 1.4f * 8.0f, 2.0f * 1.0f - 5.0f * 1.0f + 1.0f * -8.0f}}) {
        SCOPED_TRACE(c.t);
        EXPECT_NEAR(cPlayer::forwardReach(2.0f, 8.0f, 10.0f, c.t), c.forward, 1e-5f);
        EXPECT_NEAR(cPlayer::backwardReach(2.0f, 8.0f, 10.0f, c.t), c.backward, 1e-5f);
    }
}

TEST(InterceptOptionRecord, StaysInterceptedUntilReset) {
    InterceptOption o;
    EXPECT_EQ(o.timeBeforeIntercept, 10000.0f);
    o.Set(nullptr, -0.2f);
    EXPECT_TRUE(o.intercepted && o.assigned);
    o.Set(nullptr, 0.5f);
    EXPECT_TRUE(o.intercepted);
    EXPECT_EQ(o.timeBeforeIntercept, 0.5f);
    InterceptOption copy;
    copy.Copy(o);
    EXPECT_TRUE(copy.intercepted && copy.assigned);
    o.Reset();
    EXPECT_FALSE(o.intercepted || o.assigned);
    EXPECT_EQ(o.timeBeforeIntercept, 10000.0f);
}

// googletest builds a new fixture for each test, so every test starts with its own scene. Within
// one test the searches share the ball's sample buffer, so samples have to be read before the next
// search writes over them.
class InterceptSearch : public ::testing::Test {
protected:
    PitchScene s;
};

// Both stand level with x = 12, one 2 m and the other 9 m from the ball's path. The farther one is
// listed first, so the nearer can only win by his reach and not by his place in the list.
TEST_F(InterceptSearch, TheNearestPlayerWinsAndNothingIsDrawn) {
    cPlayer* near = s.player(TeamID::HOME, 8);
    cPlayer* far = s.player(TeamID::AWAY, 8);
    s.place(near, 12.0f, 2.0f);
    s.place(far, 12.0f, -9.0f);
    Ref<p3d> f = PitchScene::flight(0.0f, 0.0f, 0.0f, 12.0f, 0.0f, 0.0f);
    // Read after the scene is laid out, so that only draws made by the search itself would count.
    const int before = s.seed();
    auto config = configFor(f, {far, near});
    Ref<cInterceptPointGenResult> r = near->interceptPointGen(config);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->player0, near);
    EXPECT_EQ(r->player1, nullptr);
    EXPECT_GT(r->index0, 0);
    EXPECT_FALSE(r->collInfo);
    EXPECT_EQ(s.stepsSince(before), 0);
    // The result refers to the ball's own buffer; its points are copies.
    EXPECT_EQ(r->ballPoints.get(), s.m->ball->posList.get());
    // Different pointers show that the intercept point is an object of its own, which keeps its
    // values when the buffer is filled again.
    EXPECT_NE(r->ballInterceptPoint.get(), (*s.m->ball->posList)[static_cast<std::size_t>(r->index1)].get());
    EXPECT_EQ(r->minInterceptDist, -10000.0f);
}

// A slow candidate far down the ball's way is passed over while the ball is
// far and asked once it comes near, at the very sample he is asked at alone:
// a fast candidate beside him (whose reach the quick test of the far ones
// takes for everybody's) and a far opponent change nothing.
TEST_F(InterceptSearch, AFarSlowCandidateIsAskedWhenTheBallComesNearAsAlone) {
    cPlayer* slow = s.player(TeamID::HOME, 8);
    cPlayer* fast = s.player(TeamID::HOME, 7);
    cPlayer* away = s.player(TeamID::AWAY, 8);
    slow->attributes->pace.value = 0.0f;
    fast->attributes->pace.value = 1.0f;
    s.place(slow, 34.0f, 4.0f);
    s.place(fast, -30.0f, 25.0f);
    s.place(away, 20.0f, -33.0f);
    Ref<p3d> f = PitchScene::flight(0.0f, 0.0f, 0.0f, 12.0f, 0.0f, 0.0f);
    // The search with him alone gives the reference that the mixed searches have to match.
    auto alone = configFor(f, {slow});
    Ref<cInterceptPointGenResult> expected = slow->interceptPointGen(alone);
    ASSERT_TRUE(expected);
    ASSERT_EQ(expected->player0, slow);
    // Kept as plain numbers for comparison with the later results.
    const int index0 = expected->index0;
    const int index1 = expected->index1;
    // Without this the test would prove little: a candidate within reach from the start would
    // never be passed over.
    EXPECT_GT(index0, 20);  // not reachable from the first samples
    // Both orders are tried, so that neither a fast candidate asked before him nor one asked after
    // him may shift his sample.
    for (const std::vector<cPlayer*>& players :
         {std::vector<cPlayer*>{fast, slow, away}, std::vector<cPlayer*>{away, slow, fast}}) {
        auto config = configFor(f, players);
        Ref<cInterceptPointGenResult> r = slow->interceptPointGen(config);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->player0, slow);
        EXPECT_EQ(r->index0, index0);
        EXPECT_EQ(r->index1, index1);
    }
}

// The two mirror each other, 3 m either side of the ball's path, so they have the same time to
// spare. A later candidate has to be strictly better to take over, and swapping the list therefore
// swaps the winner.
TEST_F(InterceptSearch, EqualSpareTimeKeepsTheEarlierCandidate) {
    cPlayer* a = s.player(TeamID::HOME, 7);
    cPlayer* b = s.player(TeamID::HOME, 8);
    s.place(a, 15.0f, 3.0f);
    s.place(b, 15.0f, -3.0f);
    Ref<p3d> f = PitchScene::flight(0.0f, 0.0f, 0.0f, 12.0f, 0.0f, 0.0f);
    auto first = configFor(f, {a, b});
    EXPECT_EQ(a->interceptPointGen(first)->player0, a);
    auto second = configFor(f, {b, a});
    EXPECT_EQ(a->interceptPointGen(second)->player0, b);
}

TEST_F(InterceptSearch, AnOpponentAtTheSameStepContestsOneStepLaterDoesNot) {
    s.m->teamInPlay = TeamID::UNDEFINED;  // both sides react alike
    cPlayer* mine = s.player(TeamID::HOME, 8);
    cPlayer* theirs = s.player(TeamID::AWAY, 8);
    Ref<p3d> f = PitchScene::flight(0.0f, 0.0f, 0.0f, 12.0f, 0.0f, 0.0f);

    // Mirrored positions bring both to the ball at the same step.
    s.place(mine, 15.0f, 3.0f);
    s.place(theirs, 15.0f, -3.0f);
    auto same = configFor(f, {mine, theirs});
    Ref<cInterceptPointGenResult> contested = mine->interceptPointGen(same);
    EXPECT_EQ(contested->player0, mine);
    EXPECT_EQ(contested->player1, theirs);
    EXPECT_EQ(contested->index1, contested->index0);  // the search stops at that step

    // The extra 0.6 m costs the opponent at least one step, enough to leave the ball uncontested.
    // The search then runs on past the first interception, so index1 ends beyond index0.
    s.place(theirs, 15.0f, -3.6f);
    auto later = configFor(f, {mine, theirs});
    Ref<cInterceptPointGenResult> clean = mine->interceptPointGen(later);
    EXPECT_EQ(clean->player0, mine);
    EXPECT_EQ(clean->player1, nullptr);
    EXPECT_GT(clean->index1, clean->index0);
    EXPECT_EQ(clean->oppositionDelay, 10000.0f);  // reset with the contest
}

// The side named for pruning may not take the ball while it climbs. The mate stands 3 m ahead of a
// ball leaving at 10 m/s, so without pruning he has it within the first ten samples; with his side
// pruned he must wait until the vertical speed is no longer positive.
TEST_F(InterceptSearch, ARisingBallIsPrunedForTheKickersSide) {
    cPlayer* mate = s.player(TeamID::HOME, 8);
    s.place(mate, 3.0f, 0.0f);
    // Rising for 0.8 s.
    Ref<p3d> f = PitchScene::flight(0.0f, 0.0f, 0.0f, 10.0f, 0.0f, 7.85f);
    auto open = configFor(f, {mate});
    Ref<cInterceptPointGenResult> early = mate->interceptPointGen(open);
    ASSERT_EQ(early->player0, mate);
    EXPECT_LT(early->index0, 10);

    auto pruned = configFor(f, {mate}, TeamID::HOME);
    Ref<cInterceptPointGenResult> late = mate->interceptPointGen(pruned);
    ASSERT_EQ(late->player0, mate);
    // Sample i lies i time steps after the kick, hence the product to get back to seconds.
    EXPECT_LE(f->velocity(static_cast<float>(late->index0) * meConst::gTimeStep)->vz, 0.0f);
    EXPECT_GT(late->index0, early->index0);

    // BOTH offers nothing to anybody while it rises.
    auto both = configFor(f, {mate}, TeamID::BOTH);
    Ref<cInterceptPointGenResult> none = mate->interceptPointGen(both);
    // An empty list would let the loop below pass without checking a single sample.
    ASSERT_FALSE(none->idxList->empty());
    for (int i : *none->idxList)
        EXPECT_LE(f->velocity(static_cast<float>(i) * meConst::gTimeStep)->vz, 0.0f) << i;
}

// The keeper stands inside his box throughout, so it is the ball's position that the rule looks
// at. The ball starts 1.5 m from him and 4 m from the striker, and yet the striker gets it when an
// ordinary keeper would have to leave the box.
TEST_F(InterceptSearch, AKeeperCountsOnlyInHisBoxUnlessAModernKeeperNearHisGoal) {
    cPlayer* keeper = s.player(TeamID::HOME, 1);
    cPlayer* striker = s.player(TeamID::AWAY, 9);
    // Just outside the home box, rolling away from the keeper.
    s.place(keeper, -36.5f, 0.0f);
    s.place(striker, -31.0f, 0.0f);
    Ref<p3d> f = PitchScene::flight(-35.0f, 0.0f, 0.0f, 2.5f, 0.0f, 0.0f);

    keeper->currentTacticalRole = MatchdayTacticsData::PlayerRoles::KEEPER;
    auto classic = configFor(f, {keeper, striker});
    EXPECT_EQ(keeper->interceptPointGen(classic)->player0, striker);

    // Only the role differs from the search before, so the change of winner comes from it alone.
    keeper->currentTacticalRole = MatchdayTacticsData::PlayerRoles::MODERN_KEEPER;
    auto modern = configFor(f, {keeper, striker});
    Ref<cInterceptPointGenResult> rr = keeper->interceptPointGen(modern);
    EXPECT_EQ(rr->player0, keeper);

    // Inside his box he counts whatever his role.
    keeper->currentTacticalRole = MatchdayTacticsData::PlayerRoles::KEEPER;
    // The same starting point, but rolling towards his goal, which brings the ball into the box.
    Ref<p3d> back = PitchScene::flight(-35.0f, 0.0f, 0.0f, -4.0f, 0.0f, 0.0f);
    auto inside = configFor(back, {keeper, striker});
    EXPECT_EQ(keeper->interceptPointGen(inside)->player0, keeper);
}

// The ball has 22 m to go to the line at x = 52 and covers them in about a second, while the
// player is some 50 m away. The search then ends with collision details in place of a winner, and
// both indices name the same sample.
TEST_F(InterceptSearch, ABallOutOfReachEndsAtTheBoundary) {
    cPlayer* p = s.player(TeamID::HOME, 8);
    s.place(p, 0.0f, -30.0f);
    Ref<p3d> f = PitchScene::flight(30.0f, 10.0f, 0.0f, 25.0f, 0.0f, 0.0f);
    auto config = configFor(f, {p});
    Ref<cInterceptPointGenResult> r = p->interceptPointGen(config);
    ASSERT_TRUE(r->collInfo);
    EXPECT_EQ(r->player0, nullptr);
    EXPECT_TRUE(r->collInfo->hitBoundary);
    EXPECT_EQ(r->collInfo->boundaryInfo[0], 0);
    EXPECT_EQ(r->index0, r->index1);
    // The point reported lies on the line itself, to within a centimetre.
    EXPECT_NEAR(r->ballInterceptPoint->vx, 52.0f, 0.01f);
}

// The ball starts beyond the touchline and flies inwards. If the boundary rule applied from the
// first sample, the search would end there and the player waiting at y = 30 would never be asked.
TEST_F(InterceptSearch, AThrowInFromOutsideIsNotStoppedAtItsFirstSample) {
    cPlayer* p = s.player(TeamID::HOME, 8);
    s.place(p, 10.0f, 30.0f);
    Ref<p3d> f = PitchScene::flight(10.0f, 39.3f, 1.0f, 0.0f, -9.0f, 2.0f);
    auto config = configFor(f, {p});
    Ref<cInterceptPointGenResult> r = p->interceptPointGen(config);
    EXPECT_FALSE(r->collInfo);
    EXPECT_EQ(r->player0, p);
}

TEST_F(InterceptSearch, NobodyOffersAHighBallOrAChestHighTouch) {
    cPlayer* p = s.player(TeamID::HOME, 8);
    s.place(p, 5.0f, 0.0f);
    // A ball floating at 0.5 m: offered normally, not in a controlling search.
    Ref<p3d> f = PitchScene::flight(0.0f, 0.0f, 0.5f, 10.0f, 0.0f, 0.0f);
    auto normal = configFor(f, {p});
    Ref<cInterceptPointGenResult> r = p->interceptPointGen(normal);
    ASSERT_FALSE(r->idxList->empty());
    // Sample 0, the ball at its starting point, is not offered.
    EXPECT_EQ(r->idxList->front(), 1);
    auto controlling = configFor(f, {p});
    controlling.controlling = true;
    Ref<cInterceptPointGenResult> c = p->interceptPointGen(controlling);
    ASSERT_FALSE(c->idxList->empty());
    // A controlling search leaves out heights from 0.4 to 1.6 m. The ball starts at 0.5 m, so it
    // must drop below 0.4 before its first sample is offered.
    EXPECT_GT(c->idxList->front(), 1);
    for (int i : *c->idxList) {
        // The buffer now holds the samples of the controlling search, the ones its indices refer
        // to.
        const float z = (*s.m->ball->posList)[static_cast<std::size_t>(i)]->vz;
        EXPECT_TRUE(z < 0.4f || z > 1.6f) << i;
    }
}

// A ball nobody reaches within the 600 samples: the last sample is written,
// and whoever gets there soonest has it (not the home goalkeeper by default).
TEST_F(InterceptSearch, NobodyReachingTheBallGivesItToTheSoonestAtTheLastSample) {
    // The keeper is the one the search is called on, but he is not in the list, so he must not be
    // named although he is by far the closest. The winner is listed second, which rules out a
    // fallback to the first entry.
    cPlayer* keeper = s.player(TeamID::HOME, 1);
    cPlayer* nearer = s.player(TeamID::AWAY, 5);
    cPlayer* farther = s.player(TeamID::HOME, 4);
    s.place(keeper, -50.0f, 0.0f);
    s.place(farther, 0.0f, 400.0f);
    s.place(nearer, 0.0f, 300.0f);
    Ref<p3d> f = PitchScene::flight(10.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    SampleArray& buf = *s.m->ball->posList;
    // A value the ball at rest at x = 10 cannot produce, so finding 10 there afterwards proves
    // that the last sample was written.
    buf[599]->vx = 1234.0f;  // whatever an earlier search left there
    auto config = configFor(f, {farther, nearer});
    Ref<cInterceptPointGenResult> r = keeper->interceptPointGen(config);
    EXPECT_EQ(r->index0, 599);
    EXPECT_EQ(r->index1, 599);
    EXPECT_EQ(r->player0, nearer);
    EXPECT_FLOAT_EQ(buf[599]->vx, 10.0f);
    EXPECT_FLOAT_EQ(r->ballInterceptPoint->vx, 10.0f);
}

// Both stand 1.5 m off the ball's path, a at 6 m and b at 20 m. The ball passes a first, but a
// full-depth search collects the possible interceptions and picks by closeness to the target, here
// the point level with b.
TEST_F(InterceptSearch, FullDepthKeepsTheOwnStepNearestTheTarget) {
    cPlayer* passer = s.player(TeamID::HOME, 6);
    cPlayer* a = s.player(TeamID::HOME, 7);
    cPlayer* b = s.player(TeamID::HOME, 8);
    s.place(passer, 0.0f, 0.0f);
    s.place(a, 6.0f, 1.5f);
    s.place(b, 20.0f, 1.5f);
    Ref<p3d> f = PitchScene::flight(0.0f, 0.0f, 0.0f, 14.0f, 0.0f, 0.0f);
    auto config = configFor(f, {a, b});
    config.fullDepth = true;
    config.ballTarget = makeRef<InterceptTarget>(makeRef<v3d>(20.0f, 0.0f, 0.0f), b);
    Ref<cInterceptPointGenResult> r = passer->interceptPointGen(config);
    ASSERT_TRUE(r);
    // The candidates are left on the player the search was called on, not in the result. At least
    // two are needed for the choice to mean anything.
    EXPECT_GE(passer->possibleResults.size(), 2u);
    EXPECT_EQ(r->player0, b);
}

// One number carries the whole answer: zero or more for a hit, below zero for a miss. The indices
// and the points must come from the same search, since an index only has meaning in the buffer it
// was made for.
TEST_F(InterceptSearch, PlayerListTests) {
    cPlayer* p = s.player(TeamID::HOME, 8);
    s.place(p, 10.0f, 1.0f);
    Ref<p3d> f = PitchScene::flight(0.0f, 0.0f, 0.0f, 12.0f, 0.0f, 0.0f);
    auto config = configFor(f, {p});
    Ref<cInterceptPointGenResult> r = p->interceptPointGen(config);
    const std::vector<std::int32_t>& idx = *r->idxList;
    // The last index is passed as a position in the list, not as a count.
    const int last = static_cast<int>(idx.size()) - 1;
    const float hit = p->interceptPointList(idx, *r->ballPoints, last, meConst::gTimeStep, 0.0f, 0.0f, 0.0f, 0.0f,
                                            0.0f);
    EXPECT_GE(hit, 0.0f);
    // Far off, he misses with minus the distance of the last point tried.
    cPlayer* off = s.player(TeamID::AWAY, 8);
    EXPECT_LT(off->interceptPointList(idx, *r->ballPoints, last, meConst::gTimeStep, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f),
              -100.0f);
    // Busy beyond the last point: -1000.
    p->run->stop = 100.0f;
    p->setIndependent(indyTypes::FALLING, 0.0f, 100.0f);
    EXPECT_EQ(p->interceptPointList(idx, *r->ballPoints, last, meConst::gTimeStep, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f),
              -1000.0f);
}

TEST_F(InterceptSearch, TimingQueries) {
    cPlayer* p = s.player(TeamID::HOME, 8);
    s.place(p, 0.0f, 0.0f);
    const float a = p->interceptAccel();
    const float v = p->maxSpeed(true);
    Ref<v3d> point = makeRef<v3d>(20.0f, 0.0f, 0.0f);
    // From rest he covers v*tA/2 while accelerating and the remainder at top speed. With v = 8 and
    // a = 10, for example, that is 3.2 m in 0.8 s and 16.8 m in 2.1 s, 2.9 s together.
    const float tA = v / a;
    EXPECT_NEAR(p->getInterceptPointTime(point, 0.0f), tA + (20.0f - v * tA / 2.0f) / v, 1e-4f);
    EXPECT_EQ(p->getInterceptPointTime(makeRef<v3d>(0.0f, 0.0f, 0.0f), 0.0f), 0.0f);

    // A ball 20 m away at 15 to 22 m/s: s = 15 + 7/3, t = -2 ln(1 - 10/s).
    ReceiveBallData d = p->receiveBallTime(point, 15.0f, 22.0f, 0.0f);
    // The speed grows with distance from the lower to the upper figure, a third of the way at 20
    // m: 17.33 m/s. A roll that fades as e^(-t/2) covers 2s(1 - e^(-t/2)), which makes the 10 half
    // the distance and the time about 1.72 s.
    const float speed = 15.0f + 7.0f * 20.0f / 60.0f;
    EXPECT_NEAR(d.t, -2.0f * std::log(1.0f - 10.0f / speed), 1e-5f);
    // Far beyond the roll: capped at -2 ln 0.1.
    EXPECT_NEAR(p->receiveBallTime(makeRef<v3d>(100.0f, 0.0f, 0.0f), 5.0f, 5.0f, 0.0f).t, -2.0f * std::log(0.1f),
                1e-5f);
    // A standing receiver steps towards the ball.
    Ref<v3d> meet = p->receiveBallPos(point, 15.0f, 22.0f, 0.0f);
    EXPECT_NEAR(meet->vx, 8.0f, 1e-4f);
    EXPECT_NEAR(meet->vy, 0.0f, 1e-5f);
}

// The search draws nothing: a second engine and a rollback find the same.
TEST(InterceptSearchReplay, TheSameAfterARollbackAndOnASecondEngine) {
    // Plain values, so that the outcome outlives the scene it was found in.
    struct Found {
        int winner, index0, index1;
        float x;
        int steps;
    };
    // It places both players itself, so each run begins from the same layout.
    auto search = [](PitchScene& s) {
        cPlayer* a = s.player(TeamID::HOME, 8);
        cPlayer* b = s.player(TeamID::AWAY, 8);
        s.place(a, 14.0f, 2.5f);
        s.place(b, 16.0f, -2.0f, -1.0f, 1.0f);
        Ref<p3d> f = PitchScene::flight(0.0f, 0.0f, 0.0f, 13.0f, 0.5f, 0.0f);
        const int before = s.seed();
        auto config = configFor(f, {a, b});
        Ref<cInterceptPointGenResult> r = a->interceptPointGen(config);
        return Found{r->player0 ? r->player0->playerNum : -1, r->index0, r->index1, r->ballInterceptPoint->vx,
                     s.stepsSince(before)};
    };
    Found first{};
    {
        PitchScene s(7);
        // Saved before the first search, so that rolling back undoes whatever that search left
        // behind.
        s.saveForRollback();
        first = search(s);
        EXPECT_EQ(first.steps, 0);
        s.rollBack();
        const Found again = search(s);
        EXPECT_EQ(again.winner, first.winner);
        EXPECT_EQ(again.index0, first.index0);
        EXPECT_EQ(again.index1, first.index1);
        // Compared exactly, without a tolerance: engines that must stay in step may not differ in
        // the last bit.
        EXPECT_EQ(again.x, first.x);
    }
    // The same seed, but a new scene that has neither searched nor rolled back before.
    PitchScene other(7);
    const Found second = search(other);
    EXPECT_EQ(second.winner, first.winner);
    EXPECT_EQ(second.index1, first.index1);
    EXPECT_EQ(second.x, first.x);
}
