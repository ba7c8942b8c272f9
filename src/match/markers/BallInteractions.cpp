/*
 * Registration and lookup share one table indexed by the interaction type's number, so both check
 * the range before they index.
 */
#include "match/markers/BallInteractions.h"

#include "platform/Debug.h"
#include "platform/scene/GameObject.h"

#include <string>

// The function-local static is built on the first call, so the table exists however early a caller
// registers.
std::vector<Handle<GameObject>>& BallInteractions::interactions() {
    static std::vector<Handle<GameObject>> slots(SLOT_COUNT);
    return slots;
}

bool BallInteractions::RegisterInteractionObject(InteractionType type, GameObject* interaction) {
    const int slot = static_cast<int>(type);
    if (slot < 0 || slot >= SLOT_COUNT) {
        Debug::LogError("BallInteractions: no slot for interaction type " + std::to_string(slot));
        return false;
    }
    // A second registration of a kind replaces the first.
    interactions()[static_cast<std::size_t>(slot)] = interaction;
    return true;
}

GameObject* BallInteractions::GetInteractionObject(InteractionType type) {
    const int slot = static_cast<int>(type);
    if (slot < 0 || slot >= SLOT_COUNT) return nullptr;
    return interactions()[static_cast<std::size_t>(slot)].get();
}
