#pragma once
// Keeps a keeper's animator in keeper mode: whenever its bool "IsGoalkeeper"
// is off, it is set on again. The match player models add it to keepers.
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

class Animator;

class ForcePlayerToBeKeeper : public Component {
public:
    static constexpr const char* KEEPER_PARAMETER = "IsGoalkeeper";

    Handle<Animator> anim;

protected:
    void Start() override;
    void Update() override;
};
