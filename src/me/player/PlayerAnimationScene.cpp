/*
 * Turns one animation request into a virtual call on the scene: a derived scene that overrides the
 * call shows it, while the base class's empty body ignores it. Present keeps nothing between
 * requests, and Headless supplies a shared base object that ignores them all.
 */
#include "me/player/PlayerAnimationScene.h"

#include "me/player/cPlayerAnimation.h"

namespace ME {

void PlayerAnimationScene::Present(cPlayer& player, const cPlayerAnimation& request) {
    switch (request.animationID) {
    // The target is lent as a raw pointer and may be null, so overrides of both dive calls must
    // allow for that.
    case PlayerAnimation::DIVE_PREPARE: MakePlayerPrepare(player, request.targetPos.get(), request.mirror); break;
    case PlayerAnimation::DIVE_START: MakePlayerDive(player, request.targetPos.get(), request.mirror); break;
    case PlayerAnimation::FOULED: SetPlayerFouledState(player, true); break;
    case PlayerAnimation::GET_UP: SetPlayerFouledState(player, false); break;
    // Two calls in a fixed order: the fouled state is cleared before the injury is set.
    case PlayerAnimation::GET_UP_INJURED:
        SetPlayerFouledState(player, false);
        SetPlayerInjured(player);
        break;
    case PlayerAnimation::KEEPER_KICK: MakePlayerDropKick(player); break;
    case PlayerAnimation::KEEPER_THROW: MakePlayerLongThrow(player); break;
    case PlayerAnimation::KEEPER_ROLL: MakePlayerShortThrow(player); break;
    case PlayerAnimation::FALL_OVER: MakePlayerFallOver(player); break;
    case PlayerAnimation::GET_UPSET: MakePlayerUpset(player, false); break;
    case PlayerAnimation::WALL_JUMP: MakePlayerWallJump(player); break;
    case PlayerAnimation::CELEBRATION: MakePlayerDoCelebration(player, request.celebrationType); break;
    case PlayerAnimation::BACKRGOUND_FLOURISH: MakePlayerDoBackgroundFlourish(player, request.celebrationType); break;
    case PlayerAnimation::FLOURISH: MakePlayerDoFlourish(player, request.celebrationType); break;
    default: break;  // SENT_OFF, FOOT_CONTROL_2, STOP_CELEBRATION, the flourish stop, NONE: nothing to show
    }
}

// Built on the first call and kept until the program ends, so callers may hold on to the
// reference.
PlayerAnimationScene& PlayerAnimationScene::Headless() {
    // Holds no state, so one object serves every thread.
    static PlayerAnimationScene headless;
    return headless;
}

}  // namespace ME
