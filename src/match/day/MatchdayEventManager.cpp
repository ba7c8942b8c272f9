/*
 * Delivers events to the wrappers stored under their runtime type, and keeps that per-type list
 * and the pair lookup in step when listeners go.
 */
#include "match/day/MatchdayEventManager.h"

#include <algorithm>

namespace ME {

std::string MatchdayEventBase::ToString() const { return std::string(TypeName()) + ".ToString() - "; }

void MatchdayEventManager::Emit(const MatchdayEventBase& event) {
    auto it = delegates_.find(std::type_index(typeid(event)));
    if (it == delegates_.end()) return;
    // The list as it stands now: changes made by the listeners wait for the next emit.
    const std::vector<std::shared_ptr<Wrapper>> listeners = it->second;
    for (const std::shared_ptr<Wrapper>& listener : listeners) (*listener)(event);
}

void MatchdayEventManager::removeKey(const Key& key, std::type_index type) {
    auto found = lookup_.find(key);
    if (found == lookup_.end()) return;
    auto entry = delegates_.find(type);
    if (entry != delegates_.end()) {
        std::vector<std::shared_ptr<Wrapper>>& list = entry->second;
        // Searched from the back; next(last).base() turns the reverse iterator into a forward one
        // to the same element.
        auto last = std::find(list.rbegin(), list.rend(), found->second);
        if (last != list.rend()) list.erase(std::next(last).base());
        if (list.empty()) delegates_.erase(entry);
    }
    // Erased last, because found->second identifies the wrapper to remove from the list above.
    lookup_.erase(found);
}

void MatchdayEventManager::RemoveAllListeners() {
    delegates_.clear();
    lookup_.clear();
}

}  // namespace ME
