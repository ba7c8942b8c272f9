// The interception query asked of a player: its debug lines go to his
// match's queue, coloured by his side.
#include "support/PitchScene.h"

#include "me/pitch/cInterceptPoint.h"

#include <gtest/gtest.h>

using namespace ME;
using scene::PitchScene;

TEST(PlayerIntercept, DebugLinesGoToTheMatchQueue) {
    PitchScene s;
    cPlayer* home = s.player(TeamID::HOME, 6);
    cPlayer* away = s.player(TeamID::AWAY, 6);
    s.place(home, 0.0f, 0.0f);
    s.place(away, 0.0f, 20.0f);
    s.m->debugLines.clear();
    Ref<v3d> near = makeRef<v3d>(4.0f, 0.0f, 0.0f);
    EXPECT_TRUE(home->interceptPoint(near, 3.0f, 0.0f, 0.0f, nullptr, nullptr, true).success);
    ASSERT_EQ(s.m->debugLines.size(), 10u);
    EXPECT_EQ(s.m->debugLines.front().color, (std::array<float, 4>{1.0f, 0.0f, 0.0f, 0.5f}));
    // Far out of his reach: a failure, in the away side's colour.
    Ref<v3d> far = makeRef<v3d>(0.0f, -20.0f, 0.0f);
    EXPECT_FALSE(away->interceptPoint(far, 0.5f, 0.0f, 0.0f, nullptr, nullptr, true).success);
    ASSERT_EQ(s.m->debugLines.size(), 20u);
    EXPECT_EQ(s.m->debugLines.back().color, (std::array<float, 4>{0.0f, 1.0f, 1.0f, 0.5f}));
    // Not asked for: nothing queued.
    home->interceptPoint(near, 3.0f, 0.0f, 0.0f, nullptr, nullptr, false);
    EXPECT_EQ(s.m->debugLines.size(), 20u);
}
