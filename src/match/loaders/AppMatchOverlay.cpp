/*
 * Looks a part up without adding it to the map; one that was never set counts as inactive.
 */
#include "match/loaders/AppMatchOverlay.h"

namespace ME {

bool AppMatchOverlay::IsActive(const std::string& part) const {
    auto it = active.find(part);
    return it != active.end() && it->second;
}

}  // namespace ME
