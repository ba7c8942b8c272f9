#pragma once
// A scene for the stadium's components: a fresh frame loop on a manual
// clock, the stadium's content shelf emptied before and after, and the
// runtime's log kept (a missing resource is logged).
#include "match/stadium/StadiumResources.h"
#include "platform/Clock.h"
#include "platform/FrameLoop.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>

namespace testsupport {

struct StadiumShelf : ::testing::Test {
    LogLines log;
    StadiumShelf() {
        FrameLoop::Instance().Reset(std::make_shared<::ManualClock>());
        StadiumResources::Clear();
    }
    ~StadiumShelf() override {
        FrameLoop::Instance().Reset();
        StadiumResources::Clear();
    }
    void frame(double seconds = 1.0 / 30.0) {
        FrameLoop::Instance().manualClock()->Advance(seconds);
        FrameLoop::Instance().RunFrame();
    }
};

}  // namespace testsupport
