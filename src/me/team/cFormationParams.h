#pragma once
// The formation request of one engine state: which side's handler asked for
// the open-play shape, how long the state lasts, the ball the shape is built
// around, the side in play and the bias each side adds to its compression.
// The match holds one, resets it at the start of every state, and when a
// handler has set it builds both shapes and moves both sides after the
// handlers have run.
#include "me/geometry/Ref.h"
#include "me/geometry/meConst.h"
#include "me/geometry/v3d.h"
#include "me/team/FormationScenario.h"

namespace ME {

class cTeam;

class cFormationParams {
public:
    FormationScenario scenario = FormationScenario::Undefined;
    bool isSet = false;
    cTeam* team = nullptr;  // the side whose handler set them; not owned
    float time = 0.0f;      // the state's duration, s
    Ref<v3d> ballPos = makeRef<v3d>();
    TeamID teamInPlay = TeamID::UNDEFINED;
    float attackBias = 0.0f;
    float defenceBias = 0.0f;

    void Reset();
    // Keeps a copy of the ball position.
    void Set(FormationScenario scenario_, cTeam* team_, float time_, v3d* ballPos_, TeamID teamInPlay_,
             float attackBiasMod, float defenceBiasMod);
};

}  // namespace ME
