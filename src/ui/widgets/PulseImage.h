#pragma once
// Pulses its object's scale between a lower and an upper limit by a fixed
// step per frame (not scaled by the frame time), and restores the scale it
// started from when stopped.
#include "platform/Vector3.h"
#include "platform/scene/Component.h"

class PulseImage : public Component {
public:
    bool pulse = false;
    float mod = 1;
    Vector3 originalScale{1, 1, 1};
    float upperLimit = 1.5f;
    float lowerLimit = 0.5f;
    float pulseSpeed = 5;

    void StartPulsing();
    void StopPulsing();
    bool IsPulsing() const { return pulse; }

protected:
    void Update() override;
};
