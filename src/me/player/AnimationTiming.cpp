/*
 * Both answers derive from one clip table entry: playing time is clip length divided by playback
 * speed, and the contact delay is a share of that time.
 */
#include "me/player/AnimationTiming.h"

#include "me/player/PlayerAnimationData.h"

namespace ME {

namespace {

bool isContactKind(int id) {
    return (id >= 0 && id <= 15) || (id >= 18 && id <= 23) || (id >= 39 && id <= 57) || id == 61 ||
           (id >= 64 && id <= 105);
}

}  // namespace

float AnimationTiming::GetAnimationLength(PlayerAnimation animationID) {
    // Answered before the table is read, so these two last 5 s even without a clip.
    if (animationID == PlayerAnimation::FOULED || animationID == PlayerAnimation::FALL_OVER) return 5.0f;
    const PlayerAnimationData::ClipData* clip = PlayerAnimationData::instance().GetClipDataReference(animationID);
    if (!clip || !clip->clipReference || clip->playBackSpeed == 0.0f) return 0.0f;
    return clip->clipReference->length / clip->playBackSpeed;
}

float AnimationTiming::GetAnimationDelay(PlayerAnimation animationID) {
    if (!isContactKind(static_cast<int>(animationID))) return 0.0f;
    const PlayerAnimationData::ClipData* clip = PlayerAnimationData::instance().GetClipDataReference(animationID);
    if (!clip || !clip->makesContact || !clip->clipReference || clip->playBackSpeed == 0.0f) return 0.0f;
    // contactTime scales the playing time: a 2 s clip at speed 1.25 plays 1.6 s, and contactTime
    // 0.25 gives 0.4 s.
    return clip->clipReference->length / clip->playBackSpeed * clip->contactPoint.contactTime;
}

}  // namespace ME
