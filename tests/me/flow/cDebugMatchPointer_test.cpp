// The developer's pointer tools on a staged pitch: picking a point through
// the scene's picker, tagging and dragging players, the target points, and
// the dragged player sent to a point in the developer standstill.
#include "support/PitchScene.h"
#include "support/TopDownPicker.h"

#include "me/flow/engineStates.h"
#include "me/geometry/cDebugMatch.h"
#include "me/geometry/cRun.h"
#include "me/player/cPlayResult.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>

using namespace ME;
using scene::PitchScene;
using scene::TopDownPicker;

namespace {

// The pointer over a pitch point.
DebugPointer over(float x, float y, bool held, bool pressed, bool shift, bool control = false) {
    DebugPointer p;
    std::tie(p.screenX, p.screenY) = TopDownPicker::screenOf(x, y);
    p.held = held;
    p.pressed = pressed;
    p.shift = shift;
    p.control = control;
    return p;
}

class PointerTools : public ::testing::Test {
protected:
    void SetUp() override {
        cDebugMatch::picker = &picker;
        s.place(s.player(TeamID::HOME, 9), 10.0f, 5.0f);
        s.place(s.player(TeamID::AWAY, 4), -20.0f, -15.0f);
    }
    void TearDown() override {
        cDebugMatch::picker = nullptr;
        cDebugMatch::pointer = DebugPointer{};
        cDebugMatch::draggedPlayer = nullptr;
        cDebugMatch::taggedPlayer = nullptr;
    }
    void frame(const DebugPointer& p) {
        cDebugMatch::pointer = p;
        cDebugMatch::update(scene::kStateTime);
    }
    TopDownPicker picker;
    PitchScene s;
};

}  // namespace

TEST_F(PointerTools, AClickIsPickedThroughTheScenesPickerOrNotAtAll) {
    cDebugMatch::pointer = over(10.0f, 5.0f, true, true, false);
    Ref<v3d> p = cDebugMatch::getClickPos(true);
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->vx, 10.0f, 1e-4f);
    EXPECT_NEAR(p->vy, 5.0f, 1e-4f);
    EXPECT_FALSE(cDebugMatch::getClickPos(false));
    cDebugMatch::pointer.screenX = -500.0f;  // off the pitch: nothing hit
    EXPECT_FALSE(cDebugMatch::getClickPos(true));
    cDebugMatch::picker = nullptr;  // a headless engine has no camera
    cDebugMatch::pointer = over(10.0f, 5.0f, true, true, false);
    EXPECT_FALSE(cDebugMatch::getClickPos(true));

    // The target points are set where the button goes down, and only then.
    cDebugMatch::picker = &picker;
    cDebugMatch::pointer = over(3.0f, 4.0f, true, true, false);
    cDebugMatch::setGreenTargetPoint();
    cDebugMatch::setRedTargetPoint();
    cDebugMatch::setMovexTargetPoint();
    ASSERT_TRUE(cDebugMatch::greenTarget && cDebugMatch::redTarget && cDebugMatch::refTarget);
    EXPECT_NEAR(cDebugMatch::greenTarget->vx, 3.0f, 1e-4f);
    EXPECT_NEAR(cDebugMatch::redTarget->vy, 4.0f, 1e-4f);
    EXPECT_NEAR(cDebugMatch::refTarget->vx, 3.0f, 1e-4f);
    cDebugMatch::pointer = over(9.0f, 9.0f, true, false, false);
    cDebugMatch::setGreenTargetPoint();
    EXPECT_NEAR(cDebugMatch::greenTarget->vx, 3.0f, 1e-4f);
}

TEST_F(PointerTools, ShiftAndClickTagsTheNearestPlayer) {
    frame(over(-19.0f, -14.0f, true, true, false));  // no shift: nothing
    EXPECT_EQ(cDebugMatch::taggedPlayer, nullptr);
    frame(over(-19.0f, -14.0f, true, true, true));
    EXPECT_EQ(cDebugMatch::taggedPlayer, s.player(TeamID::AWAY, 4));
    frame(over(11.0f, 5.0f, false, false, true));  // no click: he stays tagged
    EXPECT_EQ(cDebugMatch::taggedPlayer, s.player(TeamID::AWAY, 4));
}

TEST_F(PointerTools, ShiftAndHoldDragsTheNearestPlayersOverrideAlong) {
    cPlayer* p = s.player(TeamID::HOME, 9);
    frame(over(10.5f, 5.0f, true, true, true));
    ASSERT_EQ(cDebugMatch::draggedPlayer, p);
    EXPECT_TRUE(p->debugPositionHack);
    frame(over(20.0f, 8.0f, true, false, true));
    ASSERT_TRUE(p->debugPositionHackPos);
    EXPECT_NEAR(p->debugPositionHackPos->vx, 20.0f, 1e-4f);
    EXPECT_NEAR(p->debugPositionHackPos->vy, 8.0f, 1e-4f);
    // Let go: his override is off, and he stays the dragged player.
    frame(over(20.0f, 8.0f, false, false, true));
    EXPECT_FALSE(p->debugPositionHack);
    EXPECT_EQ(cDebugMatch::draggedPlayer, p);
    // Dragging changes nothing of his run.
    EXPECT_NEAR(cRun::position(p->run, p->run->stop)->vx, 10.0f, 1e-4f);
}

