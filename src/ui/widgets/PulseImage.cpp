/*
 * Grows or shrinks the object each frame while pulse is on, turning round when its x scale reaches
 * a limit.
 */
#include "ui/widgets/PulseImage.h"

#include "platform/scene/Transform.h"

void PulseImage::StartPulsing() {
    pulse = true;
    originalScale = transform()->localScale();
}

void PulseImage::StopPulsing() {
    pulse = false;
    transform()->SetLocalScale(originalScale);
}

void PulseImage::Update() {
    if (!pulse) return;
    // By default 5 / 60, so crossing from 0.5 to 1.5 takes about 12 frames.
    const float step = mod * pulseSpeed / 60.0f;
    Vector3 s = transform()->localScale();
    s = {s.x + step, s.y + step, s.z + step};
    transform()->SetLocalScale(s);
    if (mod == 1 && s.x >= upperLimit) mod = -1;
    else if (mod == -1 && s.x <= lowerLimit) mod = 1;
}
