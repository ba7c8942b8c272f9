/*
 * Builds tactics records and refuses malformed line-ups; the record reader runs checkLineUp before
 * it stores a received array.
 */
#include "me/setup/cTactics.h"

namespace ME {

cTactics::cTactics() : lineUp(makeRef<LineUp>(NUM_SLOTS, 0)) {}

// Shares the caller's instruction set and array instead of copying them, so later writes to either
// show on both sides.
cTactics::cTactics(float time_, cInstructions* inst_, LineUp* lineUp_, bool pending_)
    : inst(inst_), lineUp(lineUp_ ? Ref<LineUp>(lineUp_) : makeRef<LineUp>(NUM_SLOTS, 0)), time(time_),
      pending(pending_) {}

cTactics::cTactics(bool cleanCopy) : cTactics() {
    if (cleanCopy) inst = makeRef<cInstructions>();
}

std::string cTactics::LineupToDisp(const LineUp* lineUp) {
    std::string text;
    if (!lineUp) return text;
    // The values 4 and 0 give "4|0|", with a closing bar.
    for (std::int32_t v : *lineUp) text += std::to_string(v) + "|";
    return text;
}

void cTactics::checkLineUp(const LineUp& lineUp) {
    if (lineUp.size() != static_cast<std::size_t>(NUM_SLOTS))
        throw std::invalid_argument("tactics refused: a line-up of " + std::to_string(lineUp.size()) +
                                    " places instead of " + std::to_string(NUM_SLOTS));
    // Only the range is tested: 15 passes, 16 is refused, and repeated positions pass, as in the
    // all-zero default.
    for (std::size_t s = 0; s < lineUp.size(); ++s)
        if (lineUp[s] < 0 || lineUp[s] >= NUM_SLOTS)
            throw std::invalid_argument("tactics refused: position " + std::to_string(lineUp[s]) + " of slot " +
                                        std::to_string(s) + " is outside 0 to " + std::to_string(NUM_SLOTS - 1));
}

}  // namespace ME
