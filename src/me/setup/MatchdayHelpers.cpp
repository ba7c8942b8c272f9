/*
 * Turns a mask of position bits into one description code through ordered tests that return at the
 * first match. Moving a test changes the result for masks with several bits set.
 */
#include "me/setup/MatchdayHelpers.h"

#include "me/setup/PlayerPosition.h"

namespace ME {

namespace {

bool has(int mask, PlayerPosition bit) { return (mask & static_cast<int>(bit)) != 0; }

bool any(int mask, PlayerPosition a, PlayerPosition b, PlayerPosition c) {
    return has(mask, a) || has(mask, b) || has(mask, c);
}

}  // namespace

std::uint8_t MatchdayHelpers::GetPlayerDescriptionFromPosition(int p) {
    using P = PlayerPosition;
    if (has(p, P::GK)) return 1;
    if (any(p, P::DL, P::DC, P::DR)) {
        // Pairs come before single bits, or DC alone would win too early: DL with DC gives 11, DC
        // alone 10, DL with DML 14 and DL alone 13.
        if (has(p, P::DL) && has(p, P::DC)) return 11;
        if (has(p, P::DR)) return 11;
        if (has(p, P::DC) && has(p, P::DML)) return 11;
        if (has(p, P::DMR)) return 11;
        if (has(p, P::DC)) return 10;
        if (has(p, P::DML)) return 14;
        return 13;
    }
    if (any(p, P::DML, P::DMC, P::DMR)) return has(p, P::DMC) ? 20 : 14;
    if (any(p, P::AML, P::AMC, P::AMR)) {
        // Needs both lines: AMC with FC gives 43, AMC alone 28.
        if (has(p, P::AMC) && any(p, P::FL, P::FC, P::FR)) return 43;
        if (has(p, P::AMC)) return 28;
        return 27;
    }
    if (any(p, P::ML, P::MC, P::MR)) return has(p, P::MC) ? 23 : 25;
    if (any(p, P::FL, P::FC, P::FR)) {
        if (has(p, P::FL) && has(p, P::FC)) return 44;
        if (has(p, P::FL) || has(p, P::FR)) return 42;
        return 40;
    }
    return 0;
}

}  // namespace ME
