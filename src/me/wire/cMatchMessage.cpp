// The header's flag field of the state message (bytes 20-21), settled here
// so that writer and reader agree on it. The message itself and the client's
// intake are in cMatchStateMessage.cpp.
#include "me/flow/cMatch.h"

namespace ME {

// Bits 1, 2, 4 and 8 are the squishBits. An extra-time half or the shoot-out
// also travels in HEADER_PERIOD_MASK; bit 1 keeps its meaning (period 1), so
// a reader that knows only bit 1 still gets the halves right.
std::uint16_t cMatch::squishHeaderFlags() const {
    return headerFlagsOf(currentPeriod, teamInPlay, nextTeamInPlay, prevTeamInPlay);
}

std::uint16_t cMatch::headerFlagsOf(int period, TeamID teamInPlay, TeamID nextTeamInPlay, TeamID prevTeamInPlay) {
    std::uint16_t flags = 0;
    if (period == 1) flags |= squishBits::currentPeriod;
    if (teamInPlay == TeamID::AWAY) flags |= squishBits::teamInPlay;
    if (nextTeamInPlay == TeamID::AWAY) flags |= squishBits::nextTeamInPlay;
    if (prevTeamInPlay == TeamID::AWAY) flags |= squishBits::prevTeamInPlay;
    if (period >= 2 && period <= 4)
        flags |= static_cast<std::uint16_t>(period << HEADER_PERIOD_SHIFT) & HEADER_PERIOD_MASK;
    return flags;
}

int cMatch::periodFromHeaderFlags(std::uint16_t flags) {
    const int carried = (flags & HEADER_PERIOD_MASK) >> HEADER_PERIOD_SHIFT;
    if (carried >= 2 && carried <= 4) return carried;
    return (flags & squishBits::currentPeriod) ? 1 : 0;
}

void cMatch::unsquishHeaderFlags(std::uint16_t flags) {
    currentPeriod = periodFromHeaderFlags(flags);
    teamInPlay = (flags & squishBits::teamInPlay) ? TeamID::AWAY : TeamID::HOME;
    nextTeamInPlay = (flags & squishBits::nextTeamInPlay) ? TeamID::AWAY : TeamID::HOME;
    prevTeamInPlay = (flags & squishBits::prevTeamInPlay) ? TeamID::AWAY : TeamID::HOME;
}

}  // namespace ME
