/*
 * Keeps one process-wide offset that AdvanceTestClock raises and testClockOffsetMs reads; it
 * starts at 0 with each process.
 */
#include "TestClock.h"

#include "RequestFields.h"

#include <atomic>

namespace backend {
namespace {

std::atomic<std::int64_t>& offset() {
    static std::atomic<std::int64_t> value{0};
    return value;
}

constexpr std::int64_t kLongestStepMs = 30LL * 24 * 3600 * 1000;

nlohmann::json advance(CallContext& call) {
    if (!call.state.config.testClock) throw Refusal("this backend's clock cannot be moved");
    const std::int64_t step = intField(call.body, "milliseconds");
    if (step < 0 || step > kLongestStepMs) throw BadRequest("\"milliseconds\" must be 0 to 30 days");
    // Steps add up, and since negative ones are refused the offset does not go back.
    offset() += step;
    // This call's time was taken before the step, so the step is added for the reply.
    return {{"serverTime", call.nowMs + step}};
}

} // namespace

std::int64_t testClockOffsetMs() { return offset().load(); }

void addTestClockEndpoints(EndpointTable& table) {
    table["AdvanceTestClock"] = {false, Access::TestUser, false, advance};
}

} // namespace backend
