// The developer views: the text timeline of the saved states, the ball's
// trail behind the viewing time, and the debug drawing kept in the recorder.
#include "me/flow/MatchStateViewer.h"

#include "me/flow/SeController.h"
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/cState.h"
#include "me/flow/engineStates.h"
#include "me/geometry/DebugLineRecorder.h"
#include "me/geometry/cDebugMatch.h"
#include "me/geometry/cRun.h"
#include "me/pitch/cBall.h"
#include "support/LogCapture.h"
#include "support/TestEngines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace ME;

namespace {

Ref<cState> state(float time, float next, TeamID side, int pob, int code, actions action) {
    Ref<cState> s = makeRef<cState>();
    s->time = time;
    s->nextStateTime = next;
    s->teamInPlay = side;
    s->playerOnBall = pob;
    s->engineState = code;
    s->action = action;
    return s;
}

}  // namespace

TEST(DeveloperViews, TheTimelineListsEveryStateWithItsSpan) {
    QuietLog quiet;
    auto engine = enginetest::makeServer(5);
    cMatch& m = *engine->match;
    m.stateHistory.clear();
    m.stateHistory.push_back(state(1.0f, 2.5f, TeamID::HOME, 7, engineStates::PLAYER_IN_CONTROL, actions::PASS));
    Ref<cState> out = state(2.5f, 3.25f, TeamID::AWAY, 4, engineStates::OUT_OF_PLAY, actions::NONE);
    out->squished = true;
    out->timelineID = 2;
    m.stateHistory.push_back(out);
    m.stateHistory.push_back(state(3.25f, 4.0f, TeamID::UNDEFINED, 0, engineStates::GOAL, actions::NONE));

    const std::string text = MatchStateViewer::Print(m, 2.6f);
    EXPECT_EQ(text,
              "states 1.00 to 4.00, viewing 2.60\n"
              "  1.00 | H7 (P)PASS | 2.50 | 0 | 0\n"
              "> 2.50 | A4 OUT_OF_PLAY | 3.25 | 1 | 2 *\n"
              "  3.25 | U0 GOAL | 4.00 | 2 | 0\n");
    // The viewing time widens the span when it lies outside the states.
    EXPECT_EQ(MatchStateViewer::Print(m, 9.0f).substr(0, 34), "states 1.00 to 9.00, viewing 9.00\n");
    EXPECT_STREQ(MatchStateViewer::TeamLetter(2), "B");
    EXPECT_STREQ(MatchStateViewer::TeamLetter(5), "D");
}

// The trail holds the ball at the window's end and then at every tenth of a
// second back to its start: 27 points for 2.5 s, raised by the offset.
TEST(DeveloperViews, TheBallTrailFollowsTheLastTwoAndAHalfSeconds) {
    QuietLog quiet;
    auto engine = enginetest::makeServer(5);
    cMatch& m = *engine->match;
    cMatch::simTime = 0.0f;
    m.ball->move(makeRef<v3d>(0.0f, 0.0f, 0.0f));
    m.ball->kickP3d(makeRef<v3d>(0.0f, 0.0f, 0.0f), makeRef<v3d>(2.0f, 1.0f, 0.0f), false, false);  // rolls along +x, +y
    SeController& scene = const_cast<SeController&>(m.sceneController());
    scene.time = 3.0f;
    m.CaptureStateData(m.ball.get(), -2.5f, 0.0f);
    const CapturedRunData& run = m.capturedStateData.runData;
    ASSERT_EQ(run.totalBallPoints, 27);
    EXPECT_FLOAT_EQ(m.captureStartTime, 0.5f);
    EXPECT_FLOAT_EQ(m.captureEndTime, 3.0f);
    for (int i = 0; i < run.totalBallPoints; ++i) {
        const float t = i == 0 ? 3.0f : std::floor((3.0f - 0.1f * static_cast<float>(i - 1)) * 10.0f + 0.001f) / 10.0f;
        Ref<v3d> ball = m.ball->getPositionAbs(t);
        const Vector3 expected = scene.pitchToScreen(ball, true) + m.ballVerticalOffset;
        EXPECT_NEAR(run.ballPoints[static_cast<std::size_t>(i)].x, expected.x, 1e-4f) << i;
        EXPECT_NEAR(run.ballPoints[static_cast<std::size_t>(i)].y, expected.y, 1e-4f) << i;
        EXPECT_NEAR(run.ballPoints[static_cast<std::size_t>(i)].z, expected.z, 1e-4f) << i;
    }
    // The newest point is ahead of the oldest along the roll.
    EXPECT_GT(run.ballPoints[0].x, run.ballPoints[26].x);
}

TEST(DeveloperViews, DebugShapesAreRecordedOnThePitch) {
    DebugLineRecorder& lines = DebugLineRecorder::current();
    lines.clear();
    EXPECT_EQ(cDebugMatch::toDrawCoords(makeRef<v3d>(3.0f, 4.0f, 1.0f)).z, -4.0f);
    Ref<v3d> back = cDebugMatch::fromDrawCoords(3.0f, 9.0f, -4.0f);
    EXPECT_EQ(back->vy, 4.0f);
    EXPECT_EQ(back->vz, 0.0f);

    // A wide line is that many parallel lines, spread across it.
    cDebugMatch::debugDrawLine(Vector3(0.0f, 0.0f, 0.0f), Vector3(10.0f, 0.0f, 0.0f), DebugLineRecorder::RED, 3);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_FLOAT_EQ(lines.lines()[0].y0, 0.03f);
    EXPECT_FLOAT_EQ(lines.lines()[1].y0, 0.0f);
    EXPECT_FLOAT_EQ(lines.lines()[2].y0, -0.03f);
    EXPECT_FLOAT_EQ(lines.lines()[1].x1, 10.0f);
    lines.clear();

    // A cross is two diagonals of three lines, a square four sides of three.
    cDebugMatch::debugCross(makeRef<v3d>(5.0f, 5.0f, 0.0f), DebugLineRecorder::WHITE);
    EXPECT_EQ(lines.size(), 6u);
    EXPECT_FLOAT_EQ(lines.lines()[1].x0, 4.5f);
    EXPECT_FLOAT_EQ(lines.lines()[1].y0, 5.5f);
    lines.clear();
    cDebugMatch::debugSquare(makeRef<v3d>(0.0f, 0.0f, 0.0f), DebugLineRecorder::RED);
    EXPECT_EQ(lines.size(), 12u);
    lines.clear();

    // A run's path in segments.
    Ref<cRun> run = makeRef<cRun>(makeRef<v3d>(0.0f, 0.0f, 0.0f), makeRef<v3d>(4.0f, 0.0f, 0.0f), 2.0f);
    cDebugMatch::debugDrawArc(run.get(), 4, DebugLineRecorder::GREEN, DebugLineRecorder::BLUE);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_FLOAT_EQ(lines.lines()[3].x1, 8.0f);
    lines.clear();
}
