// A state whose records are let go of early hands the vector pool, when it is
// freed, what the whole state would have handed it: as many zero vectors in
// the same places, the very vectors someone else still holds, and a run held
// elsewhere as it stands at the free. Records held elsewhere keep the state
// whole.
#include "me/flow/StateVectorRelease.h"

#include "me/flow/cState.h"
#include "me/geometry/ThreadPools.h"
#include "me/geometry/cRun.h"
#include "me/geometry/cRunSection.h"
#include "me/geometry/v3d.h"
#include "me/pitch/cReferee.h"
#include "me/player/cPlayerState.h"
#include "me/team/cTeamState.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ME;

namespace {

// What the pool holds, bottom first (none for a slot whose vector is made
// when it is drawn).
std::vector<v3d*> poolSlots() {
    std::vector<v3d*> slots;
    for (std::size_t i = 0; i < v3d::cache.cacheTotal; ++i) slots.push_back(v3d::cache.cache[i].get());
    return slots;
}

Ref<v3d> V(float x, float y) { return makeRef<v3d>(x, y, 0.0f); }

// A run of `n` sections, each with vectors of its own (none from the pool).
Ref<cRun> runOf(int n) {
    Ref<cRun> run = makeRef<cRun>(V(1, 2), V(3, 4), 1.0f, V(5, 6));
    for (int i = 1; i < n; ++i) cRun::addSection(run, static_cast<float>(i), V(i, 1), V(1, i), V(0, 1));
    run->stop = static_cast<float>(n);
    return run;
}

bool allZero(const std::vector<v3d*>& slots) {
    for (const v3d* v : slots)
        if (v && (v->vx != 0.0f || v->vy != 0.0f || v->vz != 0.0f)) return false;
    return true;
}

// A saved state of one home and one away player and a referee, each with a
// run of `sections` sections.
Ref<cState> stateWithRuns(int sections) {
    Ref<cState> s = makeRef<cState>();
    for (TeamID side : {TeamID::HOME, TeamID::AWAY}) {
        Ref<cTeamState> team = cTeamState::withRoomFor(1);
        Ref<cPlayerState> record = team->newPlayerRecord();
        record->personState.run = runOf(sections);
        record->personState.rot = makeRef<cRot>();
        team->players.push_back(record);
        s->teams[side] = team;
    }
    s->referee = makeRef<cRefState>();
    s->referee->personState.run = runOf(sections);
    return s;
}

}  // namespace

TEST(StateVectorRelease, ARunNobodyElseHoldsGoesBackAsZeroVectorsInItsPlaces) {
    emptyThreadPools();
    // The run's release as it stands, for comparison.
    Ref<cRun> whole = runOf(4);
    v3d::cache.Add(whole.get());
    const std::size_t released = v3d::cache.cacheTotal;
    ASSERT_EQ(released, 9u);  // three vectors of each section but the last
    emptyThreadPools();

    Ref<cRun> run = runOf(4);
    // Someone else holds the second section's position: it must go back
    // itself, zeroed, at its place (a section's acc, pos, vel).
    Ref<v3d> held = run->sections[1]->pos;
    StateVectorRelease release;
    release.note(run.get());
    run = nullptr;  // the record lets go
    EXPECT_EQ(v3d::cache.cacheTotal, 0u);
    release.release(v3d::cache);
    const std::vector<v3d*> slots = poolSlots();
    ASSERT_EQ(slots.size(), released);
    EXPECT_EQ(slots[4], held.get());
    EXPECT_TRUE(allZero(slots));
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (i == 4) continue;
        EXPECT_EQ(slots[i], nullptr) << "slot " << i << " is made when it is drawn";
    }
    EXPECT_EQ(v3d::cache.sectionTotal, 4);
    // Drawn, each is a vector of its own; the held one comes at its turn.
    for (std::size_t i = slots.size(); i-- > 0;) {
        Ref<v3d> drawn = v3d::cache.Get();
        ASSERT_TRUE(drawn);
        if (i == 4) EXPECT_EQ(drawn.get(), held.get());
        else EXPECT_EQ(drawn->refCount(), 1u);
        EXPECT_EQ(drawn->vx, 0.0f);
    }
    EXPECT_EQ(v3d::cache.cacheTotal, 0u);
    emptyThreadPools();
}

TEST(StateVectorRelease, ARunHeldElsewhereIsReleasedAsItStandsAtTheFree) {
    emptyThreadPools();
    Ref<cRun> run = runOf(2);
    Ref<cRun> elsewhere = run;
    StateVectorRelease release;
    release.note(run.get());
    run = nullptr;
    // Its other holder goes on with it.
    cRun::addSection(elsewhere, 2.0f, V(7, 7), V(0, 0), V(0, 0));
    Ref<v3d> secondPos = elsewhere->sections[1]->pos;
    release.release(v3d::cache);
    const std::vector<v3d*> slots = poolSlots();
    ASSERT_EQ(slots.size(), 6u);
    EXPECT_EQ(slots[4], secondPos.get());
    EXPECT_EQ(secondPos->vx, 0.0f);  // zeroed for its holders, as a release does
    EXPECT_EQ(v3d::cache.sectionTotal, 3);
    emptyThreadPools();
}

TEST(StateVectorRelease, AFreedStateWithoutItsRecordsFillsThePoolAsAWholeOne) {
    emptyThreadPools();
    // A whole state's release: its players' runs, home then away, then the referee's.
    Ref<cState> whole = stateWithRuns(3);
    for (TeamID side : {TeamID::HOME, TeamID::AWAY}) v3d::cache.Add(whole->teams[side]->players[0]->personState.run.get());
    v3d::cache.Add(whole->referee->personState.run.get());
    const std::size_t released = v3d::cache.cacheTotal;
    ASSERT_EQ(released, 18u);
    emptyThreadPools();

    Ref<cState> dropped = stateWithRuns(3);
    dropped->time = 4.0f;
    dropped->engineState = 1;
    dropped->dropRecords();
    ASSERT_TRUE(dropped->recordsDropped);
    EXPECT_TRUE(dropped->teams.empty());
    EXPECT_FALSE(dropped->referee);
    EXPECT_EQ(dropped->time, 4.0f);  // what it says of its moment stays
    EXPECT_EQ(dropped->engineState, 1);
    dropped->vectorRelease.release(v3d::cache);
    EXPECT_EQ(v3d::cache.cacheTotal, released);
    EXPECT_TRUE(allZero(poolSlots()));
    emptyThreadPools();
}

TEST(StateVectorRelease, RecordsSomeoneElseHoldsKeepTheStateWhole) {
    for (int which = 0; which < 3; ++which) {
        SCOPED_TRACE(which);
        Ref<cState> s = stateWithRuns(2);
        Ref<cTeamState> team;
        Ref<cPlayerState> record;
        Ref<cRefState> referee;
        if (which == 0) team = s->teams[TeamID::AWAY];
        if (which == 1) record = s->teams[TeamID::HOME]->players[0];
        if (which == 2) referee = s->referee;
        s->dropRecords();
        EXPECT_FALSE(s->recordsDropped);
        EXPECT_EQ(s->teams.size(), 2u);
        EXPECT_TRUE(s->referee);
    }
}
