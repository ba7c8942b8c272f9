/*
 * Chooses a virtual camera each step and outputs its state, a blend towards it, or a timeline's
 * mix. A blend runs from a frozen copy of the last output to the live camera's current state, so
 * the target may move meanwhile. Every path that shows something ends in Output, whose stored
 * state is where the next blend starts.
 */
#include "platform/anim/CameraBrain.h"

#include "platform/Time.h"
#include "platform/scene/Transform.h"

#include <algorithm>

CameraState CameraBrain::Mix(const CameraState& a, const CameraState& b, float t) {
    CameraState s;
    s.position = Vector3::LerpUnclamped(a.position, b.position, t);
    s.rotation = Quaternion::Slerp(a.rotation, b.rotation, t);
    s.fieldOfView = a.fieldOfView + (b.fieldOfView - a.fieldOfView) * t;
    return s;
}

float CameraBrain::Ease(CameraBlend::Style style, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (style) {
        case CameraBlend::Style::Cut: return 1.0f;
        case CameraBlend::Style::Linear: return t;
        // Slow at both ends: t = 0.25 gives 0.15625, t = 0.5 gives 0.5.
        case CameraBlend::Style::EaseInOut: return t * t * (3.0f - 2.0f * t);
    }
    return t;
}

float CameraBrain::BlendWeight() const {
    if (!blending_) return 1.0f;
    return Ease(blend_.style, blend_.duration > 0.0f ? blendTime_ / blend_.duration : 1.0f);
}

// The pointers are kept and used by each Step, so both cameras must live until the shot is cleared
// or replaced. Two nulls release the timeline.
void CameraBrain::SetTimelineShot(VirtualCamera* from, VirtualCamera* to, float weight) {
    timeline_ = from || to;
    shotFrom_ = from;
    shotTo_ = to;
    shotWeight_ = std::clamp(weight, 0.0f, 1.0f);
}

void CameraBrain::ClearTimelineShot() {
    timeline_ = false;
    shotFrom_ = shotTo_ = nullptr;
}

VirtualCamera* CameraBrain::PickLive() const {
    VirtualCamera* best = nullptr;
    // On equal priorities the later entry in the list wins: 10, 20, 20 picks the third.
    for (VirtualCamera* c : VirtualCamera::Live())
        if (!best || c->priority >= best->priority) best = c;
    return best;
}

void CameraBrain::LateUpdate() { Step(ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void CameraBrain::Output(const CameraState& s) {
    output_ = s;
    if (gameObject()) transform()->SetPositionAndRotation(s.position, s.rotation);
    if (applyFieldOfView) applyFieldOfView(s.fieldOfView);
}

void CameraBrain::Step(float dt) {
    if (timeline_) {
        // The timeline's shots, mixed by its weights; no blend of our own.
        CameraState a = shotFrom_ ? shotFrom_->UpdateState() : output_;
        CameraState s = shotTo_ ? Mix(a, shotTo_->UpdateState(), shotWeight_) : a;
        live_ = shotWeight_ >= 0.5f && shotTo_ ? shotTo_ : (shotFrom_ ? shotFrom_ : shotTo_);
        blending_ = false;
        // Makes the first step after the timeline lets go count as a change, even if the same
        // camera is picked, so the picture blends back instead of jumping.
        wasTimeline_ = true;
        started_ = true;
        Output(s);
        return;
    }
    VirtualCamera* pick = PickLive();
    if (!pick) {
        live_ = nullptr;
        blending_ = false;
        return;  // nothing to show: the camera stays where it is
    }
    if (pick != live_ || wasTimeline_) {
        // Before anything was shown, output_ holds no picture to blend from, so the first shot is
        // a cut.
        bool first = !started_;
        if (!first && defaultBlend.style != CameraBlend::Style::Cut && defaultBlend.duration > 0.0f) {
            // A change during a blend starts from the mixed picture on show, not from the old
            // camera.
            from_ = output_;
            blend_ = defaultBlend;
            blendTime_ = 0.0f;
            blending_ = true;
        } else {
            blending_ = false;
        }
        live_ = pick;
        wasTimeline_ = false;
        started_ = true;
        dt = 0.0f;  // the step of the change shows the blend's start
    }
    CameraState target = live_->UpdateState();
    if (blending_) {
        blendTime_ += std::max(0.0f, dt);
        if (blendTime_ >= blend_.duration) blending_ = false;
    }
    Output(blending_ ? Mix(from_, target, BlendWeight()) : target);
}
