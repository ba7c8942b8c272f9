#pragma once
// A range of seeds played on several threads at once, each match on one
// thread from its first state to its final whistle, the results handed on
// in seed order: what a caller prints from them is what the same range
// played one seed after the other prints. The engine keeps its process-wide
// state per thread, so matches on different threads share nothing but the
// options (read only).
//
// Memory stays bounded whatever the range: a thread starts a seed only
// while fewer than a few matches per thread are waiting to be handed on.
#include "MatchRun.h"

#include <functional>

namespace matchrun {

// Plays the seeds first to last (first <= last) on `jobs` threads (1 or
// less plays them on the calling thread) with the given options, the seed
// of each set in turn, and calls `done` on the calling thread with each
// result, in seed order, as soon as it and all before it are played.
void playSeeds(long long first, long long last, int jobs, const RunOptions& options,
               const std::function<void(const MatchResult&)>& done);

}  // namespace matchrun
