#pragma once
// Drives a real camera from virtual cameras: every step it shows the live
// virtual camera of the highest priority (of equal priorities, the one that
// became live last), blending from the picture of the moment of a change to
// the new shot (a cut, or an ease over a duration). A timeline's camera
// track can take over (SetTimelineShot) until it lets go. The result moves
// the brain's own transform and is handed to `applyFieldOfView` (the
// camera's lens).
#include "platform/anim/VirtualCamera.h"
#include "platform/scene/Component.h"

#include <functional>

struct CameraBlend {
    enum class Style { Cut, EaseInOut, Linear };
    Style style = Style::EaseInOut;
    float duration = 2.0f;  // seconds
};

class CameraBrain : public Component {
public:
    CameraBlend defaultBlend;
    bool ignoreTimeScale = false;
    std::function<void(float)> applyFieldOfView;

    // The shot shown, or null.
    VirtualCamera* ActiveVirtualCamera() const { return live_; }
    bool IsBlending() const { return blending_; }
    // 0..1 of the way into the current blend (1 when not blending).
    float BlendWeight() const;
    const CameraState& CurrentState() const { return output_; }

    // A timeline shows `from`, or a mix of `from` and `to` (weight of `to`).
    void SetTimelineShot(VirtualCamera* from, VirtualCamera* to, float weight);
    void ClearTimelineShot();

    // One step of dt seconds.
    void Step(float dt);

    static CameraState Mix(const CameraState& a, const CameraState& b, float t);
    static float Ease(CameraBlend::Style style, float t);

protected:
    void LateUpdate() override;

private:
    VirtualCamera* PickLive() const;
    void Output(const CameraState& s);

    VirtualCamera* live_ = nullptr;
    bool started_ = false;
    bool blending_ = false;
    float blendTime_ = 0.0f;
    CameraBlend blend_;
    CameraState from_, output_;
    bool timeline_ = false, wasTimeline_ = false;
    VirtualCamera *shotFrom_ = nullptr, *shotTo_ = nullptr;
    float shotWeight_ = 0.0f;
};
