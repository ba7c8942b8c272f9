#pragma once
// The registry of the ball interaction objects of the inverse-kinematics
// rig (where a player's foot meets the ball when he controls it or plays a
// short pass), one slot per kind, for the whole run of the program.
#include "platform/scene/Handle.h"

#include <cstdint>
#include <vector>

class GameObject;

class BallInteractions {
public:
    enum class InteractionType : std::int32_t { NONE = -1, CONTROL_BALL = 0, PASS_SHORT = 1 };
    static constexpr int SLOT_COUNT = 2;

    // Stores the object in its kind's slot; any other kind is refused (false, logged).
    static bool RegisterInteractionObject(InteractionType type, GameObject* interaction);
    // None for a kind without a slot.
    static GameObject* GetInteractionObject(InteractionType type);

private:
    static std::vector<Handle<GameObject>>& interactions();
};
