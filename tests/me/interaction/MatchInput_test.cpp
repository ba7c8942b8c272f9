/*
 * Checks input records on their own, with no match engine: how they are built, what Validate
 * accepts, refuses or alters, and how MatchInputs queues them by time. Validate has two outcomes
 * that the tests keep apart: a refused input gives a reason and keeps its values, while an
 * accepted one may have its target moved onto the pitch. The MatchInputs tests follow an input
 * from the future list to the live and active lists, then look it up by state, time and class. The
 * tutorial hook is static, so a test that sets it has to clear it again.
 */
#include "me/interaction/MatchInput.h"
#include "me/interaction/MatchInputDribble.h"
#include "me/interaction/MatchInputLongPass.h"
#include "me/interaction/MatchInputPass.h"
#include "me/interaction/MatchInputShoot.h"
#include "me/interaction/MatchInputs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>

using namespace ME;

namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Inf = std::numeric_limits<float>::infinity();

// Builds a pass along the ground with no curl and no forced turnover. The values are not checked
// here, so tests can also use it for passes that Validate must refuse.
Ref<MatchInputPass> pass(float time, float tx, float ty, float power) {
    return makeRef<MatchInputPass>(time, makeRef<v3d>(tx, ty, 0.0f), makeRef<v3d>(0.0f, 0.0f, 0.0f), power, true,
                                   false);
}

}  // namespace

TEST(MatchInputTest, ConstructorsCopyVectorsAndSetDefaults) {
    Ref<v3d> target = makeRef<v3d>(10.0f, -5.0f, 1.0f);
    Ref<v3d> curl = makeRef<v3d>(0.5f, 0.0f, 0.0f);
    MatchInputShoot shot(3.5f, target, curl, 0.8f);
    target->vx = 99.0f;  // the record keeps its own copy
    EXPECT_EQ(shot.InputType(), MatchInput::Type::Shoot);
    EXPECT_EQ(shot.Time(), 3.5f);
    EXPECT_EQ(shot.target.vx, 10.0f);
    EXPECT_EQ(shot.curl.vx, 0.5f);
    EXPECT_EQ(shot.CurrentState(), MatchInput::State::Pending);

    MatchInputPass p;  // as the network reader builds it before overwriting
    EXPECT_EQ(p.InputType(), MatchInput::Type::Pass);
    EXPECT_EQ(p.playerNum, -1);
    EXPECT_EQ(p.power, 1.0f);
    EXPECT_TRUE(p.alongGround);
    EXPECT_FALSE(p.forceTurnover);

    // The curl is valid here, so the exception can only come from the null target.
    EXPECT_THROW(MatchInputLongPass(1.0f, nullptr, curl, 1.0f), std::invalid_argument);
}

// The hook is read while an input is being constructed, so each expectation builds a new dribble.
// With no hook installed the stages are 0.
TEST(MatchInputTest, TutorialStagesComeFromTheControllerWhenThereIsOne) {
    Ref<v3d> zero = makeRef<v3d>();
    EXPECT_EQ(MatchInputDribble(1.0f, zero, zero, 1.0f).TutorialStates(), 0);
    MatchInput::KickTutorialStages = [] { return 0x1A5; };  // only the low byte is kept
    // 0x1A5 is 421, and its low byte 0xA5 is 165. A value above 127 also shows that the byte is
    // read back unsigned.
    EXPECT_EQ(MatchInputDribble(1.0f, zero, zero, 1.0f).TutorialStates(), 0xA5);
    // The hook outlives this test, and inputs built by later tests would otherwise record its
    // stages.
    MatchInput::KickTutorialStages = nullptr;
}

