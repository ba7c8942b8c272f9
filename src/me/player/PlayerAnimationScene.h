#pragma once
// What a player's animation timeline asks of the match scene: the animator
// of his model (the clip in an override slot, a bool parameter, a layer's
// weight, a state played at a normalised time) and the scene controller's
// one-shot animation calls (dives, falls, get-ups, keeper kicks and throws,
// celebrations). The engine keeps the timeline and decides what is shown;
// only a role with a match scene shows it. Every call here does nothing by
// default, so the headless roles (the match server, the offline runner,
// tests) run the timeline unchanged and see nothing; the match scene
// overrides what it presents.
#include "me/player/PlayerAnimationData.h"

#include <cstdint>

namespace ME {

class cPlayer;
class cPlayerAnimation;
struct v3d;

class PlayerAnimationScene {
public:
    // Names of the animator contract the timeline uses.
    static constexpr const char* PREV_ACTION_SLOT = "0_PrevAction";
    static constexpr const char* CURRENT_ACTION_SLOT = "0_EmptyAction";
    static constexpr const char* ACTION_STATE = "Current Action";
    static constexpr const char* MIRROR_PARAMETER = "UseLeftFoot";
    static constexpr int PREV_ACTION_LAYER = 7;
    static constexpr int CURRENT_ACTION_LAYER = 8;

    virtual ~PlayerAnimationScene() = default;

    // The scene shows the match in fast mode: the animators are left alone.
    virtual bool InFastMode() const { return false; }

    // ---- the player's animator ----
    // Puts the clip into the override slot; none empties the slot.
    virtual void OverrideClip(cPlayer& /*player*/, const char* /*slot*/,
                              const PlayerAnimationData::ClipData* /*clip*/) {}
    virtual void SetBool(cPlayer& /*player*/, const char* /*parameter*/, bool /*value*/) {}
    virtual void SetLayerWeight(cPlayer& /*player*/, int /*layer*/, float /*weight*/) {}
    virtual void Play(cPlayer& /*player*/, const char* /*state*/, int /*layer*/, float /*normalisedTime*/) {}

    // The clip's root position at a normalised time, in the clip's axes;
    // a role without the clips' motion has none.
    virtual Vector3 ClipRootPosition(const PlayerAnimationData::ClipData& /*clip*/, float /*normalisedTime*/) const {
        return Vector3::zero();
    }

    // ---- the scene controller's one-shot calls ----
    virtual void MakePlayerPrepare(cPlayer& /*player*/, v3d* /*target*/, bool /*mirror*/) {}
    virtual void MakePlayerDive(cPlayer& /*player*/, v3d* /*target*/, bool /*mirror*/) {}
    virtual void SetPlayerFouledState(cPlayer& /*player*/, bool /*fouled*/) {}
    virtual void SetPlayerInjured(cPlayer& /*player*/) {}
    virtual void MakePlayerDropKick(cPlayer& /*player*/) {}
    virtual void MakePlayerLongThrow(cPlayer& /*player*/) {}
    virtual void MakePlayerShortThrow(cPlayer& /*player*/) {}
    virtual void MakePlayerFallOver(cPlayer& /*player*/) {}
    virtual void MakePlayerUpset(cPlayer& /*player*/, bool /*repeat*/) {}
    virtual void MakePlayerWallJump(cPlayer& /*player*/) {}
    virtual void MakePlayerDoCelebration(cPlayer& /*player*/, std::int32_t /*type*/) {}
    virtual void MakePlayerDoBackgroundFlourish(cPlayer& /*player*/, std::int32_t /*type*/) {}
    virtual void MakePlayerDoFlourish(cPlayer& /*player*/, std::int32_t /*type*/) {}

    // Hands one request of a state kind (a dive, a fall, a foul, a keeper's
    // kick, a celebration, ...) to the one-shot call that shows it; kinds
    // without one show nothing. Only calls the scene: the player's own
    // bookkeeping of a played request is the timeline's.
    void Present(cPlayer& player, const cPlayerAnimation& request);

    // The scene of a player that has none: shows nothing, never fast.
    static PlayerAnimationScene& Headless();
};

}  // namespace ME
