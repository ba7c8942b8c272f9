/*
 * Builds a fixed bone table and turns local rotations into world matrices by walking it once from
 * the root outward. Names, parents and offsets are parallel lists, so one index means the same
 * bone in each of them and in the rotations passed in. The bind matrices come from that same walk
 * with no rotations, which keeps them consistent with posing.
 */
#include "match/art/FigureSkeleton.h"

namespace art {

int FigureSkeleton::Find(const std::string& name) const {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    // Test for -1 before using the result as an index.
    return -1;
}

std::vector<render::Matrix4x4> FigureSkeleton::Pose(const std::vector<Quaternion>& rotations,
                                                    const render::Matrix4x4& root) const {
    std::vector<render::Matrix4x4> world(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Rotations beyond the last bone are ignored.
        const Quaternion r = i < rotations.size() ? rotations[i] : Quaternion::identity();
        const render::Matrix4x4 local = render::Matrix4x4::TRS(localPositions[i], r, Vector3::one());
        // Parents come before their children in the list.
        world[i] = (parents[i] < 0 ? root : world[static_cast<std::size_t>(parents[i])]) * local;
    }
    return world;
}

std::vector<render::Matrix4x4> FigureSkeleton::Bindposes() const {
    std::vector<render::Matrix4x4> out;
    // An empty rotation list leaves each bone at identity, which is the bind pose.
    for (const render::Matrix4x4& m : Pose({}, render::Matrix4x4::identity())) out.push_back(m.inverse());
    return out;
}

const FigureSkeleton& FigureSkeleton::Standard() {
    // Built on the first call, then shared by later ones.
    static const FigureSkeleton skeleton = [] {
        FigureSkeleton s;
        auto bone = [&s](const char* name, int parent, Vector3 at) {
            s.names.emplace_back(name);
            s.parents.push_back(parent);
            s.localPositions.push_back(at);
        };
        // The figure's left is -x: it faces +z.
        bone("hips", -1, {0, 0.95f, 0});             // 0
        // The trailing numbers are the indices later rows name as parents, so inserting a bone
        // means renumbering those after it.
        bone("spine", 0, {0, 0.12f, 0});             // 1
        bone("spine2", 1, {0, 0.2f, 0});             // 2
        bone("neck", 2, {0, 0.22f, 0});              // 3
        bone("head", 3, {0, 0.1f, 0});               // 4
        bone("jaw", 4, {0, 0.0f, 0.06f});            // 5
        bone("LeftShoulder", 2, {-0.08f, 0.17f, 0});  // 6
        bone("leftArm", 6, {-0.12f, 0, 0});          // 7
        bone("leftForeArm", 7, {0, -0.28f, 0});      // 8
        bone("leftHand", 8, {0, -0.26f, 0});         // 9
        bone("RightShoulder", 2, {0.08f, 0.17f, 0});  // 10
        bone("rightArm", 10, {0.12f, 0, 0});         // 11
        bone("rightForeArm", 11, {0, -0.28f, 0});    // 12
        bone("rightHand", 12, {0, -0.26f, 0});       // 13
        bone("leftUpLeg", 0, {-0.1f, -0.05f, 0});    // 14
        bone("leftLeg", 14, {0, -0.42f, 0});         // 15
        // Summed down the chain, the foot sits at 0.95 - 0.05 - 0.42 - 0.42 = 0.06 above the
        // origin.
        bone("leftFoot", 15, {0, -0.42f, 0});        // 16
        bone("rightUpLeg", 0, {0.1f, -0.05f, 0});    // 17
        bone("rightLeg", 17, {0, -0.42f, 0});        // 18
        bone("rightFoot", 18, {0, -0.42f, 0});       // 19
        return s;
    }();
    return skeleton;
}

}  // namespace art
