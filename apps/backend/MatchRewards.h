#pragma once
// One user's rewards of a settled match, in the form of the result record
// the match server reads from the end-of-match reply ("homeRewards",
// "awayRewards") and passes on to that user's client: the cash the
// settlement credited ("cashAmount") and, when it granted a match pack,
// "matchReward" with the pack's timed-pack record and whether a free timed
// slot took it ("slotAvailable"; false when it waits in the extra slot).
// Only what was granted is written: a result changes no division standing
// until the season ends and brings no season-pass progress, so those
// members stay absent, and the player of the match is the server's to add.
#include "MatchResults.h"

#include <nlohmann/json.hpp>

namespace backend {

nlohmann::json matchRewards(const MatchGrant& grant);

} // namespace backend
