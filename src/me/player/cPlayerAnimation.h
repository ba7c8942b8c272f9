#pragma once
// One timed animation request on a player's timeline. `time` is the
// absolute simulation time at which the animation starts; the match scene
// plays it when its clock gets there, and the state writer sends it to
// clients once.
#include "me/geometry/Ref.h"
#include "me/geometry/cSimClock.h"
#include "me/geometry/v3d.h"
#include "me/player/PlayerAnimation.h"
#include "me/player/PlayerAnimationData.h"

#include <cstdint>
#include <string>

namespace ME {

class cPlayerAnimation : public RefCounted {
public:
    PlayerAnimation animationID = PlayerAnimation::NONE;
    float time = 0.0f;
    bool played = false;
    Ref<v3d> targetPos;
    bool mirror = false;
    bool hasClipData = false;
    // The clip record in the loaded clip table; shared, not owned.
    const PlayerAnimationData::ClipData* clipData = nullptr;
    bool hasContactPos = false;
    Ref<v3d> contactPos;
    bool hasStartPos = false;
    Ref<v3d> startPos;
    float speedMod = 0.0f;
    std::int32_t celebrationType = 0;
    float currentWeight = 0.0f;
    bool sentToClients = false;
    // For a rollback: the simulation time at which the request was made
    // (those made at or after the rollback's time go), and the start of the
    // state whose message sent it (one sent with a state that is simulated
    // again is sent again).
    float madeAt = cSimClock::simTime;
    float sentWith = 0.0f;
    // Where the request stands in its player's list: requests are queued in
    // the order of these numbers, and a rollback that puts back one the
    // abandoned future replaced puts it back in its place.
    std::uint64_t listOrder = 0;

    cPlayerAnimation(PlayerAnimation animID, float timeToPlay);
    cPlayerAnimation(PlayerAnimation animID, float timeToPlay, bool isMirrored, v3d* target, float speed);
    cPlayerAnimation(PlayerAnimation animID, float timeToPlay, std::int32_t celebration);

    // Stores the kind and looks its clip up; once found, hasClipData stays set.
    void SetAnimation(PlayerAnimation animID);
    // Stores the position, or clears hasContactPos for none.
    void SetContactPoint(v3d* position);
    // The clip that can be shown: it has a length and plays forwards; none otherwise.
    const PlayerAnimationData::ClipData* ShowableClip() const {
        if (!hasClipData || !clipData) return nullptr;
        return clipData->PlayingLength() > 0.0f ? clipData : nullptr;
    }
    std::string ToString() const;

    // The enumerator's name; "NONE" for values without one.
    static const char* Name(PlayerAnimation animID);
};

}  // namespace ME
