// The runtime's pointer events reach the engine's developer tools through
// the feed: a drag of a player and, in the developer standstill, the
// dragged player sent to where the pointer goes down with control held.
#include "match/DebugPointerFeed.h"

#include "support/PitchScene.h"
#include "support/TopDownPicker.h"

#include "me/flow/engineStates.h"
#include "me/geometry/cDebugMatch.h"
#include "me/geometry/cRun.h"
#include "platform/ui/PointerEventData.h"

#include <gtest/gtest.h>

using namespace ME;
using scene::TopDownPicker;

namespace {

ui::PointerEventData at(float x, float y) {
    ui::PointerEventData e;
    const auto [sx, sy] = TopDownPicker::screenOf(x, y);
    e.position = ui::Vec2(sx, sy);
    return e;
}

}  // namespace

TEST(DebugPointerFeed, ARuntimeDragMovesAPlayerInTheStandstill) {
    TopDownPicker picker;
    cDebugMatch::picker = &picker;
    scene::PitchScene s;
    cPlayer* p = s.player(TeamID::HOME, 9);
    s.place(p, 10.0f, 5.0f);
    s.m->engineState = engineStates::DEBUG_STANDSTILL;
    DebugPointerFeed feed;
    auto frame = [&](bool shift, bool control) {
        cDebugMatch::pointer = feed.Frame(shift, control);
        cDebugMatch::update(scene::kStateTime);
    };

    // Shift and a drag from him: his override follows the pointer.
    ui::PointerEventData e = at(10.2f, 5.0f);
    feed.OnPointerDown(e);
    frame(true, false);
    ASSERT_EQ(cDebugMatch::draggedPlayer, p);
    e = at(18.0f, -3.0f);
    feed.OnDrag(e);
    frame(true, false);
    EXPECT_TRUE(cDebugMatch::pointer.held);
    EXPECT_FALSE(cDebugMatch::pointer.pressed);  // the press counted in its own frame
    ASSERT_TRUE(p->debugPositionHack);
    EXPECT_NEAR(p->debugPositionHackPos->vx, 18.0f, 1e-3f);
    EXPECT_NEAR(p->debugPositionHackPos->vy, -3.0f, 1e-3f);
    feed.OnPointerUp(e);
    frame(true, false);
    EXPECT_FALSE(p->debugPositionHack);

    // Control and a press elsewhere: the standing state sends him there.
    e = at(-20.0f, 12.0f);
    feed.OnPointerDown(e);
    frame(false, true);
    s.m->debugStandstill();
    Ref<v3d> end = cRun::position(p->run, p->run->stop);
    EXPECT_NEAR(end->vx, -20.0f, 1e-3f);
    EXPECT_NEAR(end->vy, 12.0f, 1e-3f);
    EXPECT_EQ(p->getIndyType(0.5f), indyTypes::OCCUPIED);

    cDebugMatch::picker = nullptr;
    cDebugMatch::pointer = DebugPointer{};
    cDebugMatch::draggedPlayer = nullptr;
    cDebugMatch::taggedPlayer = nullptr;
}
