/*
 * Builds a short scale pop in code and plays it on a container. Play finds or adds the Animator,
 * gives it a fresh controller when layer 0 of the present one has no state of the wanted name, and
 * starts that state from time 0. The controller holds the pop state beside an idle state, to which
 * the pop returns by itself.
 */
#include "economy/cosmetics/CreationAnimation.h"

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/scene/GameObject.h"

namespace GVX {

namespace {

// With a length of 0.35 s the keys fall at 0, 0.21, 0.2975 and 0.35 s. The last two both hold 1.0,
// so the scale has settled before the clip ends. X and Y get the same keys, which keeps the
// proportions.
std::shared_ptr<const AnimationClip> popClip(const std::string& name) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->length = CreationAnimation::Length;
    for (ClipProperty axis : {ClipProperty::ScaleX, ClipProperty::ScaleY}) {
        ClipCurve c;
        c.path = "";
        c.property = axis;
        c.curve.AddKey(0.0f, 0.85f);
        c.curve.AddKey(CreationAnimation::Length * 0.6f, 1.08f);
        c.curve.AddKey(CreationAnimation::Length * 0.85f, 1.0f);
        c.curve.AddKey(CreationAnimation::Length, 1.0f);
        clip->curves.push_back(std::move(c));
    }
    return clip;
}

}  // namespace

// Only the state and its clip take the given name; the controller's own name is fixed.
std::shared_ptr<const AnimatorController> CreationAnimation::Controller(const std::string& name) {
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "CreationAnimation";
    AnimatorLayer layer;
    layer.name = "Base Layer";
    AnimatorState idle;
    idle.name = "Idle";
    AnimatorState pop;
    pop.name = name;
    pop.motion.clip = popClip(name);
    AnimatorTransition back;
    back.destination = "Idle";
    // An exit time of 1.0 is the clip's full length, so the pop plays out before the state falls
    // back to Idle.
    back.hasExitTime = true;
    back.exitTime = 1.0f;
    pop.transitions.push_back(back);
    layer.states = {idle, pop};
    layer.defaultState = "Idle";
    controller->layers.push_back(std::move(layer));
    return controller;
}

void CreationAnimation::Play(GameObject* container, const std::string& name) {
    if (!container || name.empty()) return;
    auto* animator = container->GetComponent<Animator>();
    if (!animator) animator = container->AddComponent<Animator>();
    animator->SetEnabled(true);
    // The empty-layer test must come before the index into layers[0]. A container that last played
    // another name has no state for this one, so its controller is replaced.
    if (!animator->controller() || animator->controller()->layers.empty() ||
        animator->controller()->layers[0].FindState(name) < 0)
        animator->SetController(Controller(name));
    // Starting at time 0 makes a repeat of the same name play from the beginning again.
    animator->Play(name, 0, 0.0f);
}

}  // namespace GVX