// Each case spoils one field of a pass whose target and power are already out of range. If
// Validate clamped anything before refusing, the comparison with the earlier copy would show it.
TEST(MatchInputTest, ValidationRefusesNonFiniteValuesAndChangesNothing) {
    struct Case {
        const char* name;
        std::function<void(MatchInputPass&)> spoil;
    };
    const Case cases[] = {
        {"time NaN", [](MatchInputPass& p) { p.time = NaN; }},
        {"time inf", [](MatchInputPass& p) { p.time = -Inf; }},
        {"target x NaN", [](MatchInputPass& p) { p.target.vx = NaN; }},
        {"target z inf", [](MatchInputPass& p) { p.target.vz = Inf; }},
        {"curl y NaN", [](MatchInputPass& p) { p.curl.vy = NaN; }},
        {"power NaN", [](MatchInputPass& p) { p.power = NaN; }},
        {"power inf", [](MatchInputPass& p) { p.power = Inf; }},
        {"wrong type code", [](MatchInputPass& p) { p.type = MatchInput::Type::Shoot; }},
        {"type code out of range", [](MatchInputPass& p) { p.type = static_cast<MatchInput::Type>(77); }},
        {"state out of range", [](MatchInputPass& p) { p.state = static_cast<MatchInput::State>(-3); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ref<MatchInputPass> p = pass(2.0f, 80.0f, 60.0f, 5.0f);  // out of range too: must stay so
        c.spoil(*p);
        // Copied after the spoiling, so the comparison covers only what Validate itself does.
        const MatchInputPass before = *p;
        std::string why;
        EXPECT_FALSE(p->Validate(&why));
        EXPECT_FALSE(why.empty());
        // Bit for bit, so that NaNs compare too.
        EXPECT_EQ(std::memcmp(&before.target, &p->target, sizeof before.target), 0);
        EXPECT_EQ(std::memcmp(&before.power, &p->power, sizeof before.power), 0);
    }

    Ref<v3d> ok = makeRef<v3d>(1.0f, 1.0f, 0.0f);
    Ref<v3d> bad = makeRef<v3d>(NaN, 0.0f, 0.0f);
    // In these three checks the NaN sits in one vector and the rest is finite and in range, so the
    // vector named beside each line causes the refusal. They also call Validate without a string
    // for the reason.
    EXPECT_FALSE(MatchInputDribble(1.0f, bad, ok, 1.0f).Validate());  // direction
    EXPECT_FALSE(MatchInputLongPass(1.0f, ok, bad, 1.0f).Validate());  // curl
    EXPECT_FALSE(MatchInputShoot(1.0f, bad, ok, 1.0f).Validate());     // target
}

// Targets between the pitch lines (52 by 39 from the centre) and the stadium's limits (60 by 45)
// are accepted and moved to the nearest line, each axis by itself.
TEST(MatchInputTest, ValidationBringsStadiumTargetsOntoThePitch) {
    struct Case {
        float tx, ty;
        float wantX, wantY;
    };
    // The corner (60, 45) would reach (52, 39) by scaling as well, since both have the ratio 4:3.
    // The third case tells the two apart: scaling (-58, -40) to x = -52 would give y of about
    // -35.9, whereas clamping gives -39.
    const Case cases[] = {
        {10.0f, -5.0f, 10.0f, -5.0f},    // on the pitch: untouched
        {60.0f, 45.0f, 52.0f, 39.0f},    // the stadium's corner
        {-58.0f, -40.0f, -52.0f, -39.0f},
        {52.0f, -39.0f, 52.0f, -39.0f},  // on the lines
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tx);
        Ref<v3d> target = makeRef<v3d>(c.tx, c.ty, 7.0f);
        // Both components are at their limit of 15, which makes the vector about 21.2 long. That
        // it passes shows the limit applies to each component and not to the length.
        Ref<v3d> curl = makeRef<v3d>(15.0f, -15.0f, 0.0f);
        // A heading of length 1 (0.36 + 0.64), the longest that is accepted.
        Ref<v3d> heading = makeRef<v3d>(0.6f, -0.8f, 0.0f);
        // All four inputs can share these vectors because each constructor copies them; one
        // Validate moving its target does not affect the others.
        MatchInputPass p(1.0f, target, curl, 0.5f, true, false);
        MatchInputLongPass l(1.0f, target, curl, 0.5f);
        MatchInputShoot s(1.0f, target, curl, 0.5f);
        MatchInputDribble d(1.0f, heading, target, 0.5f);
        ASSERT_TRUE(p.Validate());
        ASSERT_TRUE(l.Validate());
        ASSERT_TRUE(s.Validate());
        ASSERT_TRUE(d.Validate());
        for (const v3d::SerialisableV3D* t : {&p.target, &l.target, &s.target, &d.target}) {
            EXPECT_EQ(t->vx, c.wantX);
            EXPECT_EQ(t->vy, c.wantY);
            EXPECT_EQ(t->vz, 7.0f);  // heights are not pitch bounds
        }
        // Curls and the dribble's heading are not pitch points.
        EXPECT_EQ(p.curl.vx, 15.0f);
        EXPECT_EQ(d.direction.vy, -0.8f);
        // A second check changes nothing.
        const MatchInputPass once = p;
        ASSERT_TRUE(p.Validate());
        EXPECT_EQ(std::memcmp(&once.target, &p.target, sizeof once.target), 0);
    }
}

// Each number at its limit passes; just past it, huge, negative or the
// largest float, the input is refused with a reason and left as it was.
TEST(MatchInputTest, ValidationRefusesValuesOutsideTheKicksRanges) {
    const float big = std::numeric_limits<float>::max();
    // Multiplied by ten in the table, this puts x at -60.01, a step large enough not to be lost to
    // float rounding near 60.
    const float past = 1e-3f;
    struct Case {
        const char* name;
        // Receives both inputs so that a case can alter either one, or both as the power case
        // does.
        std::function<void(MatchInputPass&, MatchInputDribble&)> set;
        // Whether both inputs are expected to pass.
        bool ok;
    };
    using P = MatchInputPass;
    using D = MatchInputDribble;
    // Both inputs are valid before a case alters them, so a refusal comes from the altered field.
    // The huge heading matters because squaring FLT_MAX as a float overflows to infinity, and such
    // a length must still be refused.
    const Case cases[] = {
        {"target x at the stadium's end", [](P& p, D&) { p.target.vx = 60.0f; }, true},
        {"target x past it", [=](P& p, D&) { p.target.vx = -60.0f - past * 10; }, false},
        {"target y past the stadium's side", [=](P& p, D&) { p.target.vy = 45.01f; }, false},
        {"target x FLT_MAX", [=](P& p, D&) { p.target.vx = big; }, false},
        {"target height 30 m", [](P& p, D&) { p.target.vz = 30.0f; }, true},
        {"target height past 30 m", [](P& p, D&) { p.target.vz = 30.01f; }, false},
        {"target height 1e30", [](P& p, D&) { p.target.vz = 1e30f; }, false},
        {"target below the ground", [](P& p, D&) { p.target.vz = -0.01f; }, false},
        {"target height denormal", [](P& p, D&) { p.target.vz = std::numeric_limits<float>::denorm_min(); }, true},
        {"curl 15", [](P& p, D&) { p.curl.vx = -15.0f; }, true},
        {"curl past 15", [](P& p, D&) { p.curl.vy = 15.01f; }, false},
        {"curl 1e20", [](P& p, D&) { p.curl.vz = 1e20f; }, false},
        {"curl FLT_MAX", [=](P& p, D&) { p.curl.vx = -big; }, false},
        {"power 0 and 1", [](P& p, D& d) { p.power = 0.0f; d.power = 1.0f; }, true},
        {"power past 1", [](P& p, D&) { p.power = 1.001f; }, false},
        {"power negative", [](P&, D& d) { d.power = -0.001f; }, false},
        {"power denormal", [](P& p, D&) { p.power = std::numeric_limits<float>::denorm_min(); }, true},
        {"receiver -1 (into space) and 0", [](P& p, D&) { p.playerNum = 0; }, true},
        {"receiver -2", [](P& p, D&) { p.playerNum = -2; }, false},
        {"heading a unit vector", [](P&, D& d) { d.direction.vx = 0.0f; d.direction.vy = 1.0f; }, true},
        {"heading none", [](P&, D& d) { d.direction.vx = 0.0f; }, true},
        {"heading too long", [](P&, D& d) { d.direction.vx = 1.1f; }, false},
        {"heading huge", [=](P&, D& d) { d.direction.vx = big; d.direction.vy = big; }, false},
        {"dribble target too high", [](P&, D& d) { d.target.vz = 31.0f; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ref<v3d> target = makeRef<v3d>(20.0f, 5.0f, 0.0f);
        Ref<v3d> zero = makeRef<v3d>(0.0f, 0.0f, 0.0f);
        Ref<v3d> heading = makeRef<v3d>(1.0f, 0.0f, 0.0f);
        MatchInputPass p(1.0f, target, zero, 0.5f, true, false);
        MatchInputDribble d(1.0f, heading, target, 0.5f);
        c.set(p, d);
        const MatchInputPass pBefore = p;
        const MatchInputDribble dBefore = d;
        std::string pWhy, dWhy;
        // If the pass is refused, the dribble is not validated and dWhy stays empty. The check
        // below therefore asks for a reason in at least one of the strings.
        const bool ok = p.Validate(&pWhy) && d.Validate(&dWhy);
        EXPECT_EQ(ok, c.ok) << pWhy << dWhy;
        // Accepted inputs are left out of the comparison because Validate may rightly change them:
        // the target at x = 60 is moved to 52.
        if (!c.ok) {
            EXPECT_FALSE(pWhy.empty() && dWhy.empty());
            EXPECT_EQ(std::memcmp(&pBefore.target, &p.target, sizeof p.target), 0);
            EXPECT_EQ(std::memcmp(&dBefore.direction, &d.direction, sizeof d.direction), 0);
            EXPECT_EQ(std::memcmp(&pBefore.power, &p.power, sizeof p.power), 0);
        }
    }
}

// A plain MatchInput holding a kick's type lacks that kick's target and power, so it is refused
// although the type code itself is valid.
TEST(MatchInputTest, BaseRecordFitsOnlyTheTypesWithoutARecordOfTheirOwn) {
    MatchInput tutorial(MatchInput::Type::Tutorial, 1.0f);
    EXPECT_TRUE(tutorial.Validate());
    MatchInput kick(MatchInput::Type::Pass, 1.0f);
    EXPECT_FALSE(kick.Validate());
}

// With time 10 and delta 1, the inputs at 9.0 and 9.5 become active, the one at 10.0 stays in the
// future list and the one at 8.0 is dropped from it.
TEST(MatchInputsTest, UpdateActivatesDueInputsAndDropsStaleOnes) {
    MatchInputs inputs;
    Ref<MatchInputPass> stale = pass(8.0f, 0, 0, 1);    // before time - delta - allowance
    Ref<MatchInputPass> edge = pass(9.0f, 0, 0, 1);     // exactly time - delta: kept and activated
    Ref<MatchInputShoot> due = makeRef<MatchInputShoot>(9.5f, makeRef<v3d>(), makeRef<v3d>(), 1.0f);
    Ref<MatchInputPass> atTime = pass(10.0f, 0, 0, 1);  // not earlier than the time: waits
    // The list type is spelled out because the Refs are of different classes and need a common
    // pointer type. The local Refs keep the inputs alive throughout the test.
    for (MatchInput* in : std::initializer_list<MatchInput*>{stale, edge, due, atTime}) inputs.AddInput(in);

    inputs.Update(10.0f, 1.0f);
    ASSERT_EQ(inputs.activeInputs.size(), 2u);
    EXPECT_EQ(inputs.activeInputs[0], edge.get());
    EXPECT_EQ(inputs.activeInputs[1], due.get());
    EXPECT_EQ(inputs.liveInputs.size(), 2u);
    ASSERT_EQ(inputs.futureInputs.size(), 1u);
    EXPECT_EQ(inputs.futureInputs[0], atTime.get());
    EXPECT_TRUE(inputs.hasLiveInputs);
    // The earliest of the live inputs, 9.0 and 9.5, sets the time to roll back to.
    EXPECT_EQ(inputs.GetRollBackTime(), 9.0f);

    // The live list covers only the latest Update, while active inputs stay. Without that, the
    // same inputs would ask for a rollback at every update.
    inputs.Update(10.0f, 1.0f);  // nothing new becomes live
    EXPECT_FALSE(inputs.hasLiveInputs);
    EXPECT_EQ(inputs.GetRollBackTime(), 0.0f);
    EXPECT_EQ(inputs.activeInputs.size(), 2u);
}

// A plain minimum of 5, 0 and 3 would be 0, which is also the answer when nothing is live;
// skipping the zero gives 3.
TEST(MatchInputsTest, RollBackTimeTreatsZeroAsUnset) {
    MatchInputs inputs;
    for (float t : {5.0f, 0.0f, 3.0f}) inputs.liveInputs.push_back(pass(t, 0, 0, 1));
    EXPECT_EQ(inputs.GetRollBackTime(), 3.0f);
}

TEST(MatchInputsTest, InputAtTimeMatchesStateTimeAndExactClass) {
    MatchInputs inputs;
    Ref<MatchInputPass> p = pass(4.0f, 0, 0, 1);
    Ref<MatchInputShoot> s = makeRef<MatchInputShoot>(4.0f, makeRef<v3d>(), makeRef<v3d>(), 1.0f);
    // Filled directly, bypassing Update. The order counts: with both inputs pending at 4.0,
    // GetAnyInputAtTime returns the first, the pass.
    inputs.activeInputs = {p, s};
    using S = MatchInput::State;

    EXPECT_EQ(inputs.GetInputAtTime<MatchInputShoot>(S::Pending, 4.0f), s.get());
    EXPECT_EQ(inputs.GetInputAtTime<MatchInputPass>(S::Pending, 4.0f), p.get());
    EXPECT_EQ(inputs.GetAnyInputAtTime(S::Pending, 4.0f), p.get());
    EXPECT_FALSE(inputs.HasInputAtTime<MatchInputLongPass>(S::Pending, 4.0f));
    EXPECT_FALSE(inputs.HasInputAtTime<MatchInputPass>(S::Pending, 4.5f));
    // The pass is no longer pending, so the same lookup now misses it and the search for any
    // pending input goes on to the shot.
    p->AwaitResult();
    EXPECT_FALSE(inputs.HasInputAtTime<MatchInputPass>(S::Pending, 4.0f));
    EXPECT_TRUE(inputs.HasInputAtTime<MatchInputPass>(S::AwaitingResult, 4.0f));
    EXPECT_EQ(inputs.GetAnyInputAtTime(S::Pending, 4.0f), s.get());
}
