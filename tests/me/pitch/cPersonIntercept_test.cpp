// The interception query asked of a person: a real player of a set-up match
// answers as the query does, and an official is refused.
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/pitch/cPerson.h"
#include "me/pitch/cReferee.h"
#include "me/player/cPlayer.h"
#include "me/setup/SeFixtureInfo.h"
#include "me/team/cTeam.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <type_traits>

using namespace ME;

namespace {

// The nested name must denote the very same type, not a lookalike, so that results of the member
// and of the query are interchangeable; a mismatch stops the build.
static_assert(std::is_same_v<cPerson::InterceptPointResult, InterceptPointResult>);

class PersonIntercept : public ::testing::Test {
protected:
    void SetUp() override {
        SeFixtureInfo fixture;
        engine = std::make_unique<cSoccerEngine>(5, fixture, nullptr);
        m = engine->match.get();
        // The clock is static and may hold another test's time, so it is set to this match's own
        // time before a position is read; TearDown puts it back to 0.
        cMatch::simTime = m->time;
    }
    void TearDown() override {
        cMatch::simTime = 0.0f;
    }

    QuietLog quiet;  // first, so that it outlives the engine
    std::unique_ptr<cSoccerEngine> engine;
    cMatch* m = nullptr;
};

TEST_F(PersonIntercept, PlayerMembersAnswerAsTheQuery) {
    cPlayer* p = m->teams.at(m->teamInPlay)->teamPos.get(8);
    ASSERT_TRUE(p);
    Ref<v3d> here = p->getPosition(0.0f);
    struct Case {
        float dx, time;
    };
    // Reachable, just out of reach, far out of reach.
    for (const Case c : {Case{3.0f, 5.0f}, Case{6.0f, 0.5f}, Case{40.0f, 1.0f}}) {
        SCOPED_TRACE(c.dx);
        Ref<v3d> ball = makeRef<v3d>(here->vx + c.dx, here->vy, 0.0f);
        // Calling through the base type uses the member as code that holds just a cPerson would.
        cPerson* asPerson = p;
        const cPerson::InterceptPointResult viaMember =
            asPerson->interceptPoint(ball, c.time, 0.0f, 0.0f, nullptr, nullptr, false);
        const InterceptPointResult viaQuery = interceptPoint(p, ball, c.time, 0.0f, 0.0f, nullptr, nullptr, false);
        // Equality without a tolerance also requires that the first query leaves nothing behind
        // that changes the second one's answer.
        EXPECT_EQ(viaMember.success, viaQuery.success);
        EXPECT_EQ(viaMember.timeUntilIntercept, viaQuery.timeUntilIntercept);
        // A nearest point is required even when the interception fails: 6 m in 0.5 s would need 12
        // m/s, yet both points are dereferenced next.
        ASSERT_TRUE(viaMember.nearestPoint && viaQuery.nearestPoint);
        EXPECT_EQ(viaMember.nearestPoint->vx, viaQuery.nearestPoint->vx);
        EXPECT_EQ(viaMember.nearestPoint->vy, viaQuery.nearestPoint->vy);
        if (viaMember.success) {
            EXPECT_EQ(viaMember.nearestPoint.get(), ball.get());
        }

        // This pair is compared on success and time; its nearest points are not checked.
        const InterceptPointResult oldMember = p->interceptPointOld(ball, c.time, 0.0f, 0.0f, nullptr, nullptr, false);
        const InterceptPointResult oldQuery = interceptPointOld(p, ball, c.time, 0.0f, 0.0f, nullptr, nullptr, false);
        EXPECT_EQ(oldMember.success, oldQuery.success);
        EXPECT_EQ(oldMember.timeUntilIntercept, oldQuery.timeUntilIntercept);
    }
}

TEST_F(PersonIntercept, OfficialsHaveNoPlayerFields) {
    ASSERT_TRUE(m->referee);
    Ref<v3d> ball = makeRef<v3d>(0.0f, 0.0f, 0.0f);
    // An official is a cPerson too, so the call compiles; the refusal comes at run time, as an
    // exception and not as an unsuccessful result.
    EXPECT_THROW(m->referee->interceptPoint(ball, 1.0f, 0.0f, 0.0f, nullptr, nullptr, false), std::logic_error);
    EXPECT_THROW(m->referee->interceptPointOld(ball, 1.0f, 0.0f, 0.0f, nullptr, nullptr, false), std::logic_error);
}

}  // namespace
