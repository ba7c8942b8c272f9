#pragma once
// Lets a modal's closing animation close the modal at its last frame: the
// clip calls TriggerCloseModal on the modal's own object.
#include "platform/scene/GameObject.h"

namespace GVX {

class AnimationsHelper : public Component {
public:
    // Runs the safe close of the modal component on this object.
    void TriggerCloseModal();
};

}  // namespace GVX
