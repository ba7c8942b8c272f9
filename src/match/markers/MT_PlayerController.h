#pragma once
// The test scene's controller for turning a model with the animation
// clips: a speed slider with its label, and the playback speed of the
// movement blend tree for a movement speed (m/s; negative backwards).
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

class Animator;
class PlayerAnimationData;

namespace ui {
class Slider;
class Text;
}  // namespace ui

class MT_PlayerController : public Component {
public:
    const ::PlayerAnimationData* PlayerAnimationData = nullptr;
    Handle<::Animator> Animator;
    Handle<Transform> TargetPlayer;
    Handle<ui::Slider> SpeedSlider;
    Handle<ui::Text> SpeedText;
    Handle<ui::Text> DebugText;
    float Speed = 0.0f;
    float Strafe = 0.0f;
    float PlaybackSpeed = 0.0f;

    // Bound to the slider: the speed is the slider's value, and its label shows it.
    void SpeedSliderChanged();
    static float CalculatePlayerBlendTreePlaybackSpeed(float movementSpeed);
    void TriggerAnim1() {}
};
