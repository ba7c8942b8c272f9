/*
 * Finds the animator once at the start, then polls its keeper flag and writes only when it is off.
 */
#include "match/markers/ForcePlayerToBeKeeper.h"

#include "platform/anim/Animator.h"

void ForcePlayerToBeKeeper::Start() { anim = GetComponent<Animator>(); }

void ForcePlayerToBeKeeper::Update() {
    Animator* a = anim.get();
    if (a && a->HasParameter(KEEPER_PARAMETER) && !a->GetBool(KEEPER_PARAMETER)) a->SetBool(KEEPER_PARAMETER, true);
}
