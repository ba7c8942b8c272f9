#pragma once
// The home side's request to bring on its first substitute for the starter at
// team position 9 (a forward), as a user makes it: their line-up places swap.
// A match nobody manages has no substitution otherwise: the computer manager
// runs only for a watched single-player match, and its late-substitution step
// weighs how many changes to make but takes nobody off.
#include "me/flow/cMatch.h"
#include "me/setup/cSquad.h"
#include "me/setup/cTactics.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace enginetest {

inline void askForSubstitution(ME::cMatch& m) {
    ME::Ref<ME::cTactics> t = m.getTeamTactics(ME::TeamID::HOME, true);
    t->inst = nullptr;
    ME::cTactics::LineUp& lineUp = *t->lineUp;
    auto slotAt = [&](int position) {
        return static_cast<std::size_t>(std::find(lineUp.begin(), lineUp.end(), position) - lineUp.begin());
    };
    const std::size_t starter = slotAt(9);
    const std::size_t substitute = slotAt(ME::cTactics::LINEUP_SIZE);
    if (starter >= lineUp.size() || substitute >= lineUp.size())
        throw std::logic_error("askForSubstitution: the line-up has no starter at 9 or no first substitute");
    std::swap(lineUp[starter], lineUp[substitute]);
    const ME::cSquad::cChanges asked = m.setTeamTactics(t.get(), ME::TeamID::HOME);
    if (!asked.success) throw std::runtime_error("the substitution was refused: " + asked.swapResult.reason);
}

}  // namespace enginetest
