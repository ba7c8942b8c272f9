/*
 * Covers several small helpers that do not depend on one another: command-line flags, screen
 * ratios, blocking on asynchronous work, a stopwatch and a cubic curve. The stopwatch is used
 * through static calls and keeps its running state between them, so the order of those calls
 * matters.
 */
#include "app/util/ArgumentHelpers.h"
#include "app/util/AspectRatioCalculator.h"
#include "app/util/AsyncHelper.h"
#include "app/util/BezierCurve.h"
#include "app/util/EasyStopwatch.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <regex>
#include <thread>

namespace {

TEST(ArgumentHelpersTest, FlagsAndValues) {
    const std::vector<std::string> args = {"server", "--IS_LOCAL", "--uid=1234", "--uid", "--port=1600=x",
                                           "--RUN_WITHOUT_USERS_LATER"};
    EXPECT_TRUE(ArgumentHelpers::HasArgFlag("IS_LOCAL", args));
    // The whole name must match: the longer flag that starts with the same letters does not count.
    EXPECT_FALSE(ArgumentHelpers::HasArgFlag("RUN_WITHOUT_USERS", args));
    EXPECT_EQ(ArgumentHelpers::GetArgFlagValue("uid", args), "1234");
    // The value ends at the next equals sign, so "--port=1600=x" yields 1600.
    EXPECT_EQ(ArgumentHelpers::GetArgFlagValue("port", args), "1600");
    // A flag present without an equals sign has no value, the same answer as for a flag that is
    // absent.
    EXPECT_EQ(ArgumentHelpers::GetArgFlagValue("uid", std::vector<std::string>{"--uid"}), std::nullopt);
    EXPECT_EQ(ArgumentHelpers::GetArgFlagValue("missing", args), std::nullopt);
    // Without arguments the process's own command line is read.
    EXPECT_FALSE(ArgumentHelpers::HasArgFlag("NO_SUCH_FLAG_IN_THIS_TEST"));
}

TEST(AspectRatioCalculatorTest, Ratios) {
    EXPECT_EQ(AspectRatioCalculator::GetAspectRatio(1920, 1080), "16:9");
    // Both sides are divided by their greatest common divisor, here 120, which gives 20 and 9.
    EXPECT_EQ(AspectRatioCalculator::GetAspectRatio(2400, 1080), "20:9");
    // The common divisor of 7 and 0 is 7, hence 1:0. For 0 and 0 it would be 0, leaving nothing to
    // divide by, so that pair throws.
    EXPECT_EQ(AspectRatioCalculator::GetAspectRatio(7, 0), "1:0");
    EXPECT_EQ(AspectRatioCalculator::LowestCommonMultiple(4, 6), 12);
    EXPECT_THROW(AspectRatioCalculator::GetAspectRatio(0, 0), std::invalid_argument);
}

TEST(AsyncHelperTest, WaitsForTheResultAndRaisesTheFault) {
    const auto caller = std::this_thread::get_id();
    std::thread::id worker;
    int value = AsyncHelper::RunSync([&] {
        worker = std::this_thread::get_id();
        // A deferred task runs only when someone waits for its future, so the 42 proves that
        // RunSync waits for the returned future and not just for the function that made it.
        return std::async(std::launch::deferred, [] { return 42; });
    });
    EXPECT_EQ(value, 42);
    EXPECT_NE(worker, caller);
    // Here the function throws before there is any future. The exception still has to travel from
    // the worker thread to the caller with its type kept.
    EXPECT_THROW(AsyncHelper::RunSync([]() -> std::future<int> { throw std::runtime_error("backend down"); }),
                 std::runtime_error);
}

TEST(EasyStopwatchTest, FormatAndDoubleStart) {
    // Stopping a stopwatch that was never started gives zeros and does not fail. This check has to
    // come before the first start.
    EXPECT_EQ(EasyStopwatch::StopStopwatch(), "00:00:00.00");
    ErrorLog log;
    EasyStopwatch::StartStopwatch();
    EasyStopwatch::StartStopwatch();
    EXPECT_EQ(log.count("CAN'T START STOPWATCH AS ITS ALREADY RUNNING"), 1u);
    // The elapsed time differs from run to run, so only its shape is compared.
    EXPECT_TRUE(std::regex_match(EasyStopwatch::StopStopwatch(), std::regex(R"(\d\d:\d\d:\d\d\.\d\d)")));
}

TEST(BezierCurveTest, PointsAlongTheCurve) {
    BezierCurve curve;
    curve.points = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    EXPECT_EQ(curve.GetPoint(0.0f, true), Vector3(0, 0, 0));
    EXPECT_EQ(curve.GetPoint(1.0f, true), Vector3(1, 0, 0));
    // At 0.5 the four points weigh 1/8, 3/8, 3/8 and 1/8. That makes x 3/8 + 1/8 = 0.5 and y 3/8 +
    // 3/8 = 0.75.
    EXPECT_EQ(curve.GetPoint(0.5f, true), Vector3(0.5f, 0.75f, 0));
    // t is clamped.
    EXPECT_EQ(curve.GetPoint(-3.0f, true), curve.GetPoint(0.0f, true));
    EXPECT_EQ(curve.GetPoint(7.0f, true), curve.GetPoint(1.0f, true));
    // Local points are moved into world space by the curve's transform.
    curve.transform.position = {10, 0, 5};
    curve.transform.localScale = {2, 2, 2};
    // The end point (1, 0, 0) is scaled to (2, 0, 0) first and then moved by (10, 0, 5).
    EXPECT_EQ(curve.GetPoint(1.0f, false), Vector3(12, 0, 5));
    curve.points.pop_back();
    // The curve needs four points, so with three left it throws.
    EXPECT_THROW(curve.GetPoint(0.5f, true), std::out_of_range);
}

}  // namespace
