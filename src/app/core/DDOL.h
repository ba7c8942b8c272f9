#pragma once
// A small persistent marker: its object is kept across scene loads, and it
// notes whether the scene loaded last is the match scene ("Match"), where
// the debug overlay may show.
#include "platform/scene/Component.h"

namespace GVX {

class DDOL : public Component {
public:
    bool showDebugGUI = false;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    int listener_ = -1;
};

}  // namespace GVX
