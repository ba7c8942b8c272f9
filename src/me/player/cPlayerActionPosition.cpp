// Where a player stands at a moment of one of his ball-contact clips: the
// clip is laid so that its contact meets the request's contact position,
// turned with him and the clip's own turn at contact, and followed along its
// root motion to the asked moment. The scene samples the root motion; a
// headless role has none, so there the clip stands still about its contact.
// No engine step asks for it; the developer views may.
#include "me/player/cPlayer.h"

#include "me/player/PlayerAnimationScene.h"
#include "me/player/cPlayerAnimation.h"

namespace ME {

namespace {

constexpr float kRadToDeg = 57.29578f;
constexpr float kContactRaise = 0.11f;  // m the contact offset is raised

}  // namespace

Ref<v3d> cPlayer::GetActionPosition(cPlayerAnimation* request, float normalisedTime) {
    if (!request || !request->clipData || !request->clipData->makesContact || !request->hasContactPos ||
        !request->contactPos || !request->hasStartPos || !request->startPos)
        return nullptr;
    const PlayerAnimationData::ClipData& clip = *request->clipData;
    const PlayerAnimationScene& scene = AnimationScene();
    // The player's root from the contact, in the clip's own axes (x right, y up, z forward).
    const Vector3 offset = clip.contactPoint.contactPos + Vector3(0.0f, kContactRaise, 0.0f);
    const Vector3 fromContact = Vector3::zero() - offset -
                                scene.ClipRootPosition(clip, clip.contactPoint.contactTime) +
                                scene.ClipRootPosition(clip, normalisedTime);
    const float facing = rot ? rot->angle(0.0f) : 0.0f;
    const Vector3 turned = PlayerAnimationData::RotatePointAroundPivot(
        fromContact, Vector3::zero(), Vector3(0.0f, facing * kRadToDeg + clip.contactPoint.contactRot.y, 0.0f));
    // The clip's axes to the pitch's, about the contact position.
    return makeRef<v3d>(request->contactPos->vx + turned.x, request->contactPos->vy - turned.z,
                        request->contactPos->vz + turned.y);
}

}  // namespace ME
