/*
 * Supplies a match's seed: the configured one as given, even 0, else a random draw.
 */
#include "net/server/MatchSeed.h"

#include <random>

namespace net::server {

int DrawMatchSeed() {
    std::random_device source;
    std::uniform_int_distribution<int> draw(1, 2147483646);
    return draw(source);
}

int MatchSeedOf(const std::optional<int>& fixed) { return fixed ? *fixed : DrawMatchSeed(); }

}  // namespace net::server
