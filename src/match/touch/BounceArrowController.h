#pragma once
// The kick tutorial's bouncing arrow: every frame its height is
// YPos + 1 - sin(5 t), swinging between YPos and YPos + 2 about every
// 1.26 s, with t the time since its object started.
#include "platform/scene/Component.h"

class BounceArrowController : public Component {
public:
    float YPos = 0.0f;
    float Timer = 0.0f;

    void SetStartYPos(float y) { YPos = y; }

protected:
    void Start() override;
    void Update() override;
};
