/*
 * Reports raw touch, mouse, text and key events to Input, runs a frame, then reads back what that
 * frame shows. A report alone changes nothing a reader sees; the next Frame() latches what has
 * gathered. So each case reports first, runs a frame and only then asks, and edges such as a press
 * or a release are gone a frame later.
 */
#include "platform/Input.h"
#include "platform/RuntimeFixture.h"

namespace {

using InputTest = RuntimeTest;

TEST_F(InputTest, TouchPhasesAcrossFrames) {
    Input::ReportTouchDown(3, {10, 20});
    EXPECT_EQ(Input::touchCount(), 0);  // seen from the next frame on
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    // Moves within one frame fold into one. The delta runs from the position of the last frame,
    // (10, 20), to the last report, (16, 18), giving (6, -2), and not from the report before it,
    // which would give (1, 0).
    Input::ReportTouchMove(3, {15, 18});
    Input::ReportTouchMove(3, {16, 18});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{6, -2}));
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{16, 18}));
    // A lifted finger stays listed for one frame as Ended, so a reader can still get the position
    // of the lift itself.
    Input::ReportTouchUp(3, {17, 18});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{17, 18}));
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);  // out of range: a default touch
}

TEST_F(InputTest, AQuickTapBetweenFramesIsNotLost) {
    Input::ReportTouchDown(1, {5, 5});
    Input::ReportTouchUp(1, {5, 5});
    Input::ReportTouchDown(2, {50, 5});
    Input::ReportTouchCancel(2);
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    // A touch has one phase a frame, so a finger that went down and up between two frames shows
    // Began first and has its end held over to the next one.
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Canceled);
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, MouseButtonsWheelAndText) {
    EXPECT_FALSE(Input::mousePresent());
    Input::ReportMouseMove({100, 50});
    Input::ReportMouseButton(0, true);
    // Scrolls within a frame add up, 1 + 2 = 3, and texts are joined in the order reported. The
    // next frame starts both from nothing.
    Input::ReportScroll({0, 1});
    Input::ReportScroll({0, 2});
    Input::ReportText("hé");
    Input::ReportText("\b");
    Frame();
    EXPECT_TRUE(Input::mousePresent());
    EXPECT_EQ(Input::mousePosition(), (Vector3{100, 50, 0}));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{0, 3}));
    EXPECT_EQ(Input::inputString(), "hé\b");
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{0, 0}));
    EXPECT_EQ(Input::inputString(), "");
    // A click between two frames shows both edges in one frame.
    Input::ReportMouseButton(0, false);
    Input::ReportMouseButton(1, true);
    Input::ReportMouseButton(1, false);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_FALSE(Input::GetMouseButton(7));
}

TEST_F(InputTest, KeysAreHeldBetweenPressAndReleaseAndDownInTheFrameAfterThePress) {
    Input::ReportKey("G", true);
    EXPECT_FALSE(Input::GetKey("g"));  // seen from the next frame on
    Frame();
    // A printable key by its character in either case.
    EXPECT_TRUE(Input::GetKey("g"));
    EXPECT_TRUE(Input::GetKeyDown("G"));
    Input::ReportKey("g", true);  // a repeat is no new press
    Frame();
    EXPECT_TRUE(Input::GetKey("g"));
    EXPECT_FALSE(Input::GetKeyDown("g"));
    // Pressed and released between two frames: down and held in one frame.
    Input::ReportKey("Escape", true);
    // The press of Escape is not yet seen, so it still counts as held for one frame. The G was
    // seen earlier, so its release counts at once.
    Input::ReportKey("Escape", false);
    Input::ReportKey("G", false);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown("Escape"));
    EXPECT_TRUE(Input::GetKey("Escape"));
    EXPECT_FALSE(Input::GetKey("g"));
    Frame();
    EXPECT_FALSE(Input::GetKey("Escape"));
    EXPECT_FALSE(Input::GetKeyDown("Escape"));
}

}  // namespace
