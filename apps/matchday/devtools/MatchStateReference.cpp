/*
 * Installs a click handler that does nothing, since calling an empty std::function would throw.
 */
#include "devtools/MatchStateReference.h"

namespace game::dev {

void MatchStateReference::CreateOnClick() {
    onClick = [] {};
}

void MatchStateReference::SelectState(ME::cState*) {}

}  // namespace game::dev
