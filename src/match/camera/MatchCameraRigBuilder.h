#pragma once
// Builds the match scene's camera rig when the scene holds none: the object
// "MatchCameras" with its controller and one camera of each type, each a
// rig object whose first child is the pivot carrying the platform camera;
// the interaction camera's view nodes and spline; the follow-ball replay
// camera's turning and looking parts; the replay aimers at both goals; the
// direction targets of the TV, panoramic and stand cameras; and the
// set-piece anchors below "CameraPositions". The placements are this
// build's own broadcast positions around a 105 by 78 m pitch.
class MatchCameraController;

namespace MatchCameraRigBuilder {

// Makes the rig as a root of the active scene and returns its controller.
MatchCameraController* Build();

}  // namespace MatchCameraRigBuilder
