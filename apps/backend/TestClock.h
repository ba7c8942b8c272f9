#pragma once
// The backend's clock for tests: an offset added to the system clock for
// every handler's "now" (timers, prices, replies' server time), moved
// forward by the test-only request AdvanceTestClock. Identity tokens keep
// to the system clock. The request answers only when the configuration
// turns the test clock on ("testClock": true) and only for test accounts,
// so a development or production backend never lets a client move time.
#include "Endpoint.h"

#include <cstdint>

namespace backend {

// AdvanceTestClock {"milliseconds": 0 to 30 days} -> {"serverTime"} is
// registered by addTestClockEndpoints (Endpoint.h).
std::int64_t testClockOffsetMs();

} // namespace backend
