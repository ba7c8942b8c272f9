/*
 * Checks the referee's three jobs: adding up stoppage time, judging a tackle and choosing where to
 * stand or run, together with what a save, a load or a rollback keeps. The judgement tests need no
 * engine, because judgeTackle takes plain facts and a generator; they pick the seed so that the
 * next draw is the wanted number. The positioning tests give the referee a newRun, pass a view of
 * the match to refRunState and read the end of the run he plans. Stoppages live in one list for
 * each of four periods, outside the saved state, so a rollback has to trim them separately.
 */
#include "me/pitch/cReferee.h"

#include "me/geometry/cRand.h"
#include "me/pitch/OfficialsFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ME;
using namespace ME::test;

namespace {

using es = engineStates;

class RefereeTest : public OfficialsTest {};

// ---- stoppages -----------------------------------------------------------------------

TEST_F(RefereeTest, StoppageMinutesRoundHalvesToEvenAndStopAtSix) {
    struct Case {
        std::vector<float> lens;
        float minutes;
    };
    // Half a minute is added before rounding: three stoppages of 40 s give (120 + 30) / 60 = 2.5,
    // which goes to the even 2, where rounding halves up would give 3. The last row gives 630 / 60
    // = 10.5 and is cut to 6.
    const Case cases[] = {
        {{}, 0.0f},                    // no stoppage
        {{30.0f}, 1.0f},               // 60 / 60
        {{40.0f, 40.0f, 40.0f}, 2.0f}, // 150 / 60 = 2.5 goes to 2
        {{90.0f}, 2.0f},
        {{150.0f}, 3.0f},              // 3.0
        {{29.0f}, 1.0f},               // 0.98
        {{600.0f}, 6.0f},              // never more than 6
    };
    for (const Case& c : cases) {
        cReferee ref(&engine);
        float t = 100.0f;
        // Each start is 10 s after the one before, since the summing walk relies on ascending
        // starts; the query time of 10000 lies past them all.
        for (float len : c.lens) ref.recordStoppage(t += 10.0f, len, 1);
        EXPECT_EQ(ref.getStoppageMinutes(10000.0f, 1), c.minutes) << c.lens.size();
        // Other periods are untouched.
        EXPECT_EQ(ref.getStoppageMinutes(10000.0f, 0), 0.0f);
    }
}

TEST_F(RefereeTest, StoppagesCountFromTheirStartAndTheWalkStopsAtTheFirstLaterOne) {
    cReferee ref(&engine);
    ref.recordStoppage(100.0f, 30.0f, 0);
    ref.recordStoppage(200.0f, 40.0f, 0);
    // At 199 this stoppage has already begun, yet it is not counted: the walk meets the one at 200
    // first and stops there. At 250 nothing stops it, so the sum is 30 + 40 + 50 = 120.
    ref.recordStoppage(150.0f, 50.0f, 0);  // recorded out of order: not reached before 200
    EXPECT_EQ(ref.getStoppageTime(99.0f, 0), 0.0f);
    // A stoppage counts from the very second it starts, and with its full length at once.
    EXPECT_EQ(ref.getStoppageTime(100.0f, 0), 30.0f);
    EXPECT_EQ(ref.getStoppageTime(199.0f, 0), 30.0f);
    EXPECT_EQ(ref.getStoppageTime(250.0f, 0), 120.0f);
    ref.resetStoppage();
    EXPECT_EQ(ref.getStoppageTime(250.0f, 0), 0.0f);
}

TEST_F(RefereeTest, StoppagesOutsideTheFourPeriodsAreRefused) {
    cReferee ref(&engine);
    EXPECT_THROW(ref.recordStoppage(1.0f, 30.0f, 4), std::out_of_range);
    EXPECT_THROW(ref.recordStoppage(1.0f, 30.0f, -1), std::out_of_range);
    EXPECT_THROW(ref.getStoppageMinutes(1.0f, 4), std::out_of_range);
    // The refused calls must leave nothing behind in the valid periods either.
    for (const auto& list : ref.stoppages) EXPECT_TRUE(list.empty());
}

TEST_F(RefereeTest, ARollbackDropsTheStoppagesItWillRecordAgain) {
    // The first run records a goal, a substitution and an injury; a rollback
    // to 300 re-simulates the last two, which record them again.
    auto firstRun = [](cReferee& ref) {
        ref.recordStoppage(120.0f, 30.0f, 0);
        ref.recordStoppage(300.0f, 40.0f, 0);
        ref.recordStoppage(420.0f, 45.0f, 0);
        ref.recordStoppage(3000.0f, 30.0f, 1);
    };
    cReferee ref(&engine);
    firstRun(ref);
    // Period 0 holds 115 s, so (115 + 30) / 60 = 2.42 gives 2 minutes; period 1 holds 30 s and
    // gives 1.
    const float before0 = ref.getStoppageMinutes(2700.0f, 0);
    const float before1 = ref.getStoppageMinutes(5400.0f, 1);

    // The bound is inclusive and applies to every period: the stoppage at exactly 300 goes because
    // the repeated run records it again, and the one at 3000 in period 1 goes too. Without this
    // the total would be 30 + 85 + 85 = 200.
    ref.chopStoppages(300.0f);  // at or after the rollback time goes
    EXPECT_EQ(ref.getStoppageTime(2700.0f, 0), 30.0f);
    EXPECT_TRUE(ref.stoppages[1].empty());

    ref.recordStoppage(300.0f, 40.0f, 0);
    ref.recordStoppage(420.0f, 45.0f, 0);
    ref.recordStoppage(3000.0f, 30.0f, 1);
    EXPECT_EQ(ref.getStoppageMinutes(2700.0f, 0), before0);
    EXPECT_EQ(ref.getStoppageMinutes(5400.0f, 1), before1);
    EXPECT_EQ(ref.getStoppageTime(2700.0f, 0), 115.0f);  // not 200: nothing counted twice
}

// ---- tackle judgement ----------------------------------------------------------------------

cReferee::TackleFacts calmTackle() {
    // The common baseline: the tests change one or two facts of it and compare the outcome. With
    // danger 10 the judged value is b = r^10, where r is the draw divided by a million, so rawFor
    // can take the tenth root to hit a chosen b.
    cReferee::TackleFacts f;
    f.tackleType = tackleTypes::FIFTY_FIFTY;
    f.skill = 1.0f;  // danger 10: b = r^10
    return f;
}

// r with r^10 = b.
long long rawFor(float b) { return std::llround(std::pow(static_cast<double>(b), 0.1) * 1000000.0); }

TEST(RefereeJudgement, DrawsExactlyOneNumberWhateverTheOutcome) {
    // The five draws run from no foul through warning and yellow to red, so no branch may skip the
    // draw or add one. A different count would put the shared generator out of step in a repeated
    // simulation.
    for (long long raw : {1LL, 500000LL, rawFor(0.8f), rawFor(0.97f), 999998LL}) {
        cRand rand(seedBefore(raw));
        const int before = rand.getSeed();
        cReferee::judgeTackle(calmTackle(), rand);
        cRand check(before);
        check.Next();
        EXPECT_EQ(rand.getSeed(), check.getSeed()) << raw;
    }
}

TEST(RefereeJudgement, LevelsFollowTheDrawAgainstTheThresholds) {
    struct Case {
        float b;
        int level;
        int cardState;
        int refState;
    };
    // The values lie well inside their bands, because rawFor rounds r to a millionth, which can
    // move b by about 0.000005. Level 1 shows no card but still sets the WARNING gesture.
    const Case cases[] = {
        {0.5f, 0, es::NO_CARD, refStates::NONE},
        {0.8f, 1, es::NO_CARD, refStates::WARNING},
        {0.97f, 2, es::YELLOW_CARD, refStates::YELLOW_CARD},
        {0.9995f, 3, es::RED_CARD, refStates::RED_CARD},
    };
    for (const Case& c : cases) {
        cRand rand(seedBefore(rawFor(c.b)));
        const cFoulResult r = cReferee::judgeTackle(calmTackle(), rand);
        EXPECT_EQ(r.isFoul, c.level) << c.b;
        EXPECT_EQ(r.cardState, c.cardState) << c.b;
        EXPECT_EQ(r.refState, c.refState) << c.b;
        EXPECT_FLOAT_EQ(r.dangerLevel, 10.0f);
    }
}

TEST(RefereeJudgement, DangerFromSpeedSkillAndStyle) {
    struct Case {
        float rel, skill;
        int style;
        bool booked;
        float danger;
    };
    // Losing all skill raises the danger from 10 to 15, and styles 4 and 5 raise it to 12 and 14.
    // For a booked tackler style 5 gives 10 again, which makes a second card less likely.
    const Case cases[] = {
        {0.0f, 1.0f, 3, false, 10.0f}, {0.0f, 0.0f, 3, false, 15.0f}, {10.0f, 0.5f, 3, false, 16.0f},
        {0.0f, 1.0f, 4, false, 12.0f}, {0.0f, 1.0f, 5, false, 14.0f},
        {0.0f, 1.0f, 5, true, 10.0f},  // a booked tackler is judged at the default style
    };
    for (const Case& c : cases) {
        cReferee::TackleFacts f = calmTackle();
        f.relativeSpeed = c.rel;
        f.skill = c.skill;
        f.tacklingStyle = c.style;
        f.tacklerBooked = c.booked;
        // Any seed would do here, since none of these expected dangers depends on the draw.
        cRand rand(7);
        EXPECT_FLOAT_EQ(cReferee::judgeTackle(f, rand).dangerLevel, c.danger) << c.rel << " " << c.style;
    }
    cReferee::TackleFacts bad = calmTackle();
    bad.tacklingStyle = 6;
    cRand rand(7);
    EXPECT_THROW(cReferee::judgeTackle(bad, rand), std::out_of_range);
    // The style must be checked before the generator is used, so that a refused call does not
    // disturb the sequence.
    EXPECT_EQ(rand.getSeed(), 7);  // refused before the draw
}

TEST(RefereeJudgement, CapsOnTheCard) {
    // All rows start from a draw that is a red for the calm tackle, so whatever lower level comes
    // out is the work of the changed fact alone.
    const long long red = rawFor(0.9995f);
    struct Case {
        const char* what;
        void (*set)(cReferee::TackleFacts&);
        int level;
        int cardState;
        int refState;
        float danger;
    };
    // The caps differ in more than the level. A goalkeeper still gets the WARNING gesture while
    // multiplayer shows none, and two reds on the tackler's side also set the danger to 0. A
    // booked tackler under that cap gets SECOND_YELLOW_CARD although the level stays 2. A
    // forcedFoul of 1 means no foul, not a foul.
    const Case cases[] = {
        {"goalkeeper", [](cReferee::TackleFacts& f) { f.tacklerIsGoalkeeper = true; }, 1, es::NO_CARD,
         refStates::WARNING, 10.0f},
        {"multiplayer", [](cReferee::TackleFacts& f) { f.multiplayer = true; }, 1, es::NO_CARD, refStates::NONE,
         10.0f},
        {"offline friendly", [](cReferee::TackleFacts& f) { f.offlineFriendly = true; }, 2, es::YELLOW_CARD,
         refStates::YELLOW_CARD, 10.0f},
        {"two reds shown", [](cReferee::TackleFacts& f) { f.tacklerSideRedCards = 2; }, 2, es::YELLOW_CARD,
         refStates::YELLOW_CARD, 0.0f},
        {"second yellow", [](cReferee::TackleFacts& f) { f.tacklerSideRedCards = 2; f.tacklerBooked = true; }, 2,
         es::SECOND_YELLOW_CARD, refStates::SECOND_YELLOW_CARD, 0.0f},
        {"forced no foul", [](cReferee::TackleFacts& f) { f.forcedFoul = 1; }, 0, es::NO_CARD, refStates::NONE,
         10.0f},
    };
    for (const Case& c : cases) {
        cReferee::TackleFacts f = calmTackle();
        c.set(f);
        cRand rand(seedBefore(red));
        const cFoulResult r = cReferee::judgeTackle(f, rand);
        EXPECT_EQ(r.isFoul, c.level) << c.what;
        EXPECT_EQ(r.cardState, c.cardState) << c.what;
        EXPECT_EQ(r.refState, c.refState) << c.what;
        EXPECT_FLOAT_EQ(r.dangerLevel, c.danger) << c.what;
    }
}

TEST(RefereeJudgement, AreaSlideHeightAndCardsShownShiftTheOdds) {
    // Returns only the foul level, with the draw held fixed, so two calls with the same raw number
    // differ only through the fact that set changes.
    auto level = [](long long raw, void (*set)(cReferee::TackleFacts&)) {
        cReferee::TackleFacts f = calmTackle();
        set(f);
        cRand rand(seedBefore(raw));
        return cReferee::judgeTackle(f, rand).isFoul;
    };
    const long long warning = rawFor(0.85f);  // b = 0.85
    EXPECT_EQ(level(warning, [](cReferee::TackleFacts&) {}), 1);
    // Inside the area the same draw is no foul; a slide makes it a card.
    EXPECT_EQ(level(warning, [](cReferee::TackleFacts& f) { f.inPenaltyArea = true; }), 0);
    // The same draw climbs from a warning to a yellow for a slide, while the area and a high ball
    // both drop it to no foul.
    EXPECT_EQ(level(warning, [](cReferee::TackleFacts& f) { f.tackleType = tackleTypes::SLIDE; }), 2);
    EXPECT_EQ(level(warning, [](cReferee::TackleFacts& f) { f.ballHigh = true; }), 0);
    // b = 0.9925 is a red on a clean sheet, a yellow once six cards are out.
    const long long edge = rawFor(0.9925f);
    EXPECT_EQ(level(edge, [](cReferee::TackleFacts&) {}), 3);
    EXPECT_EQ(level(edge, [](cReferee::TackleFacts& f) { f.yellowCardsShown = 9; }), 2);
}

// ---- positioning --------------------------------------------------------------------------------

TEST_F(RefereeTest, InitStateStandsAtTheKickOffSpotAndQueuesTheFirstStep) {
    cReferee ref(&engine);
    // Recorded beforehand so that the empty list below proves that initState clears the stoppages.
    ref.recordStoppage(1.0f, 30.0f, 0);
    cOfficialsView v = view(es::KICK_OFF_PREPARE);
    v.teamInPlay = away;  // attacking -x: mirrored spot
    ref.initState(v);
    EXPECT_EQ(ref.personType, personTypes::REFEREE);
    expectVec(ref.getPosition(0.0f), 2.0f, 6.0f);
    EXPECT_TRUE(ref.stoppages[0].empty());
    // Exactly one event is queued; update later runs the step and queues the next one, so without
    // this first event the chain would not start.
    EXPECT_EQ(eventsOf(&ref), std::vector<float>{0.1f});
}

TEST_F(RefereeTest, CardAndInjuryStatesSetTheGestureAndStand) {
    struct Case {
        int state;
        int refState;
    };
    const Case cases[] = {
        {es::YELLOW_CARD, refStates::YELLOW_CARD}, {es::RED_CARD, refStates::RED_CARD},
        {es::SENDING_OFF, refStates::AFTER_CARD},  {es::CARD_DECISION, refStates::ASSESS},
        {es::NO_CARD, refStates::WARNING},         {es::SECOND_YELLOW_CARD, refStates::SECOND_YELLOW_CARD},
    };
    for (const Case& c : cases) {
        cReferee ref(&engine);
        // DECISION is not the expected gesture of any row, so a state that left the gesture alone
        // would fail.
        ref.setRefState(refStates::DECISION);
        EXPECT_EQ(ref.refRunState(view(c.state)), 0.1f) << c.state;
        EXPECT_EQ(ref.refState, c.refState) << c.state;
    }
    // During a TACKLE the referee acts on the state that follows.
    cReferee ref(&engine);
    // The third argument is the state that comes next; here it, and not TACKLE, selects the
    // gesture.
    EXPECT_EQ(ref.refRunState(view(es::TACKLE, nullptr, es::RED_CARD)), 0.1f);
    EXPECT_EQ(ref.refState, refStates::RED_CARD);

    // Injuries: assessing only after a foul that earns a card.
    Ref<cStateInfo> foul = info();
    foul->set("type", std::string("card"));
    Ref<cStateInfo> withCard = info();
    // The card is found one level down: the injury's info carries the foul's info under "foulEsi",
    // and that one holds the "type".
    withCard->set("foulEsi", foul);
    ref.setRefState(refStates::NONE);
    ref.refRunState(view(es::INJURY_ASSESS, info()));
    EXPECT_EQ(ref.refState, refStates::NONE);
    ref.refRunState(view(es::INJURY_PHYSIO_ASSESS, withCard));
    EXPECT_EQ(ref.refState, refStates::ASSESS);
}

TEST_F(RefereeTest, SetPieceSpotsAreMirroredForTheSideInPlay) {
    struct Case {
        int state;
        bool awayInPlay;
        float x, y;
    };
    const Case cases[] = {
        {es::KICK_OFF, false, -2.0f, -6.0f},      {es::KICK_OFF, true, 2.0f, 6.0f},
        {es::GOAL_KICK_PREPARE, true, 0.0f, 9.0f},  // not mirrored
        {es::CORNER_PREPARE, false, 34.0f, 0.0f}, {es::CORNER_PREPARE, true, -34.0f, 0.0f},
        {es::PENALTY_PREPARE, true, -38.0f, -10.0f},
    };
    for (const Case& c : cases) {
        cReferee ref(&engine);
        cMatch::simTime = 10.0f;
        // The run starts at the same time as simTime, so the new plan sets out from (0, 20) and
        // not from some later point on an old run.
        ref.newRun = makeRef<cNewRun>(V(0.0f, 20.0f), 10.0f);
        cOfficialsView v = view(c.state);
        if (c.awayInPlay) v.teamInPlay = away;
        ref.refRunState(v);
        expectVec(ref.newRun->endPosition(), c.x, c.y);
        EXPECT_NEAR(v3d::length(ref.newRun->endVelocity()), 0.0f, 1e-4f);  // arrives at rest
    }
}

TEST_F(RefereeTest, FreeKickShootOutAndTutorialPositions) {
    struct Case {
        int state;
        Ref<cStateInfo> info;
        float x, y;
    };
    Ref<cStateInfo> deep = info();
    deep->set("foulPos", V(-20.0f, -5.0f));  // deep: 24 m beyond the ball
    Ref<cStateInfo> high = info();
    high->set("foulPos", V(30.0f, 10.0f));   // 1 m back toward the own goal
    Ref<cStateInfo> onAxis = info();
    onAxis->set("foulPos", V(30.0f, 0.0f));  // sign 0 counts as +1
    Ref<cStateInfo> shootout = info();
    shootout->set("goalDir", -1);
    // Across the pitch he stands 8 m from the ball on the side toward the long axis: y = -5 gives
    // 3, y = 10 gives 2, and y = 0 counts as positive and gives -8. Along the pitch the deep foul
    // at x = -20 gives 4, and the high one at 30 gives 29.
    const Case cases[] = {
        {es::FREE_KICK_PREPARE, deep, 4.0f, 3.0f},
        {es::FREE_KICK_PREPARE, high, 29.0f, 2.0f},
        {es::FREE_KICK_PREPARE, onAxis, 29.0f, -8.0f},
        {es::SHOOTOUT_PREPARE, shootout, -38.0f, 13.0f},
        {es::SHOOTOUT_LOOP, info(), 38.0f, -13.0f},  // no "goalDir": 1
        {es::TUTORIAL_SHOOT, nullptr, 52.0f, 0.0f},
    };
    for (const Case& c : cases) {
        cReferee ref(&engine);
        cMatch::simTime = 10.0f;
        ref.newRun = makeRef<cNewRun>(V(0.0f, 20.0f), 10.0f);
        ref.refRunState(view(c.state, c.info));
        expectVec(ref.newRun->endPosition(), c.x, c.y);
        EXPECT_EQ(ref.refState, refStates::NONE);
    }
    // No foul position: the referee stands.
    cReferee ref(&engine);
    cMatch::simTime = 10.0f;
    ref.newRun = makeRef<cNewRun>(V(0.0f, 20.0f), 10.0f);
    // Without "foulPos" the step only asks to be called again after 0.1 s and leaves the existing
    // run's end where it was.
    EXPECT_EQ(ref.refRunState(view(es::FREE_KICK_PREPARE, info())), 0.1f);
    expectVec(ref.newRun->endPosition(), 0.0f, 20.0f);
}

// Walking off he re-plans only once he arrives, and the state's written
// message carries his run as it stands then; its reader carries that run on
// until the next state's sections. He stands where he arrives, so that
// carried on he does not brake past rest and race back round the tunnel.
TEST_F(RefereeTest, WalkingOffHeStandsWhereHeArrives) {
    struct Case {
        int state;
        float fromX, fromY;
        float x, y;
    };
    const Case cases[] = {
        {es::HALF_END_DEPART, -24.0f, -21.0f, 0.0f, -65.3f},
        {es::MATCH_END_DEPART, 0.0f, -65.3f, 0.0f, -50.3f},
    };
    for (const Case& c : cases) {
        cReferee ref(&engine);
        cMatch::simTime = 10.0f;
        ref.newRun = makeRef<cNewRun>(V(c.fromX, c.fromY), 10.0f);
        const float t = ref.refRunState(view(c.state));
        // The step returns a delay, while stop is a match time. The next plan falls 0.1 s before
        // he stops.
        EXPECT_NEAR(10.0f + t, ref.newRun->stop - 0.1f, 1e-3f) << c.state;
        // Ten seconds past the stop, turned into an offset from simTime because position and
        // velocity expect one.
        const float later = ref.newRun->stop + 10.0f - cMatch::simTime;
        expectVec(ref.newRun->position(later), c.x, c.y, 0.01f);
        // Compared exactly: even a tiny leftover speed would carry him off the spot when the run
        // is followed for long.
        EXPECT_EQ(v3d::length(ref.newRun->velocity(later)), 0.0f) << c.state;
    }
}

TEST_F(RefereeTest, TheDiagonalKeepsFifteenToTwentyMetresFromTheBall) {
    for (int g : {1, -1}) {
        for (float x = -52.0f; x <= 52.0f; x += 4.0f) {
            for (float y : {-30.0f, 0.0f, 25.0f}) {
                Ref<v3d> b = V(x, y);
                // The anchor lies on the diagonal and moves against g as the ball moves along x:
                // for g = 1 it goes from (-41, 15) at x = -52 through the centre to (41, -15) at x
                // = 52.
                Ref<v3d> d = cReferee::diagonalPos(g, b);
                EXPECT_LE(std::fabs(d->vx), 52.0f);
                EXPECT_LE(std::fabs(d->vy), 39.0f);
                Ref<v3d> anchor = V(-41.0f * g * (1.0f - 2.0f * (x + 52.0f) / 104.0f),
                                    15.0f * g * (1.0f - 2.0f * (x + 52.0f) / 104.0f));
                const float toAnchor = v3d::dist(anchor, b);
                const float dist = v3d::dist(d, b);
                // Unless the pitch clamps it, the referee stands between 15 and 20 m away, toward the anchor.
                if (std::fabs(d->vx) < 52.0f && std::fabs(d->vy) < 39.0f && toAnchor > 0.01f) {
                    // With the ball at (0, -30) the anchor is (0, 0), 30 m away, so he stands 20 m
                    // from the ball at (0, -10). If the anchor is nearer than 15 m he stands
                    // beyond it. With the ball on the anchor there is no direction, so that point
                    // is left out.
                    EXPECT_NEAR(dist, std::clamp(toAnchor, 15.0f, 20.0f), 1e-3f) << x << " " << y;
                }
            }
        }
    }
    // At the +x goal line with HOME attacking +x the anchor is (41, -15):
    // 20 m from the ball toward it.
    expectVec(cReferee::diagonalPos(1, V(52.0f, 20.0f)), 52.0f - 11.0f * 20.0f / std::sqrt(1346.0f),
              20.0f - 35.0f * 20.0f / std::sqrt(1346.0f));
}

TEST_F(RefereeTest, FollowPlayHeadsForTheDiagonalBehindTheBall) {
    cReferee ref(&engine);
    cMatch::simTime = 10.0f;
    ref.newRun = makeRef<cNewRun>(V(-10.0f, 10.0f), 10.0f);
    ball.move(V(20.0f, 0.0f));
    const float t = ref.refRunState(view(es::PLAYER_IN_CONTROL));
    // The side in play attacks +x, so 5 m behind the ball at x = 20 is x = 15; diagonalPos is
    // asked about that point, not about the ball itself.
    Ref<v3d> expected = cReferee::diagonalPos(1, V(15.0f, 0.0f));  // 5 m behind the ball
    expectVec(ref.newRun->endPosition(), expected->vx, expected->vy);
    EXPECT_GT(t, 0.0f);
    // A corner coming: the referee walks to the corner spot instead.
    cReferee other(&engine);
    other.newRun = makeRef<cNewRun>(V(-10.0f, 10.0f), 10.0f);
    other.refRunState(view(es::PLAYER_IN_CONTROL, nullptr, es::CORNER_PREPARE));
    expectVec(other.newRun->endPosition(), 34.0f, 0.0f);
}

TEST_F(RefereeTest, AKickedBallMakesTheRefereeReplanAtOnce) {
    cReferee ref(&engine);
    // This event must disappear when the ball is kicked: the checks below expect a single event
    // each time, so alert replaces the pending step and does not add a second one.
    engine.match->updater->add(5.0f, cEvent::PERSON, &ref, eventStates::NONE);
    ref.alert(alerts::BALL_KICKED, 3.5f);
    EXPECT_EQ(eventsOf(&ref), std::vector<float>{3.5f});
    ref.alert(alerts::NONE, 4.0f);
    EXPECT_EQ(eventsOf(&ref), std::vector<float>{3.5f});
    // Kick-off also puts the referee back on the spot.
    cMatch::simTime = 20.0f;
    ref.alert(alerts::KICK_OFF, 20.0f, view(es::KICK_OFF));
    EXPECT_EQ(eventsOf(&ref), std::vector<float>{20.0f});
    expectVec(ref.getPosition(0.0f), -2.0f, -6.0f);
}

TEST_F(RefereeTest, SaveAndLoadRoundTripTheGestureAndTheRun) {
    cReferee ref(&engine);
    ref.setRefState(refStates::WARNING);
    ref.run = makeRef<cRun>(V(3.0f, 4.0f), V(1.0f, 0.0f), 2.0f);
    Ref<cRefState> saved = ref.saveState();
    ref.setRefState(refStates::NONE);
    // Both gesture and run are overwritten, so the values checked below can only come from the
    // record. The run then gives x = 3 + 2 * 1 = 5 after 2 s.
    ref.run = makeRef<cRun>(V(0.0f, 0.0f), V(0.0f, 0.0f), 0.0f);
    // Recorded after the save and still there after the load: loadState does not undo stoppages,
    // so a rollback also needs chopStoppages.
    ref.recordStoppage(10.0f, 30.0f, 0);
    ref.loadState(saved);
    EXPECT_EQ(ref.refState, refStates::WARNING);
    expectVec(ref.run->position(2.0f), 5.0f, 4.0f);
    // Stoppages are not part of a state.
    EXPECT_EQ(ref.getStoppageTime(100.0f, 0), 30.0f);
    // Saving again into the same record refills it.
    EXPECT_EQ(ref.saveState(saved).get(), saved.get());
}

TEST_F(RefereeTest, ThePlayerApproachIsTwoMetresTowardThePlayer) {
    cReferee ref(&engine);
    ref.newRun = makeRef<cNewRun>(V(0.0f, 0.0f), 0.0f);
    expectVec(ref.getPlayerApproachPos(V(10.0f, 0.0f)), 2.0f, 0.0f);
    // A player on the referee's own spot gives no direction to walk in; the result is that spot,
    // not a division by a zero length.
    expectVec(ref.getPlayerApproachPos(V(0.0f, 0.0f)), 0.0f, 0.0f);
}

TEST_F(RefereeTest, AStepReadsTheMatchsOwnStateAndQueuesTheNext) {
    cMatch& m = *engine.match;
    m.engineState = es::CORNER_PREPARE;
    m.teamInPlay = TeamID::AWAY;
    m.time = 10.0f;
    m.nextStateTime = 12.0f;
    cReferee ref(&engine);
    ref.newRun = makeRef<cNewRun>(V(0.0f, 0.0f), 10.0f);
    // No view is passed in: the step takes state and side in play from the match fields set above,
    // which is why the corner spot comes out mirrored for AWAY at x = -34.
    ref.update(10.0f, nullptr);
    expectVec(ref.newRun->endPosition(), -34.0f, 0.0f);
    const std::vector<float> next = eventsOf(&ref);
    // One step must queue exactly one successor, later than itself; none would freeze the referee
    // and two would multiply his steps.
    ASSERT_EQ(next.size(), 1u);
    EXPECT_GT(next[0], 10.0f);
    EXPECT_THROW(cReferee::checkForFoul(&engine, tackleTypes::SLIDE, nullptr, nullptr, 0.0f, {}),
                 std::invalid_argument);
}

}  // namespace
