#pragma once
// A test on the runtime's frame loop with a manual clock: a fresh runtime
// for each test, and frames of a chosen length run by hand. Frames longer
// than the runtime's largest step count as that step.
#include "platform/Clock.h"
#include "platform/FrameLoop.h"

#include <gtest/gtest.h>

#include <memory>

namespace testsupport {

struct ManualFrames : ::testing::Test {
    ManualFrames() { FrameLoop::Instance().Reset(std::make_shared<::ManualClock>()); }
    ~ManualFrames() override { FrameLoop::Instance().Reset(); }

    void frame(double seconds = 1.0 / 60.0) {
        FrameLoop::Instance().manualClock()->Advance(seconds);
        FrameLoop::Instance().RunFrame();
    }
};

}  // namespace testsupport
