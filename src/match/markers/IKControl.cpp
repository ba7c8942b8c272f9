/*
 * Set-up binds the solvers and targets, and LateUpdate then sets the look weight for the person's
 * role. A linesman also has his arm solver switched on and off, while a footballer's weight comes
 * from a chain of vetoes. Without a look-at solver no frame step runs, not even the arm's.
 */
#include "match/markers/IKControl.h"

#include "me/player/cPlayer.h"
#include "platform/anim/LimbIK.h"
#include "platform/anim/LookAtIK.h"

#include <cmath>

void IKControl::SetupIKController(const PlayerVisuals& visual, const SceneLink& scene) {
    seController = scene;
    lookIK = visual.playerAnimObject ? visual.playerAnimObject->GetComponent<LookAtIK>() : nullptr;
    if (LookAtIK* look = lookIK.get()) {
        look->SetEnabled(false);
        look->target = seController.ballLookTarget;
    }
    limbIKs[0] = visual.rightArm ? visual.rightArm->gameObject()->GetComponent<LimbIK>() : nullptr;
    if (LimbIK* arm = limbIKs[0].get()) arm->SetEnabled(false);
    flagHandLockTarget = visual.rightShoulder ? visual.rightShoulder->Find(FLAG_HAND_TARGET) : nullptr;
    pivot_ = visual.playerPivotTransform;
    setupComplete = true;
}

void IKControl::SetLookTarget(IKLookTarget targetType, Transform* newLookTarget) {
    // The kind starts as BALL, so a first call with BALL changes nothing and the target from
    // set-up stays.
    if (targetType == currentIKLookTarget) return;
    currentIKLookTarget = targetType;
    if (LookAtIK* look = lookIK.get()) look->target = newLookTarget;
}

// Any single veto gives 0; there is no value between that and the full weight.
float IKControl::FootballerLookWeight() const {
    const ME::cPlayer* p = currentPlayer;
    if (!p) return 0.0f;
    // A keeper is vetoed only while his target is the ball; he may still look at other targets.
    if (onBall || (isGoalkeeper && isLookingAtBall)) return 0.0f;
    if (p->isHoldingBall || p->isUpset || p->isSentOff || isClapping) return 0.0f;
    if (seController.isValidPlayerLookState && !seController.isValidPlayerLookState()) return 0.0f;
    // The comparison is exact, so any pivot height other than 0, above or below, counts as off the
    // ground.
    if (const Transform* pivot = pivot_.get(); pivot && pivot->localPosition().y != 0.0f) return 0.0f;
    if (p->isCloseToBall || isSliding || p->isIKOff) return 0.0f;
    if (p->celebrationRole == ME::cPlayer::CelebrateRole::SCORER) return 0.0f;
    return PERSON_LOOK_WEIGHT;
}

void IKControl::LateUpdate() {
    LookAtIK* look = lookIK.get();
    if (!look || matchQuitting) return;
    if (isLinesman) {
        LimbIK* arm = limbIKs[0].get();
        if (isFlagging) {
            if (arm) arm->SetEnabled(false);
            // Clearing the mark lets the first frame after the signal switch the arm solver on
            // again.
            isFlagHandLocked = false;
            return;
        }
        look->weight = 1.0f;
        // The mark limits target and enabling to once per hold; before set-up the flag-hand target
        // is not yet bound.
        if (!isFlagHandLocked && setupComplete && arm) {
            arm->target = flagHandLockTarget;
            arm->SetEnabled(true);
            isFlagHandLocked = true;
        }
        return;
    }
    if (isReferee) {
        look->weight = PERSON_LOOK_WEIGHT;
        return;
    }
    // Compares the transforms, not the stored kind, and must come before the weight, which reads
    // the result for keepers.
    isLookingAtBall = look->target.get() == seController.ballLookTarget.get();
    look->weight = FootballerLookWeight();
}
