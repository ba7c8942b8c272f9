#pragma once
// The spotlight offers' refresh by a rewarded video, for the ad rewards:
// the period's first refresh, open while none of the period's refreshes is
// used and its offers are still held (MarketEndpoints.cpp counts and
// prices the others).
#include "Endpoint.h"

namespace backend {

// Whether the next refresh of the caller's spotlight is the video's.
bool spotlightVideoRefreshOpen(const CallContext& call);
// The video's refresh: new offers and the period's count at 1.
void refreshSpotlightByVideo(CallContext& call);

} // namespace backend
