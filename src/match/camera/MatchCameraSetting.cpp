/*
 * Holds the three operations the setting tree needs on a node: storing its place, clearing it
 * before a blend and turning it into its mirror image.
 */
#include "match/camera/MatchCameraSetting.h"

#include "platform/scene/Transform.h"

#include <utility>

void MatchCameraSetting::SetPitchPosition() {
    const Vector3 p = transform()->position();
    pitchPosition = {p.x, p.z};
}

void MatchCameraSetting::Reset() {
    cameraFOV = leftRightFOVOffset = rightLeftFOVOffset = 0.0f;
    cameraZoom = leftRightZoomOffset = rightLeftZoomOffset = 0.0f;
    leftToRightViewportLimits = rightToLeftViewportLimits = {};
    leftRightTargetOffset = rightLeftTargetOffset = Vector3::zero();
    weight = 0.0f;
}

void MatchCameraSetting::MirrorLeftToRight() {
    std::swap(leftRightFOVOffset, rightLeftFOVOffset);
    std::swap(leftRightZoomOffset, rightLeftZoomOffset);
    // Both limits are copied first because each is overwritten from the other. For example,
    // left-right limits starting (0.2, 0.7) become right-left limits starting (0.7, 0.2).
    const render::Vector4 l = leftToRightViewportLimits;
    const render::Vector4 r = rightToLeftViewportLimits;
    leftToRightViewportLimits = {r.y, r.x, r.z, r.w};
    rightToLeftViewportLimits = {l.y, l.x, l.z, l.w};
    leftRightTargetOffset.x = -leftRightTargetOffset.x;
    rightLeftTargetOffset.x = -rightLeftTargetOffset.x;
}