TEST_F(PointerTools, InTheStandstillTheDraggedPlayerGoesToThePointAndIsHeldThere) {
    cPlayer* p = s.player(TeamID::HOME, 9);
    cPlayer* other = s.player(TeamID::AWAY, 4);
    frame(over(10.0f, 5.0f, true, true, true));
    frame(over(10.0f, 5.0f, false, false, false));
    ASSERT_EQ(cDebugMatch::draggedPlayer, p);
    s.m->engineState = engineStates::DEBUG_STANDSTILL;

    // Control and the button down over (30, -10).
    cDebugMatch::pointer = over(30.0f, -10.0f, true, true, false, true);
    Ref<cPlayResult> r = s.m->debugStandstill();
    ASSERT_TRUE(r);
    EXPECT_FLOAT_EQ(r->t, 0.1f);
    Ref<v3d> end = cRun::position(p->run, p->run->stop);
    EXPECT_NEAR(end->vx, 30.0f, 1e-3f);
    EXPECT_NEAR(end->vy, -10.0f, 1e-3f);
    // 9 m/s at most over the 25 m.
    EXPECT_GE(p->run->stop, 25.0f / 9.0f - 1e-3f);
    EXPECT_EQ(p->getIndyType(0.5f * p->run->stop), indyTypes::OCCUPIED);
    // Everybody else stands where he was.
    EXPECT_NEAR(cRun::position(other->run, other->run->stop)->vx, -20.0f, 0.5f);

    // Without control, nobody is sent.
    PitchScene again;
    cDebugMatch::draggedPlayer = again.player(TeamID::HOME, 9);
    again.place(cDebugMatch::draggedPlayer, 10.0f, 5.0f);
    cDebugMatch::pointer = over(30.0f, -10.0f, true, true, false, false);
    again.m->debugStandstill();
    EXPECT_NEAR(cRun::position(cDebugMatch::draggedPlayer->run, cDebugMatch::draggedPlayer->run->stop)->vx, 10.0f,
                0.5f);

    // A dragged player of another match is not sent.
    p->moved = false;  // free to be sent again
    const float before = p->run->stop;
    cDebugMatch::draggedPlayer = p;
    cDebugMatch::pointer = over(0.0f, 0.0f, true, true, false, true);
    again.m->debugStandstill();
    EXPECT_EQ(p->run->stop, before);
}

TEST_F(PointerTools, TheGoalArcTestDrawsARunBetweenTheTargetsBeforeAndAfterTheNetCheck) {
    DebugLineRecorder& lines = DebugLineRecorder::current();
    lines.clear();
    cDebugMatch::greenTarget = makeRef<v3d>(50.0f, 6.0f, 0.0f);
    cDebugMatch::redTarget = makeRef<v3d>(50.0f, -6.0f, 0.0f);
    cDebugMatch::testGoalArc();  // nobody tagged: nothing
    EXPECT_EQ(lines.size(), 0u);

    cPlayer* p = s.player(TeamID::HOME, 9);
    cDebugMatch::taggedPlayer = p;
    // He runs towards the goal at 8 m/s: the test run sets off that way and
    // curves through the net before it turns back to the red target.
    p->newRun = makeRef<cNewRun>(makeRef<v3d>(10.0f, 5.0f, 0.0f), cMatch::simTime);
    p->newRun->sections[0]->vel = makeRef<v3d>(8.0f, 0.0f, 0.0f);
    const Ref<cNewRun> own = p->newRun;
    const int ownSections = own->sectionsCount();
    cDebugMatch::testGoalArc();
    ASSERT_EQ(lines.size(), 40u);
    const auto& drawn = lines.lines();
    // Before the check: from the green target to the red one, in green and white.
    EXPECT_NEAR(drawn[0].x0, 50.0f, 1e-3f);
    EXPECT_NEAR(drawn[0].y0, 6.0f, 1e-3f);
    EXPECT_NEAR(drawn[19].x1, 50.0f, 1e-3f);
    EXPECT_NEAR(drawn[19].y1, -6.0f, 1e-3f);
    for (std::size_t i = 0; i < 20; ++i) {
        EXPECT_TRUE(drawn[i].colour == DebugLineRecorder::GREEN || drawn[i].colour == DebugLineRecorder::WHITE) << i;
        EXPECT_TRUE(drawn[20 + i].colour == DebugLineRecorder::RED || drawn[20 + i].colour == DebugLineRecorder::BLUE)
            << i;
    }
    // After it: from the same start, bent where it ran through the net.
    EXPECT_NEAR(drawn[20].x0, 50.0f, 1e-3f);
    float bent = 0.0f;
    for (std::size_t i = 0; i < 20; ++i)
        bent = std::max({bent, std::abs(drawn[20 + i].x1 - drawn[i].x1), std::abs(drawn[20 + i].y1 - drawn[i].y1)});
    EXPECT_GT(bent, 0.01f);
    // The tagged player's own run is as it was.
    EXPECT_EQ(p->newRun.get(), own.get());
    EXPECT_EQ(p->newRun->sectionsCount(), ownSections);
    cDebugMatch::greenTarget = nullptr;
    cDebugMatch::redTarget = nullptr;
    lines.clear();
}
