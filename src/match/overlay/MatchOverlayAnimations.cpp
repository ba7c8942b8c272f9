/*
 * Builds the animator controller for the overlay's intro fades and gives an animator the means to
 * apply them. Build makes five states, each with one clip that drives the alpha of both intro
 * parts, so a state that shows one part also keeps the other away. The curves only name a field;
 * the callback installed by BindCanvasGroups turns that name into a write to a CanvasGroup. An
 * animator therefore needs both calls, Controller for the curves and BindCanvasGroups for their
 * effect.
 */
#include "match/overlay/MatchOverlayAnimations.h"

#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/CanvasGroup.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace overlay {

namespace {

// The curves and the applier must agree on this text, since BindCanvasGroups drops a value that
// comes under another name.
constexpr const char* Alpha = "CanvasGroup.alpha";

using A = MatchOverlayAnimations;

// A flat-ended alpha curve of a part through the given (time, alpha) keys.
ClipCurve AlphaCurve(const char* path, std::initializer_list<std::pair<float, float>> keys) {
    ClipCurve c;
    c.path = path;
    c.property = ClipProperty::Field;
    c.name = Alpha;
    // The two zeros are the tangents, so a stretch between equal values stays level. The logos'
    // keys rise from 0 to 1 by 0.3 s, hold 1 until 3.1 s and are back at 0 by 3.5 s.
    for (const auto& [t, v] : keys) c.curve.AddKey(Keyframe(t, v, 0.0f, 0.0f));
    return c;
}

// A part held hidden for as long as the state plays.
ClipCurve Hidden(const char* path) { return AlphaCurve(path, {{0.0f, 0.0f}}); }

std::shared_ptr<const AnimationClip> Clip(const std::string& name, float length, std::vector<ClipCurve> curves) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->curves = std::move(curves);
    return clip;
}

AnimatorState State(const std::string& name, std::shared_ptr<const AnimationClip> clip) {
    AnimatorState s;
    s.name = name;
    s.motion.clip = std::move(clip);
    return s;
}

std::shared_ptr<const AnimatorController> Build() {
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "MatchOverlay";
    for (const char* trigger : {"FadeIn", "FadeOut"})
        controller->parameters.push_back({trigger, AnimatorParameterType::Trigger});
    controller->parameters.push_back({"FastForward", AnimatorParameterType::Bool});
    AnimatorLayer layer;
    layer.name = "Base Layer";
    const auto bothHidden = [](const std::string& name) {
        // Both curves have a single key of 0 at time 0, so the state looks the same at whatever
        // point of its 1 s it is.
        return State(name, Clip(name, 1.0f, {Hidden(A::IntroLogos), Hidden(A::LineUps)}));
    };
    layer.states.push_back(bothHidden("Idle"));
    layer.states.push_back(State(
        "MatchUIFadeIn",
        Clip("MatchUIFadeIn", A::LogosLength,
             {AlphaCurve(A::IntroLogos, {{0.0f, 0.0f}, {A::LogosIn, 1.0f}, {A::LogosOut, 1.0f}, {A::LogosLength, 0.0f}}),
              Hidden(A::LineUps)})));
    layer.states.push_back(State(
        "MatchLineUp",
        Clip("MatchLineUp", A::LineUpLength,
             {Hidden(A::IntroLogos),
              AlphaCurve(A::LineUps, {{0.0f, 0.0f}, {A::LineUpIn, 1.0f}, {A::LineUpOut, 1.0f}, {A::LineUpLength, 0.0f}})})));
    // The overlay holds no score panel or outro panel of its own: these
    // phases only keep the intro parts away.
    layer.states.push_back(bothHidden("MatchScoreShow"));
    layer.states.push_back(bothHidden("MatchUIFadeOut"));
    layer.defaultState = "Idle";
    controller->layers.push_back(std::move(layer));
    return controller;
}

}  // namespace

std::shared_ptr<const AnimatorController> MatchOverlayAnimations::Controller() {
    // Built on the first call and then shared by later ones; callers get a pointer to const, so
    // they cannot alter it for each other.
    static const std::shared_ptr<const AnimatorController> controller = Build();
    return controller;
}

void MatchOverlayAnimations::BindCanvasGroups(Animator& animator) {
    animator.hierarchy().applyField = [](Transform* object, const std::string& field, float value) {
        if (field != Alpha || !object) return;
        if (auto* group = object->gameObject()->GetComponent<ui::CanvasGroup>()) group->alpha = value;
    };
}

}  // namespace overlay
