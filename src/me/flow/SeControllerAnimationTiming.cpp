/*
 * Answers two timing questions about a player animation: how long its clip plays, and how long
 * after its start the ball is touched. Both look the clip up in the shared PlayerAnimationData and
 * give 0 when there is none; the keeper's kick takes its delay from a per-thread table instead.
 */
#include "me/flow/SeController.h"

#include "me/player/PlayerAnimationData.h"

namespace ME {

thread_local std::map<std::string, float> SeController::animationDelays;

namespace {

// The kinds whose clips touch the ball.
bool makesContact(PlayerAnimation kind) {
    const int k = static_cast<int>(kind);
    return (k >= 0 && k <= 15) || (k >= 18 && k <= 23) || (k >= 39 && k <= 57) || k == 61 || (k >= 64 && k <= 105);
}

}  // namespace

float SeController::GetAnimationLength(PlayerAnimation kind) {
    if (kind == PlayerAnimation::FOULED || kind == PlayerAnimation::FALL_OVER) return 5.0f;
    const PlayerAnimationData::ClipData* clip = PlayerAnimationData::instance().GetClipDataReference(kind);
    return clip ? clip->PlayingLength() : 0.0f;
}

float SeController::GetAnimationDelay(PlayerAnimation kind) {
    if (kind == PlayerAnimation::KEEPER_KICK) {
        // Without a scene nothing fills the table; the kick then starts on time.
        const auto it = animationDelays.find("KeeperKick");
        return it == animationDelays.end() ? 0.0f : it->second;
    }
    if (!makesContact(kind)) return 0.0f;
    const PlayerAnimationData::ClipData* clip = PlayerAnimationData::instance().GetClipDataReference(kind);
    if (!clip || !clip->makesContact || !clip->clipReference) return 0.0f;
    // contactTime is a fraction of the clip: 2 s at 0.4 gives 0.8 s.
    return clip->PlayingLength() * clip->contactPoint.contactTime;
}

}  // namespace ME
