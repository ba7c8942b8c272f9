#pragma once
// The seed of one match: every match a server plays is its own, so its
// seed is drawn afresh when the match is built, from the system's random
// source (not the clock, whose low bits repeat and can be guessed), and
// kept in the match record the clients receive, in the server's log and in
// the result. A configuration may fix it instead, to play a match again.
#include <optional>

namespace net::server {

// A seed in 1 .. 2^31 - 2, the range the engine's generator takes as it is.
int DrawMatchSeed();

// The fixed seed when one is given, else a fresh draw.
int MatchSeedOf(const std::optional<int>& fixed);

}  // namespace net::server
