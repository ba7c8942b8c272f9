// The frame's time scale where the engine stops the display short of the
// time the frame asked for, in either role of the scene controller: the
// rest of the frame runs at the part of the step not made, (asked −
// reached) / step, at most 100. At the frame that reaches a pause of the
// user's that is a fraction of the step; while the display holds there, the
// whole step. An online client's display kept short of the newest state
// received takes it the same way; a frame the engine lets go all the way
// keeps the time scale it chose.
#include "match/scene/MatchSceneController.h"
#include "me/flow/cMatch.h"
#include "support/ControllerScene.h"
#include "support/OnlineClientScene.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace ME;
using testsupport::ControllerScene;
using testsupport::OnlineClientScene;

namespace {

// One frame's display times and what the frame ended with.
struct Step {
    float before = 0.0f, after = 0.0f, step = 0.0f, scale = 0.0f;
    float asked() const { return before + step; }
    bool stoppedShort() const { return step > 0.0f && asked() - after > 0.0f; }
    float shortfallScale() const { return std::clamp((asked() - after) / step, 0.0f, 100.0f); }
};

Step frameOf(ControllerScene& scene, MatchSceneController& c, double seconds) {
    Step s;
    s.before = c.MatchTime();
    scene.frame(seconds);
    s.after = c.MatchTime();
    s.step = c.Frame().deltaTime;
    s.scale = c.timeScale();
    return s;
}

}  // namespace

TEST_F(ControllerScene, AtAPauseOfTheUsersTheFrameRunsAtTheShortfallPerStep) {
    userSide = TeamID::HOME;
    ASSERT_NO_FATAL_FAILURE(startMatch(7, 3, 1));
    int arrivals = 0, holds = 0;
    for (int n = 0; n < 20000 && holds < 20 && !controller->matchFinished(); ++n) {
        if (controller->tacticsOpen()) controller->ConfirmTacticChanges();
        const bool replay = controller->IsInReplay();
        const Step s = frameOf(*this, *controller, 1.0 / 30.0);
        if (replay || controller->IsInReplay() || !controller->heldUserPause() || s.step <= 0.0f) continue;
        ASSERT_TRUE(s.stoppedShort()) << "frame " << n;
        EXPECT_FLOAT_EQ(s.scale, s.shortfallScale()) << "frame " << n;
        if (s.after > s.before) {
            ++arrivals;
            EXPECT_GT(s.scale, 0.0f) << "frame " << n;
            EXPECT_LT(s.scale, 1.0f) << "frame " << n;
        } else {
            ++holds;
            EXPECT_FLOAT_EQ(s.scale, 1.0f) << "frame " << n;
        }
    }
    EXPECT_GT(arrivals, 0) << "no frame reached a pause of the user's part-way";
    EXPECT_GE(holds, 20) << "the display did not hold at a pause of the user's";
}

TEST_F(OnlineClientScene, OnlineTheDisplayKeptShortOfTheNewestStateRunsAtTheShortfallPerStep) {
    ASSERT_NO_FATAL_FAILURE(playServerMatch(7, 400));
    ASSERT_NO_FATAL_FAILURE(startClient(7));
    cMatch& match = clientMatch();
    // The states arrive one a second, more slowly than the display would go.
    std::size_t given = 0;
    int shortFrames = 0, fullFrames = 0;
    for (int n = 0; n < 6000 && given < messages.size() && !client->matchFinished(); ++n) {
        if (n % 30 == 0) match.InsertNewlyReceivedState(messages[given++]);
        const bool replay = client->IsInReplay();
        const Step s = frameOf(*this, *client, 1.0 / 30.0);
        if (replay || client->IsInReplay()) continue;
        if (s.stoppedShort()) {
            ++shortFrames;
            EXPECT_LT(s.after, client->SoccerEngine()->match->stateHistory.back()->time) << "frame " << n;
            EXPECT_FLOAT_EQ(s.scale, s.shortfallScale()) << "frame " << n;
        } else {
            ++fullFrames;
            EXPECT_TRUE(s.scale == 1.0f || s.scale == 4.0f || s.scale == 9999.0f) << "frame " << n << " at " << s.scale;
        }
    }
    EXPECT_GT(shortFrames, 100);
    EXPECT_GT(fullFrames, 100);
}
