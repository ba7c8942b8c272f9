// A player's start of a state: his runs of the new state begin where the
// state finds him, whatever an earlier state left behind.
#include "support/PitchScene.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ME;
using scene::kStateTime;
using scene::PitchScene;

namespace {

Ref<v3d> V(float x, float y) { return makeRef<v3d>(x, y, 0.0f); }

}  // namespace

// A run a change replaced in an earlier state is no run to restore in this
// one: it starts where he was then. A defender standing in his own goal mouth
// who is sent out of it goes round the frame on the run restored that way,
// and was carried back to where that run began in one frame (seed 70 at
// length 90, away 2, 104 m at 1264.8 s, at an interception).
TEST(PlayerStateStart, ARunReplacedInAnEarlierStateIsNotRestoredInALaterOne) {
    PitchScene s;
    s.parkEveryone();
    cPlayer* p = s.away->players.get(2);
    ASSERT_TRUE(p);
    s.place(p, 52.2f, -0.2f);  // in the goal mouth, behind the line
    // What an earlier state left: a run replaced there, far up the pitch.
    p->oldRun = makeRef<cRun>(V(-45.6f, -36.9f), V(0.0f, 0.0f), 1.0f);

    s.away->prepareNextState(0.0f);
    p->appendRun(V(46.3f, -8.2f), 1, 6.0f, 0.0f, 0.0f, 1.0f);

    ASSERT_TRUE(p->run);
    Ref<v3d> start = cRun::position(p->run, 0.0f);
    EXPECT_LT(std::hypot(start->vx - 52.2f, start->vy + 0.2f), 0.5f)
        << "the run starts at (" << start->vx << ", " << start->vy << ")";
    // And he leaves the goal mouth along it, no faster than a sprint.
    for (float t = 0.1f; t <= p->run->stop; t += 0.1f) {
        Ref<v3d> a = cRun::position(p->run, t - 0.1f);
        Ref<v3d> b = cRun::position(p->run, t);
        EXPECT_LT(std::hypot(b->vx - a->vx, b->vy - a->vy), 1.25f) << "at " << t << " s";
    }
    Ref<v3d> end = cRun::position(p->run, p->run->stop);
    EXPECT_LT(std::hypot(end->vx - 46.3f, end->vy + 8.2f), 0.5f);
}

// A fall lies in the absolute run alone; the relative run is the one a state
// before it began with, where he stood then. What he is sent to do after the
// fall is appended to the relative run, so it starts where the state finds
// him, not where that old run did (seed 23 at length 90, away 15, who fell
// for three states and was carried back 20 m at 5207.1 s).
TEST(PlayerStateStart, AfterAFallOverSeveralStatesHeGoesOnFromWhereHeLies) {
    PitchScene s;
    s.parkEveryone();
    cPlayer* p = s.away->players.get(4);
    ASSERT_TRUE(p);
    s.place(p, 34.1f, 4.4f);
    // The run the state before the fall began with, 20 m away, never used.
    p->run = makeRef<cRun>(V(49.4f, 17.0f), V(0.0f, 0.0f), 1.2f);
    p->run->used = false;
    p->newRun->stop = kStateTime + 1.0f;  // the fall goes on into this state
    p->setIndependent(indyTypes::FALLING, 0.0f, 1.0f);

    s.away->prepareNextState(0.0f);
    ASSERT_EQ(p->getIndyType(0.0f), indyTypes::FALLING);
    p->appendRun(V(30.0f, 0.0f), 1, 6.0f, 0.0f, 0.0f, 1.0f);

    ASSERT_TRUE(p->run);
    Ref<v3d> start = cRun::position(p->run, 0.0f);
    EXPECT_LT(std::hypot(start->vx - 34.1f, start->vy - 4.4f), 0.5f)
        << "the run starts at (" << start->vx << ", " << start->vy << ")";
}
