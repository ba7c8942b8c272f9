#pragma once
// The match's screen wipe on an object "Overlay3D" whose animator knows the
// wipe's three states, for tests of what starts and resets wipes.
#include "match/markers/Overlay3D.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/scene/GameObject.h"

#include <memory>

namespace testsupport {

inline Overlay3D* MakeScreenWipe() {
    GameObject* object = GameObject::Create("Overlay3D");
    auto states = std::make_shared<AnimatorController>();
    AnimatorLayer layer;
    layer.name = "Base";
    for (const char* name : {Overlay3D::IDLE, Overlay3D::SHORT_WIPE, Overlay3D::NORMAL_WIPE}) {
        AnimatorState state;
        state.name = name;
        layer.states.push_back(state);
    }
    states->layers.push_back(layer);
    object->AddComponent<Animator>(states);
    return object->AddComponent<Overlay3D>();
}

}  // namespace testsupport
