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

    EXPECT_THROW(MatchInputLongPass(1.0f, nullptr, curl, 1.0f), std::invalid_argument);
}

TEST(MatchInputTest, TutorialStagesComeFromTheControllerWhenThereIsOne) {
    Ref<v3d> zero = makeRef<v3d>();
    EXPECT_EQ(MatchInputDribble(1.0f, zero, zero, 1.0f).TutorialStates(), 0);
    MatchInput::KickTutorialStages = [] { return 0x1A5; };  // only the low byte is kept
    EXPECT_EQ(MatchInputDribble(1.0f, zero, zero, 1.0f).TutorialStates(), 0xA5);
    MatchInput::KickTutorialStages = nullptr;
}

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
    EXPECT_FALSE(MatchInputDribble(1.0f, bad, ok, 1.0f).Validate());  // direction
    EXPECT_FALSE(MatchInputLongPass(1.0f, ok, bad, 1.0f).Validate());  // curl
    EXPECT_FALSE(MatchInputShoot(1.0f, bad, ok, 1.0f).Validate());     // target
}

TEST(MatchInputTest, ValidationClampsPowerAndPitchTargets) {
    struct Case {
        float tx, ty, power;
        float wantX, wantY, wantPower;
    };
    const Case cases[] = {
        {10.0f, -5.0f, 0.5f, 10.0f, -5.0f, 0.5f},      // in range: untouched
        {60.0f, 45.0f, 1.5f, 52.0f, 39.0f, 1.0f},      // beyond the corner
        {-1e30f, -1e30f, -2.0f, -52.0f, -39.0f, 0.0f}, // huge but finite
        {52.0f, -39.0f, 0.0f, 52.0f, -39.0f, 0.0f},    // on the lines
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tx);
        Ref<v3d> target = makeRef<v3d>(c.tx, c.ty, 7.0f);
        Ref<v3d> curl = makeRef<v3d>(100.0f, -100.0f, 0.0f);
        MatchInputPass p(1.0f, target, curl, c.power, true, false);
        MatchInputLongPass l(1.0f, target, curl, c.power);
        MatchInputShoot s(1.0f, target, curl, c.power);
        MatchInputDribble d(1.0f, curl, target, c.power);
        ASSERT_TRUE(p.Validate());
        ASSERT_TRUE(l.Validate());
        ASSERT_TRUE(s.Validate());
        ASSERT_TRUE(d.Validate());
        for (const v3d::SerialisableV3D* t : {&p.target, &l.target, &s.target, &d.target}) {
            EXPECT_EQ(t->vx, c.wantX);
            EXPECT_EQ(t->vy, c.wantY);
            EXPECT_EQ(t->vz, 7.0f);  // heights are not pitch bounds
        }
        for (float power : {p.power, l.power, s.power, d.power}) EXPECT_EQ(power, c.wantPower);
        // Curls and the dribble's heading are not pitch points.
        EXPECT_EQ(p.curl.vx, 100.0f);
        EXPECT_EQ(d.direction.vy, -100.0f);
    }
}

TEST(MatchInputTest, BaseRecordFitsOnlyTheTypesWithoutARecordOfTheirOwn) {
    MatchInput tutorial(MatchInput::Type::Tutorial, 1.0f);
    EXPECT_TRUE(tutorial.Validate());
    MatchInput kick(MatchInput::Type::Pass, 1.0f);
    EXPECT_FALSE(kick.Validate());
}

TEST(MatchInputsTest, UpdateActivatesDueInputsAndDropsStaleOnes) {
    MatchInputs inputs;
    Ref<MatchInputPass> stale = pass(8.0f, 0, 0, 1);    // before time - delta - allowance
    Ref<MatchInputPass> edge = pass(9.0f, 0, 0, 1);     // exactly time - delta: kept and activated
    Ref<MatchInputShoot> due = makeRef<MatchInputShoot>(9.5f, makeRef<v3d>(), makeRef<v3d>(), 1.0f);
    Ref<MatchInputPass> atTime = pass(10.0f, 0, 0, 1);  // not earlier than the time: waits
    for (MatchInput* in : std::initializer_list<MatchInput*>{stale, edge, due, atTime}) inputs.AddInput(in);

    inputs.Update(10.0f, 1.0f);
    ASSERT_EQ(inputs.activeInputs.size(), 2u);
    EXPECT_EQ(inputs.activeInputs[0], edge.get());
    EXPECT_EQ(inputs.activeInputs[1], due.get());
    EXPECT_EQ(inputs.liveInputs.size(), 2u);
    ASSERT_EQ(inputs.futureInputs.size(), 1u);
    EXPECT_EQ(inputs.futureInputs[0], atTime.get());
    EXPECT_TRUE(inputs.hasLiveInputs);
    EXPECT_EQ(inputs.GetRollBackTime(), 9.0f);

    inputs.Update(10.0f, 1.0f);  // nothing new becomes live
    EXPECT_FALSE(inputs.hasLiveInputs);
    EXPECT_EQ(inputs.GetRollBackTime(), 0.0f);
    EXPECT_EQ(inputs.activeInputs.size(), 2u);
}

TEST(MatchInputsTest, RollBackTimeTreatsZeroAsUnset) {
    MatchInputs inputs;
    for (float t : {5.0f, 0.0f, 3.0f}) inputs.liveInputs.push_back(pass(t, 0, 0, 1));
    EXPECT_EQ(inputs.GetRollBackTime(), 3.0f);
}

TEST(MatchInputsTest, InputAtTimeMatchesStateTimeAndExactClass) {
    MatchInputs inputs;
    Ref<MatchInputPass> p = pass(4.0f, 0, 0, 1);
    Ref<MatchInputShoot> s = makeRef<MatchInputShoot>(4.0f, makeRef<v3d>(), makeRef<v3d>(), 1.0f);
    inputs.activeInputs = {p, s};
    using S = MatchInput::State;

    EXPECT_EQ(inputs.GetInputAtTime<MatchInputShoot>(S::Pending, 4.0f), s.get());
    EXPECT_EQ(inputs.GetInputAtTime<MatchInputPass>(S::Pending, 4.0f), p.get());
    EXPECT_EQ(inputs.GetAnyInputAtTime(S::Pending, 4.0f), p.get());
    EXPECT_FALSE(inputs.HasInputAtTime<MatchInputLongPass>(S::Pending, 4.0f));
    EXPECT_FALSE(inputs.HasInputAtTime<MatchInputPass>(S::Pending, 4.5f));
    p->AwaitResult();
    EXPECT_FALSE(inputs.HasInputAtTime<MatchInputPass>(S::Pending, 4.0f));
    EXPECT_TRUE(inputs.HasInputAtTime<MatchInputPass>(S::AwaitingResult, 4.0f));
    EXPECT_EQ(inputs.GetAnyInputAtTime(S::Pending, 4.0f), s.get());
}
