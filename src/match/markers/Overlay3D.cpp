/*
 * Drives the wipe with two coroutines that DisplaySwipe starts together: EndOfWipe marks the
 * halfway point and then puts everything back, while AvailableAgain raises swipeAvailable later.
 * The boolean flags are the only link between them, and callers read those flags to learn when the
 * camera may move.
 */
#include "match/markers/Overlay3D.h"

#include "platform/anim/Animator.h"
#include "platform/render/SceneCamera.h"
#include "platform/scene/GameObject.h"

Overlay3D* Overlay3D::Instance() {
    if (!instance_) instance_ = Object::FindObjectOfType<Overlay3D>(true);
    return instance_.get();
}

Routine Overlay3D::StartWipeAfterDelay(float delay) {
    waitingForSwipe = true;
    if (delay > 0.0f) co_await WaitForSeconds{delay};
    DisplaySwipe();
    // Cleared only after DisplaySwipe, which returns without a wipe when this is already false.
    swipeAvailable = false;
    waitingForSwipe = false;
}

void Overlay3D::DisplaySwipe() {
    if (isInSwipe || !swipeAvailable) return;
    isInSwipe = true;
    halfWayThroughSwipe = false;
    SetChildren(true);
    Enable3DOverlayCamera();
    if (NextSwipeShort) {
        NextSwipeShort = false;
        play(SHORT_WIPE);
    } else {
        play(NORMAL_WIPE);
    }
    StartCoroutine(EndOfWipe());
    StartCoroutine(AvailableAgain());
}

Routine Overlay3D::EndOfWipe() {
    co_await WaitForSeconds{HALF_WIPE_SECONDS};
    // From here CanMoveCamera answers true although the wipe is still running.
    halfWayThroughSwipe = true;
    co_await WaitForSeconds{HALF_WIPE_SECONDS};
    SetChildren(false);
    play(IDLE);
    isInSwipe = false;
    Disable3DOverlayCamera();
}

Routine Overlay3D::AvailableAgain() {
    co_await WaitForSeconds{AVAILABLE_AGAIN_SECONDS};
    swipeAvailable = true;
}

void Overlay3D::ResetWipeState() {
    swipeAvailable = true;
    waitingForSwipe = false;
    isInSwipe = false;
    StopAllCoroutines();
}

// Unlike ResetWipeState, this leaves the coroutines running, so an EndOfWipe under way still hides
// the children later.
void Overlay3D::OverrideSwipeAvailablity() {
    swipeAvailable = true;
    waitingForSwipe = false;
    isInSwipe = false;
    halfWayThroughSwipe = false;
}

void Overlay3D::SetChildren(bool val) {
    for (Transform* child : transform()->children()) child->gameObject()->SetActive(val);
}

void Overlay3D::play(const char* state) {
    Animator* animator = GetComponent<Animator>();
    // With no animator or controller nothing plays, but the flags and timers still run.
    if (animator && animator->controller()) animator->Play(state, 0);
}

void Overlay3D::setOverlayCamera(bool on) {
    if (render::SceneCamera* camera = UI3DCamera ? UI3DCamera() : nullptr) camera->SetEnabled(on);
}
