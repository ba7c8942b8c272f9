#pragma once
// The bones of a modular player's skeleton that its hair, beard and
// accessory meshes are skinned to: the neck (hair and beards) and the upper
// spine (gloves and the captain's armband). The model assembly fills them
// from the skeleton it builds; a bone it has not found stays none.
class Transform;

namespace GVX {

struct BoneReferences {
    Transform* neck = nullptr;
    Transform* spine2 = nullptr;
};

}  // namespace GVX
