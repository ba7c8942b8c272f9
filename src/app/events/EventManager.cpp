/*
 * Dispatches an event through the list stored for its runtime type, and clears both registration
 * tables together so that they stay in step.
 */
#include "app/events/EventManager.h"

namespace GVX {

void EventManager::Emit(const EventBase& e) {
    checkUsable();
    auto it = delegates_.find(std::type_index(typeid(e)));
    if (it == delegates_.end()) return;
    // This shared pointer keeps the list alive if a listener replaces or clears it during the
    // loop.
    const std::shared_ptr<const WrapperList> snapshot = it->second;
    for (const auto& wrapper : *snapshot) (*wrapper)(e);
}

void EventManager::RemoveAllListeners() {
    checkUsable();
    delegates_.clear();
    delegateLookup_.clear();
}

int EventManager::DelegateLookupCount() const {
    checkUsable();
    return static_cast<int>(delegateLookup_.size());
}

void EventManager::Destroy() {
    RemoveAllListeners();
    // Set last, because RemoveAllListeners itself throws once the flag is set.
    destroyed_ = true;
}

}  // namespace GVX
