#pragma once
// The skeleton of the placeholder figures (players, referee, linesmen): the
// bones the match scene looks up by name (head, jaw, neck, spine, spine2,
// RightShoulder, rightArm, rightForeArm, rightHand, leftHand) and the rest
// of a simple humanoid, with their parents and their places in the bind
// pose (metres, the figure standing on the origin facing +z, arms hanging).
// Posing it gives each bone's local-to-world matrix, what a skinned mesh
// renderer takes.
#include "platform/Quaternion.h"
#include "platform/Vector3.h"
#include "platform/render/Matrix4x4.h"

#include <string>
#include <vector>

namespace art {

struct FigureSkeleton {
    std::vector<std::string> names;
    std::vector<int> parents;              // -1 for the root (hips)
    std::vector<Vector3> localPositions;   // offset from the parent in the bind pose

    int boneCount() const { return static_cast<int>(names.size()); }
    // The index of a named bone, -1 for none.
    int Find(const std::string& name) const;

    // Per bone, its local-to-world matrix with the given local rotations
    // (one per bone; missing ones count as none) under the root placement.
    std::vector<render::Matrix4x4> Pose(const std::vector<Quaternion>& localRotations,
                                        const render::Matrix4x4& root) const;
    // Per bone, the inverse of its bind-pose matrix (the mesh is bound at the origin).
    std::vector<render::Matrix4x4> Bindposes() const;

    // The one skeleton every figure uses.
    static const FigureSkeleton& Standard();
};

}  // namespace art
