#pragma once
// A scene object's component kept for its place in the scene: its start
// and per-frame hooks do nothing.
#include "platform/scene/Component.h"

namespace GVX {

class Cosmetics : public Component {
protected:
    void Start() override {}
    void Update() override {}
};

}  // namespace GVX
