// Handling of one engine state: the period rules, the match's own handlers,
// the sides' handlers and the on-ball player's plan. Not part of the engine
// yet: reaching it fails loudly, naming the state.
#include "me/flow/cMatch.h"

#include <stdexcept>
#include <string>

namespace ME {

void cMatch::runState() {
    const std::string name = engineStates::GetConstantName(engineState);
    throw std::logic_error("state handling not built yet: state " + std::to_string(engineState) +
                           (name.empty() ? std::string() : " (" + name + ")") + " [cMatch::runState]");
}

}  // namespace ME
