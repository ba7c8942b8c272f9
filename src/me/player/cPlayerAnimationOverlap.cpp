// Where a new animation request goes when it would collide with one already
// queued on the player's timeline.
#include "me/flow/SeController.h"
#include "me/player/cPlayer.h"

namespace ME {

bool cPlayer::GetOverlappingPlayerAnimationTime(PlayerAnimation kind, float time, float& newTime) const {
    const float length = SeController::GetAnimationLength(kind);
    for (const Ref<cPlayerAnimation>& queued : animationList) {
        if (!queued->hasClipData || !queued->clipData) continue;
        const PlayerAnimationData::ClipData& clip = *queued->clipData;
        // A clip that never plays spans no time; dividing by its speed would not end.
        if (!(clip.playBackSpeed > 0.0f)) continue;
        const float start = queued->time;
        const float span = SeController::GetAnimationLength(queued->animationID) / clip.playBackSpeed;
        if (time + length <= start || time >= start + span) continue;
        const float contact = clip.contactPoint.contactTime;
        if (queued->animationID == PlayerAnimation::FALL_OVER) {
            newTime = start;
            return true;
        }
        if (queued->animationID == PlayerAnimation::TACKLE_REACTION) {
            newTime = start + span * contact;
            return true;
        }
        if (queued->hasContactPos) {
            newTime = start + span * (contact + (1.0f - contact) * 0.5f);
            return true;
        }
        // A meeting request without a ball contact moves nothing.
    }
    return false;
}

}  // namespace ME
