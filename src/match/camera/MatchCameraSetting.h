#pragma once
// One authored set of camera parameters at a point of the pitch (a node of
// the camera setting tree): field of view and zoom with their offsets for
// play towards either end, viewport limits and target offsets per end, the
// node's pitch position and its weight in the last blend. The members named
// left-right apply to play towards one end, those named right-left to play
// towards the other.
#include "platform/Vector2.h"
#include "platform/Vector3.h"
#include "platform/render/Vector4.h"
#include "platform/scene/Component.h"

class MatchCameraSetting : public Component {
public:
    float cameraFOV = 15.0f;
    float leftRightFOVOffset = 0.0f, rightLeftFOVOffset = 0.0f;
    float cameraZoom = 0.0f;
    float leftRightZoomOffset = 0.0f, rightLeftZoomOffset = 0.0f;
    render::Vector4 leftToRightViewportLimits, rightToLeftViewportLimits;
    Vector3 leftRightTargetOffset, rightLeftTargetOffset;
    Vector2 pitchPosition;  // the node's world x and z
    float weight = 0.0f;

    // pitchPosition = the world x and z of the node.
    void SetPitchPosition();
    // Every value but the pitch position becomes 0.
    void Reset();
    // The values of the other end: offsets exchanged, viewport limits
    // exchanged with their x and y swapped, target offsets mirrored in x.
    void MirrorLeftToRight();
};
