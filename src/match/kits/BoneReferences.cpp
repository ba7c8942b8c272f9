/*
 * Closes the jaw once the frame's work is done, and moves a cloned skeleton's bone pointers over
 * to the clone's own bones.
 */
#include "match/kits/BoneReferences.h"

#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"

namespace GVX {

namespace {

Routine correctJawAtEndOfFrame(BoneReferences* bones) {
    co_await WaitForEndOfFrame{};
    // The animator goes off first, since a running one could pose the jaw again.
    if (Animator* animator = bones->GetComponent<Animator>()) animator->SetEnabled(false);
    if (bones->jaw) bones->jaw->SetLocalEulerAngles(Vector3(0.001f, 0.0f, -2.05f));
}

}  // namespace

void BoneReferences::CorrectJaw() { StartCoroutine(correctJawAtEndOfFrame(this)); }

void BoneReferences::RemapReferences(const CloneMap& map) {
    // A bone added to the class must join this list, or a copy keeps the source's pointer.
    for (Transform** bone : {&head, &jaw, &RightShoulder, &rightArm, &rightForeArm, &rightHand, &leftHand, &spine,
                             &spine2, &neck})
        *bone = map.Remap(*bone);
}

}  // namespace GVX
