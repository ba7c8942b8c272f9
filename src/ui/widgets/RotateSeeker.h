#pragma once
// Spins its object about the world's vertical axis at a steady speed.
#include "platform/scene/Component.h"

class Transform;

class RotateSeeker : public Component {
public:
    float Speed = 20;  // degrees a second
    Transform* trans = nullptr;

protected:
    void Awake() override;
    void Update() override;
};
