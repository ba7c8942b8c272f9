#pragma once
// A player's timed special actions (a keeper's dive), with start and end in
// seconds from the start of the current engine state. The list is rebuilt
// at every state change and saved with the player's state.
#include "me/geometry/Ref.h"

#include <cstdint>
#include <vector>

namespace ME {

enum class playerAction : std::int32_t { NONE = 0, DIVING = 1 };

struct cPlayerAction {
    playerAction actionType = playerAction::NONE;
    float actionStart = 0.0f;
    float actionEnd = 0.0f;
};

class cPlayerActions : public RefCounted {
public:
    bool hasActions = false;
    std::vector<cPlayerAction> actions;

    void AddAction(playerAction type, float start, float end);
    // An entry of that type with start <= time <= end.
    bool IsPerformingAction(playerAction type, float time) const;
};

}  // namespace ME
